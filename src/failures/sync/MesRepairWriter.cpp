/*
 * Writes one finished repair with all that hangs on it: the Udrzby record, its professions, the
 * workers' hours, the downtime and the costs. write cuts the times to the minute, reads what the
 * kind and the machine give, and collects it in a Written that the steps share and add to. The
 * order of the steps matters, since later ones need the number, the row id and the professions
 * that earlier ones left there. Everything runs in the caller's SaveScope, which is not committed
 * here, so keeping or dropping the repair is the caller's decision.
 */
#include "failures/sync/MesRepairWriter.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCostBatch.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/schema/SqlNames.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/services/Money.h"
#include "failures/sync/RepairSources.h"
#include "failures/terminal/FirstRow.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using failures::terminal::firstRow;
using failures::terminal::firstValue;

namespace failures::sync {

namespace {

// Seconds are dropped, not rounded: 08:20:59 becomes 08:20:00.
QDateTime toMinute(const QDateTime &at)
{
    return QDateTime(at.date(), QTime(at.time().hour(), at.time().minute()));
}

// Zero stands for "none" in these numbers and is stored as NULL.
QVariant orNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

// Days are bound in this file as midnight of the day.
QDateTime dayOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

// A repair as write makes it: the times to the minute, what its kind and
// machine give, its number and the professions written so far.
struct MesRepairWriter::Written
{
    // Refers to the argument of write and is not a copy, so a Written must not outlive that call.
    const Repair &repair;
    QDateTime from;
    QDateTime to;
    double hours = 0;
    RepairKind kind;
    RepairMachine machine;
    // The repair's number. Together with machine and kind it is the key that the profession and
    // worker rows carry.
    qint64 pc = 0;
    // The row id of the new Udrzby record, by which computeCosts names it.
    QVariant identity;
    // Grows with each UdrzbyProfs row, so that addWorkerRows knows which professions exist
    // already.
    QStringList professions;
};

MesRepairWriter::MesRepairWriter(core::db::SaveScope &scope, core::data::DataModules &modules)
    : m_scope(scope)
    , m_modules(modules)
{
}

// Whole minutes turned into hours with two decimals. From 08:00:40 to 08:20:10 counts as 08:00 to
// 08:20: 1200 seconds over 36 is 33.3, rounded to 33, so 0.33 hours.
double MesRepairWriter::hours(const QDateTime &from, const QDateTime &to)
{
    const double seconds = double(toMinute(from).secsTo(toMinute(to)));
    return std::round(seconds / 36.0) / 100.0;
}

// Cuts to the minute as hours does, so that the parts and the total start from the same two
// moments.
QList<MesRepairWriter::WorkerRow> MesRepairWriter::workerRows(const QDateTime &from,
                                                              const QDateTime &to)
{
    return core::services::splitByDay(toMinute(from), toMinute(to));
}

// Called before the step does its work. A hook that throws leaves write at that point, with the
// earlier steps written but uncommitted.
void MesRepairWriter::enter(Step step) const
{
    if (m_stepHook)
        m_stepHook(step);
}

qint64 MesRepairWriter::write(const Repair &repair) const
{
    core::db::Connection &db = m_scope.connection();
    const QDateTime from = toMinute(repair.from);
    const QDateTime to = toMinute(repair.to);
    // Compared after the cut, so a repair that starts and ends in the same minute passes with 0
    // hours.
    if (to < from)
        throw core::data::DatasetError(tr("Konec opravy je před jejím začátkem."));
    // Kind and machine are read here, before anything is written. The number, the row id and the
    // professions stay empty until their steps fill them.
    Written record{.repair = repair,
                   .from = from,
                   .to = to,
                   .hours = hours(from, to),
                   .kind = repairKind(db, repair.kind),
                   .machine = repairMachine(db, repair.machine)};
    enter(Record);
    // Drawn before the insert because the record itself stores it, also within CisPracPri.
    record.pc = core::services::MaintenanceRecordNumber(m_scope).next(repair.machine, repair.kind);
    record.identity = insertRecord(record);
    // Must come before the worker rows, which look for their profession among those added here.
    enter(Professions);
    addKindProfessions(record);
    enter(WorkerRows);
    addWorkerRows(record);
    enter(Downtime);
    writeDowntime(record);
    // Last, when the record, its worker rows and its downtime are in place.
    enter(Costs);
    computeCosts(record);
    return record.pc;
}

QVariant MesRepairWriter::insertRecord(const Written &record) const
{
    core::db::Connection &db = m_scope.connection();
    const Repair &repair = record.repair;
    const RepairKind &kind = record.kind;
    const RepairMachine &machine = record.machine;
    const double h = record.hours;
    const qint64 pc = record.pc;
    // Who wrote it: the user of the first worker, else the worker's surname.
    const QString writer =
        repair.workers.isEmpty() ? QString() : recordWriter(db, repair.workers.first());
    const QDate startDay = record.from.date();
    const QDate endDay = record.to.date();
    // The values follow the column list of the INSERT below one for one, so a new column needs a
    // name, a placeholder and a value at the same position. Start and end are split into day and
    // time and fill two sets of columns, Datum to Konec and DatZacatekP to KonecP. The hours serve
    // as both Prostoj and Trvani. CisPracPri joins the key, so machine M1, kind OPR and number 4
    // give "M1/OPR/4".
    const QVariantList values{repair.machine,
                              machine.name,
                              dayOf(startDay),
                              dayOf(endDay),
                              record.from.time(),
                              record.to.time(),
                              repair.kind,
                              kind.type,
                              kind.interval,
                              kind.te,
                              kind.to,
                              dayOf(startDay),
                              dayOf(endDay),
                              record.from.time(),
                              record.to.time(),
                              kind.downtimeType,
                              h,
                              pc,
                              0,
                              kind.responsible,
                              kind.profession,
                              machine.costCentre.toString(),
                              machine.stopPoint,
                              machine.location,
                              machine.unit.toString(),
                              machine.downtimeCost,
                              h,
                              kind.ridU,
                              orNull(repair.report),
                              machine.isTool,
                              machine.risk,
                              machine.types[0],
                              machine.types[1],
                              machine.types[2],
                              machine.types[3],
                              repair.note,
                              orNull(machine.safetyPerson),
                              writer,
                              u"%1/%2/%3"_s.arg(repair.machine, repair.kind).arg(pc),
                              machine.module,
                              repair.written,
                              repair.failureType};
    // RETURNING gives the new row's id without a second query. The column To is an SQL keyword and
    // therefore goes through the dialect's quoting.
    return firstValue(
        db,
        u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, Datum, DatKonec, Zacatek, Konec, "
        u"DruhUdrzby, TypUdr, Interval, Te, %1, DatZacatekP, DatKonecP, ZacatekP, KonecP, "
        u"TypProstoje, Prostoj, ProfPC, Stupen, ZodOsoba, ZodProfese, NaklStredisko, BodOdstavky, "
        u"Umisteni, Utvar, CenaProstoje, Trvani, RidU, PorHlas, JeNastroj, RizikoS, Typ1S, Typ2S, "
        u"Typ3S, Typ4S, Poznamka, ZodOsobaStroj, Zapsal, CisPracPri, SkMod, DatumZapisu, TypOpr2) "
        u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING %2"_s.arg(
            db.dialect().identifier(u"To"_s), core::schema::sqlnames::rowId),
        values);
}

// Each profession is entered with the full hours of the repair, whatever its head count.
void MesRepairWriter::addProfession(Written &record, const QString &code,
                                    const QVariant &count) const
{
    m_scope.connection().exec(
        u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
        u"Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {record.repair.machine, record.repair.kind, record.pc, code, record.hours, count,
         dayOf(record.from.date())});
    // Keeps the list equal to the rows written; without it a second worker of the same profession
    // would add the row again.
    record.professions.append(code);
}

void MesRepairWriter::addKindProfessions(Written &record) const
{
    // Gathered in a block of their own, so the result is closed before addProfession inserts over
    // the same connection. The order by KodProfs also settles which profession is first, the one
    // that workers without their own are booked to.
    QList<std::pair<QString, QVariant>> templates;
    {
        const std::unique_ptr<core::db::ResultRows> rows = m_scope.connection().select(
            u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
            {record.repair.kind});
        while (rows->next())
            templates.append({rows->value(0).toString(), rows->value(1)});
    }
    for (const auto &[code, count] : templates)
        addProfession(record, code, count);
}

// Books each worker under one profession. With "EL" and "ME" from the kind, a worker with "el"
// goes to "EL", one with "ZA" gets a new profession row that the next "ZA" worker finds, and one
// without any goes to "EL". If there is no profession at all, the worker gets no row.
void MesRepairWriter::addWorkerRows(Written &record) const
{
    core::db::Connection &db = m_scope.connection();
    const Repair &repair = record.repair;
    const QString costCentre = record.machine.costCentre.toString();
    const QString unit = record.machine.unit.toString();
    const QList<WorkerRow> rows = workerRows(record.from, record.to);
    for (qint64 worker : repair.workers) {
        // A number unknown to Pracovnici gives an empty list; value() then yields a null
        // profession and rate instead of reading past the end.
        const QVariantList person = firstRow(
            db, u"SELECT KodProfs, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker}, 2);
        const QString own = person.value(0).toString().trimmed();
        const QVariant rate = person.value(1);
        const QStringList &professions = record.professions;
        QString profession;
        if (!own.isEmpty()) {
            const auto found =
                std::find_if(professions.begin(), professions.end(), [&](const QString &code) {
                    return code.compare(own, Qt::CaseInsensitive) == 0;
                });
            // Takes the spelling already stored, so the worker row matches its profession row
            // exactly. It is copied before addProfession appends to the list, because that may
            // invalidate found.
            profession = found == professions.end() ? own : *found;
            if (found == professions.end())
                addProfession(record, own, 1);
        } else if (!professions.isEmpty()) {
            profession = professions.first();
        } else {
            continue; // no profession row to belong to
        }
        for (const WorkerRow &row : rows) {
            // Within one day the row takes the record's own hours, so the two agree. A repair over
            // midnight, such as 22:00 to 02:00, has several rows, each with the hours of its own
            // span.
            const double rowHours = rows.size() == 1
                ? record.hours
                : core::modules::MaintenanceCosts::spanHours(row.from, row.to);
            db.exec(
                u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                u"Datum, CasOd, CasDo, Hodiny, HodSazba, NaklStredisko, Utvar) VALUES (?, ?, ?, "
                u"?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {repair.machine, repair.kind, record.pc, profession, worker, dayOf(row.day),
                 row.from, row.to, rowHours, rate, costCentre,
                 rows.size() == 1 ? QVariant() : QVariant(unit)});
        }
    }
}

// The journal requires a downtime type: a kind without one has no downtime
// rows.
void MesRepairWriter::writeDowntime(const Written &record) const
{
    // Empty when the kind names no downtime type; the record and its worker rows are written all
    // the same.
    const QString downtimeType = record.kind.downtimeType.toString();
    if (downtimeType.isEmpty())
        return;
    core::db::Connection &db = m_scope.connection();
    machines::mtbf::DowntimeFromMaintenance::Record downtime;
    downtime.kind = record.repair.kind;
    downtime.step = quint32(record.pc);
    downtime.date = dayOf(record.from.date());
    downtime.startDay = dayOf(record.from.date());
    downtime.start = record.from.time();
    downtime.endDay = dayOf(record.to.date());
    downtime.end = record.to.time();
    downtime.hours = record.hours;
    downtime.type = downtimeType;
    downtime.report = quint32(record.repair.report);
    // Whether the downtime counts as a failure is a property of its type in CisProstoj, not of the
    // repair.
    const bool failure =
        firstValue(db, u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {downtimeType})
            .toBool();
    machines::mtbf::DowntimeFromMaintenance(db).writeNew(record.repair.machine, downtime, failure);
}

void MesRepairWriter::computeCosts(const Written &record) const
{
    core::modules::MaintenanceCosts costs(m_modules);
    // The batch takes lists; here they hold this one record and its machine, with the downtime
    // cost already read by write, the same value stored in CenaProstoje.
    core::modules::MaintenanceCostBatch(m_modules, costs)
        .run({record.identity},
             {{record.repair.machine,
               core::services::Money::fromSqlValue(record.machine.downtimeCost)}});
}

} // namespace failures::sync
