/*
 * Turns one purchase request into an order by writing through the shared datasets of m_dm and, for
 * the request's own tables, by plain SQL on the same connection. make() directs the work: lock,
 * refusals, header, rows, totals, processed mark, document links, commit. The steps are tied
 * together by the current row of fftObjH, which fillHeader() leaves on the new order and the later
 * steps read. A refusal is thrown as a DatasetError, which leaves make() before the commit.
 */
#include "purchasing/requests/RequestToOrder.h"

#include "core/data/AfterRollback.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/OrderTotals.h"
#include "purchasing/requests/ConversionSteps.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

RequestToOrder::RequestToOrder(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

QString RequestToOrder::existingOrder(const core::db::Connection &connection, qint64 request)
{
    // The sort makes the message name the lowest CisObj when several orders carry the same
    // request.
    QSqlQuery order = connection.exec(
        u"SELECT CisObj, PCisObj FROM ObjH WHERE CisPozad = ? ORDER BY CisObj"_s, {request});
    if (!order.next())
        return {};
    return tr("Na tento požadavek je již vystavena objednávka č.") + order.value(0).toString()
        + u" ["_s + order.value(1).toString() + u"] !"_s;
}

qint64 RequestToOrder::make(qint64 request, int partner)
{
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &orders = m_dm.fftObjH;
    // The scope has to be open before the lock, because a row lock lasts no longer than its
    // transaction.
    core::db::SaveScope scope(
        connection,
        core::data::rereadCursors({&orders, &m_dm.fftObjR, &m_dm.fftPozadH, &m_dm.fftPozadR}));
    lockDocument(connection, u"PozadH"_s, u"CisPozad"_s, request, u"CisPozad"_s,
                 tr("Požadavek nebyl nalezen."));
    if (const QString made = existingOrder(connection, request); !made.isEmpty())
        throw core::data::DatasetError(made);
    requireKnownMaterials(connection, u"PozadR"_s, u"CisPozad"_s, request);
    fillHeader(request, partner);
    // Nothing here assigns CisObj, so it can be read only once fillHeader() has posted the header.
    const qint64 order = orders[u"CisObj"_s].asLargeInt();
    addRows(request);
    orders::OrderTotals(m_dm, m_prompt).writeTotals();
    // DatVyst comes from the current row of fftObjH, so the cursor must still stand on the new
    // order after the rows and totals are written.
    connection.exec(u"UPDATE PozadH SET Zpracovano = ?, ZpracovanoDate = ? WHERE CisPozad = ?"_s,
                    {true, orders[u"DatVyst"_s].value(), request});
    // Only the name, description and path are copied, so both documents point to the same files. A
    // request without documents adds no row.
    connection.exec(u"INSERT INTO DokumentyObj (CisObj, FileName, FilePopis, FilePath) "
                    "SELECT ?, FileName, FilePopis, FilePath FROM DokumentyPozad "
                    "WHERE CisPozad = ?"_s,
                    {order, request});
    scope.commit();
    return order;
}

void RequestToOrder::fillHeader(qint64 request, int partner)
{
    const core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &orders = m_dm.fftObjH;
    if (!orders.isActive())
        orders.open();
    // Names as the tables spell them (PostgreSQL answers them in lower case).
    const QStringList partnerFields = {u"Nazev"_s, u"Ulice"_s, u"Mesto"_s, u"PSC"_s,      u"Zeme"_s,
                                       u"ICO"_s,   u"Tel"_s,   u"Mail"_s,  u"KontOsoba"_s};
    // The list gives both the SELECT and the assignments below, so column i is field i. A name
    // added to it must exist in Partneri and in ObjH alike.
    QSqlQuery from = connection.exec(
        u"SELECT "_s + partnerFields.join(u", "_s) + u" FROM Partneri WHERE Kod = ?"_s, {partner});
    if (!from.next())
        throw core::data::DatasetError(tr("Partner nebyl nalezen."));
    // The partner is read before the append, so an unknown one leaves no half-filled order row
    // behind.
    orders.append();
    orders[u"Partner"_s] = partner;
    for (int i = 0; i < partnerFields.size(); ++i)
        orders[partnerFields[i]] = from.value(i);
    const QStringList copied = {u"TxtPred"_s, u"TxtPo"_s, u"ZvlPozn"_s, u"Zkratka"_s, u"TypObj"_s};
    // These three are assigned only when the request has a value, so an empty one does not
    // overwrite what the new row already holds.
    const QStringList whenSet = {u"Termin"_s, u"EvidCislo"_s, u"NaklStred"_s};
    QSqlQuery header = connection.exec(u"SELECT "_s + (copied + whenSet).join(u", "_s)
                                           + u" FROM PozadH WHERE CisPozad = ?"_s,
                                       {request});
    header.next();
    orders[u"CisPozad"_s] = request;
    for (int i = 0; i < copied.size(); ++i)
        orders[copied[i]] = header.value(i);
    // The optional columns follow the five copied ones: Termin is column 5 + 0 = 5 and NaklStred
    // is column 7.
    for (int i = 0; i < whenSet.size(); ++i)
        if (const QVariant value = header.value(copied.size() + i); filled(value))
            orders[whenSet[i]] = value;
    orders.post();
}

// No order key is set on the rows here, so make() calls this only after the header is posted and
// current.
void RequestToOrder::addRows(qint64 request)
{
    core::data::TableDataset &rows = m_dm.fftObjR;
    if (!rows.isActive())
        rows.open();
    QSqlQuery from = m_dm.context().connection.exec(
        u"SELECT JeNeskl, KodMat, NazevMat, Jednotka, Mnozstvi, Popis, PredpokladTermin, Termin "
        "FROM PozadR WHERE CisPozad = ? ORDER BY Por"_s,
        {request});
    while (from.next()) {
        rows.append();
        rows[u"JeNeskl"_s] = from.value(0).toBool();
        rows[u"KodMat"_s] = from.value(1);
        rows[u"NazevMat"_s] = from.value(2);
        rows[u"Jednotka"_s] = from.value(3);
        rows[u"Mnozstvi"_s] = from.value(4);
        if (filled(from.value(5)))
            rows[u"Popis"_s] = from.value(5);
        // PredpokladTermin wins over the row's Termin. When both are null the field is not touched
        // and keeps what the append gave it.
        if (!from.value(6).isNull())
            rows[u"Termin"_s] = from.value(6);
        else if (!from.value(7).isNull())
            rows[u"Termin"_s] = from.value(7);
        rows.post();
    }
}

} // namespace purchasing::requests
