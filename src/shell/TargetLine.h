#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace shell {

// The target line the chart screens draw over a bar chart after each drawing:
// a green line 2 px wide at the target value, an arrow picture and "OK" at its
// right end, above the line for "Up" and below it for "Down". This class holds
// the rules; the chart widget paints what it returns. The chart's data never
// change.
class TargetLine
{
public:
    enum class Direction { None, Up, Down };

    static constexpr int lineWidth = 2;
    static constexpr int pictureSize = 33;

    struct Kind
    {
        Direction direction = Direction::None;
        // "Up%" and "Down%": the value is read on the axis of the chart's
        // third series (the percentage axis) instead of the first's.
        bool percentAxis = false;
    };
    // "", "Up", "Down", "Up%", "Down%"; anything else draws nothing.
    static Kind parse(const QString &vTargetLine);

    // The vertical axis range; an empty bound is automatic.
    struct Axis
    {
        std::optional<double> min;
        std::optional<double> max;
        bool operator==(const Axis &) const = default;
    };
    // The axis that keeps vYvalue in view: automatic while it lies within the
    // values of the chart's active series, else the crossed bound moved to it.
    static Axis axisFor(const QList<double> &seriesValues, double vYvalue);

    struct Marks
    {
        QRect line;
        QRect picture; // the up or down arrow
        QPoint text;   // top-left of "OK"
        bool operator==(const Marks &) const = default;
    };
    // Where to paint, given the plot area and the pixel row of the value.
    static Marks marks(Direction direction, const QRect &plotArea, int lineRow);
};

} // namespace shell
