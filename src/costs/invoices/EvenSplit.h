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
// The records are read once (their identities and locks); the rows and the
// records' amounts are then written by identity, a hundred records to a
// statement, all in one transaction. A locked record refuses the whole split
// before anything is written, a record gone since the read fails it whole.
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
