#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantList>

namespace admin::imports {
struct DbfRecords;
}
namespace core::data {
class TableDataset;
}

namespace purchasing::orders {

// "Naplnění z DBF": the records of a dBASE file as new rows of the current
// order, in file order. A file column fills the row field whose first ten
// letters, in any letter case, are its own; an empty value leaves the row's
// default, and a record without a material code is a free-text row ("TXT"
// with its row number, non-stock), as the rows need a code. The order number and the row number are never taken from the
// file: the rows belong to the current order and the rows table numbers
// them, so a file made from another order adds no rows to it. The whole file
// is one transaction: a record that fails names itself and none of the file
// stays.
class OrderRowsFromDbf
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    struct Result
    {
        int added = 0;
        QString error; // "Chyba importu: " with the failing record's first value; empty: done
    };

    // rows: the order rows, a detail of the order headers standing on the order.
    explicit OrderRowsFromDbf(core::data::TableDataset &rows);

    Result run(const admin::imports::DbfRecords &records);

private:
    static QString failure(const QVariantList &record, const QString &reason);

    core::data::TableDataset &m_rows;
};

} // namespace purchasing::orders
