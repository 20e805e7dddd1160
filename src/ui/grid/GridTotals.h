#pragma once

#include "ui/grid/GridColumns.h"

namespace core::data {
class Dataset;
}

namespace ui::grid {

class GridSelection;

// The footer totals of a grid (CalculateTotals): Sum, Count, Average, Min and
// Max per column over every record or over the selected ones. Min and Max
// start from the first value; an empty dataset shows no totals and a count of
// 0. Returns false when no column has a total (nothing to repaint).
bool CalculateTotals(GridColumns &columns, core::data::Dataset &dataset,
                     const GridSelection *onlySelected);

} // namespace ui::grid
