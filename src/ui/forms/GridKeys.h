#pragma once

class QKeyEvent;

namespace ui::forms {

class TSMDBGrid;

// The grid's keyboard rules of data entry: Ctrl+Del deletes where deleting is
// allowed, Enter moves to the next column and appends at the last, Down at the
// last row appends, Left and Home keep out of the fixed columns, Space ticks a
// check box, Shift with Up or Down extends the selection.
class GridKeys
{
public:
    explicit GridKeys(TSMDBGrid &grid)
        : m_grid(grid)
    {
    }

    // True when the key was handled (or swallowed) here; otherwise the view's
    // own handling follows.
    bool handle(QKeyEvent *event);

private:
    TSMDBGrid &m_grid;
};

} // namespace ui::forms
