#pragma once

#include "core/services/xlsx/XlsxLimits.h"
#include "costs/invoices/CommandProgress.h"
#include "costs/invoices/InvoiceData.h"

#include <vector>

namespace core::log {
class VypisLog;
}

namespace costs::invoices {

// "Import s rozúčtováním na stroje": invoices an accounting system split by
// machine, from "Gridy/FEXTNH.xls" (headers) and "Gridy/FEXTNR.xls" (lines)
// under the base folder, read by the workbook reader within its limits. Every
// reference is checked first, each finding a line of the log, and only a
// clean pair is written: the headers and, per line, an automatic repair
// record with its row, all in one transaction. The progress strip shows the
// checks over headers and lines ("1/2"), then the writes over the headers
// ("2/2").
class XlsInvoiceImport
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    XlsInvoiceImport(core::db::Connection &connection, core::Prompt &prompt,
                     core::log::VypisLog &log, const BreakdownUser &user, QDateTime now,
                     core::services::XlsxLimits limits = {});

    void setProgress(CommandProgress &progress) { m_progress = &progress; }

    // Answers whether the invoices were written.
    bool Importsroztovnmnastroje1Click(const QString &baseFolder);

    struct Header
    {
        QString icf, vs, supplierCode, orderNumber, description;
        QDateTime date;
        core::services::Money amount, total;
        qint64 clerk = 0;
        qint64 supplier = 0; // found by the check
    };
    struct Line
    {
        QString icf, kind, machine, costCentre, text;
        core::services::Money amount;
        QDateTime date;
    };

    // A cell's date: "d.M.yyyy" with an optional time, or a workbook's day
    // number; throws for anything else.
    static QDateTime dateOf(const QString &cell);
    // A cell's amount: digits with "," or "." and blanks or no-break spaces
    // between thousands, an optional "Kč"; throws for anything else.
    static core::services::Money amountOf(const QString &cell);

private:
    bool check(std::vector<Header> &headers, std::vector<Line> &lines);
    void write(const std::vector<Header> &headers, const std::vector<Line> &lines);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::log::VypisLog &m_log;
    const BreakdownUser &m_user;
    QDateTime m_now;
    core::services::XlsxLimits m_limits;
    CommandProgress *m_progress = &CommandProgress::none();
};

} // namespace costs::invoices
