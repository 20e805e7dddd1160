#include "failures/terminal/TerminalRepair.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/schema/SqlNames.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/services/Money.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::terminal {

namespace {

QDateTime dayOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

QTime toMinute(const QTime &time)
{
    return QTime(time.hour(), time.minute());
}

QVariant orNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

} // namespace

QString TerminalRepair::Record::key() const
{
    return u"%1/%2/%3"_s.arg(machine, kind).arg(number);
}

TerminalRepair::TerminalRepair(core::db::SaveScope &scope, QString writer, QDateTime now)
    : m_scope(scope)
    , m_writer(std::move(writer))
    , m_now(std::move(now))
{
}

double TerminalRepair::hours(const QDateTime &start, const QDateTime &end)
{
    return std::round(double(start.secsTo(end)) / 36.0) / 100.0;
}

QList<TerminalRepair::WorkerRow> TerminalRepair::workerRows(const QDateTime &start,
                                                            const QDateTime &end)
{
    return core::services::splitByDay(start, end);
}

const TerminalRepair::Worker &TerminalRepair::worker(qint64 number)
{
    auto found = m_workers.find(number);
    if (found != m_workers.end())
        return *found;
    QSqlQuery person = m_scope.connection().exec(
        u"SELECT KodProfs, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {number});
    Worker known;
    if (person.next())
        known = {person.value(0).toString().trimmed(), person.value(1)};
    return *m_workers.insert(number, known);
}

void TerminalRepair::insertProfession(const Record &record, const QString &code, double hours,
                                      const QVariant &count)
{
    m_scope.connection().exec(
        u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, Datum) "
        u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {record.machine, record.kind, record.number, code, hours, count, dayOf(record.startDay)});
}

TerminalRepair::Profession &TerminalRepair::professionRow(Record &record, const QString &code,
                                                          double hours, int count)
{
    insertProfession(record, code, hours, count);
    record.professions.push_back({code, 0, 0});
    return record.professions.back();
}

TerminalRepair::Record TerminalRepair::write(const QString &kind, qint64 report,
                                             const QDateTime &start, const QDateTime &end,
                                             qint64 workerNumber, const QString &machineCode)
{
    core::db::Connection &db = m_scope.connection();
    const QString toColumn = db.dialect().identifier(u"To"_s);
    QSqlQuery kindRow = db.exec(u"SELECT Nazev, TypUdr, Interval, Te, %1, RidU, ZodOsoba, "
                                u"ZodProfese FROM StupneUdrzby WHERE Nazev = ?"_s.arg(toColumn),
                                {kind});
    if (!kindRow.next())
        throw core::data::DatasetError(tr("Druh opravy \"%1\" neexistuje.").arg(kind));
    QSqlQuery machine =
        db.exec(u"SELECT EvidCislo, Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, "
                u"CenaProstoje, JeNastroj, Riziko, Typ1, Typ2, Typ3, Typ4, SkMod, ZodOsobaStroj "
                u"FROM Stroje WHERE JineEvidCislo = ?"_s,
                {machineCode});
    if (!machine.next())
        throw core::data::DatasetError(
            tr("Stroj v QVX neexistuje. JineEvidCislo = %1").arg(machineCode));

    Record record;
    record.machine = machine.value(0).toString();
    record.kind = kindRow.value(0).toString();
    record.duration = hours(start, end);
    record.costCentre = machine.value(2).toString();
    record.unit = machine.value(5).toString();
    record.startDay = start.date();
    m_downtimePrices.insert(record.machine, machine.value(6));
    if (bookedBefore(record, start, report))
        return record;
    record.number =
        core::services::MaintenanceRecordNumber(m_scope).next(record.machine, record.kind);

    QSqlQuery inserted = db.exec(
        u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, Datum, DatKonec, Zacatek, Konec, "
        u"DruhUdrzby, TypUdr, Interval, Te, %1, RidU, ZodOsoba, ZodProfese, ProfPC, "
        u"NaklStredisko, BodOdstavky, Umisteni, Utvar, CenaProstoje, JeNastroj, RizikoS, Typ1S, "
        u"Typ2S, Typ3S, Typ4S, SkMod, ZodOsobaStroj, Stupen, Trvani, PorHlas, Poznamka, Zapsal, "
        u"CisPracPri, DatumZapisu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING %2"_s.arg(
            toColumn, core::schema::sqlnames::rowId),
        {record.machine,
         machine.value(1),
         dayOf(start.date()),
         dayOf(end.date()),
         toMinute(start.time()),
         toMinute(end.time()),
         record.kind,
         kindRow.value(1),
         kindRow.value(2),
         kindRow.value(3),
         kindRow.value(4),
         kindRow.value(5),
         kindRow.value(6),
         kindRow.value(7),
         record.number,
         machine.value(2),
         machine.value(3),
         machine.value(4),
         machine.value(5),
         machine.value(6),
         machine.value(7),
         machine.value(8),
         machine.value(9),
         machine.value(10),
         machine.value(11),
         machine.value(12),
         machine.value(13),
         orNull(machine.value(14).toLongLong()),
         0,
         record.duration,
         orNull(report),
         tr("Automatický zápis opravy při importu"),
         m_writer,
         record.key(),
         m_now});
    inserted.next();
    record.identity = inserted.value(0);
    inserted.finish();
    m_written.append(record.identity);

    QSqlQuery templates = db.exec(
        u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
        {record.kind});
    std::vector<std::pair<QString, QVariant>> kindProfessions;
    while (templates.next())
        kindProfessions.emplace_back(templates.value(0).toString(), templates.value(1));
    templates.finish();
    for (const auto &[code, count] : kindProfessions) {
        insertProfession(record, code, record.duration, count);
        record.professions.push_back({code, 0, 0});
    }
    if (record.professions.empty()) {
        QString code = worker(workerNumber).profession;
        if (code.isEmpty())
            code = db.scalar(u"SELECT MIN(KodProfs) FROM Profese"_s).toString();
        if (code.isEmpty())
            throw core::data::DatasetError(
                tr("Oprava %1 nemá profesi: číselník profesí je prázdný.").arg(record.key()));
        professionRow(record, code, record.duration, 1);
    }
    return record;
}

bool TerminalRepair::bookedBefore(Record &record, const QDateTime &start, qint64 report)
{
    core::db::Connection &db = m_scope.connection();
    QSqlQuery earlier =
        db.exec(u"SELECT %1, ProfPC FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND "
                u"Datum = ? AND Zacatek = ? AND COALESCE(PorHlas, 0) = ? AND Poznamka = ? ORDER BY "
                u"ProfPC"_s.arg(core::schema::sqlnames::rowId),
                {record.machine, record.kind, dayOf(start.date()), toMinute(start.time()), report,
                 tr("Automatický zápis opravy při importu")});
    if (!earlier.next())
        return false;
    record.identity = earlier.value(0);
    record.number = earlier.value(1).toLongLong();
    record.earlier = true;
    earlier.finish();
    QSqlQuery professions = db.exec(
        u"SELECT p.KodProfs, (SELECT COALESCE(SUM(w.Hodiny), 0) FROM UdrzbyPrac w WHERE "
        u"w.IDstroje = p.IDstroje AND w.IDprof = p.IDprof AND w.ProfPC = p.ProfPC AND "
        u"w.KodProfs = p.KodProfs), (SELECT COUNT(*) FROM UdrzbyPrac w WHERE w.IDstroje = "
        u"p.IDstroje AND w.IDprof = p.IDprof AND w.ProfPC = p.ProfPC AND w.KodProfs = "
        u"p.KodProfs) FROM UdrzbyProfs p WHERE p.IDstroje = ? AND p.IDprof = ? AND p.ProfPC = ? "
        u"ORDER BY p.KodProfs"_s,
        {record.machine, record.kind, record.number});
    while (professions.next())
        record.professions.push_back({professions.value(0).toString(),
                                      professions.value(1).toDouble(),
                                      professions.value(2).toInt()});
    if (record.professions.empty())
        throw core::data::DatasetError(
            tr("Oprava %1 nemá profesi: číselník profesí je prázdný.").arg(record.key()));
    return true;
}

void TerminalRepair::addWorker(Record &record, qint64 workerNumber, const QDateTime &start,
                               const QDateTime &end, ImportLines &lines)
{
    const Worker &person = worker(workerNumber);
    Profession *profession = &record.professions.front();
    if (!person.profession.isEmpty()) {
        profession = nullptr;
        for (Profession &row : record.professions)
            if (row.code.compare(person.profession, Qt::CaseInsensitive) == 0)
                profession = &row;
        if (!profession)
            profession = &professionRow(record, person.profession, record.duration, 1);
    }
    const QList<WorkerRow> rows = workerRows(start, end);
    const QString insert = u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                           u"OsobniCislo, Datum, CasOd, CasDo, Hodiny, HodSazba, NaklStredisko, "
                           u"Utvar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    for (const WorkerRow &row : rows) {
        if (record.earlier
            && m_scope.connection()
                    .scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = ? AND IDprof = ? "
                            u"AND ProfPC = ? AND OsobniCislo = ? AND Datum = ? AND CasOd = ?"_s,
                            {record.machine, record.kind, record.number, workerNumber,
                             dayOf(row.day), row.from})
                    .toInt()
                > 0)
            continue;
        const bool single = rows.size() == 1;
        const double rowHours = single
            ? hours(start, end)
            : core::modules::MaintenanceCosts::spanHours(row.from, row.to);
        m_scope.connection().exec(insert,
                                  {record.machine, record.kind, record.number, profession->code,
                                   workerNumber, dayOf(row.day), row.from, row.to, rowHours,
                                   person.rate, record.costCentre,
                                   single ? QVariant() : QVariant(record.unit)});
        profession->hours += rowHours;
        ++profession->workers;
    }
    lines.trace.append(tr("2.běh založena věta UdrzbyPrac pod %1").arg(record.key()));
    lines.listing.append(
        tr("2.běh založena věta UdrzbyPrac (%1) pod %2").arg(workerNumber).arg(record.key()));
}

void TerminalRepair::setSpan(const Record &record, const QDate &endDay, const QTime &from,
                             const QTime &to, double duration)
{
    m_scope.connection().exec(u"UPDATE Udrzby SET DatKonec = ?, Zacatek = ?, Konec = ?, "
                              u"Trvani = ? WHERE %1 = ?"_s.arg(core::schema::sqlnames::rowId),
                              {dayOf(endDay), from, to, duration, record.identity});
}

double TerminalRepair::recountProfessions(Record &record)
{
    double total = 0;
    for (const Profession &row : record.professions) {
        const double rowHours = std::round(row.hours * 100.0) / 100.0;
        m_scope.connection().exec(
            u"UPDATE UdrzbyProfs SET Hodiny = ?, PocPrac = ? WHERE "
            u"IDstroje = ? AND IDprof = ? AND ProfPC = ? AND KodProfs = ?"_s,
            {rowHours, row.workers, record.machine, record.kind, record.number, row.code});
        total += rowHours;
    }
    return std::round(total * 100.0) / 100.0;
}

void TerminalRepair::rollUpCosts(core::data::DataModules &modules)
{
    if (m_written.isEmpty())
        return;
    QHash<QString, core::services::Money> prices;
    for (auto it = m_downtimePrices.cbegin(); it != m_downtimePrices.cend(); ++it)
        prices.insert(it.key(), core::services::Money::fromSqlValue(it.value()));
    core::modules::MaintenanceCosts rules(modules);
    core::modules::MaintenanceCostBatch(modules, rules).run(m_written, prices);
}

} // namespace failures::terminal
