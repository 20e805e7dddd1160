#pragma once

#include <QString>
#include <QVariant>

namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace maintenance {
class RecordInvoiceLines;
}

namespace maintenance::entry {

// The record's lines of outside invoices (DMdiag.nxFEXTNRudr): each takes its
// invoice from the invoice screen and its classification from the record.
// The invoice's broken-down sum, the old invoice's amount and the record's
// external costs follow the line's own rules when it is posted.
class EntryInvoiceLines
{
public:
    explicit EntryInvoiceLines(core::data::DataModules &modules);

    // The tab shows the lines only while it is shown; hiding posts nothing.
    void shown();
    void hidden();

    // The invoice the picker stands on: the current line's, empty for none.
    QString currentInvoice() const;
    // The invoice current on the invoice screen (DMdiag.nxFEXTNH) taken by
    // the current line (a new one where there is none): its order, supplier,
    // date, cost centre, description and the amount still to break down,
    // with the record's classification. The line is left in edit.
    void takeInvoice();
    // A VAT rate or unit picked for the current line, posted; no line,
    // nothing written.
    void takeRate(const QVariant &rate);
    void takeUnit(const QVariant &unit);

private:
    core::data::TableDataset &lines() const;
    RecordInvoiceLines recordLines() const;
    void write(const QString &field, const QVariant &value);

    core::data::DataModules &m_modules;
};

} // namespace maintenance::entry
