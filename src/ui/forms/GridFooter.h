#pragma once

#include <QColor>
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
    // The grid's footer strip.
    static GridFooter &of(const TSMDBGrid &grid);

    // The strip's fill (the grid's FooterColor): the system's button face
    // unless set.
    QColor colour() const;
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TSMDBGrid &m_grid;
    QColor m_colour;
};

} // namespace ui::forms
