#pragma once

namespace people::time {
class ShiftDefinitions;
}
namespace ui::forms {
class DatasetGrid;
}

namespace people {

// Paints every row of the grid in the background and font colours of the
// shift its field Smena holds (1 to 4); other rows keep the grid's colours.
// The definitions are read while painting and must outlive the grid.
void paintRowsInShiftColours(ui::forms::DatasetGrid &grid, const time::ShiftDefinitions &shifts);

} // namespace people
