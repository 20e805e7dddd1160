#pragma once

#include "costs/invoices/SimpleBreakdown.h"

namespace costs::invoices {

// Lets the user pick a machine ("Výběr stroje"); empty when cancelled.
using MachinePicker = std::function<QString()>;

// "Doplnit rozpis": a new repair record for a machine the user picks takes
// what is still to break down (0 on an invoice already broken down), on an
// invoice that has rows; one transaction.
class CompleteBreakdown
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    CompleteBreakdown(core::db::Connection &connection, core::Prompt &prompt,
                      const BreakdownUser &user, QDateTime now);

    // The new record's key, for the row list to stand on; none when nothing
    // was written.
    std::optional<RecordKey> LMDButton4Click(const QString &icf, const MachinePicker &pickMachine,
                                             const KindPicker &pickKind);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const BreakdownUser &m_user;
    QDateTime m_now;
};

} // namespace costs::invoices
