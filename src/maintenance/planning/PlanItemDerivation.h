#pragma once

#include "maintenance/planning/PlanItem.h"

#include <QVariantMap>

namespace maintenance::planning {

// How the planning engine fills a plan item it builds in memory, by the same
// rules (PlanItemRules) the plan cursors apply to a row they write: the
// machine's and the kind's copies, the caption, the notice date and the
// scheduler data.
class PlanItemDerivation
{
public:
    struct Settings
    {
        bool showName = false;  // Param.IsPlanNazev
        bool planByCip = false; // Param.JePlanDleCIP
    };

    // The scheduler data kept aside before the machine was replanned; times
    // relative to the date they were planned for (reference).
    struct SavedEvent
    {
        QVariant eventType;
        QVariant options;
        QVariant labelColour;
        QVariant message;
        QVariant prior;
        QVariant uisTiskPP;
        double reference = 0;
        double start = 0;
        double finish = 0;
    };

    // The machine's fields (by name) its items copy.
    static void setMachine(PlanItem &item, const QVariantMap &machine);
    static void setKindType(PlanItem &item, const QString &kindType);
    // The kind's fields (by name): copies, caption, and the schedule of a
    // kind with a usual duration.
    static void setKind(PlanItem &item, const QString &kind, const QVariantMap &kindRow,
                        const Settings &settings);
    // The planned date: the notice date, and the schedule made or moved.
    static void setPlanned(PlanItem &item, double planned, const Settings &settings);
    // The item takes back its saved scheduler data.
    static void takeSaved(PlanItem &item, const SavedEvent &saved, const Settings &settings);
};

} // namespace maintenance::planning
