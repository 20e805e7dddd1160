#pragma once

namespace core {
class Clock;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace people::time {

// The rules of a worker's available-time rows as his register edits them: the
// weekday and ISO week of each day, the hours following the window's times,
// an emptied day becoming today, and the flag telling the shift calendar that
// the rows changed. The profession back-fill brings every row's profession to
// its worker's current one.
class WorkerTimeRows
{
public:
    // Adds the calculated fields and the handlers once; a second call on the
    // same rows does nothing. changed is set by an insert, a post and a delete.
    static void attach(core::data::Dataset &rows, const core::Clock &clock, bool &changed);
    // What every row of available time edited in a grid gets (a team's or a
    // worker's): the weekday and ISO week, the hours following the times, and
    // the refusal of a window that ends before it starts. Once per dataset.
    static void attachWindowRules(core::data::Dataset &rows);

    // Every row whose profession differs from its worker's (none when he is no
    // longer in the register) takes it, in one transaction; the rows changed.
    static int backFillProfessions(core::db::Connection &connection);
};

} // namespace people::time
