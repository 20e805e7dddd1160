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

QDateTime toMinute(const QDateTime &at)
{
    return QDateTime(at.date(), QTime(at.time().hour(), at.time().minute()));
}

QVariant orNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

QDateTime dayOf(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

MesRepairWriter::MesRepairWriter(core::db::SaveScope &scope, core::data::DataModules &modules)
    : m_scope(scope)
    , m_modules(modules)
{
}

double MesRepairWriter::hours(const QDateTime &from, const QDateTime &to)
{
    const double seconds = double(toMinute(from).secsTo(toMinute(to)));
    return std::round(seconds / 36.0) / 100.0;
}

QList<MesRepairWriter::WorkerRow> MesRepairWriter::workerRows(const QDateTime &from,
                                                              const QDateTime &to)
{
    return core::services::splitByDay(toMinute(from), toMinute(to));
}

qint64 MesRepairWriter::write(const Repair &repair) const
{
    core::db::Connection &db = m_scope.connection();
    const QDateTime from = toMinute(repair.from);
    const QDateTime to = toMinute(repair.to);
    if (to < from)
        throw core::data::DatasetError(tr("Konec opravy je před jejím začátkem."));
    const double h = hours(from, to);

    const RepairKind kind = repairKind(db, repair.kind);
    const RepairMachine machine = repairMachine(db, repair.machine);
    const qint64 pc =
        core::services::MaintenanceRecordNumber(m_scope).next(repair.machine, repair.kind);

    // Who wrote it: the user of the first worker, else the worker's surname.
    const QString writer =
        repair.workers.isEmpty() ? QString() : recordWriter(db, repair.workers.first());
    const QString costCentre = machine.costCentre.toString();
    const QString unit = machine.unit.toString();
    const QString downtimeType = kind.downtimeType.toString();
    const QDate startDay = from.date();
    const QDate endDay = to.date();
    const QVariantList values{repair.machine,
                              machine.name,
                              dayOf(startDay),
                              dayOf(endDay),
                              from.time(),
                              to.time(),
                              repair.kind,
                              kind.type,
                              kind.interval,
                              kind.te,
                              kind.to,
                              dayOf(startDay),
                              dayOf(endDay),
                              from.time(),
                              to.time(),
                              kind.downtimeType,
                              h,
                              pc,
                              0,
                              kind.responsible,
                              kind.profession,
                              costCentre,
                              machine.stopPoint,
                              machine.location,
                              unit,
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
    const QVariant identity = firstValue(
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

    // The kind's professions, then one for each worker's own.
    QStringList professions;
    const auto addProfession = [&](const QString &code, const QVariant &count) {
        db.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                u"Datum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {repair.machine, repair.kind, pc, code, h, count, dayOf(startDay)});
        professions.append(code);
    };
    QList<std::pair<QString, QVariant>> templates;
    {
        const std::unique_ptr<core::db::ResultRows> rows = db.select(
            u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
            {repair.kind});
        while (rows->next())
            templates.append({rows->value(0).toString(), rows->value(1)});
    }
    for (const auto &[code, count] : templates)
        addProfession(code, count);

    const QList<WorkerRow> rows = workerRows(from, to);
    for (qint64 worker : repair.workers) {
        const QVariantList person = firstRow(
            db, u"SELECT KodProfs, HodSazba FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker}, 2);
        const QString own = person.value(0).toString().trimmed();
        const QVariant rate = person.value(1);
        QString profession;
        if (!own.isEmpty()) {
            const auto found =
                std::find_if(professions.begin(), professions.end(), [&](const QString &code) {
                    return code.compare(own, Qt::CaseInsensitive) == 0;
                });
            if (found == professions.end())
                addProfession(own, 1);
            profession = found == professions.end() ? own : *found;
        } else if (!professions.isEmpty()) {
            profession = professions.first();
        } else {
            continue; // no profession row to belong to
        }
        for (const WorkerRow &row : rows) {
            const double rowHours =
                rows.size() == 1 ? h : core::modules::MaintenanceCosts::spanHours(row.from, row.to);
            db.exec(
                u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                u"Datum, CasOd, CasDo, Hodiny, HodSazba, NaklStredisko, Utvar) VALUES (?, ?, ?, "
                u"?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {repair.machine, repair.kind, pc, profession, worker, dayOf(row.day), row.from,
                 row.to, rowHours, rate, costCentre,
                 rows.size() == 1 ? QVariant() : QVariant(unit)});
        }
    }

    // The journal requires a downtime type: a kind without one has no
    // downtime rows.
    if (!downtimeType.isEmpty()) {
        machines::mtbf::DowntimeFromMaintenance::Record downtime;
        downtime.kind = repair.kind;
        downtime.step = quint32(pc);
        downtime.date = dayOf(startDay);
        downtime.startDay = dayOf(startDay);
        downtime.start = from.time();
        downtime.endDay = dayOf(endDay);
        downtime.end = to.time();
        downtime.hours = h;
        downtime.type = downtimeType;
        downtime.report = quint32(repair.report);
        const bool failure =
            firstValue(db, u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {downtimeType})
                .toBool();
        machines::mtbf::DowntimeFromMaintenance(db).writeNew(repair.machine, downtime, failure);
    }

    core::modules::MaintenanceCosts costs(m_modules);
    core::modules::MaintenanceCostBatch(m_modules, costs)
        .run({identity},
             {{repair.machine, core::services::Money::fromSqlValue(machine.downtimeCost)}});
    return pc;
}

} // namespace failures::sync
