#include "stock/StockUpdate.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/services/StockPrice.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::roundQuantity;
using core::services::StockTotals;

namespace stock {

namespace {

double number(const QSqlQuery &query, int column)
{
    return query.value(column).toDouble();
}

Money money(const QSqlQuery &query, int column)
{
    return Money::fromSqlValue(query.value(column));
}

// The rows of a material by their indexes' keys.
const QString &storeKey()
{
    static const QString key = core::schema::keyCondition(u"SkladStav"_s, u"byKodMat"_s);
    return key;
}
const QString &locationKey()
{
    static const QString key = core::schema::keyCondition(u"SkladStavUmist"_s, u"byDefault"_s);
    return key;
}
const QString &materialKey()
{
    static const QString key = core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    return key;
}

// The totals the average price is computed from, in the columns after the
// quantity: PocStav, PocStavKc, Prijem, PrijemKc, Vydej, VydejKc.
StockTotals totalsOf(const QSqlQuery &query)
{
    StockTotals t;
    t.pocStav = number(query, 1);
    t.pocStavKc = money(query, 2);
    t.prijem = number(query, 3);
    t.prijemKc = money(query, 4);
    t.vydej = number(query, 5);
    t.vydejKc = money(query, 6);
    return t;
}

// Adds a movement to the totals; the quantity left, to 4 decimals.
double move(StockTotals &t, double stock, bool in, double quantity, Money value)
{
    if (in) {
        t.prijem += quantity;
        t.prijemKc += value;
        return roundQuantity(stock + quantity);
    }
    t.vydej += quantity;
    t.vydejKc += value;
    return roundQuantity(stock - quantity);
}

} // namespace

StockUpdate::StockUpdate(const core::db::Connection &connection, bool withLocations)
    : m_connection(connection)
    , m_withLocations(withLocations)
{
}

double StockUpdate::stockBefore(const QString &material, const QString &store,
                                const QString &location) const
{
    const QVariant stock = m_withLocations
        ? m_connection.scalar(u"SELECT Mnozstvi FROM SkladStavUmist WHERE "_s + locationKey(),
                              {material, store, location})
        : m_connection.scalar(u"SELECT Mnozstvi FROM SkladStav WHERE "_s + storeKey(),
                              {material, store});
    return roundQuantity(stock.toDouble());
}

void StockUpdate::apply(const StockMovement &m, const std::function<void(int)> &at) const
{
    const auto part = [&at](int label) {
        if (at)
            at(label);
    };
    const bool receipt = m.zn == u"P";
    const bool transfer = m.zn == u"M";
    const Side side = receipt ? Side::In : Side::Out;
    part(7);
    // A transfer takes nothing from a store (a location) that never held the material.
    if (!transfer || hasStoreRow(m.material, m.store))
        storeRow(m.material, m.store, side, transfer, m.quantity, m.value, m.date,
                 receipt ? m.location : QString());
    part(8);
    if (m_withLocations && (!transfer || hasLocationRow(m.material, m.store, m.location)))
        locationRow(m.material, m.store, m.location, side, transfer, m.quantity, m.date);
    part(9);
    if (transfer) {
        // A transfer moves stock between stores; the catalogue's totals stay.
        storeRow(m.material, m.targetStore, Side::In, true, m.quantity, m.value, m.date,
                 m.targetLocation);
        if (m_withLocations)
            locationRow(m.material, m.targetStore, m.targetLocation, Side::In, true, m.quantity,
                        m.date);
    }
    part(10);
    if (!transfer)
        catalogueRow(m.material, side, m.quantity, m.value, m.date);
}

bool StockUpdate::hasStoreRow(const QString &material, const QString &store) const
{
    return !m_connection
                .scalar(u"SELECT KodMat FROM SkladStav WHERE "_s + storeKey(), {material, store})
                .isNull();
}

bool StockUpdate::hasLocationRow(const QString &material, const QString &store,
                                 const QString &location) const
{
    return !m_connection
                .scalar(u"SELECT KodMat FROM SkladStavUmist WHERE "_s + locationKey(),
                        {material, store, location})
                .isNull();
}

void StockUpdate::storeRow(const QString &material, const QString &store, Side side, bool transfer,
                           double quantity, Money value, const QDateTime &date,
                           const QString &defaultLocation) const
{
    QSqlQuery row = m_connection.exec(
        u"SELECT Mnozstvi, PocStav, PocStavKc, Prijem, PrijemKc, Vydej, VydejKc, PrevodPrij, "
        "PrevodVyd, PrijemBezPrevodekKc, VydejBezPrevodekKc FROM SkladStav WHERE "_s
            + storeKey() + m_connection.dialect().lockRowsSql(),
        {material, store});
    const bool exists = row.next();
    double mnozstvi = exists ? number(row, 0) : 0;
    StockTotals t = exists ? totalsOf(row) : StockTotals();
    double prevodPrij = exists ? number(row, 7) : 0;
    double prevodVyd = exists ? number(row, 8) : 0;
    Money prijemBez = exists ? money(row, 9) : Money();
    Money vydejBez = exists ? money(row, 10) : Money();
    mnozstvi = move(t, mnozstvi, side == Side::In, quantity, value);
    if (side == Side::In)
        transfer ? void(prevodPrij += quantity) : void(prijemBez += value);
    else
        transfer ? void(prevodVyd += quantity) : void(vydejBez += value);
    const Money cena = core::services::averagePrice(t);
    QSqlQuery material_ = m_connection.exec(
        u"SELECT JinyKodMat, Specifikace FROM MatCis WHERE "_s + materialKey(), {material});
    const bool known = material_.next();
    const QVariant jinyKod = known ? material_.value(0) : QVariant(QString());
    const QVariant specifikace = known ? material_.value(1) : QVariant(QString());
    const QVariant location =
        defaultLocation.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : defaultLocation;
    const QVariantList values{mnozstvi,
                              cena.toSqlValue(),
                              t.prijem,
                              t.prijemKc.toSqlValue(),
                              t.vydej,
                              t.vydejKc.toSqlValue(),
                              prevodPrij,
                              prevodVyd,
                              prijemBez.toSqlValue(),
                              vydejBez.toSqlValue(),
                              jinyKod.toString(),
                              specifikace.toString(),
                              date,
                              location,
                              material,
                              store};
    if (exists) {
        m_connection.exec(
            u"UPDATE SkladStav SET Mnozstvi = ?, Cena = ?, Prijem = ?, PrijemKc = ?, Vydej = ?, "
            "VydejKc = ?, PrevodPrij = ?, PrevodVyd = ?, PrijemBezPrevodekKc = ?, "
            "VydejBezPrevodekKc = ?, JinyKodMat = ?, Specifikace = ?, DatPoslPoh = ?, "
            "Umisteni = COALESCE(?, Umisteni) WHERE "_s
                + storeKey(),
            values);
    } else {
        m_connection.exec(
            u"INSERT INTO SkladStav (Mnozstvi, Cena, Prijem, PrijemKc, Vydej, VydejKc, PrevodPrij, "
            "PrevodVyd, PrijemBezPrevodekKc, VydejBezPrevodekKc, JinyKodMat, Specifikace, "
            "DatPoslPoh, Umisteni, KodMat, CisSklad) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            values);
    }
}

void StockUpdate::locationRow(const QString &material, const QString &store,
                              const QString &location, Side side, bool transfer, double quantity,
                              const QDateTime &date) const
{
    QSqlQuery row = m_connection.exec(
        u"SELECT Mnozstvi, Prijem, Vydej, PrevodPrij, PrevodVyd FROM SkladStavUmist WHERE "_s
            + locationKey() + m_connection.dialect().lockRowsSql(),
        {material, store, location});
    const bool exists = row.next();
    double mnozstvi = exists ? number(row, 0) : 0;
    double prijem = exists ? number(row, 1) : 0;
    double vydej = exists ? number(row, 2) : 0;
    double prevodPrij = exists ? number(row, 3) : 0;
    double prevodVyd = exists ? number(row, 4) : 0;
    // At a location a transfer counts only as moved, not as received or issued.
    if (side == Side::In) {
        mnozstvi = roundQuantity(mnozstvi + quantity);
        transfer ? void(prevodPrij += quantity) : void(prijem += quantity);
    } else {
        mnozstvi = roundQuantity(mnozstvi - quantity);
        transfer ? void(prevodVyd += quantity) : void(vydej += quantity);
    }
    QSqlQuery material_ = m_connection.exec(
        u"SELECT JinyKodMat, Specifikace FROM MatCis WHERE "_s + materialKey(), {material});
    const bool known = material_.next();
    const QVariantList values{mnozstvi,
                              prijem,
                              vydej,
                              prevodPrij,
                              prevodVyd,
                              known ? material_.value(0).toString() : QString(),
                              known ? material_.value(1).toString() : QString(),
                              date,
                              material,
                              store,
                              location};
    if (exists) {
        m_connection.exec(
            u"UPDATE SkladStavUmist SET Mnozstvi = ?, Prijem = ?, Vydej = ?, PrevodPrij = ?, "
            "PrevodVyd = ?, JinyKodMat = ?, Specifikace = ?, DatPoslPoh = ? WHERE "_s
                + locationKey(),
            values);
    } else {
        m_connection.exec(
            u"INSERT INTO SkladStavUmist (Mnozstvi, Prijem, Vydej, PrevodPrij, PrevodVyd, "
            "JinyKodMat, Specifikace, DatPoslPoh, KodMat, CisSklad, Umisteni) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            values);
    }
}

void StockUpdate::catalogueRow(const QString &material, Side side, double quantity, Money value,
                               const QDateTime &date) const
{
    QSqlQuery row = m_connection.exec(
        u"SELECT Mnozstvi, PocStav, PocStavKc, Prijem, PrijemKc, Vydej, VydejKc FROM MatCis WHERE "_s
            + materialKey() + m_connection.dialect().lockRowsSql(),
        {material});
    if (!row.next())
        return; // the line rules refuse a material the catalogue lacks
    StockTotals t = totalsOf(row);
    const double mnozstvi = move(t, number(row, 0), side == Side::In, quantity, value);
    const Money cena = core::services::averagePrice(t);
    if (side == Side::Out) {
        m_connection.exec(
            u"UPDATE MatCis SET Mnozstvi = ?, Cena = ?, Vydej = ?, VydejKc = ?, "
            "DatPoslVyd = ? WHERE "_s
                + materialKey(),
            {mnozstvi, cena.toSqlValue(), t.vydej, t.vydejKc.toSqlValue(), date, material});
    } else {
        m_connection.exec(
            u"UPDATE MatCis SET Mnozstvi = ?, Cena = ?, Prijem = ?, PrijemKc = ? "
            "WHERE "_s
                + materialKey(),
            {mnozstvi, cena.toSqlValue(), t.prijem, t.prijemKc.toSqlValue(), material});
    }
}

} // namespace stock
