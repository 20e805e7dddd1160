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

QVariant orNull(const QVariant &value)
{
    return value.toLongLong() != 0 ? value : QVariant();
}

struct Worker
{
    qint64 number = 0;
    double hours = 0;
    Money rate;
    QVariant workType;
    QVariant text;
};

struct Profession
{
    QString code;
    QVariant templateCount;
    std::vector<Worker> workers;
};

} // namespace

AutomaticRepairRecord::AutomaticRepairRecord(core::db::Connection &connection,
                                             const BreakdownUser &user, QDateTime now)
    : m_connection(connection)
    , m_user(user)
    , m_now(std::move(now))
{
}

RecordKey AutomaticRepairRecord::ZalozAutUdrzbu(const InvoiceHeader &invoice, const QString &kind,
                                                const QString &machine, const BreakdownLine &line)
{
    // "To" is a word of SQL.
    const QString to = m_connection.dialect().identifier(u"To"_s);
    QSqlQuery kindRow = m_connection.exec(
        u"SELECT Nazev, TypUdr, Interval, Te, %1, ZodProfese, RidU, SkMod, TypOpr1, TypOpr2, "
        u"TypOpr3, TypOpr4, TypOpr5, TypOpr6, ImplHodin, ZodOsoba FROM StupneUdrzby WHERE Nazev "
        u"= ?"_s.arg(to),
        {kind});
    if (!kindRow.next())
        throw std::runtime_error("maintenance kind vanished");
    QSqlQuery machineRow = m_connection.exec(
        u"SELECT EvidCislo, Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, "
        u"JeNastroj, Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, Str02 FROM Stroje WHERE "
        u"EvidCislo = ?"_s,
        {machine});
    if (!machineRow.next())
        throw std::runtime_error("machine vanished");

    RecordKey key{machine, kind, 0};
    {
        // Inside the import's transaction the machine stays locked until it
        // ends, so a repair saved meanwhile elsewhere numbers after this one.
        core::db::SaveScope numbering(m_connection);
        key.pc = core::services::MaintenanceRecordNumber(numbering).next(machine, kind);
        numbering.commit();
    }
    const double duration = kindRow.value(14).toDouble();
    const QVariant risk = machineRow.value(8);
    const QVariant costCentre = machineRow.value(2);
    const QString types[4] = {machineRow.value(9).toString(), machineRow.value(10).toString(),
                              machineRow.value(11).toString(), machineRow.value(12).toString()};
    ColumnValues record{
        {u"EvidCisloStroje"_s, machine},
        {u"DruhUdrzby"_s, kind},
        {u"ProfPC"_s, key.pc},
        {u"Datum"_s, invoice.date},
        {u"DatKonec"_s, invoice.date},
        {u"TypUdr"_s, kindRow.value(1)},
        {u"Interval"_s, kindRow.value(2)},
        {u"Te"_s, kindRow.value(3)},
        {to, kindRow.value(4)},
        {u"ZodProfese"_s, kindRow.value(5)},
        {u"RidU"_s, kindRow.value(6)},
        {u"SkMod"_s, kindRow.value(7)},
        {u"Trvani"_s, duration},
        {u"NazevStroje"_s, machineRow.value(1)},
        {u"NaklStredisko"_s, costCentre},
        {u"BodOdstavky"_s, machineRow.value(3)},
        {u"Umisteni"_s, machineRow.value(4)},
        {u"Utvar"_s, machineRow.value(5)},
        {u"CenaProstoje"_s, machineRow.value(6)},
        {u"JeNastroj"_s, machineRow.value(7).toBool()},
        {u"RizikoS"_s, risk},
        {u"Typ1S"_s, fitted(types[0], 4)},
        {u"Typ2S"_s, fitted(types[1], 4)},
        {u"Typ3S"_s, fitted(types[2], 4)},
        {u"Typ4S"_s, fitted(types[3], 4)},
        {u"ZodOsobaStroj"_s, orNull(machineRow.value(13))},
        {u"Stupen"_s, 0},
        {u"JeAutFEX"_s, true},
        {u"Zapsal"_s, fitted(m_user.login, 10)},
        {u"DatumZapisu"_s, m_user.writeDateOnly ? m_now.date().startOfDay() : m_now},
        {u"CisPracPri"_s, QString(machine + u'/' + kind + u'/' + QString::number(key.pc))},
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

    // The kind's professions with their workers, each worker at today's rate.
    std::vector<Profession> professions;
    QSqlQuery templates = m_connection.exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {kind});
    while (templates.next())
        professions.push_back({templates.value(0).toString(), templates.value(1), {}});
    for (Profession &profession : professions) {
        QSqlQuery workers = m_connection.exec(
            u"SELECT T.OsobniCislo, T.TypPrace, T.Popis, P.HodSazba FROM StupneUdrzbyPrac T LEFT "
            u"JOIN Pracovnici P ON P.OsobniCislo = T.OsobniCislo WHERE T.IDprof = ? AND "
            u"T.KodProfs = ? ORDER BY T.OsobniCislo"_s,
            {kind, profession.code});
        while (workers.next())
            profession.workers.push_back({workers.value(0).toLongLong(), duration,
                                          Money::fromSqlValue(workers.value(3)), workers.value(1),
                                          workers.value(2)});
    }
    if (line.clerkAsWorker && invoice.clerk > 0) {
        QSqlQuery clerk = m_connection.exec(
            u"SELECT KodProfs, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {invoice.clerk});
        if (clerk.next() && !clerk.value(0).toString().trimmed().isEmpty()) {
            const QString code = clerk.value(0).toString();
            auto own = std::find_if(professions.begin(), professions.end(), [&](const auto &p) {
                return p.code.compare(code, Qt::CaseInsensitive) == 0;
            });
            if (own == professions.end())
                own = professions.insert(professions.end(), {code, {}, {}});
            const bool there =
                std::any_of(own->workers.begin(), own->workers.end(),
                            [&](const Worker &w) { return w.number == invoice.clerk; });
            if (!there)
                own->workers.push_back(
                    {invoice.clerk, duration, Money::fromSqlValue(clerk.value(1)), {}, {}});
        }
    }

    // The costs the recalculation gives a new record: the workers' hours at
    // their rates, the material at its price, the invoice row.
    Money labour;
    double personHours = 0;
    for (const Profession &profession : professions)
        for (const Worker &worker : profession.workers) {
            if (worker.rate > Money())
                labour += Money::product(worker.hours, worker.rate);
            personHours += worker.hours;
        }
    struct Material
    {
        QVariant code, quantity, module, group;
        Money price;
    };
    std::vector<Material> material;
    QSqlQuery materialRows = m_connection.exec(
        u"SELECT T.KodMat, T.Mnozstvi, T.KodModul, T.SkMod, M.Cena FROM StupneUdrzbyMat T LEFT "
        u"JOIN MatCis M ON M.KodMat = T.KodMat WHERE T.IDprof = ? ORDER BY T.KodMat"_s,
        {kind});
    Money materialCost;
    while (materialRows.next()) {
        material.push_back({materialRows.value(0), materialRows.value(1), materialRows.value(2),
                            materialRows.value(3), Money::fromSqlValue(materialRows.value(4))});
        materialCost += Money::product(materialRows.value(1).toDouble(), material.back().price);
    }
    record.emplace_back(u"IntNaklady"_s, labour.toSqlValue());
    record.emplace_back(u"MatNaklady"_s, materialCost.toSqlValue());
    record.emplace_back(u"SumaClovHod"_s, personHours);
    insertRow(m_connection, u"Udrzby"_s, record);

    const QVariantList recordKey{key.machine, key.kind, key.pc};
    for (const Profession &profession : professions) {
        double hours = 0;
        for (const Worker &worker : profession.workers)
            hours += worker.hours;
        insertRow(m_connection, u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, key.pc},
                   {u"KodProfs"_s, profession.code},
                   {u"Hodiny"_s, hours},
                   {u"PocPrac"_s, int(std::min<std::size_t>(profession.workers.size(), 255))},
                   {u"Datum"_s, invoice.date}});
        for (const Worker &worker : profession.workers) {
            ColumnValues row{{u"IDstroje"_s, machine},
                             {u"IDprof"_s, kind},
                             {u"ProfPC"_s, key.pc},
                             {u"KodProfs"_s, profession.code},
                             {u"OsobniCislo"_s, worker.number},
                             {u"Hodiny"_s, worker.hours},
                             {u"TypPrace"_s, worker.workType},
                             {u"Popis"_s, worker.text},
                             {u"Datum"_s, invoice.date},
                             {u"HodSazba"_s, worker.rate.toSqlValue()},
                             {u"NaklStredisko"_s, costCentre}};
            if (line.copyRisk)
                row.emplace_back(u"RizikoS"_s, risk);
            insertRow(m_connection, u"UdrzbyPrac"_s, row);
        }
    }
    for (const Material &item : material) {
        ColumnValues row{
            {u"IDstroje"_s, machine},
            {u"IDprof"_s, kind},
            {u"ProfPC"_s, key.pc},
            {u"KodMat"_s, item.code},
            {u"Mnozstvi"_s, item.quantity},
            {u"Datum"_s, invoice.date},
            {u"CenaMJ"_s, item.price.toSqlValue()},
            {u"KodModul"_s, item.module},
            {u"SkMod"_s, item.group.toString().isEmpty() ? kindRow.value(7) : item.group}};
        if (line.copyRisk)
            row.emplace_back(u"Riziko"_s, risk);
        insertRow(m_connection, u"UdrzbyMat"_s, row);
    }

    InvoiceInvariants invariants(m_connection);
    const QString str02 = machineRow.value(14).toString();
    const QString repairType = kindRow.value(8).toString();
    ColumnValues row{
        {u"ICF"_s, invoice.icf},
        {u"IDstroje"_s, machine},
        {u"IDprof"_s, kind},
        {u"ProfPC"_s, key.pc},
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
        row.emplace_back(u"TypS%1"_s.arg(i + 1), fitted(types[i], 4));
    for (int i = 0; i < 6; ++i)
        row.emplace_back(u"TypOpr%1"_s.arg(i + 1), kindRow.value(8 + i));
    if (line.copyRisk)
        row.emplace_back(u"Riziko"_s, risk);
    insertRow(m_connection, u"FEXTNR"_s, row);
    invariants.invoice(invoice.icf);
    invariants.record(key);
    return key;
}

} // namespace costs::invoices
