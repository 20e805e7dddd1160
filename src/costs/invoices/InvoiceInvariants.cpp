/*
 * Recomputes the totals kept beside the invoice rows, summing the stored FEXTNR rows each time
 * instead of adding differences, so a repeated call gives the same result. Call it after the rows
 * are written and in the same transaction, since it opens none itself.
 */
#include "costs/invoices/InvoiceInvariants.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <algorithm>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

QString InvoiceInvariants::recordSum()
{
    // The keys compared as the rows' index holds them, so that it finds them.
    using core::schema::keyColumn;
    // The subquery refers to the outer table by the name Udrzby, so the enclosing UPDATE must not
    // alias it.
    return u"(SELECT CAST(COALESCE(SUM(R.Castka), 0) AS BIGINT) FROM FEXTNR R WHERE "_s
        + keyColumn(u"FEXTNR"_s, u"byUdr"_s, 0, u"R"_s) + u" = Udrzby.EvidCisloStroje AND "_s
        + keyColumn(u"FEXTNR"_s, u"byUdr"_s, 1, u"R"_s)
        + u" = Udrzby.DruhUdrzby AND R.ProfPC = Udrzby.ProfPC)"_s;
}

InvoiceInvariants::InvoiceInvariants(core::db::Connection &connection)
    : m_connection(connection)
{
}

void InvoiceInvariants::invoice(const QString &icf)
{
    const Money rows = Money::fromSqlValue(m_connection.scalar(
        u"SELECT CAST(COALESCE(SUM(Castka), 0) AS BIGINT) FROM FEXTNR WHERE ICF = ?"_s, {icf}));
    // With Castka 1000, MimoUdrzbuKc 200 and rows of 500, RozCastka becomes 700 and ZbyvaRoz 300.
    m_connection.exec(u"UPDATE FEXTNH SET RozCastka = COALESCE(MimoUdrzbuKc, 0) + ?, "
                      u"ZbyvaRoz = Castka - COALESCE(MimoUdrzbuKc, 0) - ? WHERE ICF = ?"_s,
                      {rows.toSqlValue(), rows.toSqlValue(), icf});
}

void InvoiceInvariants::record(const RecordKey &key)
{
    records(u"EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
            {key.machine, key.kind, key.pc});
}

void InvoiceInvariants::records(const QString &condition, const QVariantList &values)
{
    // The values bind to the placeholders of the condition, in their order.
    m_connection.exec(u"UPDATE Udrzby SET ExtNaklady = "_s + recordSum() + u" WHERE "_s + condition,
                      values);
}

int InvoiceInvariants::nextPor(const QString &icf) const
{
    // Gaps left by deleted rows are not refilled: rows 1 and 4 give 5. After 255 the answer stays
    // 255.
    return porOf(
        m_connection.scalar(u"SELECT COALESCE(MAX(Por), 0) + 1 FROM FEXTNR WHERE ICF = ?"_s, {icf})
            .toInt());
}

int InvoiceInvariants::porOf(int position)
{
    return std::min(position, maxPor);
}

bool InvoiceInvariants::locked(const RecordKey &key) const
{
    // A record that does not exist counts as unlocked.
    return m_connection
        .scalar(u"SELECT Zamek FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND "
                u"ProfPC = ?"_s,
                {key.machine, key.kind, key.pc})
        .toBool();
}

} // namespace costs::invoices
