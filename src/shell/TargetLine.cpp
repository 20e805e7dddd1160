#include "shell/TargetLine.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shell {

TargetLine::Kind TargetLine::parse(const QString &vTargetLine)
{
    const bool percent = vTargetLine.endsWith(u'%');
    const QString direction = percent ? vTargetLine.chopped(1) : vTargetLine;
    if (direction == u"Up"_s)
        return {Direction::Up, percent};
    if (direction == u"Down"_s)
        return {Direction::Down, percent};
    return {};
}

TargetLine::Axis TargetLine::axisFor(const QList<double> &seriesValues, double vYvalue)
{
    if (seriesValues.isEmpty())
        return {};
    const auto [lowest, highest] = std::minmax_element(seriesValues.cbegin(), seriesValues.cend());
    if (vYvalue > *highest)
        return {std::nullopt, vYvalue};
    if (vYvalue < *lowest)
        return {vYvalue, std::nullopt};
    return {};
}

TargetLine::Marks TargetLine::marks(Direction direction, const QRect &plotArea, int lineRow)
{
    if (direction == Direction::None)
        return {};
    const int right = plotArea.right() + 1;
    const QRect line(plotArea.left(), lineRow - lineWidth / 2, plotArea.width(), lineWidth);
    if (direction == Direction::Up)
        return {line, QRect(right - 36, lineRow - 33, pictureSize, pictureSize),
                QPoint(right - 10, lineRow - 18)};
    return {line, QRect(right - 36, lineRow + 1, pictureSize, pictureSize),
            QPoint(right - 10, lineRow + 3)};
}

} // namespace shell
