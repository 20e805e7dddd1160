#include "jobs/capacity/CapacityPlanning.h"

#include "core/data/DatasetError.h"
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

namespace {

using DayKey = std::pair<QDate, QString>; // Datum, TypOp

struct DayFigures
{
    double available = 0; // StrDispHodin
    double reported = 0;  // RealHodin
};

struct TypeFigures
{
    double dailyCapacity = 0; // DenKapacita
    QString note;             // Poznamka
    double available = 0;     // DispPlanHodin
    double planned = 0;       // PlanHodin
};

struct MonthFigures
{
    double max = 0, available = 0, reported = 0, planned = 0;
};

} // namespace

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

QString CapacityPlanning::run(const Request &request)
{
    const core::db::Connection &db = m_connection;
    core::db::Transaction transaction(m_connection);

    QString period;
    {
        const auto param = db.select(u"SELECT ZakUco FROM Param"_s);
        if (param->next())
            period = param->value(0).toString().trimmed();
    }
    const QDate start = periodStart(period);
    if (!start.isValid())
        throw core::data::DatasetError(tr("Neplatné ZakUco v param: ") + period);
    const QDate end = request.horizonEnd;
    const QString current = periodOf(request.today);

    // Every figure is made in memory from grouped reads and each table is
    // written once: the cost follows the rows of the range, not the types
    // times the rows.
    report(1, 0, 1);
    std::map<QString, TypeFigures> types;
    {
        const auto rows = db.select(u"SELECT Typ, DenKapacita, Poznamka FROM TypyOperaci"_s);
        while (rows->next())
            types[rows->value(0).toString()] = {rows->value(1).toDouble(),
                                                rows->value(2).toString()};
    }
    const auto typeOf = [&types](const QString &code) -> const TypeFigures * {
        const auto it = types.find(code);
        return it == types.end() ? nullptr : &it->second;
    };
    report(1, 1, 1);

    // The day rows of the range are made again whole: the ones there were
    // (zeroed) and the ones the available time and the reports add.
    report(2, 0, 1);
    std::map<DayKey, DayFigures> days;
    {
        const auto rows = db.select(
            u"SELECT Datum, TypOp FROM OperDny WHERE Datum >= ? AND Datum <= ?"_s, {start, end});
        while (rows->next())
            days[{dateOf(rows->value(0)), rows->value(1).toString()}];
    }
    report(2, 1, 1);

    // The machines' available time, read once for the range; each machine
    // gives every type it is assigned to its share of it.
    report(3, 0, 1);
    QHash<QString, std::vector<std::pair<QDate, double>>> machineHours;
    {
        const auto rows = db.select(u"SELECT EvidCisStroje, VyrDat, DispCas FROM StrDispCas "
                                    u"WHERE VyrDat >= ? AND VyrDat <= ?"_s,
                                    {start, end});
        while (rows->next())
            machineHours[rows->value(0).toString()].emplace_back(dateOf(rows->value(1)),
                                                                 hoursOf(rows->value(2)));
    }
    {
        const auto assignments =
            db.select(u"SELECT TypOp, IDstroje, ProcDispCasStrNaOp FROM OperStroje"_s);
        while (assignments->next()) {
            const QString type = assignments->value(0).toString();
            if (!typeOf(type))
                continue;
            const int share = assignments->value(2).toInt();
            const auto machine = machineHours.constFind(assignments->value(1).toString());
            if (machine == machineHours.cend())
                continue;
            for (const auto &[date, hours] : *machine)
                days[{date, type}].available += roundHours(share ? share / 100.0 * hours : hours);
        }
    }
    report(3, 1, 1);

    report(4, 0, 1);
    for (const auto &[key, figures] : days) {
        const auto type = types.find(key.second);
        if (type != types.end() && key.first >= request.today && key.first <= end)
            type->second.available += figures.available;
    }
    report(4, 1, 1);

    // Reports dated on a day of the range, with the type of their operation;
    // a report whose operation is gone has no type to count for.
    report(5, 0, 1);
    {
        const auto rows = db.select(
            u"SELECT V.Datum, O.TypOp, SUM(V.Hodin) FROM ZakVyk V JOIN ZakOp O ON O.CisZak = "
            u"V.CisZak AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp WHERE V.Datum >= ? AND "
            u"V.Datum < ? GROUP BY V.Datum, O.TypOp"_s,
            {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))});
        while (rows->next())
            days[{dateOf(rows->value(0)), rows->value(1).toString()}].reported +=
                rows->value(2).toDouble();
    }
    db.exec(u"DELETE FROM OperDny WHERE Datum >= ? AND Datum <= ?"_s, {start, end});
    for (const auto &[key, figures] : days) {
        const TypeFigures *type = typeOf(key.second);
        db.exec(u"INSERT INTO OperDny (Datum, TypOp, Uco, MaxPlanHodin, StrDispHodin, RealHodin, "
                u"PlanHodin) VALUES (?, ?, ?, ?, ?, ?, 0)"_s,
                {key.first, key.second, periodOf(key.first), type ? type->dailyCapacity : 0.0,
                 figures.available, figures.reported});
    }
    report(5, 1, 1);

    // Planned hours for all pieces less the hours worked; an operation
    // without its sub-assembly has no pieces.
    report(6, 0, 1);
    {
        const auto rows = db.select(
            u"SELECT O.TypOp, SUM(COALESCE(O.PlanHodin, 0) * COALESCE(R.PocetKs, 0) - "
            u"COALESCE(O.RealHodin, 0)) FROM ZakOp O LEFT JOIN ZakR R ON R.CisZak = O.CisZak AND "
            u"R.CisVykres = O.CisVykres WHERE O.JeKon IS NULL OR O.JeKon = ? GROUP BY O.TypOp"_s,
            {false});
        while (rows->next())
            if (const auto it = types.find(rows->value(0).toString()); it != types.end())
                it->second.planned += rows->value(1).toDouble();
    }
    for (const auto &[code, type] : types)
        db.exec(u"UPDATE TypyOperaci SET DispPlanHodin = ?, PlanHodin = ? WHERE Typ = ?"_s,
                {type.available, type.planned, code});
    report(6, 1, 1);

    // The month rows of the open period through this month, made again from
    // their day rows; a month row without day rows keeps its key at zero.
    report(7, 0, 1);
    std::map<std::pair<QString, QString>, MonthFigures> months;
    {
        const auto rows = db.select(u"SELECT Uco, TypOp FROM OperMes WHERE Uco >= ? AND Uco <= ?"_s,
                                    {period, current});
        while (rows->next())
            months[{rows->value(0).toString(), rows->value(1).toString()}];
    }
    report(7, 1, 1);

    report(8, 0, 1);
    {
        const auto rows = db.select(
            u"SELECT Uco, TypOp, SUM(MaxPlanHodin), SUM(StrDispHodin), SUM(RealHodin), "
            u"SUM(PlanHodin) FROM OperDny WHERE Uco >= ? AND Uco <= ? GROUP BY Uco, TypOp"_s,
            {period, current});
        while (rows->next())
            months[{rows->value(0).toString(), rows->value(1).toString()}] = {
                rows->value(2).toDouble(), rows->value(3).toDouble(), rows->value(4).toDouble(),
                rows->value(5).toDouble()};
    }
    db.exec(u"DELETE FROM OperMes WHERE Uco >= ? AND Uco <= ?"_s, {period, current});
    for (const auto &[key, figures] : months) {
        const TypeFigures *type = typeOf(key.second);
        db.exec(u"INSERT INTO OperMes (Uco, TypOp, MaxPlanHodin, StrDispHodin, RealHodin, "
                u"PlanHodin, Poznamka) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {key.first, key.second, figures.max, figures.available, figures.reported,
                 figures.planned, type ? QVariant(type->note) : QVariant()});
    }
    report(8, 1, 1);

    QString next;
    if (request.closing) {
        // Nothing of the period may have been reopened since it was checked.
        if (const QString refusal = PeriodClosing::refusal(db, period); !refusal.isEmpty())
            throw core::data::DatasetError(refusal);
        next = PeriodClosing::nextPeriod(period);
        db.exec(u"UPDATE Param SET ZakUco = ?"_s, {next});
    }
    transaction.commit();
    return next;
}

} // namespace jobs::capacity
