#include "jobs/capacity/CapacityPlanning.h"

#include "core/data/DatasetError.h"
#include "core/data/SqlRowBatch.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "jobs/capacity/CapacityValues.h"
#include "jobs/capacity/PeriodClosing.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

// What the run reads and makes in memory before it writes each table once.
struct CapacityPlanning::Figures
{
    using DayKey = std::pair<QDate, QString>; // Datum, TypOp

    struct Day
    {
        double available = 0; // StrDispHodin
        double reported = 0;  // RealHodin
    };

    struct Type
    {
        double dailyCapacity = 0; // DenKapacita
        QString note;             // Poznamka
        double available = 0;     // DispPlanHodin
        double planned = 0;       // PlanHodin
    };

    struct Month
    {
        double max = 0, available = 0, reported = 0, planned = 0;
    };

    QDate today;
    QString period;  // Param.ZakUco
    QDate start;     // its first day
    QDate end;       // the horizon's end
    QString current; // today's period
    std::map<QString, Type> types;
    std::map<DayKey, Day> days;
    std::map<std::pair<QString, QString>, Month> months;

    const Type *typeOf(const QString &code) const
    {
        const auto it = types.find(code);
        return it == types.end() ? nullptr : &it->second;
    }
};

CapacityPlanning::CapacityPlanning(core::db::Connection &connection, Progress progress)
    : m_connection(connection)
    , m_progress(std::move(progress))
{
}

QString CapacityPlanning::stepText(int step)
{
    switch (step) {
    case 1: return tr("nulování TypyOperaci (DispPlanHodin, PlanHodin)");
    case 2: return tr("nulování OperDny");
    case 3: return tr("sumarizace do OperDny");
    case 4: return tr("sumarizace DispPlanHodin z OperDny do TypyOperaci");
    case 5: return tr("sumarizace ZakVyk do OperDny RealHodin");
    case 6: return tr("sumarizace ze ZakOp do TypyOperaci (PlanHodin)");
    case 7: return tr("nulování OperMes");
    case 8: return tr("sumarizace z OperDny do OperMes");
    default: return {};
    }
}

void CapacityPlanning::report(int step, qint64 done, qint64 total) const
{
    if (m_progress)
        m_progress(step, total > 0 ? int(std::lround(double(done) / double(total) * 100.0)) : 100);
}

void CapacityPlanning::runStep(Step step, Figures &figures,
                               void (CapacityPlanning::*work)(Figures &))
{
    if (m_stepHook)
        m_stepHook(step);
    report(step, 0, 1);
    (this->*work)(figures);
    report(step, 1, 1);
}

QString CapacityPlanning::run(const Request &request)
{
    core::db::Transaction transaction(m_connection);
    Figures figures = readPeriod(request);
    // Every figure is made in memory from grouped reads and each table is
    // written once: the cost follows the rows of the range, not the types
    // times the rows.
    runStep(ReadTypes, figures, &CapacityPlanning::readTypes);
    runStep(ReadDays, figures, &CapacityPlanning::readDays);
    runStep(MachineHours, figures, &CapacityPlanning::addMachineHours);
    runStep(TypeAvailability, figures, &CapacityPlanning::sumTypeAvailability);
    runStep(DayRows, figures, &CapacityPlanning::writeDays);
    runStep(TypeRows, figures, &CapacityPlanning::writeTypes);
    runStep(ReadMonths, figures, &CapacityPlanning::readMonths);
    runStep(MonthRows, figures, &CapacityPlanning::writeMonths);
    QString next;
    if (request.closing) {
        if (m_stepHook)
            m_stepHook(ClosePeriod);
        next = closePeriod(figures);
    }
    if (m_stepHook)
        m_stepHook(Commit);
    transaction.commit();
    return next;
}

CapacityPlanning::Figures CapacityPlanning::readPeriod(const Request &request)
{
    Figures figures;
    {
        const auto param = m_connection.select(u"SELECT ZakUco FROM Param"_s);
        if (param->next())
            figures.period = param->value(0).toString().trimmed();
    }
    figures.start = periodStart(figures.period);
    if (!figures.start.isValid())
        throw core::data::DatasetError(tr("Neplatné ZakUco v param: ") + figures.period);
    figures.today = request.today;
    figures.end = request.horizonEnd;
    figures.current = periodOf(request.today);
    return figures;
}

void CapacityPlanning::readTypes(Figures &figures)
{
    const auto rows = m_connection.select(u"SELECT Typ, DenKapacita, Poznamka FROM TypyOperaci"_s);
    while (rows->next())
        figures.types[rows->value(0).toString()] = {rows->value(1).toDouble(),
                                                    rows->value(2).toString()};
}

// The day rows of the range are made again whole: the ones there were
// (zeroed) and the ones the available time and the reports add.
void CapacityPlanning::readDays(Figures &figures)
{
    const auto rows =
        m_connection.select(u"SELECT Datum, TypOp FROM OperDny WHERE Datum >= ? AND Datum <= ?"_s,
                            {figures.start, figures.end});
    while (rows->next())
        figures.days[{dateOf(rows->value(0)), rows->value(1).toString()}];
}

// The machines' available time, read once for the range; each machine gives
// every type it is assigned to its share of it.
void CapacityPlanning::addMachineHours(Figures &figures)
{
    QHash<QString, std::vector<std::pair<QDate, double>>> machineHours;
    {
        const auto rows = m_connection.select(u"SELECT EvidCisStroje, VyrDat, DispCas FROM "
                                              u"StrDispCas WHERE VyrDat >= ? AND VyrDat <= ?"_s,
                                              {figures.start, figures.end});
        while (rows->next())
            machineHours[rows->value(0).toString()].emplace_back(dateOf(rows->value(1)),
                                                                 hoursOf(rows->value(2)));
    }
    const auto assignments =
        m_connection.select(u"SELECT TypOp, IDstroje, ProcDispCasStrNaOp FROM OperStroje"_s);
    while (assignments->next()) {
        const QString type = assignments->value(0).toString();
        if (!figures.typeOf(type))
            continue;
        const int share = assignments->value(2).toInt();
        const auto machine = machineHours.constFind(assignments->value(1).toString());
        if (machine == machineHours.cend())
            continue;
        for (const auto &[date, hours] : *machine)
            figures.days[{date, type}].available +=
                roundHours(share ? share / 100.0 * hours : hours);
    }
}

// A type's available hours from today to the horizon's end.
void CapacityPlanning::sumTypeAvailability(Figures &figures)
{
    for (const auto &[key, day] : figures.days) {
        const auto type = figures.types.find(key.second);
        if (type != figures.types.end() && key.first >= figures.today && key.first <= figures.end)
            type->second.available += day.available;
    }
}

// Reports dated on a day of the range, with the type of their operation; a
// report whose operation is gone has no type to count for.
void CapacityPlanning::writeDays(Figures &figures)
{
    {
        const auto rows = m_connection.select(
            u"SELECT V.Datum, O.TypOp, SUM(V.Hodin) FROM ZakVyk V JOIN ZakOp O ON O.CisZak = "
            u"V.CisZak AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp WHERE V.Datum >= ? AND "
            u"V.Datum < ? GROUP BY V.Datum, O.TypOp"_s,
            {QDateTime(figures.start, QTime(0, 0)),
             QDateTime(figures.end.addDays(1), QTime(0, 0))});
        while (rows->next())
            figures.days[{dateOf(rows->value(0)), rows->value(1).toString()}].reported +=
                rows->value(2).toDouble();
    }
    m_connection.exec(u"DELETE FROM OperDny WHERE Datum >= ? AND Datum <= ?"_s,
                      {figures.start, figures.end});
    // The rows go in together: a statement each is a round trip each.
    core::data::SqlRowBatch rows;
    for (const auto &[key, day] : figures.days) {
        const Figures::Type *type = figures.typeOf(key.second);
        rows.insert(core::data::SqlRow(u"OperDny"_s)
                        .set(u"Datum"_s, key.first)
                        .set(u"TypOp"_s, key.second)
                        .set(u"Uco"_s, periodOf(key.first))
                        .set(u"MaxPlanHodin"_s, type ? type->dailyCapacity : 0.0)
                        .set(u"StrDispHodin"_s, day.available)
                        .set(u"RealHodin"_s, day.reported)
                        .set(u"PlanHodin"_s, 0.0));
    }
    rows.write(m_connection);
}

// Planned hours for all pieces less the hours worked; an operation without
// its sub-assembly has no pieces.
void CapacityPlanning::writeTypes(Figures &figures)
{
    {
        const auto rows = m_connection.select(
            u"SELECT O.TypOp, SUM(COALESCE(O.PlanHodin, 0) * COALESCE(R.PocetKs, 0) - "
            u"COALESCE(O.RealHodin, 0)) FROM ZakOp O LEFT JOIN ZakR R ON R.CisZak = O.CisZak AND "
            u"R.CisVykres = O.CisVykres WHERE O.JeKon IS NULL OR O.JeKon = ? GROUP BY O.TypOp"_s,
            {false});
        while (rows->next())
            if (const auto it = figures.types.find(rows->value(0).toString());
                it != figures.types.end())
                it->second.planned += rows->value(1).toDouble();
    }
    core::data::SqlRowBatch rows;
    for (const auto &[code, type] : figures.types)
        rows.update(core::data::SqlRow(u"TypyOperaci"_s)
                        .set(u"DispPlanHodin"_s, type.available)
                        .set(u"PlanHodin"_s, type.planned)
                        .key(u"Typ"_s, code));
    rows.write(m_connection);
}

// The month rows of the open period through this month, made again from
// their day rows; a month row without day rows keeps its key at zero.
void CapacityPlanning::readMonths(Figures &figures)
{
    const auto rows =
        m_connection.select(u"SELECT Uco, TypOp FROM OperMes WHERE Uco >= ? AND Uco <= ?"_s,
                            {figures.period, figures.current});
    while (rows->next())
        figures.months[{rows->value(0).toString(), rows->value(1).toString()}];
}

void CapacityPlanning::writeMonths(Figures &figures)
{
    {
        const auto rows = m_connection.select(
            u"SELECT Uco, TypOp, SUM(MaxPlanHodin), SUM(StrDispHodin), SUM(RealHodin), "
            u"SUM(PlanHodin) FROM OperDny WHERE Uco >= ? AND Uco <= ? GROUP BY Uco, TypOp"_s,
            {figures.period, figures.current});
        while (rows->next())
            figures.months[{rows->value(0).toString(), rows->value(1).toString()}] = {
                rows->value(2).toDouble(), rows->value(3).toDouble(), rows->value(4).toDouble(),
                rows->value(5).toDouble()};
    }
    m_connection.exec(u"DELETE FROM OperMes WHERE Uco >= ? AND Uco <= ?"_s,
                      {figures.period, figures.current});
    core::data::SqlRowBatch rows;
    for (const auto &[key, month] : figures.months) {
        const Figures::Type *type = figures.typeOf(key.second);
        rows.insert(
            core::data::SqlRow(u"OperMes"_s)
                .set(u"Uco"_s, key.first)
                .set(u"TypOp"_s, key.second)
                .set(u"MaxPlanHodin"_s, month.max)
                .set(u"StrDispHodin"_s, month.available)
                .set(u"RealHodin"_s, month.reported)
                .set(u"PlanHodin"_s, month.planned)
                .set(u"Poznamka"_s,
                     type ? QVariant(type->note) : QVariant(QMetaType::fromType<QString>())));
    }
    rows.write(m_connection);
}

// Nothing of the period may have been reopened since it was checked; the
// next period in its place.
QString CapacityPlanning::closePeriod(const Figures &figures)
{
    if (const QString refusal = PeriodClosing::refusal(m_connection, figures.period);
        !refusal.isEmpty())
        throw core::data::DatasetError(refusal);
    const QString next = PeriodClosing::nextPeriod(figures.period);
    m_connection.exec(u"UPDATE Param SET ZakUco = ?"_s, {next});
    return next;
}

} // namespace jobs::capacity
