#pragma once

#include "ui/kit/RowLook.h"

#include <QPixmap>
#include <QVariant>

#include <functional>

class QPalette;

namespace ui::forms {

class DatasetGrid;

// A row's look as the grid asks for it by role: background, font colour,
// bold and underlined; other roles are left to the grid.
QVariant rowLookRole(const kit::RowLook &look, int role, const QPalette &palette);

// Draws every row of the grid by look(row) and shows the mark in the row
// indicator (turned on) of the rows marked(row) answers true for.
void drawRows(DatasetGrid &grid, std::function<kit::RowLook(int row)> look,
              std::function<bool(int row)> marked, const QPixmap &mark);

// The web links of a documents list (rows whose FileName is "web") drawn as
// links: in the palette's link colour, underlined.
void drawWebLinks(DatasetGrid &grid);

} // namespace ui::forms
