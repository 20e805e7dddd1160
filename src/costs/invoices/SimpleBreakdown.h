#pragma once

#include "costs/invoices/InvoiceData.h"

#include <functional>

namespace core::db {
class Connection;
}

namespace costs::invoices {

// Lets the user pick a repair kind; empty when cancelled.
using KindPicker = std::function<QString()>;

// The kind of an automatic record: the user's UisParam.DruhUdrProAutFEXTNR
// when set (warned and empty when no kind has that name), else the picked one.
QString chosenKind(const core::db::Connection &connection, core::Prompt &prompt,
                   const BreakdownUser &user, const KindPicker &pick);

// Whether the invoice's machine is filled and known (warned otherwise); the
// stored machine number.
QString invoiceMachine(const core::db::Connection &connection, core::Prompt &prompt,
                       const QString &machine);

// "Generovat rozpis": one new repair record for the invoice's machine takes
// the whole invoice amount, on an invoice without rows; one transaction.
class SimpleBreakdown
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    SimpleBreakdown(core::db::Connection &connection, core::Prompt &prompt,
                    const BreakdownUser &user, QDateTime now);

    // From the order register: no question, the repair kind of
    // Param.ObjDruhUdr, and a closing message. Answers whether a record
    // was written.
    bool Generovatrozpis1Click(const QString &icf, bool fromOrderRegister,
                               const KindPicker &pick = {});

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const BreakdownUser &m_user;
    QDateTime m_now;
};

} // namespace costs::invoices
