/*
 * Creates a repair record from an invoice by copying the templates of a maintenance kind and the
 * data of a machine. ZalozAutUdrzbu runs fixed steps over one Creation object: the first ones read
 * rows, take a number and gather professions and material, the later ones insert the record, its
 * child rows and the invoice's breakdown row. Each step relies on what earlier ones left in
 * Creation, above all the complete key, so their order can't be changed freely. Nothing here rolls
 * back the inserts: an exception passes to the caller, whose transaction has to undo the rows
 * already written.
 */
#include "costs/invoices/AutomaticRepairRecord.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "costs/invoices/InvoiceInvariants.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

// Builds the three lists in step, so the n-th mark belongs to the n-th column and value: columns A
// and B give "(A, B) VALUES (?, ?)". Only values can be bound; table and column names become part
// of the SQL text and therefore have to come from the code. The list must not be empty, since the
// statement would then have no columns.
void insertRow(const core::db::Connection &connection, const QString &table,
               const ColumnValues &values)
{
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    for (const auto &[column, value] : values) {
        columns.append(column);
        marks.append(u"?"_s);
        bound.append(value);
    }
    connection.exec(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u", "_s), marks.join(u", "_s)),
        bound);
}

namespace {

// Turns 0, null and text that isn't a number into a database null, so a person number of 0 isn't
// stored as a reference.
QVariant orNull(const QVariant &value)
{
    return value.toLongLong() != 0 ? value : QVariant();
}

} // namespace

// One future UdrzbyPrac row. The rate is copied in when the record is made, so the row keeps it
// when the person's rate changes later.
struct AutomaticRepairRecord::Worker
{
    qint64 number = 0;
    double hours = 0;
    Money rate;
    QVariant workType;
    QVariant text;
};

struct AutomaticRepairRecord::Profession
{
    QString code;
    QVariant templateCount;
    std::vector<Worker> workers;
};

// One future UdrzbyMat row; price is per unit, not for the whole quantity.
struct AutomaticRepairRecord::Material
{
    QVariant code, quantity, module, group;
    Money price;
};

// The user's settings are kept by reference and must outlive this object; the time is a copy, so
// records made through one object share the same write time.
AutomaticRepairRecord::AutomaticRepairRecord(core::db::Connection &connection,
                                             const BreakdownUser &user, QDateTime now)
    : m_connection(connection)
    , m_user(user)
    , m_now(std::move(now))
{
}

// What the steps of one new record hand on: the kind's and machine's rows
// as read, the record's key and the rows it gets.
struct AutomaticRepairRecord::Creation
{
    Creation(const InvoiceHeader &forInvoice, const BreakdownLine &ofLine)
        : invoice(forInvoice)
        , line(ofLine)
    {
    }

    // References to the caller's arguments, valid because a Creation lives only inside one
    // ZalozAutUdrzbu call.
    const InvoiceHeader &invoice;
    const BreakdownLine &line;
    // Both queries stay positioned on their single row after read(), and later steps take columns
    // from them by index. Moving either query on would break those steps.
    QSqlQuery kindRow;
    QSqlQuery machineRow;
    RecordKey key;
    // Hours from the kind's ImplHodin, given in full to each worker, not divided among them.
    double duration = 0;
    QVariant risk;
    QVariant costCentre;
    QString types[4];
    std::vector<Profession> professions;
    std::vector<Material> material;
    Money materialCost;
};

// The hook runs before the step's own work. An exception thrown by it leaves ZalozAutUdrzbu just
// as a failure in the step would.
void AutomaticRepairRecord::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

RecordKey AutomaticRepairRecord::ZalozAutUdrzbu(const InvoiceHeader &invoice, const QString &kind,
                                                const QString &machine, const BreakdownLine &line)
{
    Creation c(invoice, line);
    // The 0 is a placeholder until number() sets ProfPC; no row may be written with the key before
    // that.
    c.key = {machine, kind, 0};
    enter(Read);
    read(c);
    enter(Number);
    number(c);
    enter(Professions);
    gatherProfessions(c);
    enter(MaterialList);
    gatherMaterial(c);
    enter(Record);
    writeRecord(c);
    enter(ProfessionRows);
    writeProfessions(c);
    enter(MaterialRows);
    writeMaterial(c);
    enter(Breakdown);
    writeBreakdown(c);
    return c.key;
}

// The kind's and the machine's rows; both must still be there.
void AutomaticRepairRecord::read(Creation &c)
{
    // "To" is a word of SQL.
    const QString to = m_connection.dialect().identifier(u"To"_s);
    // Later code addresses these columns by position: 7 is SkMod, 8 to 13 are TypOpr1 to TypOpr6,
    // 14 is ImplHodin and 15 is ZodOsoba. A new column belongs at the end, or the indexes in the
    // other steps must move with it.
    c.kindRow = m_connection.exec(
        u"SELECT Nazev, TypUdr, Interval, Te, %1, ZodProfese, RidU, SkMod, TypOpr1, TypOpr2, "
        u"TypOpr3, TypOpr4, TypOpr5, TypOpr6, ImplHodin, ZodOsoba FROM StupneUdrzby WHERE Nazev "
        u"= ?"_s.arg(to),
        {c.key.kind});
    if (!c.kindRow.next())
        throw std::runtime_error("maintenance kind vanished");
    // Positions matter here too: 8 is Riziko, 9 to 12 are Typ1 to Typ4, 13 is ZodOsobaStroj and 14
    // is Str02.
    c.machineRow = m_connection.exec(
        u"SELECT EvidCislo, Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, "
        u"JeNastroj, Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, Str02 FROM Stroje WHERE "
        u"EvidCislo = ?"_s,
        {c.key.machine});
    if (!c.machineRow.next())
        throw std::runtime_error("machine vanished");
    c.duration = c.kindRow.value(14).toDouble();
    c.risk = c.machineRow.value(8);
    c.costCentre = c.machineRow.value(2);
    for (int i = 0; i < 4; ++i)
        c.types[i] = c.machineRow.value(9 + i).toString();
}

void AutomaticRepairRecord::number(Creation &c)
{
    // Inside the import's transaction the machine stays locked until it
    // ends, so a repair saved meanwhile elsewhere numbers after this one.
    core::db::SaveScope numbering(m_connection);
    c.key.pc = core::services::MaintenanceRecordNumber(numbering).next(c.key.machine, c.key.kind);
    numbering.commit();
}

// The kind's professions with their workers, each worker at today's rate;
// the XLS import's clerk joins his own profession.
void AutomaticRepairRecord::gatherProfessions(Creation &c)
{
    QSqlQuery templates = m_connection.exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {c.key.kind});
    while (templates.next())
        c.professions.push_back({templates.value(0).toString(), templates.value(1), {}});
    for (Profession &profession : c.professions) {
        // The left join keeps a template worker who has no row in Pracovnici; the rate column is
        // then null.
        QSqlQuery workers = m_connection.exec(
            u"SELECT T.OsobniCislo, T.TypPrace, T.Popis, P.HodSazba FROM StupneUdrzbyPrac T LEFT "
            u"JOIN Pracovnici P ON P.OsobniCislo = T.OsobniCislo WHERE T.IDprof = ? AND "
            u"T.KodProfs = ? ORDER BY T.OsobniCislo"_s,
            {c.key.kind, profession.code});
        while (workers.next())
            profession.workers.push_back({workers.value(0).toLongLong(), c.duration,
                                          Money::fromSqlValue(workers.value(3)), workers.value(1),
                                          workers.value(2)});
    }
    const InvoiceHeader &invoice = c.invoice;
    // From here on only the clerk is added. An invoice without a clerk, an unknown clerk or one
    // without a profession leaves the lists as the templates gave them.
    if (!c.line.clerkAsWorker || invoice.clerk <= 0)
        return;
    QSqlQuery clerk = m_connection.exec(
        u"SELECT KodProfs, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {invoice.clerk});
    if (!clerk.next() || clerk.value(0).toString().trimmed().isEmpty())
        return;
    const QString code = clerk.value(0).toString();
    // Codes are compared without regard to case, so "zam" joins an existing "ZAM" instead of
    // opening a second profession.
    auto own = std::find_if(c.professions.begin(), c.professions.end(), [&](const auto &p) {
        return p.code.compare(code, Qt::CaseInsensitive) == 0;
    });
    // insert() may move the vector's storage, so own is taken again from its result.
    if (own == c.professions.end())
        own = c.professions.insert(c.professions.end(), {code, {}, {}});
    // A clerk who is already a template worker of this profession isn't added twice, which would
    // double his hours and cost.
    const bool there = std::any_of(own->workers.begin(), own->workers.end(),
                                   [&](const Worker &w) { return w.number == invoice.clerk; });
    if (!there)
        own->workers.push_back(
            {invoice.clerk, c.duration, Money::fromSqlValue(clerk.value(1)), {}, {}});
}

// The kind's material at its catalogue price.
void AutomaticRepairRecord::gatherMaterial(Creation &c)
{
    QSqlQuery materialRows = m_connection.exec(
        u"SELECT T.KodMat, T.Mnozstvi, T.KodModul, T.SkMod, M.Cena FROM StupneUdrzbyMat T LEFT "
        u"JOIN MatCis M ON M.KodMat = T.KodMat WHERE T.IDprof = ? ORDER BY T.KodMat"_s,
        {c.key.kind});
    while (materialRows.next()) {
        c.material.push_back({materialRows.value(0), materialRows.value(1), materialRows.value(2),
                              materialRows.value(3), Money::fromSqlValue(materialRows.value(4))});
        // Summed here because writeRecord stores the total before the material rows exist: 3 units
        // at 40 and 2 at 10 give 140.
        c.materialCost += Money::product(materialRows.value(1).toDouble(), c.material.back().price);
    }
}

// The record with the costs the recalculation gives a new one: the workers'
// hours at their rates, the material at its price.
void AutomaticRepairRecord::writeRecord(const Creation &c)
{
    const QSqlQuery &kindRow = c.kindRow;
    const QSqlQuery &machineRow = c.machineRow;
    const InvoiceHeader &invoice = c.invoice;
    const BreakdownLine &line = c.line;
    const QString to = m_connection.dialect().identifier(u"To"_s);
    // The insert lists more than copies. CisPracPri joins the key, so machine M1, kind K and
    // number 3 give "M1/K/3". ZodOsoba takes the line's person first, then the kind's if allowed,
    // otherwise null. ExtNaklady starts at zero because the breakdown row that charges the record
    // is written last.
    ColumnValues record{
        {u"EvidCisloStroje"_s, c.key.machine},
        {u"DruhUdrzby"_s, c.key.kind},
        {u"ProfPC"_s, c.key.pc},
        {u"Datum"_s, invoice.date},
        {u"DatKonec"_s, invoice.date},
        {u"TypUdr"_s, kindRow.value(1)},
        {u"Interval"_s, kindRow.value(2)},
        {u"Te"_s, kindRow.value(3)},
        {to, kindRow.value(4)},
        {u"ZodProfese"_s, kindRow.value(5)},
        {u"RidU"_s, kindRow.value(6)},
        {u"SkMod"_s, kindRow.value(7)},
        {u"Trvani"_s, c.duration},
        {u"NazevStroje"_s, machineRow.value(1)},
        {u"NaklStredisko"_s, c.costCentre},
        {u"BodOdstavky"_s, machineRow.value(3)},
        {u"Umisteni"_s, machineRow.value(4)},
        {u"Utvar"_s, machineRow.value(5)},
        {u"CenaProstoje"_s, machineRow.value(6)},
        {u"JeNastroj"_s, machineRow.value(7).toBool()},
        {u"RizikoS"_s, c.risk},
        {u"Typ1S"_s, fitted(c.types[0], 4)},
        {u"Typ2S"_s, fitted(c.types[1], 4)},
        {u"Typ3S"_s, fitted(c.types[2], 4)},
        {u"Typ4S"_s, fitted(c.types[3], 4)},
        {u"ZodOsobaStroj"_s, orNull(machineRow.value(13))},
        {u"Stupen"_s, 0},
        {u"JeAutFEX"_s, true},
        {u"Zapsal"_s, fitted(m_user.login, 10)},
        {u"DatumZapisu"_s, m_user.writeDateOnly ? m_now.date().startOfDay() : m_now},
        {u"CisPracPri"_s,
         QString(c.key.machine + u'/' + c.key.kind + u'/' + QString::number(c.key.pc))},
        {u"Partner"_s, invoice.supplier > 0 ? QVariant(invoice.supplier) : QVariant()},
        {u"ZodOsoba"_s,
         !line.responsible.isNull()     ? line.responsible
             : line.responsibleFromKind ? orNull(kindRow.value(15))
                                        : QVariant()},
        {u"Poznamka"_s, line.note.isEmpty() ? QVariant() : QVariant(line.note)},
        {u"ExtNaklady"_s, Money().toSqlValue()},
    };
    for (int i = 0; i < 6; ++i)
        record.emplace_back(u"TypOpr%1"_s.arg(i + 1), kindRow.value(8 + i));
    // With a duration of 2 hours and two workers at 150 and 200, labour is 300 + 400 = 700 and
    // personHours is 4.
    Money labour;
    double personHours = 0;
    for (const Profession &profession : c.professions)
        for (const Worker &worker : profession.workers) {
            // A worker without a positive rate adds no cost, but his hours still count in
            // SumaClovHod.
            if (worker.rate > Money())
                labour += Money::product(worker.hours, worker.rate);
            personHours += worker.hours;
        }
    record.emplace_back(u"IntNaklady"_s, labour.toSqlValue());
    record.emplace_back(u"MatNaklady"_s, c.materialCost.toSqlValue());
    record.emplace_back(u"SumaClovHod"_s, personHours);
    insertRow(m_connection, u"Udrzby"_s, record);
}

void AutomaticRepairRecord::writeProfessions(const Creation &c)
{
    for (const Profession &profession : c.professions) {
        double hours = 0;
        for (const Worker &worker : profession.workers)
            hours += worker.hours;
        // Hodiny is the sum over the workers, so two workers of 2 hours give 4, and a profession
        // without workers still gets a row with 0. PocPrac counts the workers gathered, the added
        // clerk included, and stops at 255.
        insertRow(m_connection, u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, c.key.machine},
                   {u"IDprof"_s, c.key.kind},
                   {u"ProfPC"_s, c.key.pc},
                   {u"KodProfs"_s, profession.code},
                   {u"Hodiny"_s, hours},
                   {u"PocPrac"_s, int(std::min<std::size_t>(profession.workers.size(), 255))},
                   {u"Datum"_s, c.invoice.date}});
        for (const Worker &worker : profession.workers) {
            ColumnValues row{
                {u"IDstroje"_s, c.key.machine},    {u"IDprof"_s, c.key.kind},
                {u"ProfPC"_s, c.key.pc},           {u"KodProfs"_s, profession.code},
                {u"OsobniCislo"_s, worker.number}, {u"Hodiny"_s, worker.hours},
                {u"TypPrace"_s, worker.workType},  {u"Popis"_s, worker.text},
                {u"Datum"_s, c.invoice.date},      {u"HodSazba"_s, worker.rate.toSqlValue()},
                {u"NaklStredisko"_s, c.costCentre}};
            // The column is left out altogether when the risk isn't copied, so the database
            // decides what the row holds there.
            if (c.line.copyRisk)
                row.emplace_back(u"RizikoS"_s, c.risk);
            insertRow(m_connection, u"UdrzbyPrac"_s, row);
        }
    }
}

void AutomaticRepairRecord::writeMaterial(const Creation &c)
{
    for (const Material &item : c.material) {
        // A material without its own SkMod takes the kind's, column 7 of kindRow. CenaMJ keeps the
        // catalogue price of this moment, the same one that went into MatNaklady.
        ColumnValues row{
            {u"IDstroje"_s, c.key.machine},
            {u"IDprof"_s, c.key.kind},
            {u"ProfPC"_s, c.key.pc},
            {u"KodMat"_s, item.code},
            {u"Mnozstvi"_s, item.quantity},
            {u"Datum"_s, c.invoice.date},
            {u"CenaMJ"_s, item.price.toSqlValue()},
            {u"KodModul"_s, item.module},
            {u"SkMod"_s, item.group.toString().isEmpty() ? c.kindRow.value(7) : item.group}};
        if (c.line.copyRisk)
            row.emplace_back(u"Riziko"_s, c.risk);
        insertRow(m_connection, u"UdrzbyMat"_s, row);
    }
}

// The invoice's breakdown row for the record, and both kept consistent.
void AutomaticRepairRecord::writeBreakdown(const Creation &c)
{
    const InvoiceHeader &invoice = c.invoice;
    const BreakdownLine &line = c.line;
    InvoiceInvariants invariants(m_connection);
    const QString str02 = c.machineRow.value(14).toString();
    const QString repairType = c.kindRow.value(8).toString();
    // Por is asked for before the insert, so the new row isn't counted in it. Skupina is Str02
    // followed directly by the kind's TypOpr1, with no separator. Supplier and clerk numbers that
    // aren't positive are stored as null.
    ColumnValues row{
        {u"ICF"_s, invoice.icf},
        {u"IDstroje"_s, c.key.machine},
        {u"IDprof"_s, c.key.kind},
        {u"ProfPC"_s, c.key.pc},
        {u"Por"_s, invariants.nextPor(invoice.icf)},
        {u"Castka"_s, line.amount.toSqlValue()},
        {u"Datum"_s, line.date.isValid() ? QVariant(line.date.date()) : QVariant()},
        {u"NaklStred"_s, fitted(line.costCentre, 10)},
        {u"Popis"_s, line.text.isEmpty() ? QVariant() : QVariant(line.text)},
        {u"CisObj"_s,
         line.orderAlways || invoice.order != 0
             ? (invoice.order != 0 ? QVariant(invoice.order) : QVariant())
             : QVariant()},
        {u"UcetOprav"_s, fitted(m_user.repairAccount, 8)},
        {u"Dodavatel"_s, invoice.supplier > 0 ? QVariant(invoice.supplier) : QVariant()},
        {u"Str02"_s, fitted(str02, 7)},
        {u"Skupina"_s, fitted(str02 + repairType, 47)},
        {u"OsobniCislo"_s, invoice.clerk > 0 ? QVariant(invoice.clerk) : QVariant()},
    };
    for (int i = 0; i < 4; ++i)
        row.emplace_back(u"TypS%1"_s.arg(i + 1), fitted(c.types[i], 4));
    for (int i = 0; i < 6; ++i)
        row.emplace_back(u"TypOpr%1"_s.arg(i + 1), c.kindRow.value(8 + i));
    if (line.copyRisk)
        row.emplace_back(u"Riziko"_s, c.risk);
    insertRow(m_connection, u"FEXTNR"_s, row);
    // Both calls have to follow the insert, since they work on the invoice and the record that the
    // new row has just changed.
    invariants.invoice(invoice.icf);
    invariants.record(c.key);
}

} // namespace costs::invoices
