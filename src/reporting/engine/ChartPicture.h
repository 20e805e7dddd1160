#pragma once

#include "reporting/engine/Drawing.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace reporting {

// Charts as pictures a report's image element prints: a chart over categories
// with line, bar and point series, and a pie. A picture is sized in mm and
// drawn when its page prints (`Drawing`); titles are the report's own labels.
class ChartPicture
{
public:
    struct Series
    {
        enum class Kind { Line, Bar, Points };
        Kind kind = Kind::Line;
        QString name; // the legend's text; none without
        QColor color;
        std::vector<std::optional<double>> values; // one per category; none: no point
    };
    struct Chart
    {
        QStringList categories;
        std::vector<Series> series;
    };
    struct Slice
    {
        QString label;
        double value = 0;
    };

    static Drawing chart(const Chart &chart, const QSizeF &mm);
    static Drawing pie(const std::vector<Slice> &slices, const QSizeF &mm);

    // The angles of the slices in 1/16 degree, each as its start and span,
    // clockwise from twelve o'clock; a slice of no positive value has none.
    static std::vector<std::pair<int, int>> pieSpans(const std::vector<Slice> &slices);

    // The axis' step for values spanning `range`: 1, 2 or 5 times a power
    // of ten, giving about five grid lines (1 for no range).
    static double axisStep(double range);

    // A picture's units per mm: a pixel each when drawn as an image.
    static constexpr double pixelsPerMm = 8;
};

} // namespace reporting
