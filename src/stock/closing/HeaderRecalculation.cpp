#include "stock/closing/HeaderRecalculation.h"

#include "core/db/Connection.h"
#include "core/modules/tdmsklad/ClosingFields.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "stock/closing/BatchWrite.h"

#include <cmath>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

struct AccountSums
{
    Money pocStavKc, prijemKc, vydejKc, konStavKc;
};

qint64 cents(Money value)
{
    return std::llround(value.toDouble() * 100);
}

} // namespace

HeaderRecalculation::HeaderRecalculation(const core::db::Connection &connection, bool fifo)
    : m_connection(connection)
    , m_fifo(fifo)
{
}

void HeaderRecalculation::run(const QString &p, bool currentAccounts)
{
    if (currentAccounts)
        m_connection.exec(
            u"UPDATE SkladSmStavUco SET SklUcet = (SELECT m.SklUcet FROM MatCis m WHERE %1 = "
            u"SkladSmStavUco.KodMat) WHERE UcO = ? AND EXISTS (SELECT 1 FROM MatCis m WHERE "
            u"%1 = SkladSmStavUco.KodMat AND COALESCE(m.SklUcet, '') <> "
            u"COALESCE(SkladSmStavUco.SklUcet, ''))"_s.arg(
                core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)),
            {p});

    double pocStavKc = 0, prijemKc = 0, vydejAverage = 0, closingAverage = 0, closingFifo = 0,
           vydejFifo = 0, storVydMiKc = 0, storPriMiKc = 0;
    Money c;
    std::map<QString, AccountSums> accounts;
    const auto rows = m_connection.select(
        u"SELECT SklUcet, PocStav, PocStavKc, Prijem, PrijemKc, StorVydMi, StorVydMiKc, PrumCena, "
        u"Vydej, StorPriMi, VydejKcFIFO, StorPriMiKcFIFO FROM SkladSmStavUco WHERE UcO = ? "
        u"ORDER BY KodMat"_s,
        {p});
    while (rows->next()) {
        core::modules::tdmsklad::ClosingFields::Period row;
        row.pocStav = rows->value(1).toDouble();
        row.pocStavKc = Money::fromSqlValue(rows->value(2));
        row.prijem = rows->value(3).toDouble();
        row.prijemKc = Money::fromSqlValue(rows->value(4));
        row.storVydMi = rows->value(5).toDouble();
        row.storVydMiKc = Money::fromSqlValue(rows->value(6));
        row.prumCena = Money::fromSqlValue(rows->value(7));
        row.vydej = rows->value(8).toDouble();
        row.storPriMi = rows->value(9).toDouble();
        row.vydejKcFIFO = Money::fromSqlValue(rows->value(10));
        row.storPriMiKcFIFO = Money::fromSqlValue(rows->value(11));
        const double price = row.prumCena.toDouble();
        pocStavKc += row.pocStavKc.toDouble();
        prijemKc += row.prijemKc.toDouble();
        vydejAverage += price * row.vydej;
        closingAverage += row.pocStavKc.toDouble() + row.prijemKc.toDouble()
            - row.storVydMiKc.toDouble() - row.vydej * price + row.storPriMi * price;
        const Money fifoValue =
            row.pocStavKc + row.prijemKc - row.storVydMiKc - row.vydejKcFIFO + row.storPriMiKcFIFO;
        closingFifo += fifoValue.toDouble();
        vydejFifo += row.vydejKcFIFO.toDouble();
        storVydMiKc += row.storVydMiKc.toDouble();
        storPriMiKc += row.storPriMi * price;

        const Money closing = row.closingValue(m_fifo);
        if (m_fifo && !(row.closingQuantity() == 0 && cents(closing) == 0))
            c += fifoValue;
        AccountSums &sums = accounts[rows->value(0).toString()];
        sums.pocStavKc += row.pocStavKc;
        sums.prijemKc += row.prijemKc;
        sums.vydejKc += m_fifo ? row.vydejKcFIFO : Money::product(row.vydej, row.prumCena);
        sums.konStavKc += closing;
    }

    Money konStavKc = Money::fromDouble(m_fifo ? closingFifo : closingAverage);
    // The FIFO sum of the rows with stock left wins where it differs in cents.
    if (m_fifo && c != Money() && cents(konStavKc) != cents(c))
        konStavKc = c;
    m_connection.exec(
        u"UPDATE SkladStavUcoH SET PocStavKc = ?, PrijemKc = ?, VydejKc = ?, KonStavKc = ?, "
        u"StorPriMiKc = ?, StorVydMiKc = ?, Verze = (SELECT Verze FROM Param), "
        u"DatVer = (SELECT DatVer FROM Param) WHERE UcO = ?"_s,
        {Money::fromDouble(pocStavKc).toSqlValue(), Money::fromDouble(prijemKc).toSqlValue(),
         Money::fromDouble(m_fifo ? vydejFifo : vydejAverage).toSqlValue(), konStavKc.toSqlValue(),
         Money::fromDouble(storPriMiKc).toSqlValue(), Money::fromDouble(storVydMiKc).toSqlValue(),
         p});

    m_connection.exec(u"DELETE FROM SkladStavUcoU WHERE UcO = ?"_s, {p});
    QList<QVariantList> summaries;
    for (const auto &[account, sums] : accounts)
        summaries.append({p, account.isNull() ? QVariant(QMetaType(QMetaType::QString)) : account,
                          sums.pocStavKc.toSqlValue(), sums.prijemKc.toSqlValue(),
                          sums.vydejKc.toSqlValue(), sums.konStavKc.toSqlValue()});
    insertRows(
        m_connection, u"SkladStavUcoU"_s,
        {u"UcO"_s, u"SklUcet"_s, u"PocStavKc"_s, u"PrijemKc"_s, u"VydejKc"_s, u"KonStavKc"_s},
        summaries);
}

} // namespace stock::closing
