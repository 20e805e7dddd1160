/*
 * Works out the value axis for a range of chart points by widening one low and high pair over
 * bars, bar sets, lines and the target. Both ends start at 0, so the axis always includes zero.
 */
#include "statistics/charts/ChartModel.h"

#include <algorithm>

namespace statistics::charts {

std::pair<double, double> ChartPicture::rangeOf(int first, int end) const
{
    double low = 0;
    double high = 0;
    const auto take = [&](double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    };
    // Series may be shorter than the range, hence the size checks.
    for (int i = std::max(0, first); i < end; ++i) {
        if (i < int(bars.size()))
            take(bars[std::size_t(i)]);
        for (const ChartBarSet &set : barSets)
            if (i < int(set.values.size()))
                take(set.values[std::size_t(i)]);
        for (const ChartLine &line : lines)
            if (i < int(line.values.size()) && line.values[std::size_t(i)])
                take(*line.values[std::size_t(i)]);
    }
    if (target.kind != TargetKind::None)
        take(target.y);
    // With nothing but zeros the range becomes 0 to 1, never zero height.
    if (high <= low)
        high = low + 1;
    return {low, high};
}

} // namespace statistics::charts
