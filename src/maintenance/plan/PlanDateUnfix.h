#pragma once

#include <QString>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::plan {

// "Odfixuj datum": the hand-made dates of one kind of the machine's plan
// taken back (DatumP from DatumPuv, both hand fields emptied), all rows in
// one transaction; rows of the kind without a changed date stay untouched.
// The plan returns to the row it stood on when that row still exists.
class PlanDateUnfix
{
public:
    // The number of rows taken back. A refused row takes nothing back and
    // throws.
    static int takeBack(core::data::Dataset &plan, core::db::Connection &connection,
                        const QString &kind);
    // The menu item's caption for the current row.
    static QString caption(const QString &kind);
};

} // namespace machines::plan
