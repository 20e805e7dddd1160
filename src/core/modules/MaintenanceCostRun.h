#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace core::data {
class DataModules;
}

namespace core::db {
class ResultRows;
}

namespace core::modules {

// The costs of many maintenance records recalculated by the rules of
// MaintenanceCosts::PrepocetNakladuUdrzby, each record's downtime at the
// price it holds, as a stock closing recalculates the records it marked.
//
// Saved as one: the records no rule needs to see one by one are read and
// written set-based (MaintenanceCostBatch) in one transaction, a commit for
// the whole run rather than one a record. The others go through the rules
// a record at a time once that transaction has ended, each saved on its
// own, so a refusal or a failure is shown to the user with no other writes
// open: locked records and those of a kind the user may not edit (the rules
// refuse them and say so), those another session holds, and those with a
// total no amount holds (the rules show the failure and leave the record as
// it was). In the read-only mode nothing is written.
//
// A database error in the set-based part rolls it back whole and goes to
// the caller; the records' cursors read the store again.
class MaintenanceCostRun
{
public:
    // The columns of Udrzby each listed record is given by, in this order.
    static const QString listedColumns;
    // The records of a SELECT of listedColumns, read to its end.
    static QList<QVariantList> listed(db::ResultRows &rows);

    explicit MaintenanceCostRun(data::DataModules &modules);

    // Recalculates the records, each a row of listedColumns.
    void run(const QList<QVariantList> &records);

private:
    data::DataModules &m_modules;
};

} // namespace core::modules
