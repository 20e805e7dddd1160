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
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

namespace {

using DayKey = std::pair<QDate, QString>; // Datum, TypOp
using DayHours = std::map<DayKey, double>;

// The day rows of the range that exist; new ones are added as they are made.
std::set<DayKey> existingDays(const core::db::Connection &connection, const QDate &from,
                              const QDate &to)
{
    std::set<DayKey> keys;
    const auto rows = connection.select(
        u"SELECT Datum, TypOp FROM OperDny WHERE Datum >= ? AND Datum <= ?"_s, {from, to});
    while (rows->next())
        keys.emplace(dateOf(rows->value(0)), rows->value(1).toString());
    return keys;
}

// Adds hours to one column of the day rows, making a row where none exists
// (with the type's daily capacity as its maximum).
void addToDays(const core::db::Connection &connection, std::set<DayKey> &existing,
               const DayHours &hours, const QString &column)
{
    const QString update = u"UPDATE OperDny SET "_s + column + u" = COALESCE("_s + column
        + u", 0) + ? WHERE Datum = ? AND TypOp = ?"_s;
    const QString insert = u"INSERT INTO OperDny (Datum, TypOp, Uco, MaxPlanHodin, "
                           u"StrDispHodin, RealHodin, PlanHodin) VALUES (?, ?, ?, "
                           u"COALESCE((SELECT DenKapacita FROM TypyOperaci WHERE Typ = ?), 0), "
                           u"?, ?, 0)"_s;
    const bool available = column == u"StrDispHodin"_s;
    for (const auto &[key, value] : hours) {
        if (existing.contains(key)) {
            connection.exec(update, {value, key.first, key.second});
            continue;
        }
        connection.exec(insert,
                        {key.first, key.second, periodOf(key.first), key.second,
                         available ? value : 0.0, available ? 0.0 : value});
        existing.insert(key);
    }
}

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

    report(1, 0, 1);
    db.exec(u"UPDATE TypyOperaci SET DispPlanHodin = 0, PlanHodin = 0"_s);
    report(1, 1, 1);

    report(2, 0, 1);
    db.exec(u"UPDATE OperDny SET MaxPlanHodin = COALESCE((SELECT T.DenKapacita FROM TypyOperaci T "
            u"WHERE T.Typ = OperDny.TypOp), 0), StrDispHodin = 0, RealHodin = 0, PlanHodin = 0 "
            u"WHERE Datum >= ? AND Datum <= ?"_s,
            {start, end});
    std::set<DayKey> days = existingDays(db, start, end);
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
        DayHours available;
        const auto assignments =
            db.select(u"SELECT O.TypOp, O.IDstroje, O.ProcDispCasStrNaOp FROM OperStroje O "
                      u"WHERE EXISTS (SELECT 1 FROM TypyOperaci T WHERE T.Typ = O.TypOp)"_s);
        while (assignments->next()) {
            const QString type = assignments->value(0).toString();
            const int share = assignments->value(2).toInt();
            const auto machine = machineHours.constFind(assignments->value(1).toString());
            if (machine == machineHours.cend())
                continue;
            for (const auto &[date, hours] : *machine)
                available[{date, type}] += roundHours(share ? share / 100.0 * hours : hours);
        }
        addToDays(db, days, available, u"StrDispHodin"_s);
    }
    report(3, 1, 1);

    report(4, 0, 1);
    db.exec(
        u"UPDATE TypyOperaci SET DispPlanHodin = COALESCE((SELECT SUM(D.StrDispHodin) "
        u"FROM OperDny D WHERE D.TypOp = TypyOperaci.Typ AND D.Datum >= ? AND D.Datum <= ?), 0)"_s,
        {request.today, end});
    report(4, 1, 1);

    // Reports dated on a day of the range, with the type of their operation;
    // a report whose operation is gone has no type to count for.
    report(5, 0, 1);
    {
        DayHours reported;
        const auto rows = db.select(
            u"SELECT V.Datum, O.TypOp, V.Hodin FROM ZakVyk V JOIN ZakOp O ON O.CisZak = V.CisZak "
            u"AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp WHERE V.Datum >= ? AND V.Datum < ?"_s,
            {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))});
        while (rows->next())
            reported[{dateOf(rows->value(0)), rows->value(1).toString()}] +=
                rows->value(2).toDouble();
        addToDays(db, days, reported, u"RealHodin"_s);
    }
    report(5, 1, 1);

    // Planned hours for all pieces less the hours worked; an operation
    // without its sub-assembly has no pieces.
    report(6, 0, 1);
    db.exec(u"UPDATE TypyOperaci SET PlanHodin = COALESCE((SELECT SUM(COALESCE(O.PlanHodin, 0) * "
            u"COALESCE((SELECT R.PocetKs FROM ZakR R WHERE R.CisZak = O.CisZak "
            u"AND R.CisVykres = O.CisVykres), 0) - COALESCE(O.RealHodin, 0)) FROM ZakOp O "
            u"WHERE O.TypOp = TypyOperaci.Typ AND (O.JeKon IS NULL OR O.JeKon = ?)), 0)"_s,
            {false});
    report(6, 1, 1);

    report(7, 0, 1);
    db.exec(u"UPDATE OperMes SET MaxPlanHodin = 0, StrDispHodin = 0, RealHodin = 0, PlanHodin = 0, "
            u"Poznamka = (SELECT T.Poznamka FROM TypyOperaci T WHERE T.Typ = OperMes.TypOp) "
            u"WHERE Uco >= ? AND Uco <= ?"_s,
            {period, current});
    report(7, 1, 1);

    report(8, 0, 1);
    {
        std::set<QString> months;
        {
            const auto rows = db.select(
                u"SELECT Uco, TypOp FROM OperMes WHERE Uco >= ? AND Uco <= ?"_s, {period, current});
            while (rows->next())
                months.insert(rows->value(0).toString() + u'\n' + rows->value(1).toString());
        }
        struct Sum
        {
            QString month, type;
            double max, available, real, planned;
        };
        std::vector<Sum> sums;
        {
            const auto rows = db.select(
                u"SELECT Uco, TypOp, SUM(MaxPlanHodin), SUM(StrDispHodin), SUM(RealHodin), "
                u"SUM(PlanHodin) FROM OperDny WHERE Uco >= ? AND Uco <= ? GROUP BY Uco, TypOp"_s,
                {period, current});
            while (rows->next())
                sums.push_back({rows->value(0).toString(), rows->value(1).toString(),
                                rows->value(2).toDouble(), rows->value(3).toDouble(),
                                rows->value(4).toDouble(), rows->value(5).toDouble()});
        }
        for (const Sum &sum : sums) {
            if (months.contains(sum.month + u'\n' + sum.type)) {
                db.exec(u"UPDATE OperMes SET MaxPlanHodin = ?, StrDispHodin = ?, RealHodin = ?, "
                        u"PlanHodin = ? WHERE Uco = ? AND TypOp = ?"_s,
                        {sum.max, sum.available, sum.real, sum.planned, sum.month, sum.type});
            } else {
                db.exec(
                    u"INSERT INTO OperMes (Uco, TypOp, MaxPlanHodin, StrDispHodin, "
                    u"RealHodin, PlanHodin, Poznamka) VALUES (?, ?, ?, ?, ?, ?, "
                    u"(SELECT T.Poznamka FROM TypyOperaci T WHERE T.Typ = ?))"_s,
                    {sum.month, sum.type, sum.max, sum.available, sum.real, sum.planned, sum.type});
            }
        }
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
