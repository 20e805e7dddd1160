#pragma once

#include "costs/invoices/InvoiceData.h"

namespace costs::invoices {

// Cancelling breakdown rows: a row goes, and the record it charged goes with
// its professions, workers, material and documents only when it was made for
// an invoice (JeAutFEX); a hand-entered record stays and loses the amount.
class BreakdownStorno
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    BreakdownStorno(core::db::Connection &connection, core::Prompt &prompt);

    // "StornoRozpisImportObj": the invoice's rows of its own order, in the
    // caller's transaction.
    void StornoRozpisImportObj(const QString &vICF);
    // "Storno rozpisu" of the row (ICF, Por), after the question; one
    // transaction. Answers whether the row went.
    bool stornoRow(const QString &icf, int por);

private:
    void removeRows(const QString &condition, const QVariantList &values);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace costs::invoices
