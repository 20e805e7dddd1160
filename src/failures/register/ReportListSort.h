#pragma once

#include <QString>

#include <optional>

namespace failures {

// The order of the failure-report list by a click on a column's title: the
// columns that sort (their titles underlined) and the index each selects. A
// second click on the sorted column keeps the order, except for the estimated
// end of repair, which turns between ascending and descending.
class ReportListSort
{
public:
    static bool sorts(const QString &field);
    // The index after a click on the field's title while the list is in
    // currentIndex; none for a column that does not sort.
    static std::optional<QString> indexAfterClick(const QString &field, const QString &currentIndex);
};

} // namespace failures
