#pragma once

#include "statistics/mtbf/MtbfChartFrame.h"
#include "statistics/mtbf/MtbfCharts.h"

#include <QChartView>

#include <functional>
#include <optional>
#include <utility>

class QAbstractSeries;
class QBarCategoryAxis;
class QPrinter;
class QToolButton;
class QValueAxis;

namespace statistics {

// A chart of the MTBF screen drawn with Qt Charts: ranked bars with their
// marks and lines, a trend of lines, or a pie; a page of points at a time
// with the page buttons in its bottom corners; the target line with its "OK"
// on the good side. "graf" prints it, "uložit" saves it as a bitmap.
class MtbfChartView : public QChartView
{
    Q_OBJECT

public:
    explicit MtbfChartView(QWidget *parent = nullptr);

    void setPicture(const mtbf::ChartPicture &picture);
    void setPie(const std::vector<mtbf::PieSlice> &slices, const QString &title,
                bool legend = true);
    const mtbf::ChartPicture &picture() const { return m_picture; }
    bool showsPie() const { return m_pie; }

    int page() const { return m_page; }
    mtbf::Paging paging() const;
    void showPage(int page);
    // The page holding a point.
    void showPoint(int point);
    void setPerPage(int perPage);

    // The title's font, and the font of the point labels and marks.
    QFont titleFont() const { return m_titleFont; }
    QFont labelFont() const { return m_labelFont; }
    void setTitleFont(const QFont &font);
    void setLabelFont(const QFont &font);

    // Where "uložit" writes and the printer "graf" prints on; by default the
    // save dialog and the print dialog. Empty or false cancels.
    std::function<QString()> chooseImageFile;
    std::function<bool(QPrinter &)> choosePrinter;
    // "uložit": the chart as a bitmap file; false when cancelled or failed.
    bool saveImage();
    // "graf": landscape, a margin of 1 % each side, stretched to the page.
    bool print();
    void printOn(QPrinter &printer);

    // The value axis's top once the wheel froze it over the bars (from 0).
    std::optional<double> frozenTop() const { return m_frozenTop; }

    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }

    // Dragging with the right mouse button moves the shown points sideways,
    // a point at a time; a page button or a new page shows whole pages again.
    void setPannable(bool pannable);
    bool isPannable() const { return m_pannable; }
    // The points shown now: [first, end).
    std::pair<int, int> shownPoints() const;

Q_SIGNALS:
    // A page button showed another page: its first point.
    void pageTurned(int firstPoint);
    // A double click on a bar or a slice: its point.
    void pointDoubleClicked(int point);
    // A click on a bar: its point; on a slice of the pie or its legend line: its slice.
    void pointClicked(int point);
    void sliceClicked(int slice);
    // The right mouse button moved the shown points sideways.
    void panned();

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    // The wheel over the bars, either way, freezes the value axis: from 0 to
    // the top it shows now, no longer following the pages.
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The axes of a bar or line chart; the percentage axis only when a line
    // goes by it.
    struct Axes
    {
        QBarCategoryAxis *points = nullptr;
        QValueAxis *values = nullptr;
        QValueAxis *percent = nullptr;
    };

    void rebuild();
    void clearChart();
    void drawPie();
    Axes drawAxes(const mtbf::MtbfChartFrame &frame);
    void drawBars(const mtbf::MtbfChartFrame &frame, const Axes &axes);
    void drawBarSets(const mtbf::MtbfChartFrame &frame, const Axes &axes);
    void drawLines(const mtbf::MtbfChartFrame &frame, const Axes &axes);
    void drawTitleAxis();
    // Added to the chart over the points and the values (or another value axis).
    void attach(QAbstractSeries *series, const Axes &axes, QValueAxis *values = nullptr);
    void turn(int step);

    mtbf::ChartPicture m_picture;
    std::vector<mtbf::PieSlice> m_slices;
    bool m_pie = false;
    bool m_pieLegend = true;
    int m_page = 0;
    // Points the right mouse button moved the page's window by, and where
    // the drag stands (none when no drag runs).
    int m_shift = 0;
    bool m_pannable = false;
    std::optional<double> m_dragX;
    double m_shownTop = 0;
    std::optional<double> m_frozenTop;
    QFont m_titleFont;
    QFont m_labelFont;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
};

} // namespace statistics
