#pragma once

namespace statistics::charts {

// The points of a chart shown a page at a time.
struct ChartPaging
{
    int perPage = 10;
    int count = 0;

    int pages() const;
    // The page showing a point; pages and points count from 0.
    int pageOf(int point) const;
    int firstOf(int page) const;
    // One past the last point of the page.
    int endOf(int page) const;
    // A page that exists: the first or last one when out of range.
    int bounded(int page) const;
};

} // namespace statistics::charts
