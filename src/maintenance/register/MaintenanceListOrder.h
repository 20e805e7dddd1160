#pragma once

#include <QString>

#include <optional>

namespace maintenance::performed {

// The order of the performed-maintenance list by a click on a column's title.
// Date, kind, machine number and name turn between ascending and descending
// (a column not sorted yet starts ascending); the date written, cost centre,
// location and job only sort ascending.
class MaintenanceListOrder
{
public:
    // The index after a click on the field's title; columnSorted: the column
    // carries the sort mark (it was the last one clicked). None for a column
    // that does not sort.
    static std::optional<QString> indexAfterClick(const QString &field, const QString &currentIndex,
                                                  bool columnSorted);
};

} // namespace maintenance::performed
