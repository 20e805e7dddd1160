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
    // The column that makes a write this rule's action (a report's
    // postponement, return, take-over): a write without it is another action.
    QString mark = {};
    // Boolean columns the device may only set, never clear.
    QStringList setOnly = {};
    // Text columns an update may only extend (a report's journal).
    QStringList appends = {};
    // What the report an update reaches must be.
    enum class Report { Any, Pending, Resolved };
    Report report = Report::Any;
    // Number columns the server copies from the machine row (its EvidCislo
    // the value of the first machine column), whatever the device sends.
    QStringList fromMachine = {};
    // A report's document: FileName a plain file name, FilePath that name in
    // the report's folder (Param.DocPath + "\HLAS\HLAS_" + PorHlas), never
    // a path of the device's choosing.
    bool reportDocument = false;
    // Number columns naming a worker the device chose: the machine's own
    // value of the column (of the first machine column's machine), or a
    // worker the user may pick.
    QStringList workers = {};
    // Date and date-time columns (ISO text) whose day lies within the window
    // the server takes a device's dates in (EntryBounds).
    QStringList dates = {};

    bool allows(const QString &op, const QString &column) const;
    // The operation with every one of the columns.
    bool allowsAll(const QString &op, const QStringList &columns) const;
};

class WritePolicy
{
public:
    // The rule of the table and key list whose action the write performs
    // (its mark among the columns, or no mark) and that allows the operation
    // with these columns (screens differ in what they write of one table),
    // else the first such rule, else null.
    static const WriteRule *find(const QString &table, const QString &key, const QString &op = {},
                                 const QStringList &columns = {});
};

} // namespace handheld::remote
