#pragma once

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDM;
}

class QString;

namespace maintenance::entry::followups {

// A failure report the entry creates starts as the signed-in user's: its
// author, in the installations that keep them the user's group as the
// repair group, and the user's name and telephone as who ordered it and
// where it came from ("-" without a telephone).
struct NewReportDefaults
{
    // tblHlaseniNewRecord on a new row of Hlaseni.
    static void apply(core::modules::TDM &dm, core::data::Dataset &report);
    // KdoFullLookUp: the full name of the user signed in as author; empty
    // when no user has that name.
    static QString authorName(core::db::Connection &db, const QString &author);
};

} // namespace maintenance::entry::followups
