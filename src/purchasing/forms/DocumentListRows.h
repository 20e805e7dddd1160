#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// The colours of one row of a purchasing document list, as the settings
// store colours (red in the lowest byte).
struct DocumentRowLook
{
    qint64 background = 0;
    qint64 text = 0;
};

// Paints every row of the list in the look its rule gives for the row (none:
// the grid's own) in plain text; the rule reads the row from the list's
// dataset by its position.
void paintDocumentRows(ui::forms::DatasetGrid &grid,
                       std::function<std::optional<DocumentRowLook>(int row)> lookOf);

} // namespace purchasing
