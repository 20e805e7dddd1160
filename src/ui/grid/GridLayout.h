#pragma once

#include "ui/grid/GridColumns.h"

#include <QString>

namespace ui::grid {

// Grid-wide settings a layout stores besides the columns. Colours are the
// 32-bit values of layout files (red in the low byte).
struct GridOptions
{
    int fixedCols = 0;
    bool isFixedColor = false; // fixed columns keep their title colour, not the stripes
    int fontSize = 8;
    int fontHeight = -11;
    int titleFontSize = 8;
    bool indicator = true;
    bool tabStop = true;
    bool alwaysShowEditor = false;
    bool alwaysShowSelection = false;
    bool rowLines = true;
    bool colLines = true;
    bool multiSelect = false;
    bool titles = true;
    bool rowSelect = false;
    bool readOnly = false;
    qint64 color = 0x00FFFFFF;
    qint64 fixedColor = 0x00F0F0F0;
};

// Everything a layout file or the grid editor changes on one grid: its
// identity (form class and grid name), options and columns.
struct GridLayout
{
    QString formClass; // unqualified class name of the form
    QString gridName;
    GridOptions options;
    bool designReadOnly = false; // the grid as the screen designed it
    GridColumns columns;
};

// A grid whose layout can be saved and restored. The widget keeps its header
// in step: capture() before its layout is read, apply() after it changed.
class LayoutGrid
{
public:
    virtual ~LayoutGrid() = default;
    virtual GridLayout &layout() = 0;
    virtual void captureLayout() { }
    virtual void applyLayout() { }
};

} // namespace ui::grid
