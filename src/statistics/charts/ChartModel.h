#pragma once

#include "statistics/charts/TargetLine.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace statistics::charts {

enum class ChartLineKind { Summary, Optional, Machine };

// A line over the chart's points; an empty value leaves its point out.
struct ChartLine
{
    ChartLineKind kind = ChartLineKind::Summary;
    QString title;
    std::vector<std::optional<double>> values;
    QColor colour; // invalid: the chart's own colour of the kind
    bool dotted = false;
    bool rightAxis = false; // on the right axis of 0 to 100 %
};

// One series of bars beside the others, a bar per point.
struct ChartBarSet
{
    QString title;
    std::vector<double> values;
    QColor colour;
};

// What a bar or line chart shows, independent of its drawing.
struct ChartPicture
{
    QString title; // lines parted by "\n"
    QStringList labels;
    std::vector<double> bars;         // none: a chart of lines only
    QStringList marks;                // the bars' value marks
    QList<QColor> barColours;         // per bar; missing or invalid: the chart's colour
    QStringList legendTexts;          // per bar, its legend entry; missing: its label
    std::vector<ChartBarSet> barSets; // bars of several series side by side
    bool stackedSets = false;         // the series' bars stacked to 100 % instead
    double setWidth = 0;              // the width of a point's bars, 0 to 1; 0: the chart's
    bool setValuesShown = false;      // each of those bars shows its value above it
    std::vector<ChartLine> lines;
    QString rightTitle;
    TargetLine target;
    int perPage = 10;
    std::optional<bool> legend; // none: the chart's choice
    // The value axis as the user set it; none: as the points need.
    std::optional<double> axisMin;
    std::optional<double> axisMax;

    bool isEmpty() const { return labels.isEmpty(); }
    // The value axis of the points [first, end): from 0 or the lowest value
    // to the highest, widened to hold the target line.
    std::pair<double, double> rangeOf(int first, int end) const;
};

} // namespace statistics::charts
