#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::card {

// The extended data of the current machine (StrExUd rows): the value field
// of each format, the whole data group taken over and the values copied to
// another machine. Group and machine numbers go in as bound values; each
// multi-row change is one transaction.
class MachineExtData
{
public:
    // The value field a format fills ("Num" -> "hNum", ...); empty for none.
    static QString valueFieldOf(const QString &format);

    // Every item of the group (StrExVybSkup) the machine lacks, appended to
    // its rows with the item's name and format. Items it has keep their
    // values. Returns how many were added.
    static int takeOverGroup(core::data::Dataset &values, core::db::Connection &connection,
                             const QString &group);
    // The source's items the target lacks, with every value that is set;
    // a target without a data group gets the source's. Returns how many
    // rows were written.
    static int copyTo(core::db::Connection &connection, const QString &source,
                      const QString &target);
};

} // namespace machines::card
