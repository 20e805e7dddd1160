/*
 * Turns the rule for a row's look into the grid's cell style; the rule is asked again for each
 * cell and role painted, so no colours are kept here.
 */
#include "purchasing/forms/DocumentListRows.h"

#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"

#include <QFont>

namespace purchasing {

void paintDocumentRows(ui::forms::DatasetGrid &grid,
                       std::function<std::optional<DocumentRowLook>(int row)> lookOf)
{
    grid.setCellStyle([&grid, lookOf = std::move(lookOf)](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
            return {};
        const std::optional<DocumentRowLook> look = lookOf(row);
        if (!look)
            return {};
        // A look holds colours only, so its row takes the grid's own font.
        if (role == Qt::FontRole)
            return grid.font();
        return ui::forms::gridColour(role == Qt::BackgroundRole ? look->background : look->text,
                                     grid.palette());
    });
}

} // namespace purchasing
