/*
 * Works over the stored plan in separate passes: cleaning out items, filling their professions,
 * workers and material, correcting dates, marking lapsed machines and setting tolerance windows.
 * The passes write straight to the tables by SQL and announce the changed tables once at the end.
 * Where rows are handled one by one, they are first read into memory and then written. Passes that
 * take a machine number treat an empty one as all machines. An item is identified throughout by
 * machine, kind and number, and its resource rows carry the same three values.
 */
#include "maintenance/planning/PlanPasses.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/db/ResultRows.h"
#include "core/modules/plan/PlanRollUp.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"
#include "maintenance/planning/CalendarSeries.h"
#include "core/planitems/DayValue.h"
#include "core/planitems/PlanItemRules.h"
#include "maintenance/planning/PlanProgress.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

using core::planitems::PlanItemRules;

namespace {

const QString stepped = u"Stupnovita"_s;
const QString nonStepped = u"Nestupnovita"_s;

// Text is parsed as an ISO date and other types go through DayValue. Empty text becomes 0, the day
// value for no date.
double dayOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return text.isEmpty()
            ? 0.0
            : core::planitems::DayValue::fromDateTime(core::db::isoDateTime(QStringView(text)));
    }
    return core::planitems::DayValue::fromVariant(value);
}

// Keys compare in their index's collation, so that every statement finds its
// rows through an index: a plain comparison would read the whole table for
// each row of a plan of hundreds of thousands of rows.
QString planKey()
{
    return core::schema::keyCondition(u"Plan"_s, u"byEC&IDprof&PC"_s);
}

// IDstroje, IDprof, ProfPC of a resource table.
QString resourceKey(const QString &table, const QString &alias = {})
{
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        parts << core::schema::keyEquals(table, u"byDefault"_s, i, alias);
    return parts.join(u" AND "_s);
}

// "<alias.>column COLLATE … = <other>" of a resource table's key field.
QString resourceColumn(const QString &table, int position, const QString &alias,
                       const QString &other)
{
    return core::schema::keyColumn(table, u"byDefault"_s, position, alias) + u" = "_s + other;
}

// The item's key in a resource table f matching the row r of another table.
QString sameItem(const QString &table, const QString &row)
{
    return resourceColumn(table, 0, u"f"_s, row + u".IDstroje"_s) + u" AND "_s
        + resourceColumn(table, 1, u"f"_s, row + u".IDprof"_s) + u" AND "_s
        + resourceColumn(table, 2, u"f"_s, row + u".ProfPC"_s);
}

// " WHERE <machine> = ?" (or AND) of the plan or a resource table, nothing
// for all machines.
QString machineCondition(const QString &machine, const QString &table, bool first = true,
                         const QString &alias = {})
{
    if (machine.isEmpty())
        return {};
    // Both indexes have the machine as their first field, which is why position 0 fits either
    // table.
    const QString index = table == u"Plan"_s ? u"byEvidCisloStrojeAsc"_s : u"byDefault"_s;
    return (first ? u" WHERE "_s : u" AND "_s) + core::schema::keyEquals(table, index, 0, alias);
}

// The machine is appended last, so machineCondition must come after every other placeholder in the
// statement.
QVariantList machineValue(const QString &machine, QVariantList before = {})
{
    if (!machine.isEmpty())
        before.append(machine);
    return before;
}

void announce(const core::db::Connection &connection, std::initializer_list<QString> tables)
{
    for (const QString &table : tables)
        core::data::TableWrites::of(connection, table).announce(nullptr);
}

// An item's key as one text.
QString fixedKey(const QString &machine, const QString &kind, qint64 number)
{
    // The separator keeps different keys apart: machine M1 with kind 2 and machine M with kind 12
    // would otherwise both begin with M12.
    return machine + u'\x1f' + kind + u'\x1f' + QString::number(number);
}

} // namespace

// A plan item to fill, with what its kind says.
struct PlanPasses::FillItem
{
    QString machine, kind;
    qint64 number;
    QVariant planned;
    // False when the plan names a kind that StupneUdrzby does not have; such an item gets no
    // resources from a kind.
    bool kindFound;
    QVariant person, profession;
    bool summary;
};

// The kinds' resources and the plan items a fill works through.
struct PlanPasses::ResourceFill
{
    struct Profession
    {
        QVariant code, hours, workers, responsible;
    };
    struct Worker
    {
        QString profession;
        QVariant number, hours, text, responsible, work;
    };
    struct Material
    {
        QVariant code, quantity, module, group;
    };
    QHash<QString, std::vector<Profession>> professions;
    QHash<QString, std::vector<Worker>> workers;
    QHash<QString, std::vector<Material>> material;
    // The items holding a fixed resource (fixedKey).
    QSet<QString> fixed;
    std::vector<FillItem> items;
};

// A plan item as FixDat dates it.
struct PlanPasses::DatedItem
{
    QString machine, kind, type;
    qint64 number = 0;
    int series = 0;
    int level = 0;
    double planned = 0, before = 0, start = 0, finish = 0;
    int daysBefore = 0;
    // A removed item stays in the list with gone set, because onDate refers to items by their
    // position.
    bool respectsExceptions = false, fixedDate = false, gone = false;

    QVariantList key() const { return {machine, kind, number}; }
    bool isStepped() const { return type == stepped; }
    // Start and finish follow the item onto its day.
    void scheduleOnto()
    {
        // The shift is in whole days, so the time of day survives. With start 45010.25, finish
        // 45010.5 and planned 45012, the shift is 2 and the event becomes 45012.25 to 45012.5.
        const double shift = std::floor(planned) - std::floor(start);
        if (start != 0 && shift != 0) {
            start += shift;
            // A finish of 0 is empty and must not turn into a date of a few days.
            if (finish != 0)
                finish += shift;
        }
    }
};

// The exception days and the items FixDat works through, with the stepped
// items of a machine on a date as the pass's second cursor finds them.
struct PlanPasses::DateFix
{
    QSet<QDate> exceptions;
    std::vector<DatedItem> items;
    // Machine and planned day value lead to positions in items. Dates must be equal as numbers, so
    // a time of day in one of them keeps two items apart.
    std::multimap<std::pair<QString, double>, std::size_t> onDate;
    // A kind's level in a machine's series, read once.
    QHash<QString, int> levels;
    QStringList lines;

    // Works by address, so the item must be the element of items itself and not a copy.
    std::size_t indexOf(const DatedItem &item) const { return std::size_t(&item - items.data()); }

    // The other items still there on the item's date.
    std::vector<std::size_t> others(const DatedItem &item) const
    {
        // The positions are copied out, so the caller may change onDate while going through them.
        // Removed items are still in onDate and are left out here.
        std::vector<std::size_t> found;
        const auto [from, to] = onDate.equal_range(std::pair(item.machine, item.planned));
        for (auto it = from; it != to; ++it)
            if (&items[it->second] != &item && !items[it->second].gone)
                found.push_back(it->second);
        return found;
    }

    // Looks the item up under its current date, so it must be called before planned changes;
    // afterwards the old entry would not be found.
    void takeOffDate(const DatedItem &item)
    {
        const auto [from, to] = onDate.equal_range(std::pair(item.machine, item.planned));
        for (auto it = from; it != to; ++it)
            if (&items[it->second] == &item) {
                onDate.erase(it);
                return;
            }
    }
};

// The progress may be null; each pass checks it before reporting a row.
PlanPasses::PlanPasses(core::db::Connection &connection, Settings settings, PlanProgress *progress)
    : m_connection(connection)
    , m_settings(std::move(settings))
    , m_progress(progress)
{
}

void PlanPasses::removeItem(const QString &machine, const QString &kind, qint64 number,
                            bool allResources)
{
    // The order machine, kind, number matches the placeholders of both planKey and resourceKey.
    const QVariantList key{machine, kind, number};
    if (allResources) {
        for (const QString &table : {u"PlanPrac"_s, u"PlanProfs"_s, u"PlanMat"_s})
            m_connection.exec(u"DELETE FROM "_s + table + u" WHERE "_s + resourceKey(table), key);
    } else {
        // The fixed ones were set by hand for the occurrence: they stay.
        m_connection.exec(u"DELETE FROM PlanPrac WHERE "_s + resourceKey(u"PlanPrac"_s)
                              + u" AND NOT EXISTS (SELECT 1 FROM PlanProfs f WHERE "_s
                              + sameItem(u"PlanProfs"_s, u"PlanPrac"_s)
                              + u" AND f.KodProfs = PlanPrac.KodProfs AND f.JeFixObs = ?)"_s,
                          {machine, kind, number, true});
        // Professions and material carry their own fixed mark, and an empty mark counts as not
        // fixed. A worker has none and stays only if the profession he is planned under is fixed.
        for (const QString &table : {u"PlanProfs"_s, u"PlanMat"_s})
            m_connection.exec(u"DELETE FROM "_s + table + u" WHERE "_s + resourceKey(table)
                                  + u" AND (JeFixObs IS NULL OR JeFixObs = ?)"_s,
                              {machine, kind, number, false});
    }
    // The plan row goes in either case, so fixed resource rows can remain without it.
    m_connection.exec(u"DELETE FROM Plan WHERE "_s + planKey(), key);
}

// Machines out of service lose everything, fixed resources included. Items whose machine no longer
// exists go through removeItem, which leaves their fixed resources in place.
void PlanPasses::KontrolaKonzistencePlanu()
{
    // Machines out of service: their whole plan and every resource row.
    m_connection.exec(u"DELETE FROM Plan WHERE EvidCisloStroje IN"
                      " (SELECT EvidCislo FROM Stroje WHERE JeMimoProvoz = ?)"_s,
                      {true});
    for (const QString &table : {u"PlanPrac"_s, u"PlanProfs"_s, u"PlanMat"_s})
        m_connection.exec(u"DELETE FROM "_s + table
                              + u" WHERE IDstroje IN (SELECT EvidCislo FROM Stroje"
                                " WHERE JeMimoProvoz = ?)"_s,
                          {true});
    // Items of machines that are gone.
    struct Orphan
    {
        QString machine;
        QString kind;
        qint64 number;
    };
    // The keys are collected and the result closed before anything is deleted, as the deletes
    // change the very table the query reads.
    std::vector<Orphan> orphans;
    {
        const auto rows = m_connection.select(
            u"SELECT p.EvidCisloStroje, p.DruhUdrzby, p.PC FROM Plan p WHERE NOT EXISTS"
            " (SELECT 1 FROM Stroje s WHERE "_s
            + core::schema::keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s, 0, u"s"_s)
            + u" = p.EvidCisloStroje)"_s);
        while (rows->next())
            orphans.push_back({rows->value(0).toString(), rows->value(1).toString(),
                               rows->value(2).toLongLong()});
    }
    qint64 i = 0;
    for (const Orphan &o : orphans) {
        removeItem(o.machine, o.kind, o.number, false);
        if (m_progress)
            m_progress->row(++i, qint64(orphans.size()));
    }
    announce(m_connection, {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s});
}

// Clears the resources that a new fill will write again and leaves the Plan rows alone. Workers
// are judged by the whole item here: one fixed profession or material row keeps all of them, while
// removeItem looks only at the worker's own profession.
void PlanPasses::SmazNefixObsazeni(const QString &machine)
{
    // Workers first: whether their item holds a fixed row is read from the
    // professions and material that are still there.
    m_connection.exec(u"DELETE FROM PlanPrac WHERE NOT EXISTS (SELECT 1 FROM PlanProfs f WHERE "_s
                          + sameItem(u"PlanProfs"_s, u"PlanPrac"_s)
                          + u" AND f.JeFixObs = ?) AND NOT EXISTS (SELECT 1 FROM PlanMat f WHERE "_s
                          + sameItem(u"PlanMat"_s, u"PlanPrac"_s) + u" AND f.JeFixObs = ?)"_s
                          + machineCondition(machine, u"PlanPrac"_s, false),
                      machineValue(machine, {true, true}));
    m_connection.exec(u"DELETE FROM PlanProfs WHERE (JeFixObs IS NULL OR JeFixObs = ?)"_s
                          + machineCondition(machine, u"PlanProfs"_s, false),
                      machineValue(machine, {false}));
    if (m_progress)
        m_progress->row(1, 2);
    m_connection.exec(u"DELETE FROM PlanMat WHERE (JeFixObs IS NULL OR JeFixObs = ?)"_s
                          + machineCondition(machine, u"PlanMat"_s, false),
                      machineValue(machine, {false}));
    if (m_progress)
        m_progress->row(2, 2);
    announce(m_connection, {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s});
}

// The hook is optional and is told of each step before the step's work begins.
void PlanPasses::enter(FillStep step)
{
    if (m_fillStepHook)
        m_fillStepHook(step);
}

// The fill only inserts and does not delete older rows. Items without fixed resources must
// therefore have been cleared before, as SmazNefixObsazeni does, or their resources would meet
// rows already there.
void PlanPasses::NaplnProfPracMat(const QString &machine)
{
    ResourceFill fill;
    enter(ReadKinds);
    readKindResources(fill);
    enter(ReadItems);
    readFillItems(fill, machine);
    enter(FillItems);
    const qint64 total = qint64(fill.items.size());
    qint64 i = 0;
    for (const FillItem &item : fill.items) {
        // Fixed resources are checked before the kind, so an item that has them is dated even if
        // its kind is gone. An item with neither fixed resources nor a known kind is left as it
        // is.
        if (!fill.fixed.contains(fixedKey(item.machine, item.kind, item.number))) {
            if (item.kindFound)
                addKindResources(fill, item);
        } else {
            keepFixedResources(item);
        }
        if (m_progress)
            m_progress->row(++i, total);
    }
    // The totals come last because they are rolled up from the worker rows written by the loop
    // above.
    enter(WorkerTotals);
    // The worker totals in one statement.
    using core::modules::plan::RollUpScope;
    m_connection.exec(core::modules::plan::workerRollUpSql(
                          m_connection.dialect(), *core::schema::findTable(u"PlanPrac"_s),
                          machine.isEmpty() ? RollUpScope::AllRows : RollUpScope::OneMachine),
                      machineValue(machine));
    announce(m_connection, {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s});
}

// The professions, workers and material of every kind.
void PlanPasses::readKindResources(ResourceFill &fill)
{
    {
        // Everything is read once and grouped by kind, so that filling many items of one kind
        // needs no further query for its resources.
        const auto rows = m_connection.select(
            u"SELECT IDprof, KodProfs, Hodiny, PocPrac, ZodProfese FROM StupneUdrzbyProfs"
            " ORDER BY IDprof, KodProfs"_s);
        while (rows->next())
            fill.professions[rows->value(0).toString()].push_back(
                {rows->value(1), rows->value(2), rows->value(3), rows->value(4)});
    }
    {
        const auto rows = m_connection.select(
            u"SELECT IDprof, KodProfs, OsobniCislo, Hodiny, Popis, ZodOsoba, TypPrace"
            " FROM StupneUdrzbyPrac ORDER BY IDprof, KodProfs, OsobniCislo"_s);
        while (rows->next())
            fill.workers[rows->value(0).toString()].push_back(
                {rows->value(1).toString(), rows->value(2), rows->value(3), rows->value(4),
                 rows->value(5), rows->value(6)});
    }
    const auto rows =
        m_connection.select(u"SELECT IDprof, KodMat, Mnozstvi, KodModul, SkMod FROM StupneUdrzbyMat"
                            " ORDER BY IDprof, KodMat"_s);
    while (rows->next())
        fill.material[rows->value(0).toString()].push_back(
            {rows->value(1), rows->value(2), rows->value(3), rows->value(4)});
}

// The items to fill in date order, and those that hold a fixed resource.
void PlanPasses::readFillItems(ResourceFill &fill, const QString &machine)
{
    {
        // Workers have no fixed mark, so only these two tables are asked. The set covers all
        // machines even when one is being filled; the surplus keys are simply never looked up.
        const auto rows = m_connection.select(
            u"SELECT IDstroje, IDprof, ProfPC FROM PlanProfs WHERE JeFixObs = ?"
            " UNION SELECT IDstroje, IDprof, ProfPC FROM PlanMat WHERE JeFixObs = ?"_s,
            {true, true});
        while (rows->next())
            fill.fixed.insert(fixedKey(rows->value(0).toString(), rows->value(1).toString(),
                                       rows->value(2).toLongLong()));
    }
    // The left join keeps items whose kind is missing, and an empty k.Nazev then marks them as
    // kindFound false. Skipped items are not read and so get no resources.
    const auto rows = m_connection.select(
        u"SELECT p.EvidCisloStroje, p.DruhUdrzby, p.PC, p.DatumP, k.Nazev, k.ZodOsoba,"
        " k.ZodProfese, k.JeDoSouhrnPP FROM Plan p LEFT JOIN StupneUdrzby k"
        " ON k.Nazev = p.DruhUdrzby WHERE (p.JeVynech IS NULL OR p.JeVynech = ?)"_s
            + machineCondition(machine, u"Plan"_s, false, u"p"_s)
            + u" ORDER BY p.DatumP, p.EvidCisloStroje, p.DruhUdrzby, p.PC"_s,
        machineValue(machine, {false}));
    while (rows->next())
        fill.items.push_back({rows->value(0).toString(), rows->value(1).toString(),
                              rows->value(2).toLongLong(), rows->value(3), !rows->value(4).isNull(),
                              rows->value(5), rows->value(6), rows->value(7).toBool()});
}

// The kind's professions, workers and material for an item without fixed
// ones, and the kind's responsible person, profession and summary mark.
void PlanPasses::addKindResources(const ResourceFill &fill, const FillItem &item)
{
    const QVariantList key{item.machine, item.kind, item.number};
    // A kind without professions yields an empty list, and then its workers are not planned
    // either, since they are inserted under their profession.
    for (const auto &p : fill.professions.value(item.kind)) {
        m_connection.exec(
            u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny,"
            " PocPrac, ZodProfese, Datum, JeFixObs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {item.machine, item.kind, item.number, p.code, p.hours, p.workers, p.responsible,
             item.planned, false});
        for (const auto &w : fill.workers.value(item.kind)) {
            // With professions 10 and 20 and workers listed under 10 and 30, only the worker of 10
            // is inserted.
            if (w.profession != p.code.toString())
                continue;
            m_connection.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, "
                              u"KodProfs, OsobniCislo,"
                              " Hodiny, Popis, ZodOsoba, TypPrace, Datum)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                              {item.machine, item.kind, item.number, p.code, w.number, w.hours,
                               w.text, w.responsible, w.work, item.planned});
        }
    }
    for (const auto &m : fill.material.value(item.kind))
        m_connection.exec(u"INSERT INTO PlanMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, "
                          u"KodModul,"
                          " SkMod, Datum, JeFixObs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {item.machine, item.kind, item.number, m.code, m.quantity, m.module,
                           m.group, item.planned, false});
    // A person number of 0 and an empty profession text both mean that the kind names nobody.
    const bool person = !item.person.isNull() && item.person.toLongLong() != 0;
    const bool profession = !item.profession.isNull() && !item.profession.toString().isEmpty();
    // Only values the kind really gives are set, so the item's own entries are not overwritten
    // with empty ones. With nothing to set, no statement is sent, as its SET list would be empty.
    if (person || profession || item.summary) {
        QStringList set;
        QVariantList values;
        if (person) {
            set << u"ZodOsoba = ?"_s;
            values << item.person;
        }
        if (profession) {
            set << u"ZodProfese = ?"_s;
            values << item.profession;
        }
        if (item.summary) {
            set << u"JeDoSouhrnPP = ?"_s;
            values << true;
        }
        // The values stand in the order of the SET list and the key follows, matching the
        // placeholders from left to right.
        m_connection.exec(u"UPDATE Plan SET "_s + set.join(u", "_s) + u" WHERE "_s + planKey(),
                          values + key);
    }
}

// Resources set by hand: they stay, follow the item's date and name its
// responsible profession and person.
void PlanPasses::keepFixedResources(const FillItem &item)
{
    const QVariantList key{item.machine, item.kind, item.number};
    // The date comes first and the key after it. The two updates that also set the mark put its
    // value in front.
    const QVariantList dated{item.planned, item.machine, item.kind, item.number};
    // One fixed row makes all the item's professions and material fixed. If one of three
    // professions was marked, all three are marked afterwards, and a later SmazNefixObsazeni
    // leaves them together with the workers.
    m_connection.exec(u"UPDATE PlanProfs SET JeFixObs = ?, Datum = ? WHERE "_s
                          + resourceKey(u"PlanProfs"_s),
                      QVariantList{true} + dated);
    m_connection.exec(u"UPDATE PlanPrac SET Datum = ? WHERE "_s + resourceKey(u"PlanPrac"_s),
                      dated);
    m_connection.exec(u"UPDATE PlanMat SET JeFixObs = ?, Datum = ? WHERE "_s
                          + resourceKey(u"PlanMat"_s),
                      QVariantList{true} + dated);
    // MIN picks one row when several are marked as responsible, and gives NULL when none is. A
    // NULL leaves the plan's entry unchanged below.
    const QVariant profession =
        m_connection.scalar(u"SELECT MIN(KodProfs) FROM PlanProfs WHERE "_s
                                + resourceKey(u"PlanProfs"_s) + u" AND ZodProfese = ?"_s,
                            key + QVariantList{true});
    const QVariant person =
        m_connection.scalar(u"SELECT MIN(OsobniCislo) FROM PlanPrac WHERE "_s
                                + resourceKey(u"PlanPrac"_s) + u" AND ZodOsoba = ?"_s,
                            key + QVariantList{true});
    // The item itself is always marked as holding fixed resources, so the SET list is never empty
    // here.
    QStringList set{u"JeFixObs = ?"_s};
    QVariantList values{true};
    // The summary mark is written even when false, but only from a kind that was found; otherwise
    // a missing kind would clear it.
    if (item.kindFound) {
        set << u"JeDoSouhrnPP = ?"_s;
        values << item.summary;
    }
    if (!profession.isNull()) {
        set << u"ZodProfese = ?"_s;
        values << profession;
    }
    if (!person.isNull()) {
        set << u"ZodOsoba = ?"_s;
        values << person;
    }
    m_connection.exec(u"UPDATE Plan SET "_s + set.join(u", "_s) + u" WHERE "_s + planKey(),
                      values + key);
}

// Finds the level from the column that holds the kind: a match in NazevUdrzba3 gives 3. Series 0
// is read from the machine's own row, other series from StrojeRadyStup. The result is 0 when the
// row does not exist or none of the five columns names the kind.
int PlanPasses::StupenDruhuVRade(const QString &machine, const QString &kind, int series)
{
    const QString columns =
        u"NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5"_s;
    const auto rows = series == 0
        ? m_connection.select(u"SELECT "_s + columns + u" FROM Stroje WHERE "_s
                                  + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
                              {machine})
        : m_connection.select(u"SELECT "_s + columns
                                  + u" FROM StrojeRadyStup WHERE EvidCislo = ? AND Rada = ?"_s,
                              {machine, series});
    if (!rows->next())
        return 0;
    for (int level = 1; level <= 5; ++level)
        if (rows->value(level - 1).toString() == kind)
            return level;
    return 0;
}

// Works like the hook of the fill, but it is called for each item that is moved or kept, not once
// per step.
void PlanPasses::enter(DateStep step)
{
    if (m_dateStepHook)
        m_dateStepHook(step);
}

QStringList PlanPasses::FixDat(const QString &machine)
{
    DateFix fix;
    enter(ReadExceptionDays);
    readExceptionDays(fix);
    enter(ReadDatedItems);
    readDatedItems(fix, machine);
    // The horizon's last day still belongs to the plan. With today 1 March and a horizon of 30
    // days it is 31 March, and only items after it are removed.
    const QDate last = m_settings.today.addDays(m_settings.horizonDays);
    const qint64 total = qint64(fix.items.size());
    qint64 i = 0;
    // One item at a time, in the order of their dates: an item moved off an
    // exception day may meet, and remove, an item later in the list.
    for (DatedItem &item : fix.items) {
        if (m_progress)
            m_progress->row(++i, total);
        // An item moved earlier in the loop may have removed this one already; its rows no longer
        // exist.
        if (item.gone)
            continue;
        if (item.respectsExceptions && CalendarSeries::isException(item.planned, fix.exceptions)) {
            enter(MoveOffExceptionDay);
            moveOffExceptionDay(fix, item);
            // The move can end with the item itself removed, and a removed item must not reach the
            // fixed-date step.
            if (item.gone)
                continue;
        }
        // This runs after the move, so a kind with both settings gets its new free day noted as
        // the fixed one, and DatumPuv then holds that day instead of the exception day.
        if (item.fixedDate) {
            enter(KeepFixedDate);
            keepFixedDate(fix, item, last);
        }
    }
    announce(m_connection, {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s});
    return fix.lines;
}

void PlanPasses::readExceptionDays(DateFix &fix)
{
    const auto rows = m_connection.select(u"SELECT Datum FROM KalVyj"_s);
    // Only the date is kept, so a time of day stored with an exception day has no effect.
    while (rows->next())
        fix.exceptions.insert(core::planitems::DayValue::date(dayOf(rows->value(0))));
}

void PlanPasses::readDatedItems(DateFix &fix, const QString &machine)
{
    // Only the two listed types are read; repairs keep their dates. The list comes in date order,
    // which decides which of two items meeting on a day is handled first.
    const auto rows = m_connection.select(
        u"SELECT p.EvidCisloStroje, p.DruhUdrzby, p.PC, p.TypUdr, p.RadaStup, p.Stupen,"
        " p.DatumP, p.DatumPuv, p.DatumStart, p.DatumFinish, p.DniPred, k.KalVyj, k.JeFixDatum"
        " FROM Plan p LEFT JOIN StupneUdrzby k ON k.Nazev = p.DruhUdrzby"
        " WHERE (p.JeVynech IS NULL OR p.JeVynech = ?) AND p.TypUdr IN (?, ?)"_s
            + machineCondition(machine, u"Plan"_s, false, u"p"_s)
            + u" ORDER BY p.DatumP, p.EvidCisloStroje, p.DruhUdrzby, p.PC"_s,
        machineValue(machine, {false, stepped, nonStepped}));
    while (rows->next()) {
        DatedItem item;
        item.machine = rows->value(0).toString();
        item.kind = rows->value(1).toString();
        item.number = rows->value(2).toLongLong();
        item.type = rows->value(3).toString();
        item.series = rows->value(4).toInt();
        item.level = rows->value(5).toInt();
        item.planned = dayOf(rows->value(6));
        item.before = dayOf(rows->value(7));
        item.start = dayOf(rows->value(8));
        item.finish = dayOf(rows->value(9));
        item.daysBefore = rows->value(10).toInt();
        item.respectsExceptions = rows->value(11).toBool();
        item.fixedDate = rows->value(12).toBool();
        fix.items.push_back(item);
    }
    // Only stepped items are entered, so others() finds stepped items even when a non-stepped one
    // asks.
    for (std::size_t k = 0; k < fix.items.size(); ++k)
        if (fix.items[k].isStepped())
            fix.onDate.emplace(std::pair(fix.items[k].machine, fix.items[k].planned), k);
}

// The item goes to the nearest free day with its resources; of the stepped
// items it meets there, an unmoved one of its kind goes, and the item itself
// goes where a higher level of its series stands.
void PlanPasses::moveOffExceptionDay(DateFix &fix, DatedItem &item)
{
    const std::optional<double> free = CalendarSeries::freeDay(
        item.planned, 0, -1e9, fix.exceptions, [](double) { return false; });
    // Without a free day the item stays on the exception day and a line reports it. It is not
    // gone, so the fixed-date step can still apply to it.
    if (!free) {
        fix.lines << tr("Nenalezen volný den mimo kalendář výjimek - ") + item.machine + u" / "_s
                + item.kind + u" / "_s
                + core::planitems::DayValue::date(item.planned).toString(u"d.M.yyyy"_s) + u" / "_s
                + QString::number(item.number);
        return;
    }
    // Taken out under the old date, which the next lines overwrite. The item goes back in at the
    // end, if it is still there.
    if (item.isStepped())
        fix.takeOffDate(item);
    // The former date also marks the item as moved. An item of the same kind landing on this day
    // later does not remove it, because only items with before equal to 0 are removed as
    // duplicates.
    item.before = item.planned;
    item.planned = *free;
    item.scheduleOnto();
    m_connection.exec(u"UPDATE Plan SET DatumPuv = ?, DatumP = ?, DatumStart = ?, DatumFinish = ?,"
                      " DatumHlasit = ? WHERE "_s
                          + planKey(),
                      QVariantList{core::planitems::DayValue::toVariant(item.before),
                                   core::planitems::DayValue::toVariant(item.planned),
                                   core::planitems::DayValue::toVariant(item.start),
                                   core::planitems::DayValue::toVariant(item.finish),
                                   core::planitems::DayValue::toVariant(
                                       PlanItemRules::noticeDate(item.planned, item.daysBefore))}
                          + item.key());
    // The resource rows hold their own copy of the item's date and have to follow it.
    for (const QString &table : {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
        m_connection.exec(u"UPDATE "_s + table + u" SET Datum = ? WHERE "_s + resourceKey(table),
                          QVariantList{core::planitems::DayValue::toVariant(item.planned)}
                              + item.key());
    for (std::size_t k : fix.others(item)) {
        DatedItem &other = fix.items[k];
        if (!other.isStepped() || other.gone)
            continue;
        // An item that was moved, or was read with a DatumPuv, is spared; only one still standing
        // on its first date gives way.
        if (other.kind == item.kind && other.number != item.number && other.before == 0)
            removeDuplicate(fix, other);
    }
    if (!item.isStepped())
        return;
    // Level 0 means the kind is not in the machine's series, and then no comparison of levels is
    // made.
    const int mine = levelOf(fix, item);
    // Asked again, because the loop above may have removed some of the items on this day.
    for (std::size_t k : fix.others(item)) {
        const DatedItem &other = fix.items[k];
        if (other.series != item.series || mine == 0)
            continue;
        const int theirs = levelOf(fix, other);
        // An item of level 2 arriving where level 3 of its series stands is removed. Where only
        // level 1 stands, both stay.
        if (theirs != 0 && theirs > mine) {
            removeDuplicate(fix, item);
            break;
        }
    }
    // Entered under the new date, so that items handled later find it there.
    if (!item.gone)
        fix.onDate.emplace(std::pair(item.machine, item.planned), fix.indexOf(item));
}

// A fixed-date kind keeps its day, noted as its change and original date;
// it goes beyond the horizon, and where the next level of its series stands
// on the same day, which includes it.
void PlanPasses::keepFixedDate(DateFix &fix, DatedItem &item, const QDate &last)
{
    // Fixed resources go too here, as the occurrence itself falls out of the plan.
    if (core::planitems::DayValue::date(item.planned) > last) {
        removeItem(item.machine, item.kind, item.number, true);
        item.gone = true;
        return;
    }
    if (item.isStepped()) {
        // This compares the levels stored in the plan rows, not those from levelOf. Only the level
        // directly above counts: level 2 goes where a 3 of the same series stands, but stays
        // beside a 4 alone.
        const std::vector<std::size_t> others = fix.others(item);
        const bool included = std::any_of(others.begin(), others.end(), [&](std::size_t k) {
            const DatedItem &other = fix.items[k];
            return other.series == item.series && other.level == item.level + 1;
        });
        if (included) {
            removeItem(item.machine, item.kind, item.number, true);
            // The mark also keeps items handled later from counting this one among the others on
            // the day.
            item.gone = true;
            return;
        }
    }
    // For an item just moved the shift is already 0. For the rest, this brings a start lying on
    // another day onto the planned one.
    item.scheduleOnto();
    m_connection.exec(u"UPDATE Plan SET DatumZmena = ?, DatumPuv = ?, DatumStart = ?,"
                      " DatumFinish = ? WHERE "_s
                          + planKey(),
                      QVariantList{core::planitems::DayValue::toVariant(item.planned),
                                   core::planitems::DayValue::toVariant(item.planned),
                                   core::planitems::DayValue::toVariant(item.start),
                                   core::planitems::DayValue::toVariant(item.finish)}
                          + item.key());
}

int PlanPasses::levelOf(DateFix &fix, const DatedItem &item)
{
    // The series is part of the key because a kind can have different levels in different series
    // of one machine. A result of 0 is remembered as well, so an unknown kind is not read again.
    const QString key = item.machine + u'\x1f' + item.kind + u'\x1f' + QString::number(item.series);
    auto found = fix.levels.find(key);
    if (found == fix.levels.end())
        found = fix.levels.insert(key, StupenDruhuVRade(item.machine, item.kind, item.series));
    return *found;
}

void PlanPasses::removeDuplicate(DateFix &fix, DatedItem &item)
{
    // The item's entry in onDate is not erased here. This keeps the removal free of index changes,
    // and others() skips the item by its gone mark.
    removeItem(item.machine, item.kind, item.number, true);
    item.gone = true;
    // The setting decides only about the report line; the item is removed either way.
    if (m_settings.logDuplicates)
        fix.lines << tr("Tato duplicitní údržba vymazána - ") + item.machine + u" / "_s + item.kind
                + u" / "_s + core::planitems::DayValue::date(item.planned).toString(u"d.M.yyyy"_s)
                + u" / "_s + QString::number(item.number) + u" [řada:"_s
                + QString::number(item.series) + u']';
}

void PlanPasses::VypocetPropadlychStroju()
{
    const QVariant today =
        core::planitems::DayValue::toVariant(core::planitems::DayValue::fromDate(m_settings.today));
    // All machines are cleared first, so one whose overdue maintenance has since been done or
    // replanned loses its mark.
    m_connection.exec(u"UPDATE Stroje SET JePropad = ?, DatumPropadu = ?"_s,
                      {false, QVariant(QMetaType(QMetaType::QDate))});
    std::vector<std::pair<QString, QVariant>> lapsed;
    {
        // Only kinds that let a machine lapse count, and only dates before today. With such items
        // on 3 and 9 May and today 10 May, the machine lapses from 3 May; an item planned for
        // today does not count.
        const auto rows = m_connection.select(
            u"SELECT p.EvidCisloStroje, MIN(p.DatumP) FROM Plan p JOIN StupneUdrzby k"
            " ON k.Nazev = p.DruhUdrzby WHERE k.JePropad = ? AND p.DatumP < ?"
            " GROUP BY p.EvidCisloStroje"_s,
            {true, today});
        // The minimum may arrive as text instead of a date, which dayOf accepts. The time of day
        // is dropped.
        while (rows->next())
            lapsed.emplace_back(rows->value(0).toString(),
                                QVariant(core::planitems::DayValue::date(dayOf(rows->value(1)))));
    }
    qint64 i = 0;
    for (const auto &[number, date] : lapsed) {
        m_connection.exec(u"UPDATE Stroje SET JePropad = ?, DatumPropadu = ? WHERE "_s
                              + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s),
                          {true, date, number});
        if (m_progress)
            m_progress->row(++i, qint64(lapsed.size()));
    }
    announce(m_connection, {u"Stroje"_s});
}

// Replaces the window of items whose kind has a special tolerance by that many days on both sides
// of the planned date. Items of other kinds, and items without a planned date, are not selected
// and keep their window.
void PlanPasses::SpecToleranceZapisu(const QString &machine)
{
    struct Item
    {
        // The values are kept just as read, in the order planKey expects them.
        QVariantList key;
        double planned;
        int tolerance;
    };
    std::vector<Item> items;
    {
        // Every item of all machines; of one machine those not skipped.
        const auto rows = m_connection.select(
            u"SELECT p.EvidCisloStroje, p.DruhUdrzby, p.PC, p.DatumP, k.SpecToleranceProZapisy"
            " FROM Plan p JOIN StupneUdrzby k ON k.Nazev = p.DruhUdrzby"
            " WHERE k.SpecToleranceProZapisy > ? AND p.DatumP IS NOT NULL"_s
                + (machine.isEmpty() ? QString()
                                     : u" AND (p.JeVynech IS NULL OR p.JeVynech = ?)"_s
                           + machineCondition(machine, u"Plan"_s, false, u"p"_s)),
            machine.isEmpty() ? QVariantList{0} : QVariantList{0, false, machine});
        while (rows->next())
            items.push_back({{rows->value(0), rows->value(1), rows->value(2)},
                             dayOf(rows->value(3)),
                             rows->value(4).toInt()});
    }
    qint64 i = 0;
    for (const Item &item : items) {
        // Planned on 45100 with a tolerance of 5, the item may be recorded from 45095 to 45105.
        m_connection.exec(
            u"UPDATE Plan SET DatE = ?, DatO = ? WHERE "_s + planKey(),
            QVariantList{core::planitems::DayValue::toVariant(item.planned - item.tolerance),
                         core::planitems::DayValue::toVariant(item.planned + item.tolerance)}
                + item.key);
        if (m_progress)
            m_progress->row(++i, qint64(items.size()));
    }
    announce(m_connection, {u"Plan"_s});
}

} // namespace maintenance::planning
