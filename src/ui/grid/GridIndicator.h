#pragma once

#include "core/data/Dataset.h"

namespace ui::grid {

// What the indicator cell of a row shows.
enum class IndicatorPicture {
    None,
    Current,         // the current row, browsing
    Editing,         // the current row being edited
    Inserting,       // the current row being inserted
    Selected,        // a selected row, browsing
    CurrentSelected, // the current row, selected, browsing
};

// The picture of a row from whether it is the current one, the dataset's
// state and whether it is among the selected rows (marked only while
// browsing).
IndicatorPicture indicatorPicture(bool current, core::data::Dataset::State state, bool selected);

// The width of the indicator column.
struct IndicatorWidth
{
    static constexpr int defaultWidth = 11;
    // The picture's width, drawn at the right of the cell.
    static constexpr int pictureWidth = 8;

    // Room for the selection check box beside the picture: the box, the
    // picture and a margin that is wider without both kinds of grid line.
    static int withCheckBox(int checkBoxWidth, bool rowAndColumnLines);
    // The width stored for a requested one: never under the default, and
    // with the check box never under the room it needs.
    static int stored(int requested, bool checkBoxSelect, int checkBoxMinimum);
};

} // namespace ui::grid
