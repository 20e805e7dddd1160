#include "costs/invoices/InvoiceInvariants.h"

#include "core/db/Connection.h"

#include <algorithm>

namespace costs::invoices {

using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// The stored rows' sum of the record Udrzby's current row names.
const QString recordSum =
    u"(SELECT CAST(COALESCE(SUM(R.Castka), 0) AS BIGINT) FROM FEXTNR R WHERE R.IDstroje = "
    u"Udrzby.EvidCisloStroje AND R.IDprof = Udrzby.DruhUdrzby AND R.ProfPC = Udrzby.ProfPC)"_s;

} // namespace

InvoiceInvariants::InvoiceInvariants(core::db::Connection &connection)
    : m_connection(connection)
{
}

void InvoiceInvariants::invoice(const QString &icf)
{
    const Money rows = Money::fromSqlValue(m_connection.scalar(
        u"SELECT CAST(COALESCE(SUM(Castka), 0) AS BIGINT) FROM FEXTNR WHERE ICF = ?"_s, {icf}));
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
    m_connection.exec(u"UPDATE Udrzby SET ExtNaklady = "_s + recordSum + u" WHERE "_s + condition,
                      values);
}

int InvoiceInvariants::nextPor(const QString &icf) const
{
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
    return m_connection
        .scalar(u"SELECT Zamek FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND "
                u"ProfPC = ?"_s,
                {key.machine, key.kind, key.pc})
        .toBool();
}

} // namespace costs::invoices
