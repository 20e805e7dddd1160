#pragma once

#include "core/filter/FieldCatalogue.h"
#include "core/filter/FilterOptions.h"
#include "core/filter/SqlCondition.h"

#include <QString>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

// A condition stored in the database (a rights filter, a report or plan
// filter, a user's new-report condition) read by the filter language over
// the columns of one table: its "*" patterns and case rules are the
// language's, "today" is the server's day, and every value is bound. The
// text itself never reaches SQL.
class StoredCondition
{
public:
    // The table's columns a filter may name (no blobs, no memos); with a
    // prefix ("A.") each stands for the qualified column.
    static const core::filter::FieldCatalogue &fieldsOf(const QString &table,
                                                        const QString &prefix = {});

    // Empty text gives an empty condition. Throws core::filter::FilterError
    // for a text the language refuses, so a broken filter never widens a list.
    static core::filter::SqlCondition compile(const QString &text,
                                              const core::filter::FilterOptions &options,
                                              const core::filter::FieldCatalogue &fields,
                                              core::db::Connection &connection,
                                              const core::Clock &clock);
};

} // namespace handheld::remote
