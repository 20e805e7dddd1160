#pragma once

#include "costs/invoices/InvoiceData.h"

namespace core::data {
class TableDataset;
}

namespace costs::invoices {

// "Generovat rozpis rovnoměrně na více údržeb": an invoice without rows
// charged in equal shares (Castka / n, to 4 decimals, ties to even) to the n
// records the maintenance register's filter shows, in its order; the rounding
// remainder stays in ZbyvaRoz. Records without a partner take the supplier.
// All rows in one transaction, written a few hundred to a statement; a locked
// record refuses the whole split before anything is written.
class EvenSplit
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    EvenSplit(core::db::Connection &connection, core::Prompt &prompt, const BreakdownUser &user);

    // records: the register's record set as its filter shows it. Answers the
    // number of rows written.
    int Generovatrozpis2Click(const QString &icf, const core::data::TableDataset &records);

    // Castka / n to 4 decimals, ties to even.
    static core::services::Money share(core::services::Money amount, qint64 count);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const BreakdownUser &m_user;
};

} // namespace costs::invoices
