#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanWork.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace maintenance::planning {

// Plans one stepped series of a machine (its own or a further one) up to the
// horizon: each level from the highest due one down, the lower levels between
// two occurrences of a higher one, items moved by hand back under their
// numbers, and lower occurrences a higher one includes as skipped items
// pulled with it to one date. The stops in work.stops tie the levels
// together; the loop adds inclusion stops and closes the stops it uses.
class SteppedLevelLoop
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::SteppedLevelLoop)

public:
    // Items of one series at most: far more than a horizon of three years
    // gives even with daily levels, so only broken settings reach it.
    static constexpr int maxItems = 5000;

    // startTimes: the time of day (a fraction) of each level's kind
    // (NapocHod), used under CIP planning.
    SteppedLevelLoop(const StepSeries &series, const std::array<double, 5> &startTimes,
                     PlanWork &work);

    void run();

private:
    struct Occurrence
    {
        double due = 0;
        double earliest = 0;
        double latest = 0;
    };

    int interval(int level) const { return int(m_series.levels[size_t(level - 1)].interval); }
    const QString &kind(int level) const { return m_series.levels[size_t(level - 1)].kind; }
    bool dueWithin(int level) const;
    Occurrence occurrence(int level) const;
    void top(int level);
    void lower(int level);
    PlanItem &add(PlanItem item);
    PlanItem stepped(int level, double date, double earliest, double latest);
    PlanItem *findItem(const QString &kind, quint32 number);
    PlanStop *movedStop(int level, bool openOnly);
    // The open stops of a kind in date order (then in the order written).
    std::vector<PlanStop *> openStops(const QString &kind);
    bool hasOpenStop(const QString &kind);
    void moveBundle(const PlanStop &stop, int level, const PlanItem &skipped);
    void moveItem(PlanItem &item, const PlanItem &to);
    void index();

    const StepSeries &m_series;
    std::array<double, 5> m_startTimes;
    PlanWork &m_work;
    std::array<double, 5> m_dates{};
    std::array<quint32, 5> m_numbers{};
    std::array<double, 4> m_starts{};
    double m_horizon = 0;
    int m_count = 0;
    bool m_stopped = false;
    // Look-ups into work.stops and work.items, kept as they grow: the open
    // stops of each kind (closed ones dropped as they are met), the stops of
    // each bundle, the items of this series by kind and number.
    size_t m_indexedStops = 0;
    QHash<QString, std::vector<size_t>> m_openByKind;
    QHash<QString, std::vector<size_t>> m_byBundle;
    QHash<QString, std::vector<size_t>> m_movedByKind;
    QHash<QString, size_t> m_items;
};

} // namespace maintenance::planning
