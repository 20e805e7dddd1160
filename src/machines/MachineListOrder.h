#pragma once

#include <QString>

#include <optional>

namespace machines {

// The order of the machine list chosen by a click on a column title: the
// index the list takes and whether the column is then marked descending.
// A few columns alternate between an ascending and a descending index on
// every click; the others have one index; the rest do not sort.
struct MachineListOrder
{
    QString index;
    bool descending = false;

    // The order after a click on the column of field, the column being marked
    // descending (wasDescending) or not; none for a column that does not sort.
    static std::optional<MachineListOrder> afterClick(const QString &field, bool wasMarked,
                                                      bool wasDescending);
};

} // namespace machines
