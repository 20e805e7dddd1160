#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::workpanel {

// The planned tool deployment (NasazPlan with JePlan) a multi-day record
// belongs to, for the list of the one installation that shows it: found by
// the tool being mounted, else by the tool being taken off.
class ToolDeployment
{
public:
    struct Row
    {
        QString machine;  // EvcStroj: the machine the tool goes on
        QString product;  // KodVyr
        QVariant inputs;  // PorPoh, null when empty
        QString mounting; // Pozn
    };

    static std::optional<Row> of(core::db::Connection &connection, const RecordKey &record);
};

} // namespace maintenance::workpanel
