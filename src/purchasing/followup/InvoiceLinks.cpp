/*
 * Keeps the order number on FEXTNH rows and the totals on ObjH in step. Linking and unlinking
 * first change the invoice row, then recompute the order's totals from the invoices now pointing
 * at it, and commit both together. The totals are thus rebuilt from the table rather than adjusted
 * by a difference. The simple breakdown is separate: it fills the invoice from the order and sets
 * JeFakt without touching the totals. Nothing is cached between calls; the database holds the
 * state.
 */
#include "purchasing/followup/InvoiceLinks.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::followup {

namespace {

constexpr int listSize = 100; // ObjH.SeznamICF

} // namespace

InvoiceLinks::InvoiceLinks(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QString InvoiceLinks::fittedList(const QStringList &numbers)
{
    QString list;
    for (const QString &number : numbers) {
        const QString longer = list.isEmpty() ? number : list + u',' + number;
        // Stops at the first number that does not fit; later, shorter ones are not tried, so the
        // list is an unbroken start of the sequence. With ten-character numbers, nine take 98
        // characters including commas and the tenth would make 109.
        if (longer.size() > listSize)
            break;
        list = longer;
    }
    return list;
}

InvoiceLinks::Summary InvoiceLinks::summaryOf(qint64 order) const
{
    Summary summary;
    QStringList numbers;
    // The order of the invoices' index by order (its number, then ICF).
    QSqlQuery rows = m_connection.exec(
        u"SELECT ICF, Castka FROM FEXTNH WHERE CisObj = ? ORDER BY ICF"_s, {order});
    while (rows.next()) {
        numbers.append(rows.value(0).toString().trimmed());
        summary.KcFakt += Money::fromSqlValue(rows.value(1));
        ++summary.PocFakt;
    }
    // Blank numbers leave the list here but have already been counted in PocFakt and KcFakt.
    numbers.removeAll(QString());
    summary.SeznamICF = fittedList(numbers);
    return summary;
}

void InvoiceLinks::ShrnutiFaktur(qint64 order)
{
    core::db::Transaction transaction(m_connection);
    writeSummary(order);
    transaction.commit();
}

// Opens no transaction of its own, so link and unlink can call it inside theirs; the invoice row
// must be updated beforehand.
void InvoiceLinks::writeSummary(qint64 order)
{
    const Summary summary = summaryOf(order);
    if (summary.PocFakt == 0) {
        // An order with no invoices and a null or zero PocFakt is left untouched, which keeps a
        // KcDohad entered without invoices. The reset below runs when the last invoice has gone.
        if (m_connection.scalar(u"SELECT PocFakt FROM ObjH WHERE CisObj = ?"_s, {order}).toInt()
            == 0)
            return;
        m_connection.exec(u"UPDATE ObjH SET KcFakt = NULL, SeznamICF = NULL, PocFakt = NULL, "
                          u"KcDohad = NULL, JeCastFakt = ?, JeDohad = ? WHERE CisObj = ?"_s,
                          {false, false, order});
        return;
    }
    m_connection.exec(u"UPDATE ObjH SET KcFakt = ?, SeznamICF = ?, PocFakt = ? WHERE CisObj = ?"_s,
                      {summary.KcFakt.toSqlValue(), summary.SeznamICF, summary.PocFakt, order});
}

bool InvoiceLinks::link(qint64 order, const QString &invoice)
{
    core::db::Transaction transaction(m_connection);
    const QString lock = m_connection.dialect().lockRowsSql();
    QSqlQuery found =
        m_connection.exec(u"SELECT CisObj, Castka FROM FEXTNH WHERE ICF = ?"_s + lock, {invoice});
    if (!found.next())
        return false;
    if (!found.value(0).isNull()) {
        const QString other = found.value(0).toString();
        // Ends the transaction before the message, so the row locks are not held while the user
        // reads it.
        transaction.rollback();
        m_prompt.warning(tr("Faktura už je přiřazena k objednávce č.") + other);
        return false;
    }
    const Money amount = Money::fromSqlValue(found.value(1));
    QSqlQuery header = m_connection.exec(
        u"SELECT PCisObj, SchvalenoKc, KcDohad FROM ObjH WHERE CisObj = ?"_s + lock, {order});
    if (!header.next())
        return false;
    const QVariant companyNumber = header.value(0);
    const Money approved = Money::fromSqlValue(header.value(1));
    // An estimate of zero counts as present; a null KcDohad is what lets link fill it. With 1000
    // approved and an invoice of 400, it becomes 600.
    const bool estimated = !header.value(2).isNull();
    m_connection.exec(u"UPDATE FEXTNH SET CisObj = ?, PCisObj = ? WHERE ICF = ?"_s,
                      {order, companyNumber, invoice});
    // KcFakt gets this invoice's amount for the moment; writeSummary below replaces it with the
    // sum over the linked invoices.
    m_connection.exec(u"UPDATE ObjH SET ICF = ?, KcFakt = ? WHERE CisObj = ?"_s,
                      {invoice, amount.toSqlValue(), order});
    if (!estimated)
        m_connection.exec(u"UPDATE ObjH SET KcDohad = ? WHERE CisObj = ?"_s,
                          {(approved - amount).toSqlValue(), order});
    writeSummary(order);
    transaction.commit();
    return true;
}

bool InvoiceLinks::JednoduchyRozpis(qint64 order)
{
    QSqlQuery header = m_connection.exec(u"SELECT ICF, EvidCislo, CisObj, PCisObj, PorHlas, "
                                         u"NaklStred, TxtPred FROM ObjH WHERE CisObj = ?"_s,
                                         {order});
    if (!header.next())
        return false;
    const QString invoice = header.value(0).toString().trimmed();
    if (invoice.isEmpty())
        return false;
    if (m_connection.scalar(u"SELECT ObjDruhUdr FROM Param"_s).toString().trimmed().isEmpty()) {
        m_prompt.warning(tr("Není zadaný druh údržby pro rozpis faktury v glob.param!"));
        return false;
    }
    if (header.value(1).toString().trimmed().isEmpty()) {
        m_prompt.warning(tr("Není zadaný stroj!"));
        return false;
    }
    // Same order as the placeholders of the FEXTNH update below; the invoice number is appended
    // last for its WHERE.
    const QVariantList values{header.value(2), header.value(3), header.value(4),
                              header.value(1), header.value(5), header.value(6)};
    core::db::Transaction transaction(m_connection);
    QSqlQuery found = m_connection.exec(u"SELECT CisObj FROM FEXTNH WHERE ICF = ?"_s
                                            + m_connection.dialect().lockRowsSql(),
                                        {invoice});
    // The checks run on the locked row, and the first one that applies gives the message. The
    // rollback again precedes the warning.
    QString refusal;
    if (!found.next())
        refusal = tr("Faktura neexistuje!");
    else if (!found.value(0).isNull())
        refusal = tr("Faktura už je přiřazena k objednávce č.") + found.value(0).toString();
    else if (!m_connection.scalar(u"SELECT 1 FROM FEXTNR WHERE ICF = ? LIMIT 1"_s, {invoice})
                  .isNull())
        refusal = tr("Na fakturu už existuje rozpis!");
    if (!refusal.isEmpty()) {
        transaction.rollback();
        m_prompt.warning(refusal);
        return false;
    }
    m_connection.exec(u"UPDATE FEXTNH SET CisObj = ?, PCisObj = ?, PorHlas = ?, EvidCislo = ?, "
                      u"NaklStred = ?, Popis = ? WHERE ICF = ?"_s,
                      values + QVariantList{invoice});
    m_connection.exec(u"UPDATE ObjH SET JeFakt = ? WHERE CisObj = ?"_s, {true, order});
    transaction.commit();
    return true;
}

void InvoiceLinks::unlink(const QString &invoice)
{
    core::db::Transaction transaction(m_connection);
    // Read before the update erases it, as the summary needs the former order. Null covers an
    // unknown invoice and one without an order; both end without a write.
    const QVariant order = m_connection.scalar(u"SELECT CisObj FROM FEXTNH WHERE ICF = ?"_s
                                                   + m_connection.dialect().lockRowsSql(),
                                               {invoice});
    if (order.isNull())
        return;
    m_connection.exec(u"UPDATE FEXTNH SET CisObj = NULL, PCisObj = NULL WHERE ICF = ?"_s,
                      {invoice});
    writeSummary(order.toLongLong());
    transaction.commit();
}

} // namespace purchasing::followup
