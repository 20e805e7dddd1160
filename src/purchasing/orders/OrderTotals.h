#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// "Prepocet": the current order's rows summed into its header (KcNab, CMnab,
// KcPrum, KcPrij), exactly in money. In the auto-finish installations a fully
// received order (rows of the material "QvxON" aside) is finished as well,
// and in the stock-release installation its writer and approvers get a row
// of the mail queue. Everything of one recalculation is one transaction.
class OrderTotals
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    struct Sums
    {
        core::services::Money KcNab;
        core::services::Money CMnab;
        core::services::Money KcPrum;
        core::services::Money KcPrij;
        bool fullyReceived = true;
        QString rowsText; // "Dodavatel: …" with one line per row
    };

    OrderTotals(core::modules::TDMobj &dm, core::Prompt &prompt);

    // After goods came in for the order: its header opened on it and
    // recalculated in full (nothing when the order is not found).
    static void afterReceipt(core::data::DataModules &modules, core::Prompt &prompt,
                             qint64 order);

    // The whole recalculation; true when it finished the order now.
    bool Prepocet();
    // Only the four totals (the form's OK), without the finishing rules.
    void writeTotals();
    // The sums of the current order's rows; the rows' cursor returns to its row.
    Sums sums();

private:
    bool recalculate(bool finishing);
    void queueMail(const Sums &sums);

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
};

} // namespace purchasing::orders
