#pragma once

#include <QString>
#include <QStringList>

namespace handheld::remote {

// What a device may write through the structured writer: per table and key
// list the columns each screen's insert and update really write, whether a
// screen deletes, the role rights the screen needs, and the columns that name
// a store or a machine (checked against the user's stores and machine filter,
// in the values written and in the rows an update or delete finds). A table
// missing here is not written from a device; a new screen adds its entry.
struct WriteRule
{
    QString table;
    QString key;
    QStringList inserts;
    QStringList updates;
    bool deletes = false;
    QStringList rights;
    QStringList stores;
    QStringList machines;
    // Columns that name a failure report: its machine must be his.
    QStringList reports = {};
    // Columns that name the writer: they carry his own login name.
    QStringList authors = {};
    // The user's own right to return resolved reports (Uis.VratitHlas).
    bool returnRight = false;

    bool allows(const QString &op, const QString &column) const;
    // The operation with every one of the columns.
    bool allowsAll(const QString &op, const QStringList &columns) const;
};

class WritePolicy
{
public:
    // The rule of the table and key list that allows the operation with
    // these columns (screens differ in what they write of one table), else
    // the table's first rule, or null.
    static const WriteRule *find(const QString &table, const QString &key, const QString &op = {},
                                 const QStringList &columns = {});
};

} // namespace handheld::remote
