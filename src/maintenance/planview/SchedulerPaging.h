#pragma once

namespace maintenance::planview {

// The worker scheduler's columns shown a page at a time: which column comes
// first after a paging button, kept so that a page never runs past the last
// worker while it can still be full.
class SchedulerPaging
{
public:
    enum class Step { PreviousPage, Previous, Next, NextPage };

    // first: the first column shown; count: the columns; perPage: columns on
    // a page (0: all on one).
    static int moved(int first, int count, int perPage, Step step);
    // A first column within the columns, for a new count.
    static int clamped(int first, int count, int perPage);
};

} // namespace maintenance::planview
