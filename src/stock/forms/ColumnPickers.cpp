/*
 * Marks the chosen columns of a grid with a "..." button and routes each click to the picker
 * registered for that column's field.
 */
#include "stock/forms/ColumnPickers.h"

#include "ui/forms/DatasetGrid.h"
#include "ui/grid/GridColumn.h"

namespace stock {

void addColumnPickers(ui::forms::DatasetGrid &grid, std::vector<ColumnPicker> pickers)
{
    grid.setExOptions(grid.exOptions() | ui::forms::TSMDBGrid::eoShowLookup);
    for (const ColumnPicker &picker : pickers) {
        // A field the grid has no column for is skipped without an error.
        if (const int index = grid.columns().indexOfField(picker.field); index >= 0)
            grid.columns()[index].ellipsisButton = true;
    }
    ui::forms::DatasetGrid *target = &grid;
    // The pickers are moved into the connection, so this must follow the loop that still reads
    // them.
    QObject::connect(&grid, &ui::forms::TSMDBGrid::editButtonClicked, &grid,
                     [target, pickers = std::move(pickers)](int position) {
                         const ui::grid::GridColumn *column = target->columnAt(position);
                         if (!column)
                             return;
                         for (const ColumnPicker &picker : pickers) {
                             // Compared without regard to case; two pickers on one field both run,
                             // in their order.
                             if (column->fieldName.compare(picker.field, Qt::CaseInsensitive) == 0)
                                 picker.pick();
                         }
                     });
}

} // namespace stock
