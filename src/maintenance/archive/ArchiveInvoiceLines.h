#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace core::data {
class Dataset;
class PostScope;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace maintenance::archive {

// The lines of outside invoices (FEXTNR) that name the archived record's key,
// as the archive corrects them. A line takes its invoice from the invoice
// screen and its classification from the archived record. Its save or
// delete, the invoice's distributed and remaining amounts (of the old invoice
// too, when the line moved) and the archived record's external costs are one
// transaction: a refusal leaves all of them as they were.
class ArchiveInvoiceLines
{
public:
    // lines: the cursor over FEXTNR linked to record (DMarchiv.fftUdrzbyA).
    ArchiveInvoiceLines(core::db::Connection &connection, core::data::TableDataset &lines,
                        core::data::Dataset &record);
    ~ArchiveInvoiceLines();
    ArchiveInvoiceLines(const ArchiveInvoiceLines &) = delete;
    ArchiveInvoiceLines &operator=(const ArchiveInvoiceLines &) = delete;

    // The invoice the picker stands on: the current line's, empty for none.
    QString currentInvoice() const;
    // The stored invoice icf taken by the current line (a new one where there
    // is none): its order, supplier, date, cost centre, text and the amount
    // still to break down, with the record's classification and the user's
    // repair account. The line is left in edit; false when there is no such
    // invoice or no record.
    bool takeInvoice(const QString &icf, const QString &repairAccount);

private:
    // RozCastka := MimoUdrzbuKc + its lines' sum, and ZbyvaRoz, of one invoice.
    void settleInvoice(const QVariant &icf) const;
    // ExtNaklady of the archived record := its lines' sum.
    void settleRecord(const QVariantList &key) const;
    void removeLine(const core::data::Dataset &row);

    core::db::Connection &m_connection;
    core::data::TableDataset &m_lines;
    core::data::Dataset &m_record;
    std::unique_ptr<core::data::PostScope> m_save;
    QVariant m_oldInvoice;
    QVariantList m_oldKey;
};

} // namespace maintenance::archive
