#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

#include <functional>

namespace core::data {
class TableDataset;
}

namespace machines::history {

// The user's condition on a list of the machine card's history (performed
// maintenance, consumed material): a quick period or kind, a dialog's or a
// stored filter. The condition replaces the previous one; in the
// whole-subtree view the subtree's members stay (they are the list's
// required condition), so a period never shows other machines. Every change
// moves the list to its last record and tells the owner (the performed
// list's totals close).
class ListCondition
{
public:
    ListCondition(core::data::TableDataset &list, std::function<void()> changed);

    // A text the list cannot take leaves its condition as it was and throws.
    void apply(const QString &text, core::data::FilterOptions options);
    // Back to the list without a condition of the user's.
    void drop();
    // After a condition the filter dialog put on the list itself.
    void settle();
    // Whether the list carries a condition of the user's (the lamp "Filtr").
    bool conditioned() const;

private:
    core::data::TableDataset &m_list;
    std::function<void()> m_changed;
};

} // namespace machines::history
