#pragma once

#include "costs/invoices/CommandProgress.h"
#include "costs/invoices/InvoiceData.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace core::data {
class Collator;
}

namespace core::log {
class VypisLog;
}

namespace costs::invoices {

// The import of received invoices from "FAKQVX.csv" (semicolon-separated,
// code page 1250, the first line a header): new invoices with their
// suppliers, changes of existing ones, every finding a line of the log. The
// order-linked flavour also ties each invoice to the order of its line and
// breaks it down onto a repair of the order's machine. One run is one
// transaction: a value that does not convert stops it and nothing remains.
// The file is read whole before anything is written: a byte the code page
// has no character for, a control character, a file in UTF-8, two invoice
// numbers that differ only in case or a file without a line of invoices
// refuse it with a message saying where. The progress strip shows the share
// of the file's lines done.
class CsvInvoiceImport
{
    Q_DECLARE_TR_FUNCTIONS(costs::TfrmImportFaktExt)

public:
    enum class Mode {
        Plain,     // the plain import
        ListOnly,  // order-linked 1: nothing written, the findings listed
        Overwrite, // order-linked 2: new invoices, existing ones overwritten
        NewOnly,   // order-linked 3: new invoices only
    };

    // A file above this is refused before it is read.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    CsvInvoiceImport(core::db::Connection &connection, core::Prompt &prompt,
                     core::log::VypisLog &log, const BreakdownUser &user, QDateTime now);
    ~CsvInvoiceImport();

    void setProgress(CommandProgress &progress) { m_progress = &progress; }

    // Imports the file's content; false (after its message) when the run
    // stopped and wrote nothing.
    bool run(const QByteArray &content, Mode mode);

private:
    struct Line;
    // Why the bytes are no text of code page 1250 in lines; empty when they are.
    static QString contentFault(const QByteArray &content);
    // The invoice lines after the header; throws on a value that does not
    // convert and on numbers that differ only in case.
    std::vector<Line> lines(const QByteArray &content, Mode mode) const;
    void plainLine(const Line &line);
    void orderLine(const Line &line, Mode mode);
    bool markAccepted(const Line &line);
    // Asks the store once for the numbers of these lines; while it holds
    // none of them, whether a line's invoice exists needs no more
    // questions.
    void lookAhead(const std::vector<Line> &lines, size_t from, size_t to);
    bool invoiceExists(const QString &icf) const;
    // The supplier of KodABRA = Firma, made when missing; 0 in ListOnly.
    qint64 supplier(const Line &line, bool create);
    void updateExisting(const Line &line);
    void breakDown(const Line &line, qint64 order);
    // The line's order when it is complete and its machine known; logs the
    // findings; 0 otherwise.
    qint64 checkedOrder(const Line &line);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::log::VypisLog &m_log;
    const BreakdownUser &m_user;
    QDateTime m_now;
    CommandProgress *m_progress = &CommandProgress::none();
    // The suppliers found by their code in this run's transaction; a line of
    // a supplier met before asks the store no more.
    QHash<QString, qint64> m_suppliers;
    // The invoice numbers this run has written, ordered as their key compares.
    std::unique_ptr<core::data::Collator> m_numberOrder;
    std::set<QString, std::function<bool(const QString &, const QString &)>> m_written;
    bool m_aheadUnstored = false; // the store holds none of the lines looked ahead
};

} // namespace costs::invoices
