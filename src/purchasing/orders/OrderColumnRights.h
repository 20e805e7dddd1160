#pragma once

#include <QString>

namespace purchasing::orders {

// Which columns of the order list take a value typed into the cell: the
// invoice list, the part-invoiced, template and estimate marks and the
// estimate always; the invoiced amount in the invoicing installations; the
// phase, group and priority in the invoicing-totals installation; no other.
// The estimate, group, priority and phase cells open their pickers.
struct OrderColumnRights
{
    bool invoicing = false;       // the invoice-amount or the invoicing-totals installation
    bool invoicingTotals = false; // the invoicing-totals installation

    bool editable(const QString &field) const;
    bool picked(const QString &field) const;
};

} // namespace purchasing::orders
