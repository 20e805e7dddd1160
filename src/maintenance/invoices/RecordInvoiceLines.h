#pragma once

#include <QString>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace maintenance {

// The lines of outside invoices (FEXTNR) of one maintenance record, whether
// the record stands in the register (Udrzby) or in the archive (UdrzbyA):
// the line the cursor stands on and its take of a stored invoice. What a
// saved line settles (the invoice's sums, the record's external costs) is
// each register's own.
class RecordInvoiceLines
{
public:
    // lines: the cursor over FEXTNR linked to record.
    RecordInvoiceLines(core::db::Connection &connection, core::data::TableDataset &lines,
                       const core::data::Dataset &record);

    // A line is current: the cursor is open on one, or adds one.
    bool hasLine() const;
    // The invoice the picker stands on: the current line's, empty for none.
    QString currentInvoice() const;
    // The stored invoice icf taken by the current line (a new one where there
    // is none): its order, supplier, date, cost centre, text and the amount
    // still to break down, with the record's classification, its machine's
    // group and the user's repair account. The line is left in edit; false
    // when there is no such invoice.
    bool takeInvoice(const QString &icf, const QString &repairAccount);

private:
    core::db::Connection &m_connection;
    core::data::TableDataset &m_lines;
    const core::data::Dataset &m_record;
};

} // namespace maintenance
