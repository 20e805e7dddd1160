#pragma once

#include <QVariant>

namespace core::data {
class TableDataset;
}

namespace maintenance::planview {

// The footer's "Sum (ImplHodin, ImplMinut)": the expected hours of every row
// the list shows, summed by the database over the list's condition, so a
// million rows are not walked.
class PlanListTotals
{
public:
    // A double; null when no row is listed.
    static QVariant implHours(core::data::TableDataset &list);
};

} // namespace maintenance::planview
