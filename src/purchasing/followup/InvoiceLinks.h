#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace purchasing::followup {

// The external-cost invoices (FEXTNH) of an order and the order's invoice
// summary, the same for the follow-up list and the order form's "Faktury".
// An invoice belongs to at most one order; each change is one transaction
// over the invoice and the order's summary.
class InvoiceLinks
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    struct Summary
    {
        core::services::Money KcFakt;
        QString SeznamICF; // numbers in the invoices' order, joined by ","
        int PocFakt = 0;
        friend bool operator==(const Summary &, const Summary &) = default;
    };

    InvoiceLinks(core::db::Connection &connection, core::Prompt &prompt);

    // What the order's linked invoices add up to.
    Summary summaryOf(qint64 order) const;
    // "ShrnutiFaktur": the summary written into the order; without an invoice
    // an order that had some loses KcFakt, SeznamICF, PocFakt, KcDohad,
    // JeCastFakt and JeDohad.
    void ShrnutiFaktur(qint64 order);
    // Links an invoice without an order: the order takes its number as ICF
    // and, when it has no estimate yet, what is left to invoice as KcDohad;
    // then the summary. False (after a message) when the invoice has been
    // linked meanwhile.
    bool link(qint64 order, const QString &invoice);
    // The invoice leaves its order (it stays among the invoices); the
    // order's summary follows.
    void unlink(const QString &invoice);

    // "Jednoduchý rozpis": the invoice named in the order's ICF taken for the
    // order (its order, report, machine, cost centre and the order's text as
    // its description) and the order marked invoiced, for the invoice form to
    // break it down onto maintenance. Nothing for an order without ICF;
    // false (after its message) without the settings' maintenance kind, the
    // order's machine, the invoice, or for an invoice linked to an order
    // already or broken down already.
    bool JednoduchyRozpis(qint64 order);

    // SeznamICF holds 100 characters: the numbers that fit, whole.
    static QString fittedList(const QStringList &numbers);

private:
    void writeSummary(qint64 order);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace purchasing::followup
