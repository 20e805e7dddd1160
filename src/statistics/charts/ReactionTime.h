#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::charts {

// A team's shift of the calendar with its start and end.
struct CalendarShift
{
    QDate day;
    int shift = 0;
    QString team;
    QDateTime start;
    QDateTime end;
};

// The share of one report's reaction time that fell in one team's shift.
struct ReactionPart
{
    qint64 report = 0;
    QDateTime reported;      // T1: when the report was made
    QDateTime firstReaction; // listed only
    QDateTime partEnd;       // the repair start or the shift's end
    QString team;
    int shift = 0;
    QDate shiftDay;
    QDateTime shiftStart;
    QDateTime shiftEnd;
    // 1: report and repair start in the shift; 2: the report in it, the
    // repair after; 3: the shift starts after the report and the repair
    // starts in it; 4: the whole shift lies between them.
    int type = 0;
    double hours = 0; // rounded to two decimals
};

struct TeamReaction
{
    QString team;
    QString description;
    double sum = 0;
    int count = 0;
    std::optional<double> average() const;
    QString label() const; // "[team] " and the description on the next line
};

struct ReactionResult
{
    std::vector<ReactionPart> parts;
    std::vector<TeamReaction> teams; // by team code, case-insensitive
};

// Which failure reports count: made in a month (from included, to excluded)
// and/or passing a compiled filter; neither: every report.
struct ReportSelection
{
    std::optional<std::pair<QDateTime, QDateTime>> period;
    QString condition; // bound SQL over Hlaseni; empty: no filter
    QVariantList values;
};

// How fast the teams react to failure reports: the time from a report to the
// start of its first maintenance record, split along the shift calendar so
// that each team on shift gets the part that fell in its shift. A report
// without a maintenance record adds nothing. The calendar is read from the
// day before the report's day, so a night shift begun the evening before
// counts.
class ReactionTime
{
public:
    explicit ReactionTime(const core::db::Connection &connection);

    ReactionResult compute(const ReportSelection &selection) const;

    // The parts of one report over the shifts of its days, in calendar order.
    static std::vector<ReactionPart> split(qint64 report, const QDateTime &reported,
                                           const QDateTime &firstReaction,
                                           const QDateTime &repairStart,
                                           const std::vector<CalendarShift> &shifts);
    static std::vector<TeamReaction> sumByTeam(const std::vector<ReactionPart> &parts);

private:
    const core::db::Connection &m_connection;
};

} // namespace statistics::charts
