#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ui::kit {

// A column of a list that sorts on a click on its title: its field and the
// index the list takes. With a descending index the column turns between the
// two on every further click; without one each click sorts ascending.
struct SortColumn
{
    QString field;
    QString ascending;
    QString descending = {};
};

// The order a title click chose: the index and how the column is marked.
struct SortChoice
{
    QString index;
    bool descending = false;
};

// The sort table of a list and its one rule: what a click on a title does.
class ListSort
{
public:
    ListSort() = default;
    explicit ListSort(std::vector<SortColumn> columns);
    // Each field sorting by itself (a list in memory ordered by its index
    // fields), ascending only.
    static ListSort byFields(const QStringList &fields);

    bool empty() const { return m_columns.empty(); }
    // The order after a click on field's title, the column being marked
    // (wasMarked) and descending (wasDescending) before it; none for a column
    // that does not sort. Fields compare without regard to case.
    std::optional<SortChoice> afterClick(const QString &field, bool wasMarked,
                                         bool wasDescending) const;
    // The ascending index of a field; empty for a column that does not sort.
    QString indexOf(const QString &field) const;

private:
    const SortColumn *find(const QString &field) const;

    std::vector<SortColumn> m_columns;
};

} // namespace ui::kit
