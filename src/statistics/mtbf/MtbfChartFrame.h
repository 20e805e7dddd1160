#pragma once

#include "statistics/mtbf/MtbfCharts.h"

#include <QColor>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace statistics::mtbf {

// What the chart view draws of a picture on its page, worked out without
// widgets: the points in view, the value axis, each series' values and look,
// the extra axes, the legend and the page buttons. The view only turns these
// into Qt Charts objects.
class MtbfChartFrame
{
public:
    // page: the page shown; shift: points the right mouse button moved the
    // page's window by; frozenTop: the value axis's top the wheel froze.
    MtbfChartFrame(const ChartPicture &picture, int page, int shift,
                   std::optional<double> frozenTop);

    // The points shown: [first, end).
    std::pair<int, int> shownPoints() const { return {m_first, m_end}; }

    // The value axis: frozen from 0 over bars, the user's bounds, or what
    // the points need with a tenth more on top.
    std::pair<double, double> valueRange() const;

    // A ranked bar of the points shown, in its own colour.
    struct Bar
    {
        QString legend;
        QColor colour;
        double value = 0;
    };
    std::vector<Bar> bars() const;

    // The values of a side-by-side series over the points shown.
    static std::vector<double> shownValues(const std::vector<double> &values,
                                           std::pair<int, int> shown);
    std::vector<double> setValues(const charts::ChartBarSet &set) const
    {
        return shownValues(set.values, {m_first, m_end});
    }

    // A line's points over the points shown (x from 0), and its pen.
    struct LineLook
    {
        bool ownPen = false; // false: the chart's pen of the series
        QColor colour;
        Qt::PenStyle style = Qt::SolidLine;
        bool valuesLabelled = false; // the summary line shows its values in red
    };
    std::vector<std::pair<double, double>> linePoints(const ChartLine &line) const;
    LineLook lineLook(const ChartLine &line) const;

    // Some line goes by the right axis of 0 to 100 %.
    bool percentAxis() const;
    // The right title alone, on an empty axis of its own.
    bool titleAxis() const;
    bool legendShown() const;
    bool previousEnabled() const { return m_page > 0; }
    bool nextEnabled() const;

    // A slice's label: its mark, or its name with its share of the pie
    // (from 0 to 1); and its legend line with its value.
    static QString sliceLabel(const PieSlice &slice, double share);
    static QString sliceLegend(const PieSlice &slice);

private:
    const ChartPicture &m_picture;
    int m_page;
    std::optional<double> m_frozenTop;
    int m_first = 0;
    int m_end = 0;
};

} // namespace statistics::mtbf
