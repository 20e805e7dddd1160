#include "ui/forms/TitleSort.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/TSMDBGrid.h"

#include <QHeaderView>

namespace ui::forms {

TitleSort::TitleSort(TSMDBGrid &grid, core::data::TableDataset &rows, kit::ListSort sort,
                     core::Prompt &prompt)
    : TitleSort(grid, rows, std::move(sort), prompt,
                [&rows](const QString &index) { rows.setIndexName(index); })
{
}

TitleSort::TitleSort(TSMDBGrid &grid, core::data::Dataset &rows, kit::ListSort sort,
                     core::Prompt &prompt, Order order)
    : QObject(&grid)
    , m_grid(grid)
    , m_rows(rows)
    , m_sort(std::move(sort))
    , m_prompt(prompt)
    , m_order(std::move(order))
{
    connect(&grid, &TSMDBGrid::titleClicked, this, &TitleSort::click);
}

void TitleSort::click(int position)
{
    grid::GridColumns &columns = m_grid.columns();
    if (position < 0 || position >= columns.count())
        return;
    const grid::GridColumn column = columns[position];
    columns.clearSort();
    const std::optional<kit::SortChoice> order =
        m_sort.afterClick(column.fieldName, column.sortType != grid::SortType::None,
                          column.sortType == grid::SortType::Descending);
    if (order && core::data::runShowingErrors(&m_prompt, [&] {
            m_rows.checkBrowseMode();
            m_order(order->index);
        })) {
        columns.setSortField(column.fieldName,
                             order->descending ? grid::SortType::Descending
                                               : grid::SortType::Ascending);
        Q_EMIT sorted(column.fieldName);
    }
    m_grid.viewport()->update();
    m_grid.horizontalHeader()->viewport()->update();
    Q_EMIT clicked(column.fieldName, column.title);
}

} // namespace ui::forms
