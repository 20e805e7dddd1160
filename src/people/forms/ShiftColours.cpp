/*
 * Installs a style callback that the grid calls for each cell and role while painting. It reads
 * the row's shift number, looks up the definition and turns the stored colour into a QColor, or
 * returns an empty value to leave the grid's own look.
 */
#include "people/forms/ShiftColours.h"

#include "core/data/Dataset.h"
#include "people/time/ShiftDefinitions.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/overrides/StoredColour.h"

using namespace Qt::StringLiterals;

namespace people {

void paintRowsInShiftColours(ui::forms::DatasetGrid &grid, const time::ShiftDefinitions &shifts)
{
    // Looked up once for all later painting, so the grid must have its columns by now.
    const int shiftColumn = grid.columnOf(u"Smena"_s);
    grid.setCellStyle([&grid, &shifts, shiftColumn](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
            return {};
        const std::optional<time::ShiftDefinitions::Shift> shift =
            shifts.shift(grid.dataset().valueAt(row, shiftColumn).toInt());
        if (!shift)
            return {};
        const qint32 colour = role == Qt::BackgroundRole ? shift->background : shift->font;
        return ui::overrides::StoredColour::toColor(colour, grid.palette());
    });
}

} // namespace people
