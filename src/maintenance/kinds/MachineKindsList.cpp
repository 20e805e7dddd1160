/*
 * Joins seven database tables in memory into one flat list of the maintenance kinds placed on
 * machines. The dataset must first be given its columns by declare, because the filling step
 * writes to them by name. Both public list methods end in the same fill, which reads the lookup
 * tables whole, gathers the placed kinds per machine from three machine tables, and only then
 * empties and rewrites the dataset. Slots and kinds meet through a normalised name, so both sides
 * have to pass through the same helper. The database is only read here.
 */
#include "maintenance/kinds/MachineKindsList.h"

#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/schema/TableDef.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

using Values = QHash<QString, QVariant>;

// One kind as a machine table names it, before it is known whether such a kind exists. The slot
// text stays empty for the kinds assigned through StrojeProf, and further is true only for rows
// from StrojeRadyStup.
struct Placed
{
    QString kind;
    QString slot;
    QVariant date;
    bool further = false;
};

// Each machine's placed kinds in one group: stepped, non-stepped, repairs,
// diagnostics.
struct MachineKinds
{
    QString name;
    std::vector<Placed> groups[4];
    Values shown; // the machine's values shown beside each of its kinds
};

// A worker's surname and first name by personal number.
QHash<qint64, std::pair<QString, QString>> workers(const core::db::Connection &connection)
{
    // A null name column becomes an empty string, and a number missing from the table has no
    // entry, so callers choose between value(), which gives an empty pair, and constFind().
    QHash<qint64, std::pair<QString, QString>> names;
    QSqlQuery rows = connection.exec(u"SELECT OsobniCislo, Prijmeni, Jmeno FROM Pracovnici"_s);
    while (rows.next())
        names.insert(rows.value(0).toLongLong(),
                     {rows.value(1).toString(), rows.value(2).toString()});
    return names;
}

// Makes names comparable across tables: " Olej " and "olej" both give "olej". Kinds that differ
// only in case or outer blanks therefore share one key, and the one read last replaces the others.
QString key(const QString &name)
{
    return name.trimmed().toLower();
}

// Gives the WHERE clause with one mark per machine: two machines on EvidCislo give " WHERE
// EvidCislo IN (?, ?)". An empty list gives no clause at all, which selects every machine rather
// than none.
QString inList(const QString &field, const QStringList &machines)
{
    if (machines.isEmpty())
        return {};
    QStringList marks;
    for (qsizetype i = 0; i < machines.size(); ++i)
        marks << u"?"_s;
    return u" WHERE "_s + field + u" IN ("_s + marks.join(u", "_s) + u')';
}

// The values for the marks of inList. Both must be called with the same list so that the number of
// values equals the number of marks; an empty list gives neither.
QVariantList bound(const QStringList &machines)
{
    QVariantList values;
    for (const QString &machine : machines)
        values << machine;
    return values;
}

} // namespace

// Both arguments are kept as references, so the connection and the table definition must outlive
// this object.
MachineKindsList::MachineKindsList(core::db::Connection &connection,
                                   const core::schema::TableDef &kinds)
    : m_connection(connection)
    , m_kinds(kinds)
{
}

void MachineKindsList::declare(core::data::MemDataset &rows) const
{
    // The kind's own fields keep their names and types, because fill copies a kind record into the
    // row field by field under the same names.
    for (const core::schema::FieldDef &field : m_kinds.fields)
        rows.declareField(field.name, field.type, field.size);
    // The columns from here on do not come from the kind record alone; fill sets them by these
    // exact names, so a renamed column has to be changed in both places.
    rows.declareField(u"Udrzba"_s, core::schema::FieldType::String, 50);
    rows.declareField(u"Flag"_s, core::schema::FieldType::Integer);
    rows.declareField(u"DalsiRada"_s, core::schema::FieldType::Boolean);
    rows.declareField(u"Datum"_s, core::schema::FieldType::DateTime);
    rows.declareField(u"EvidCisloStroje"_s, core::schema::FieldType::String, 15);
    rows.declareField(u"NazevStroje"_s, core::schema::FieldType::String, 50);
    // Looked up when the list is made; it is a snapshot.
    rows.declareField(u"ReguiredFields"_s, core::schema::FieldType::String, 255);
    rows.declareField(u"PartnerNazevCalc"_s, core::schema::FieldType::String, 80);
    rows.declareField(u"PrijmeniZodOsobyLookUp"_s, core::schema::FieldType::String, 20);
    rows.declareField(u"Str02Calc"_s, core::schema::FieldType::String, 40);
    rows.declareField(u"ZodOsobaStrojCalc"_s, core::schema::FieldType::Integer);
    rows.declareField(u"ZodOsobaStrojJmenoCalc"_s, core::schema::FieldType::String, 36);
    rows.declareField(u"NaklStrediskoCalc"_s, core::schema::FieldType::String, 10);
}

void MachineKindsList::oneMachine(core::data::MemDataset &rows, const QString &machine) const
{
    fill(rows, {machine}, true);
}

void MachineKindsList::manyMachines(core::data::MemDataset &rows, const QStringList &machines) const
{
    fill(rows, machines, false);
}

// Works in three stages: kinds with their looked-up values, then machines with their placed kinds,
// then the rows. With bars set, each machine gets four heading rows even when a group is empty.
void MachineKindsList::fill(core::data::MemDataset &rows, const QStringList &machines,
                            bool bars) const
{
    // The kinds by name, read once.
    QHash<QString, Values> kinds;
    QSqlQuery kindRows = m_connection.exec(u"SELECT * FROM StupneUdrzby"_s);
    while (kindRows.next()) {
        // Keeps only columns that are also fields of m_kinds, stored under the field's spelling.
        // The hash compares names exactly, so lookups such as "Nazev" below work only because the
        // backend's spelling is replaced here.
        Values values;
        const QSqlRecord record = kindRows.record();
        // Column names come back in the backend's case.
        for (int i = 0; i < record.count(); ++i)
            for (const core::schema::FieldDef &field : m_kinds.fields)
                if (field.name.compare(record.fieldName(i), Qt::CaseInsensitive) == 0)
                    values.insert(field.name, kindRows.value(i));
        kinds.insert(key(values.value(u"Nazev"_s).toString()), values);
    }
    const auto names = workers(m_connection);
    QHash<qint64, QString> partners;
    QSqlQuery partnerRows = m_connection.exec(u"SELECT Kod, Nazev FROM Partneri"_s);
    while (partnerRows.next())
        partners.insert(partnerRows.value(0).toLongLong(), partnerRows.value(1).toString());
    // Captions are strung together per kind in Field order, each followed by a semicolon: captions
    // A and B give "A;B;".
    QHash<QString, QString> required;
    QSqlQuery requiredRows =
        m_connection.exec(u"SELECT DrUdr, Caption FROM PovUdajeDrUdr ORDER BY DrUdr, Field"_s);
    while (requiredRows.next())
        required[key(requiredRows.value(0).toString())] += requiredRows.value(1).toString() + u';';
    // Done once per kind, so that a kind placed on many machines carries the finished values into
    // each row. A person or partner number without a record gives an empty text, while a null
    // number leaves the value out.
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        Values &values = kind.value();
        if (const QVariant person = values.value(u"ZodOsoba"_s); !person.isNull())
            values.insert(u"PrijmeniZodOsobyLookUp"_s, names.value(person.toLongLong()).first);
        if (const QVariant partner = values.value(u"Partner"_s); !partner.isNull())
            values.insert(u"PartnerNazevCalc"_s, partners.value(partner.toLongLong()));
        if (const QString fields = required.value(kind.key()); !fields.isEmpty())
            values.insert(u"ReguiredFields"_s, fields);
    }

    // Every table is read once, machine by machine in number order.
    std::map<QString, MachineKinds> found;
    // The map finds a machine by its number for the later queries; this list keeps the sequence in
    // which the database sorted the machines, and the rows are written in that sequence.
    QStringList order;
    // The order of these columns fixes the indexes used below: 0 and 1 are number and name, 2 to
    // 11 the five P pairs, 12 to 17 the three DG pairs, then 18 Str02, 19 ZodOsobaStroj and 20
    // NaklStredisko. A column added in the middle shifts all that follow.
    QStringList slots;
    for (int n = 1; n <= 5; ++n)
        slots << u"NazevUdrzba%1, DatumUdrzba%1"_s.arg(n);
    for (int m = 1; m <= 3; ++m)
        slots << u"UdrDg%1, DatDg%1"_s.arg(m);
    QSqlQuery main =
        m_connection.exec(u"SELECT EvidCislo, Nazev, "_s + slots.join(u", "_s)
                              + u", Str02, ZodOsobaStroj, NaklStredisko FROM Stroje"_s
                              + inList(u"EvidCislo"_s, machines) + u" ORDER BY EvidCislo"_s,
                          bound(machines));
    while (main.next()) {
        const QString machine = main.value(0).toString();
        order << machine;
        MachineKinds &kindsOf = found[machine];
        kindsOf.name = main.value(1).toString();
        // Name and date alternate, so n = 2 reads columns 6 and 7 and becomes slot "P3". Empty
        // slots are stored too and dropped when the rows are written.
        for (int n = 0; n < 5; ++n)
            kindsOf.groups[0].push_back({main.value(2 + 2 * n).toString(), u"P%1"_s.arg(n + 1),
                                         main.value(3 + 2 * n), false});
        for (int m = 0; m < 3; ++m)
            kindsOf.groups[3].push_back({main.value(12 + 2 * m).toString(), u"DG%1"_s.arg(m + 1),
                                         main.value(13 + 2 * m), false});
        kindsOf.shown.insert(u"Str02Calc"_s, main.value(18));
        kindsOf.shown.insert(u"NaklStrediskoCalc"_s, main.value(20));
        // A null number converts to 0, so both null and 0 mean that the machine has no responsible
        // person.
        if (const qint64 person = main.value(19).toLongLong(); person != 0) {
            kindsOf.shown.insert(u"ZodOsobaStrojCalc"_s, person);
            if (const auto name = names.constFind(person); name != names.cend())
                kindsOf.shown.insert(u"ZodOsobaStrojJmenoCalc"_s,
                                     QString(name->first + u' ' + name->second));
        }
    }
    QStringList further;
    for (int n = 1; n <= 5; ++n)
        further << u"NazevUdrzba%1, DatumUdrzba%1"_s.arg(n);
    QSqlQuery series = m_connection.exec(
        u"SELECT EvidCislo, Rada, "_s + further.join(u", "_s) + u" FROM StrojeRadyStup"_s
            + inList(u"EvidCislo"_s, machines) + u" ORDER BY EvidCislo, Rada"_s,
        bound(machines));
    // Runs after the machine query, so further series follow P1 to P5 within the stepped group.
    // Rows of a machine that query did not return are passed over. With Rada 2, n = 0 gives "P1
    // (další řada 2)".
    while (series.next()) {
        const auto machine = found.find(series.value(0).toString());
        if (machine == found.end())
            continue;
        for (int n = 0; n < 5; ++n)
            machine->second.groups[0].push_back(
                {series.value(2 + 2 * n).toString(),
                 tr("P%1 (další řada ").arg(n + 1) + series.value(1).toString() + u')',
                 series.value(3 + 2 * n), true});
    }
    QSqlQuery assigned = m_connection.exec(
        u"SELECT EvidCislostroje, IDstupneU, PoslUdrzba, TypUdr FROM StrojeProf"_s
            + inList(u"EvidCislostroje"_s, machines) + u" ORDER BY EvidCislostroje"_s,
        bound(machines));
    while (assigned.next()) {
        const auto machine = found.find(assigned.value(0).toString());
        const QString type = assigned.value(3).toString();
        // Only these two exact texts are taken; any other type gives -1 and the row is left out.
        // Groups 0 and 3 are filled from the slot columns instead.
        const int group = type == u"Nestupnovita"_s ? 1 : type == u"Oprava"_s ? 2 : -1;
        if (machine != found.end() && group > 0)
            machine->second.groups[group].push_back(
                {assigned.value(1).toString(), {}, assigned.value(2), false});
    }

    rows.emptyTable();
    if (!rows.isActive())
        rows.open();
    static const char *const barTexts[4] = {QT_TR_NOOP("Stupňovitá"), QT_TR_NOOP("Nestupňovitá"),
                                            QT_TR_NOOP("Oprava"), QT_TR_NOOP("Diagnostika")};
    // The stored type of a bar is never translated, unlike its visible text. Both arrays follow
    // the index order of MachineKinds::groups.
    static const char *const barTypes[4] = {"Stupňovitá", "Nestupnovita", "Oprava", "Diagnostika"};
    for (const QString &machine : std::as_const(order)) {
        const MachineKinds &kindsOf = found.at(machine);
        for (int group = 0; group < 4; ++group) {
            // Points into kinds and found instead of copying; neither container may change while
            // the rows are being written.
            std::vector<std::pair<const Values *, const Placed *>> listed;
            for (const Placed &placed : kindsOf.groups[group]) {
                const auto kind = kinds.constFind(key(placed.kind));
                // The blank test is needed besides the lookup, since a kind with an empty name
                // would otherwise match every empty slot. The bar counts what passes here, so five
                // slots with two known kinds show "(2)".
                if (!placed.kind.trimmed().isEmpty() && kind != kinds.cend())
                    listed.emplace_back(&*kind, &placed);
            }
            if (bars) {
                rows.append();
                rows[u"Flag"_s].setValue(1);
                rows[u"TypUdr"_s] = QString::fromUtf8(barTypes[group]);
                rows[u"Udrzba"_s] =
                    tr(barTexts[group]) + u" ("_s + QString::number(listed.size()) + u')';
                rows[u"EvidCisloStroje"_s] = machine;
                rows.post();
            }
            for (const auto &[kind, placed] : listed) {
                // The kind's values go in first and the row's own values after them, so the latter
                // win where a name occurs in both.
                rows.append();
                for (auto value = kind->cbegin(); value != kind->cend(); ++value)
                    rows[value.key()] = value.value();
                rows[u"Flag"_s].setValue(0);
                rows[u"Udrzba"_s] = placed->slot;
                if (!placed->date.isNull())
                    rows[u"Datum"_s] = placed->date;
                rows[u"DalsiRada"_s] = placed->further;
                rows[u"EvidCisloStroje"_s] = machine;
                rows[u"NazevStroje"_s] = kindsOf.name;
                for (auto value = kindsOf.shown.cbegin(); value != kindsOf.shown.cend(); ++value)
                    rows[value.key()] = value.value();
                rows.post();
            }
        }
    }
    rows.first();
}

} // namespace maintenance::kinds
