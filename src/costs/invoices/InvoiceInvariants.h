#pragma once

#include "costs/invoices/InvoiceData.h"

#include <QList>
#include <QString>

namespace core::db {
class Connection;
}

namespace costs::invoices {

// What every writer of invoice rows keeps, in the caller's transaction: an
// invoice's RozCastka = MimoUdrzbuKc + its rows' Castka and ZbyvaRoz =
// Castka - RozCastka; a record's ExtNaklady = its rows' Castka (0 once its
// last row is gone). The operations here write set-based; the invoice
// screen's cursors keep the same rules through ExternalInvoiceRules.
class InvoiceInvariants
{
public:
    explicit InvoiceInvariants(core::db::Connection &connection);

    // The invoice's RozCastka and ZbyvaRoz from its stored rows.
    void invoice(const QString &icf);
    // ExtNaklady of the record from its stored rows.
    void record(const RecordKey &key);
    // ExtNaklady of every record the condition on Udrzby selects.
    void records(const QString &condition, const QVariantList &values);
    // The stored rows' sum of the record of Udrzby's current row, for a
    // statement that sets ExtNaklady with other columns.
    static QString recordSum();

    // Por is one byte: the rows beyond the 255th of an invoice share 255,
    // told apart by their record's key, which the row's index holds too.
    static constexpr int maxPor = 255;
    // The Por of the invoice's row at that position (from 1).
    static int porOf(int position);
    // The next Por of the invoice's rows.
    int nextPor(const QString &icf) const;
    // Whether the record is locked (Udrzby.Zamek): its rows stay as they are.
    bool locked(const RecordKey &key) const;

private:
    core::db::Connection &m_connection;
};

} // namespace costs::invoices
