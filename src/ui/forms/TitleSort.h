#pragma once

#include "ui/kit/ListSort.h"

#include <QObject>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace ui::forms {

class TSMDBGrid;

// A click on a list's title sorts the list by its sort table: the index goes
// on the table, that column is marked ascending or descending and no other
// one. A row being edited is posted first; one that cannot be posted keeps
// the order. A column that does not sort leaves the order and shows no mark.
// Every click then tells which column it was on, sorting or not.
class TitleSort : public QObject
{
    Q_OBJECT

public:
    // How the list takes the index of a click.
    using Order = std::function<void(const QString &index)>;

    TitleSort(TSMDBGrid &grid, core::data::TableDataset &rows, kit::ListSort sort,
              core::Prompt &prompt);
    // A list that takes an order its own way (a list in memory by its index
    // fields, a list that remembers its order).
    TitleSort(TSMDBGrid &grid, core::data::Dataset &rows, kit::ListSort sort, core::Prompt &prompt,
              Order order);

    // A click on the title of the column at position (the grid's order).
    void click(int position);
    const kit::ListSort &sort() const { return m_sort; }

Q_SIGNALS:
    // The list took the order of the column's field.
    void sorted(const QString &field);
    void clicked(const QString &field, const QString &title);

private:
    TSMDBGrid &m_grid;
    core::data::Dataset &m_rows;
    kit::ListSort m_sort;
    core::Prompt &m_prompt;
    Order m_order;
};

} // namespace ui::forms
