#pragma once

#include "costs/invoices/InvoiceData.h"

namespace costs::invoices {

// The purchase order of an invoice and the breakdown it brings: the order
// list's filter for the picker, the order taken into a header or a row, and
// "RozpisImportObj" for the CSV import. Each command is one transaction.
class OrderBreakdown
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    OrderBreakdown(core::db::Connection &connection, core::Prompt &prompt,
                   const BreakdownUser &user, QDateTime now);

    // The picker's filter over ObjH: the series the user has a rights row
    // in (UisRadyObj), only approved orders with Param.PouzeSchvObjFEXT;
    // empty (after its message) without series.
    QString orderFilter() const;

    // The header takes the order; an order raised for a failure report
    // charges what is still to break down to the report's maintenance record,
    // once per order; the order is marked finished. False when nothing was
    // written.
    bool takeForHeader(const QString &icf, qint64 order);
    // The row (ICF, Por) takes the order's number and text; the order is
    // marked finished.
    bool takeForRow(const QString &icf, int por, qint64 order);

    // A new automatic record on the machine with one row of the amount, for
    // the current invoice icf, in the caller's transaction. Nothing for an
    // unknown machine; an unknown kind is warned. Answers whether a record
    // was written.
    bool RozpisImportObj(const QString &vICF, const QString &vEvidCislo, const QDateTime &vDatum,
                         const QString &vPopis, core::services::Money vCastka,
                         const QString &vNaklStred, const QString &vDruhUdr);

private:
    void finishOrder(qint64 order);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const BreakdownUser &m_user;
    QDateTime m_now;
};

} // namespace costs::invoices
