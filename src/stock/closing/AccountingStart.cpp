/*
 * Turns the current rows of SkladStav into the closed state of one period and the opening rows of
 * the next. One Data passes through the steps, so their order counts: addStoreStates gathers
 * movements, prices and stored openings by material, writeMonthlyRows values them and collects the
 * opening rows, and open() inserts those. sumHeader reads the store states back from the database,
 * so they must have been inserted by then, and it updates the header row that makeHeader found or
 * made. No transaction is opened here, so a caller that needs all or nothing has to supply one.
 */
#include "stock/closing/AccountingStart.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"
#include "stock/closing/BatchWrite.h"
#include "stock/closing/ClosingRun.h"

#include <QSet>

#include <cmath>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

// One material's row for the period before, merged from the stored monthly row, the catalogue and
// the stock. A material with no stored row keeps the zero opening set here.
struct Monthly
{
    // A QVariant, like the two dates, so that a NULL goes back into the table as NULL.
    QVariant sklUcet;
    bool catalogued = false;
    double pocStav = 0;
    Money pocStavKc;
    double prijem = 0;
    double vydej = 0;
    Money prumCena;
    QVariant datPoslVyd;
    QVariant datPoslPri;
    // Set when the row came from SkladSmStavUco; its account then wins over the catalogue's.
    bool stored = false;
};

} // namespace

// The rows the steps hand on.
struct AccountingStart::Data
{
    QString first;
    QString before;
    // May also hold stored materials that have no stock row; writeMonthlyRows goes by `moved` and
    // passes over them.
    std::map<QString, Monthly> monthly;
    // Received and issued by material, over its stores.
    std::map<QString, std::pair<double, double>> moved;
    // The first period's opening rows.
    QList<QVariantList> opening;
};

AccountingStart::AccountingStart(const core::db::Connection &connection, bool fifo)
    : m_connection(connection)
    , m_fifo(fifo)
{
}

void AccountingStart::run(const QString &first, const QString &before, const QDateTime &now,
                          int userCode, ClosingRun &run)
{
    Data d;
    d.first = first;
    d.before = before;
    enter(Header);
    makeHeader(before, now, userCode);
    enter(StoreStates);
    addStoreStates(d, run);
    enter(MonthlyRows);
    writeMonthlyRows(d);
    enter(HeaderSums);
    sumHeader(before);
    enter(Opening);
    open(d, run);
}

// Called before the step's work, so a hook that throws stops the run with that step not begun.
void AccountingStart::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

// The header of the period before: found or made.
void AccountingStart::makeHeader(const QString &before, const QDateTime &now, int userCode)
{
    // An existing header keeps its time and user; a repeated start changes only its sums, in
    // sumHeader.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM SkladStavUcoH WHERE UcO = ?"_s, {before}).toInt()
        == 0)
        m_connection.exec(
            u"INSERT INTO SkladStavUcoH (UcO, DatCasObrUZ, KdoObrUZ) VALUES (?, ?, ?)"_s,
            {before, now, userCode});
}

// Step 1/2: the stock into the monthly rows and the store states of the
// period before.
void AccountingStart::addStoreStates(Data &d, ClosingRun &run)
{
    const int stockCount = m_connection.scalar(u"SELECT COUNT(*) FROM SkladStav"_s).toInt();
    run.beginLabelled(u"1/2"_s, stockCount);
    {
        // Must be read before writeMonthlyRows deletes these rows: the opening quantity, its value
        // and the two dates survive only through this map.
        const auto stored = m_connection.select(
            u"SELECT KodMat, SklUcet, PocStav, PocStavKc, PrumCena, DatPoslVyd, DatPoslPri "
            u"FROM SkladSmStavUco WHERE UcO = ? ORDER BY KodMat"_s,
            {d.before});
        while (stored->next()) {
            Monthly &row = d.monthly[stored->value(0).toString()];
            row.stored = true;
            row.sklUcet = stored->value(1);
            row.pocStav = stored->value(2).toDouble();
            row.pocStavKc = Money::fromSqlValue(stored->value(3));
            row.prumCena = Money::fromSqlValue(stored->value(4));
            row.datPoslVyd = stored->value(5);
            row.datPoslPri = stored->value(6);
        }
    }
    QSet<QString> states;
    {
        // Store states already there are left as they stand; the loop below adds only pairs of
        // material and store not in this set.
        const auto stored = m_connection.select(
            u"SELECT KodMat, CisSklad FROM SkladStavUco WHERE UcO = ?"_s, {d.before});
        while (stored->next())
            states.insert(stored->value(0).toString() + u'\t' + stored->value(1).toString());
    }
    QList<QVariantList> newStates;
    // The LEFT JOIN keeps stock without a catalogue row; column 5, the catalogue's own code, is
    // then NULL and tells the two cases apart.
    const auto stock = m_connection.select(
        u"SELECT s.KodMat, s.CisSklad, s.Cena, s.Prijem, s.Vydej, m.KodMat, m.Cena, m.SklUcet "
        u"FROM SkladStav s LEFT JOIN MatCis m ON %1 = s.KodMat "
        u"ORDER BY s.KodMat, s.CisSklad"_s.arg(
            core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s)));
    while (stock->next()) {
        const QString code = stock->value(0).toString();
        Monthly &row = d.monthly[code];
        const double prijem = stock->value(3).toDouble();
        const double vydej = stock->value(4).toDouble();
        // Sums over the stores: 10 received and 4 issued in one store, 5 and 0 in another, give 15
        // and 4 for the material.
        auto &sums = d.moved[code];
        sums.first += prijem;
        sums.second += vydej;
        // The catalogue price replaces the stored average even where a monthly row exists, while
        // the account is taken only where none does.
        if (!stock->value(5).isNull()) {
            row.catalogued = true;
            row.prumCena = Money::fromSqlValue(stock->value(6));
            if (!row.stored)
                row.sklUcet = stock->value(7);
        }
        const QString store = stock->value(1).toString();
        // The pair is entered at once, so a second stock row with the same code and store adds to
        // the material's sums but inserts no second state.
        if (!states.contains(code + u'\t' + store)) {
            states.insert(code + u'\t' + store);
            const Money price = Money::fromSqlValue(stock->value(2));
            // Receipts are valued at the store row's own price, not the catalogue's: 10 at 2.50
            // give 25.00. The opening is zero here; only the monthly row carries one.
            newStates.append({d.before, code, store, stock->value(7), price.toSqlValue(), 0.0,
                              Money().toSqlValue(), prijem, (prijem * price).toSqlValue(), vydej,
                              0.0, 0.0, 0});
        }
        run.row();
    }
    insertRows(m_connection, u"SkladStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"CisSklad"_s, u"SklUcet"_s, u"PrumCena"_s, u"PocStav"_s,
                u"PocStavKc"_s, u"Prijem"_s, u"PrijemKc"_s, u"Vydej"_s, u"PrevodPrij"_s,
                u"PrevodVyd"_s, u"PocDoklR"_s},
               newStates);
}

// The monthly rows of the period before hold the stock's movements as they
// are now.
void AccountingStart::writeMonthlyRows(Data &d)
{
    QList<QVariantList> rowsM;
    // Goes over the materials in stock only, the same ones the delete below removes, so other
    // monthly rows of the period stay untouched.
    for (const auto &[code, sums] : d.moved) {
        Monthly &row = d.monthly[code];
        row.prijem = sums.first;
        row.vydej = sums.second;
        const Money prijemKc = row.prijem * row.prumCena;
        rowsM.append({d.before, code, row.sklUcet, row.pocStav, row.pocStavKc.toSqlValue(),
                      row.prijem, prijemKc.toSqlValue(), 0.0, Money().toSqlValue(),
                      row.prumCena.toSqlValue(), row.vydej, 0.0, 0, row.datPoslVyd,
                      row.datPoslPri});
        // The first period opens with the closing state of the one before,
        // where there is one.
        const double konStav = core::services::roundQuantity(row.pocStav + row.prijem - row.vydej);
        // With an opening of 2 worth 20.00, 10 received, 4 issued and a price of 12.00, the
        // quantity is 8 and the value 20 + 120 - 48 = 92.00; under m_fifo the issue term is left
        // out, giving 140.00. A quantity of zero forces the value to zero, whatever the amounts
        // leave over.
        const Money konStavKc = konStav == 0 ? Money()
            : m_fifo                         ? row.pocStavKc + prijemKc
                                             : row.pocStavKc + prijemKc - row.vydej * row.prumCena;
        // A material that closes at zero therefore hands no opening row on. The order of the
        // values here is relied on by open().
        if (konStav != 0 || std::round(konStavKc.toDouble() * 100) != 0)
            d.opening.append({d.first, code, row.sklUcet, konStav, konStavKc.toSqlValue(),
                              row.datPoslVyd, row.datPoslPri});
    }
    // Has to come before the insert, which writes a fresh row for each of these materials.
    m_connection.exec(
        u"DELETE FROM SkladSmStavUco WHERE UcO = ? AND KodMat IN (SELECT KodMat FROM SkladStav)"_s,
        {d.before});
    insertRows(m_connection, u"SkladSmStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"SklUcet"_s, u"PocStav"_s, u"PocStavKc"_s, u"Prijem"_s,
                u"PrijemKc"_s, u"StorVydMi"_s, u"StorVydMiKc"_s, u"PrumCena"_s, u"Vydej"_s,
                u"StorPriMi"_s, u"PocDoklR"_s, u"DatPoslVyd"_s, u"DatPoslPri"_s},
               rowsM);
}

// The header of the period before sums its store states.
void AccountingStart::sumHeader(const QString &before)
{
    Money pocStavKc, prijemKc, vydejKc, konStavKc;
    // Reads all store states of the period, those kept from an earlier start as well as those just
    // inserted.
    const auto stored = m_connection.select(
        u"SELECT PocStav, PocStavKc, Prijem, PrijemKc, Vydej, PrevodPrij, PrevodVyd, PrumCena, "
        u"PrevodPrijKcFIFO, VydejKcFIFO, PrevodVydKcFIFO FROM SkladStavUco WHERE UcO = ?"_s,
        {before});
    while (stored->next()) {
        const auto money = [&](int column) { return Money::fromSqlValue(stored->value(column)); };
        // Opening plus receipts and transfers in, less issues and transfers out. Rounding keeps a
        // binary residue from passing for stock in the test below.
        const double konStav = core::services::roundQuantity(
            stored->value(0).toDouble() + stored->value(2).toDouble() + stored->value(5).toDouble()
            - stored->value(4).toDouble() - stored->value(6).toDouble());
        pocStavKc += money(1);
        prijemKc += money(3);
        vydejKc += stored->value(4).toDouble() * money(7);
        // An emptied store adds nothing to the closing value, even if its amounts do not cancel
        // out. Otherwise FIFO takes the value from the amounts, and the average method from
        // quantity times price.
        if (konStav != 0)
            konStavKc +=
                m_fifo ? money(1) + money(3) + money(8) - money(9) - money(10) : konStav * money(7);
    }
    m_connection.exec(u"UPDATE SkladStavUcoH SET PocStavKc = ?, PrijemKc = ?, VydejKc = ?, "
                      u"PrevodPrijKc = 0, PrevodVydKc = 0, KonStavKc = ?, KonStavKcPrub = 0, "
                      u"PocDoklR = 0 WHERE UcO = ?"_s,
                      {pocStavKc.toSqlValue(), prijemKc.toSqlValue(), vydejKc.toSqlValue(),
                       konStavKc.toSqlValue(), before});
}

// Step 2/2: the opening of the first period, for materials that have none yet.
void AccountingStart::open(const Data &d, ClosingRun &run)
{
    run.beginLabelled(u"2/2"_s, int(d.opening.size()));
    QList<QVariantList> missing;
    QSet<QString> present;
    {
        // Materials already opened in the first period keep their row unchanged, which lets the
        // start be repeated without duplicates.
        const auto opened =
            m_connection.select(u"SELECT KodMat FROM SkladSmStavUco WHERE UcO = ?"_s, {d.first});
        while (opened->next())
            present.insert(opened->value(0).toString());
    }
    for (const QVariantList &row : std::as_const(d.opening)) {
        // row[1] is the material code. The nine zeros appended must match the insert's columns
        // from Prijem on, as the seven values before them match UcO to DatPoslPri.
        if (!present.contains(row[1].toString()))
            missing.append(row
                           + QVariantList{0.0, Money().toSqlValue(), 0.0, Money().toSqlValue(), 0.0,
                                          0.0, 0, Money().toSqlValue(), Money().toSqlValue()});
        run.row();
    }
    insertRows(m_connection, u"SkladSmStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"SklUcet"_s, u"PocStav"_s, u"PocStavKc"_s, u"DatPoslVyd"_s,
                u"DatPoslPri"_s, u"Prijem"_s, u"PrijemKc"_s, u"StorVydMi"_s, u"StorVydMiKc"_s,
                u"Vydej"_s, u"StorPriMi"_s, u"PocDoklR"_s, u"VydejKcFIFO"_s, u"StorPriMiKcFIFO"_s},
               missing);
}

} // namespace stock::closing
