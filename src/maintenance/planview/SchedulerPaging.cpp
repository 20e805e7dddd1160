/*
 * Works out the first visible column after a paging step, with moved shifting it and clamped
 * bringing the result back into range.
 */
#include "maintenance/planview/SchedulerPaging.h"

#include <algorithm>

namespace maintenance::planview {

int SchedulerPaging::clamped(int first, int count, int perPage)
{
    if (perPage <= 0 || count <= perPage)
        return 0;
    // With 10 columns, 4 per page, the range is 0 to 6, so a next page from 4 gives 6.
    return std::clamp(first, 0, count - perPage);
}

int SchedulerPaging::moved(int first, int count, int perPage, Step step)
{
    if (perPage <= 0)
        return 0;
    int by = 0;
    switch (step) {
    case Step::PreviousPage: by = -perPage; break;
    case Step::Previous: by = -1; break;
    case Step::Next: by = 1; break;
    case Step::NextPage: by = perPage; break;
    }
    return clamped(first + by, count, perPage);
}

} // namespace maintenance::planview
