#pragma once

#include <QColor>
#include <QHeaderView>

namespace ui::forms {

class TSMDBGrid;

// The grid's title row: captions from the grid's columns with "|" as line
// breaks, the sort marker at the right, and with the filter bar the column's
// condition in the bottom 25 pixels.
class GridHeader : public QHeaderView
{
    Q_OBJECT

public:
    static constexpr int filterBarHeight = 25;
    // The filter bar's cell of a column whose condition filters the list.
    static constexpr QColor filteringColour{255, 176, 64};

    explicit GridHeader(TSMDBGrid &grid, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Whether a press at y falls into the filter bar.
    bool inFilterBar(int y) const;
    // The grid is going: the header draws plain sections from now on.
    void detach() { m_grid = nullptr; }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int titleHeight() const;

    TSMDBGrid *m_grid;
};

} // namespace ui::forms
