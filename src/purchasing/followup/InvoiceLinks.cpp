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

void InvoiceLinks::writeSummary(qint64 order)
{
    const Summary summary = summaryOf(order);
    if (summary.PocFakt == 0) {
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
    const bool estimated = !header.value(2).isNull();
    m_connection.exec(u"UPDATE FEXTNH SET CisObj = ?, PCisObj = ? WHERE ICF = ?"_s,
                      {order, companyNumber, invoice});
    m_connection.exec(u"UPDATE ObjH SET ICF = ?, KcFakt = ? WHERE CisObj = ?"_s,
                      {invoice, amount.toSqlValue(), order});
    if (!estimated)
        m_connection.exec(u"UPDATE ObjH SET KcDohad = ? WHERE CisObj = ?"_s,
                          {(approved - amount).toSqlValue(), order});
    writeSummary(order);
    transaction.commit();
    return true;
}

void InvoiceLinks::unlink(const QString &invoice)
{
    core::db::Transaction transaction(m_connection);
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
