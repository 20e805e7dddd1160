#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace maintenance::entry {

// A cursor of the entry's own on one table, open, in the index's order.
std::unique_ptr<core::data::TableDataset>
ownCursor(core::data::DataModules &modules, const QString &table,
          const QString &index = QStringLiteral("byDefault"));
// A day as the records store a date: its midnight.
inline QDateTime dayOf(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}
// With Param.ZapisLogin on: the user's current login row (the last one,
// still without its logout time) given to write, then posted. nxLogin is
// closed again when it was.
void writeCurrentLogin(core::data::DataModules &modules,
                       const std::function<void(core::data::TableDataset &)> &write);
// The login row's note gets a line: date and time, the step's text and the
// record's key "machine/kind/PC" (DM.fftUdrzbyAll's record).
void appendLoginLine(core::data::DataModules &modules, const QString &step);
// After a rolled-back write: the cursor's pending edit dropped and its rows
// read again, so it shows what is stored.
void reread(core::data::TableDataset &rows);

} // namespace maintenance::entry
