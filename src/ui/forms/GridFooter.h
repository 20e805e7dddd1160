#pragma once

#include <QWidget>

namespace ui::forms {

class TSMDBGrid;

// The strip under the grid's rows with each column's total, aligned with the
// columns as they scroll (frozen columns stay at the left).
class GridFooter : public QWidget
{
    Q_OBJECT

public:
    explicit GridFooter(TSMDBGrid &grid);

    // The text a column's footer cell shows.
    static QString cellText(const TSMDBGrid &grid, int logicalIndex);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TSMDBGrid &m_grid;
};

} // namespace ui::forms
