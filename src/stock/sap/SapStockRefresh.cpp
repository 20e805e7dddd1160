/*
 * Brings the stock per store from the ERP system into SkladStav and rebuilds the totals in MatCis.
 * run() collects the answers of all batches in memory through fetch() and only then lets write()
 * open its transaction, so no remote call runs while the database is being changed. Within that
 * transaction the store rows come first, because rebuildTotals() reads them back.
 */
#include "stock/sap/SapStockRefresh.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "stock/sap/SapNumbers.h"
#include "stock/sap/SapRfc.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::sap {

SapStockRefresh::SapStockRefresh(core::db::Connection &connection, core::Prompt &prompt,
                                 SapRfc &rfc)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_rfc(rfc)
{
}

bool SapStockRefresh::run(const QStringList &materials)
{
    if (!m_rfc.logOn())
        return false;
    try {
        std::vector<StoreStock> rows;
        // 4500 codes are asked for as 2000, 2000 and 500. An empty list makes no call, writes no
        // rows and still returns true.
        for (qsizetype first = 0; first < materials.size(); first += batchSize)
            if (!fetch(materials.mid(first, batchSize), rows))
                return false;
        write(materials, rows);
        return true;
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Chyba Refresh!", "IDS_2"));
        m_prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Error);
        return false;
    }
}

bool SapStockRefresh::fetch(const QStringList &materials, std::vector<StoreStock> &rows)
{
    const std::unique_ptr<SapFunction> function = m_rfc.function(functionName);
    SapTable &request = function->table(u"I_MATNR"_s);
    for (const QString &material : materials)
        request.setValue(request.appendRow(), 1, material);
    if (!function->call()) {
        m_prompt.warning(function->exception());
        return false;
    }
    const SapTable &answer = function->table(u"I_ZASOBA"_s);
    // ERP rows count from 1, hence the inclusive bound. sapQuantity() throws on text that is no
    // number, which ends the run in run()'s handler before anything is written.
    for (int g = 1; g <= answer.rowCount(); ++g)
        rows.push_back({answer.value(g, 1).toString().trimmed(),
                        answer.value(g, 4).toString().trimmed(), sapQuantity(answer.value(g, 6)),
                        answer.value(g, 7).toString()});
    return true;
}

void SapStockRefresh::write(const QStringList &materials, const std::vector<StoreStock> &rows)
{
    // The condition takes the material and then the store, so both must stay last and in this
    // order in the bound values below.
    const QString key = core::schema::keyCondition(u"SkladStav"_s, u"byKodMat"_s);
    core::db::SaveScope scope(m_connection);
    for (const StoreStock &row : rows) {
        // Without a quantity the value says nothing about the price.
        const QVariant price =
            row.quantity > 0 ? sapPrice(row.value, row.quantity).toSqlValue() : QVariant();
        // The statement and its value list are chosen by the same flag and must keep matching:
        // with a quantity the price is bound second, without one the stored price is left alone.
        const bool priced = row.quantity > 0;
        QSqlQuery updated =
            m_connection.exec(priced ? u"UPDATE SkladStav SET Mnozstvi = ?, Cena = ? WHERE "_s + key
                                     : u"UPDATE SkladStav SET Mnozstvi = ? WHERE "_s + key,
                              priced ? QVariantList{row.quantity, price, row.material, row.store}
                                     : QVariantList{row.quantity, row.material, row.store});
        // No row updated means that the store has none for this material yet; it is inserted, with
        // a null price when the quantity is not above zero.
        if (updated.numRowsAffected() == 0)
            m_connection.exec(
                u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, Cena) VALUES (?, ?, ?, ?)"_s,
                {row.material, row.store, row.quantity, price});
    }
    // Totals follow the requested codes, not the answered rows, so a material the ERP system did
    // not answer is rebuilt from the store rows it already has.
    for (const QString &material : materials)
        rebuildTotals(material);
    scope.commit();
}

void SapStockRefresh::rebuildTotals(const QString &material)
{
    QSqlQuery stores =
        m_connection.exec(u"SELECT Mnozstvi, Cena FROM SkladStav WHERE "_s
                              + core::schema::keyEquals(u"SkladStav"_s, u"byKodMat"_s),
                          {material});
    double quantity = 0;
    Money value;
    while (stores.next()) {
        const double q = stores.value(0).toDouble();
        quantity += q;
        // The average is weighted by quantity: 10 at 5 and 30 at 9 add up to 320, and 320 / 40
        // gives a price of 8.
        value += Money::product(q, Money::fromSqlValue(stores.value(1)));
    }
    const QString where = core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s);
    // Without a positive total there is nothing to divide by; the quantity is written and the
    // material keeps its last price.
    if (quantity > 0)
        m_connection.exec(
            u"UPDATE MatCis SET Mnozstvi = ?, Cena = ? WHERE "_s + where,
            {quantity, Money::fromDouble(value.toDouble() / quantity).toSqlValue(), material});
    else
        m_connection.exec(u"UPDATE MatCis SET Mnozstvi = ? WHERE "_s + where, {quantity, material});
}

} // namespace stock::sap
