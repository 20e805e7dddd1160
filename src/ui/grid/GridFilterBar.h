#pragma once

#include "core/data/FilterExpression.h"
#include "core/filter/Filter.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridContext.h"

#include <functional>
#include <memory>

namespace core::data {
class Dataset;
}

namespace ui::grid {

// The filter bar of one grid: the conditions typed above its columns, joined
// with the filter the form set (its rights included) as separate compiled
// conditions, never as text. The form's filter text is never changed, so
// clearing the bar brings back exactly what the form had.
class GridFilterBar
{
public:
    GridFilterBar(GridColumns &columns, const GridContext &context);
    ~GridFilterBar();

    void setDataset(core::data::Dataset *dataset) { m_dataset = dataset; }
    core::data::Dataset *dataset() const { return m_dataset; }
    // eoFilterAutoApply: without it applying only reports the change.
    void setAutoApply(bool on) { m_autoApply = on; }
    // The column whose condition a refused filter drops (the one being edited).
    void setEditedColumn(int position) { m_editedColumn = position; }
    int editedColumn() const { return m_editedColumn; }

    int FilterCount() const;
    bool FilterIsEmpty() const { return FilterCount() == 0; }
    // The bar's conditions as one filter over the dataset's fields; Boolean
    // columns show a typed 0/1 as False/True. Throws FilterError.
    core::filter::Filter FilterIsNormal();
    // Applies the bar to the dataset. A value that is no valid literal throws
    // FilterError and leaves the condition in its column. A combination the
    // database refuses drops the edited column's condition with the
    // "FilterBar" message and keeps the form's filter.
    void ApplyFilter();
    // Empties every condition and applies; forgets what the bar captured.
    void ClearFilter();
    void NastavPromenne();
    // Every condition gone, the dataset unfiltered, emptied and closed.
    void CloseFilterVV();
    // The filter box's double click with no condition left: the form's own
    // filter comes back; true when the form must rebuild its filter itself
    // (it had none when the bar was first used).
    bool resetToFormFilter();

    // The bar's condition compiled for another cursor on the same table (the
    // filter box's distinct values); null without conditions.
    std::shared_ptr<const core::data::FilterExpression>
    compiledFor(const core::data::Dataset &dataset);

    std::function<void()> onFilterChanged;

private:
    bool caseInsensitive() const;
    core::filter::Filter conditionsOver(const core::data::Dataset &dataset);
    void install(const std::shared_ptr<const core::data::FilterExpression> &condition);
    FilterBarStates &states();

    GridColumns &m_columns;
    const GridContext &m_context;
    core::data::Dataset *m_dataset = nullptr;
    bool m_autoApply = true;
    int m_editedColumn = -1;
    std::unique_ptr<FilterBarStates> m_ownStates;
};

} // namespace ui::grid
