/*
 * Splits a number of points into pages by integer arithmetic, treating a page size below 1 as 1.
 */
#include "statistics/charts/ChartPaging.h"

#include <algorithm>

namespace statistics::charts {

int ChartPaging::pages() const
{
    const int size = std::max(1, perPage);
    // Rounds up: 25 points by 10 make 34 / 10 = 3 pages; no points still make one.
    return std::max(1, (count + size - 1) / size);
}

int ChartPaging::pageOf(int point) const
{
    return bounded(point / std::max(1, perPage));
}

int ChartPaging::firstOf(int page) const
{
    return bounded(page) * std::max(1, perPage);
}

int ChartPaging::endOf(int page) const
{
    return std::min(count, firstOf(page) + std::max(1, perPage));
}

int ChartPaging::bounded(int page) const
{
    return std::clamp(page, 0, pages() - 1);
}

} // namespace statistics::charts
