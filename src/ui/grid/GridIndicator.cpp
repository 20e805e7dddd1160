/*
 * Chooses the picture of a row's indicator cell and works out how wide the indicator column must
 * be.
 */
#include "ui/grid/GridIndicator.h"

#include <algorithm>

namespace ui::grid {

// Editing or inserting hides the selection: a selected row that is not current shows None until
// the dataset browses again.
IndicatorPicture indicatorPicture(bool current, core::data::Dataset::State state, bool selected)
{
    using State = core::data::Dataset::State;
    if (current) {
        switch (state) {
        case State::Edit: return IndicatorPicture::Editing;
        case State::Insert: return IndicatorPicture::Inserting;
        case State::Browse:
            return selected ? IndicatorPicture::CurrentSelected : IndicatorPicture::Current;
        case State::Inactive: return IndicatorPicture::None;
        }
    }
    return selected && state == State::Browse ? IndicatorPicture::Selected : IndicatorPicture::None;
}

int IndicatorWidth::withCheckBox(int checkBoxWidth, bool rowAndColumnLines)
{
    // A box of 13 needs 13 + 8 + 4 = 25 with both kinds of line, otherwise 29.
    return checkBoxWidth + pictureWidth + (rowAndColumnLines ? 4 : 8);
}

int IndicatorWidth::stored(int requested, bool checkBoxSelect, int checkBoxMinimum)
{
    // A requested 5 becomes 11, or 25 with a check box that needs 25; a requested 40 stays.
    const int width = std::max(requested, defaultWidth);
    return checkBoxSelect ? std::max(width, checkBoxMinimum) : width;
}

} // namespace ui::grid
