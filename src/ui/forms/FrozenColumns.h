#pragma once

#include <QTableView>

namespace ui::forms {

class TSMDBGrid;

// The grid's fixed columns: a second view over the same model and selection
// laid over the left of the grid, scrolling with it vertically and never
// sideways.
class FrozenColumns : public QTableView
{
    Q_OBJECT

public:
    explicit FrozenColumns(TSMDBGrid &grid);

    // Shows the grid's first `fixed` columns as the grid shows them now.
    void follow(int fixed);

private:
    TSMDBGrid &m_grid;
};

} // namespace ui::forms
