#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace core::planitems {

// How a plan item is derived from its machine, its kind and its planned
// date: the one copy of these rules, used by the plan cursors' row rules and
// by the planning engine alike. Plain functions of values, no data access.
class PlanItemRules
{
public:
    static constexpr int repairColour = 255;
    static constexpr int captionSize = 50;
    static constexpr int captionNameSize = 38;

    // Plan field, kind field: what a kind gives to its items.
    static const std::vector<std::pair<QString, QString>> &kindCopies();
    // The machine's fields its items carry under the same names.
    static const QStringList &machineCopies();
    // The machine's location fields a planned item carries (shutdown point,
    // cost centre, location, tool flag).
    static const QStringList &machineLocation();

    // "<number> (<kind>)", or the first 38 characters of the name instead of
    // the number when the plan shows names; at most 50 characters.
    static QString caption(bool showName, const QString &name, const QString &machine,
                           const QString &kind);
    // The colour an item of this kind type takes, if any.
    static std::optional<int> labelColour(const QString &kindType);
    // DatumP minus DniPred days, on day values (days since 1899-12-30 with
    // the time as fraction; 0 for none).
    static double noticeDate(double planned, int daysBefore);

    struct Schedule
    {
        QDateTime start;
        QDateTime finish;
        std::optional<int> options;
    };
    // Start and finish of an item that has none yet: with a usual duration it
    // starts at its start time (08:00 when none), or at the planned date under
    // CIP planning, and lasts the hours; without, it takes its day (under CIP
    // the planned moment alone).
    static Schedule firstSchedule(const QDateTime &planned, double hours, const QTime &startTime,
                                  bool planByCip);
    static Schedule durationSchedule(const QDateTime &planned, double hours, const QTime &startTime,
                                     bool planByCip);
    // A moved item keeps its times of day and its duration; without a
    // previous date there is nothing to move from.
    static Schedule movedSchedule(const QDateTime &start, const QDateTime &finish,
                                  const QDateTime &previous, const QDateTime &planned);
    // Saved scheduler times taken back relative to the date they were
    // planned for; nothing without both dates.
    static Schedule restoredSchedule(const QDateTime &planned, const QDateTime &reference,
                                     const QDateTime &start, const QDateTime &finish);
    // The saved Options: 2 under CIP planning.
    static QVariant restoredOptions(const QVariant &saved, bool planByCip);
};

} // namespace core::planitems
