#pragma once

#include <QString>

#include <optional>

namespace jobs {

// The order of the job list after a click on a column title: the job number
// alternates between ascending and descending, the due date and the drawing
// number sort ascending, other columns do not sort.
struct JobListOrder
{
    QString index;
    bool descending = false;

    static std::optional<JobListOrder> afterClick(const QString &field, bool wasMarked,
                                                  bool wasDescending);
};

} // namespace jobs
