#pragma once

#include "core/services/Money.h"

#include <QString>

namespace core::data {
class TableDataset;
}

namespace purchasing::orders {

// "Je fakturace suma" and "Není fakturace suma" of the invoicing-totals
// installation: the approved amounts (SchvalenoKc) of the listed orders
// that are invoiced (JeFakt) and of the others, with the list's footer sums
// of the offered and the invoiced amounts, in one statement over the list as
// filtered (a walk of a million listed orders would dominate the opening).
// An empty list sums to 0,00 Kč.
struct InvoicingTotals
{
    core::services::Money invoiced;
    core::services::Money notInvoiced;
    core::services::Money offered;        // KcNab
    core::services::Money invoicedAmount; // KcFakt

    static InvoicingTotals of(core::data::TableDataset &orders);
    // ",0.00 Kč": grouped thousands, two decimals.
    static QString text(core::services::Money sum);
};

} // namespace purchasing::orders
