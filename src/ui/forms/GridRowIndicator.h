#pragma once

#include "ui/grid/GridIndicator.h"

#include <QHeaderView>

namespace ui::forms {

class TSMDBGrid;

// The grid's indicator column: the state picture of each row (the current
// row, the row being edited or inserted, the selected rows), the selection
// check box with eoCheckBoxSelect and the row picture a screen gives. As wide
// as the grid's WidthOfIndicator.
class GridRowIndicator : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridRowIndicator(TSMDBGrid &grid, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The grid is going: plain sections from now on.
    void detach() { m_grid = nullptr; }
    // Draws a picture into a box of IndicatorWidth::pictureWidth pixels.
    static void drawPicture(QPainter &painter, const QRect &box, grid::IndicatorPicture picture);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TSMDBGrid *m_grid;
    int m_pressedRow = -1;
};

} // namespace ui::forms
