/*
 * Installs callbacks on a grid that work out a row's appearance whenever the grid asks for a role,
 * so no look is kept per row. Colours come from the grid's palette at the moment of the call. The
 * callbacks hold the grid by reference and are handed to that same grid, while the caller's
 * functions are moved into them.
 */
#include "ui/forms/RowLook.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridColours.h"

#include <QFont>

namespace ui::forms {

QVariant rowLookRole(const kit::RowLook &look, int role, const QPalette &palette)
{
    switch (role) {
    case Qt::BackgroundRole: return gridColour(look.background, palette);
    case Qt::ForegroundRole: return gridColour(look.font, palette);
    case Qt::FontRole: {
        // Starts from the application's default font; only bold and underline come from the look.
        QFont font;
        font.setBold(look.bold);
        font.setUnderline(look.underline);
        return font;
    }
    default: return {};
    }
}

void drawRows(DatasetGrid &grid, std::function<kit::RowLook(int row)> look,
              std::function<bool(int row)> marked, const QPixmap &mark)
{
    // The column is ignored, so a row looks the same across its cells. look runs once per request,
    // before the role is examined, and should therefore be cheap.
    grid.setCellStyle([&grid, look = std::move(look)](int row, int, int role) {
        return rowLookRole(look(row), role, grid.palette());
    });
    grid.layout().options.indicator = true;
    grid.applyLayout();
    grid.setRowDecoration([marked = std::move(marked), mark](int row) -> QVariant {
        if (!marked(row))
            return {};
        return mark;
    });
}

void drawWebLinks(DatasetGrid &grid)
{
    grid.setCellStyle([&grid](int row, int, int role) -> QVariant {
        // Other roles leave before the dataset is searched.
        if (role != Qt::ForegroundRole && role != Qt::FontRole)
            return {};
        const core::data::Dataset &rows = grid.dataset();
        const core::data::Field *name = rows.findField(QStringLiteral("FileName"));
        // The comparison is case-sensitive: "Web" gets no link look.
        if (!name || rows.valueAt(row, name->index()).toString() != QStringLiteral("web"))
            return {};
        if (role == Qt::ForegroundRole)
            return grid.palette().color(QPalette::Link);
        QFont font = grid.font();
        font.setUnderline(true);
        return font;
    });
}

} // namespace ui::forms
