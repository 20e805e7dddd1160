/*
 * Carries one period's state rows over into the running store rows and the catalogue. run() checks
 * the periods and the documents, asks, lets the preliminary closing hook bring the period up to
 * date, and only then opens the SaveScope in which write() works. write() looks at the closing
 * header before it changes anything; setStoreRows() and setCatalogue() then zero their table and
 * lay the period's figures over it through setRows(). A refusal travels back as an enum value, so
 * its box is shown once the scope has ended without a commit.
 */
#include "stock/closing/RunningStockRecalculation.h"

#include "stock/closing/BatchWrite.h"
#include "stock/closing/StoreStateRebuild.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"

#include <QSet>

#include <memory>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;
using core::services::Money;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

// The values a running row takes, in the order of `columns` after the key.
void setRows(const core::db::Connection &connection, const QString &table,
             const QList<BatchColumn> &columns, const QString &select, const QString &period,
             const std::function<QVariantList(const core::db::ResultRows &)> &values)
{
    // The whole result is gathered first and written in one call. The select must give the
    // target's row id in column 0 and take the period as its one parameter, and `values` must
    // answer in the order of `columns`, because the id is simply put in front of what it returns.
    QList<QVariantList> rows;
    QSet<qint64> seen;
    const auto found = connection.select(select, {period});
    while (found->next()) {
        const qint64 id = found->value(0).toLongLong();
        if (seen.contains(id))
            continue; // the first state of the key, as a look-up by key finds it
        seen.insert(id);
        QVariantList row{id};
        row.append(values(*found));
        rows.append(row);
    }
    // A target row without a period state is not in the list, so it keeps the zeros its caller has
    // set beforehand.
    updateByKey(connection, table, rowId, columns, rows);
}

// What a running row (SkladStav or MatCis) takes from its period state.
QList<BatchColumn> runningColumns()
{
    // The order is tied to the list runningValues() returns: a column moved here must move there
    // too. Columns of one table only are appended by the caller behind these eight, and their
    // values behind the eight values.
    return {{u"Mnozstvi"_s, BatchType::Real}, {u"Cena"_s, BatchType::Integer},
            {u"PocStav"_s, BatchType::Real},  {u"PocStavKc"_s, BatchType::Integer},
            {u"Prijem"_s, BatchType::Real},   {u"PrijemKc"_s, BatchType::Integer},
            {u"Vydej"_s, BatchType::Real},    {u"VydejKc"_s, BatchType::Integer}};
}

// Where a period state's figures stand in its row.
struct StateColumns
{
    // Positions in the caller's select, where column 0 is the target's row id, so the figures
    // start at 1. The two selects order their columns differently, which is why each caller passes
    // its own set.
    int pocStav, pocStavKc, prijem, prijemKc, vydej, prumCena;
};

// The values of runningColumns: the closing quantity, the month's average as
// the price, the opening and the movements, the issues at the average.
QVariantList runningValues(const core::db::ResultRows &row, double closing, StateColumns at)
{
    // The month's average serves twice: as the row's price and as the rate for the issues. VydejKc
    // is therefore computed and not taken from the state: with Vydej 4 and PrumCena 12.50 it
    // becomes 50.00, whatever issue value the period holds.
    const Money price = Money::fromSqlValue(row.value(at.prumCena));
    const double vydej = row.value(at.vydej).toDouble();
    return {closing,
            price.toSqlValue(),
            row.value(at.pocStav).toDouble(),
            Money::fromSqlValue(row.value(at.pocStavKc)).toSqlValue(),
            row.value(at.prijem).toDouble(),
            Money::fromSqlValue(row.value(at.prijemKc)).toSqlValue(),
            vydej,
            Money::product(vydej, price).toSqlValue()};
}

} // namespace

RunningStockRecalculation::RunningStockRecalculation(core::db::Connection &connection,
                                                     core::Prompt &prompt, Hooks hooks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_hooks(std::move(hooks))
{
}

bool RunningStockRecalculation::run()
{
    // Without a Param row there is no period to work on, and the run ends with false and no box.
    const auto param =
        m_connection.select(u"SELECT AktUcoSkl, AktUcoSklDokl, UcoMatcis FROM Param"_s);
    if (!param->next())
        return false;
    const QString period = param->value(0).toString().trimmed();
    const QString dokl = param->value(1).toString().trimmed();
    const QString ucoMatcis = param->value(2).toString();
    // Both periods are trimmed first, so padding in the stored text does not make equal periods
    // look different.
    if (period != dokl) {
        m_prompt.warning(tr("Lze spustit, jen když účetní a obratové období je stejné!"));
        return false;
    }
    // Uco is compared as text, which gives the order in time because periods are year and month at
    // fixed width: "202501" > "202412". One document in a later period is enough to refuse.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM SklDokH WHERE Uco > ?"_s, {period}).toInt()
        > 0) {
        m_prompt.warning(
            tr("Lze spustit, jen když existují doklady pouze v jediném otevřeném období!"));
        return false;
    }
    // An unattended run skips the question through the short-circuit. The last period shown in it
    // is UcoMatcis, the value write() stamps at the end of a completed run.
    if (!m_unattended
        && !m_prompt.confirm(tr("Do průběžného skladového stavu SkladStav a MatCis nastaví")
                             + lineBreak + tr("počátky a pohyby účetního měsíce (") + period
                             + u"),"_s + lineBreak + tr("změní cenu na průměrnou cenu měsíce.")
                             + lineBreak + tr("Dosavadní Uco: ") + ucoMatcis + lineBreak
                             + tr("Nevratná akce! Spustit?")))
        return false;
    // The start is journalled before the closing and the transaction, so a run that is declined,
    // refused or failed afterwards has a start line without an end line.
    if (m_hooks.journal)
        m_hooks.journal(u" "_s
                            + tr("START přepočet průběžných SkladStav a MatCis na počátek "
                                 "aktuálního účetního období :")
                            + u" "_s,
                        period);
    // The states are set from the period's closing rows: not from stale ones.
    if (!m_unattended && m_hooks.preliminaryClosing && !m_hooks.preliminaryClosing())
        return false;
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return false;

    // Declared outside the try block, because the refusal has to outlive the scope: the switch
    // below tells it when the transaction is no longer open.
    Refusal refusal = Refusal::None;
    try {
        core::db::SaveScope scope(m_connection);
        // Any refusal skips the commit, and the scope then ends without one.
        refusal = write(period);
        if (refusal == Refusal::None) {
            if (m_hooks.journal)
                m_hooks.journal(u" "_s
                                    + tr("KONEC přepočet průběžných SkladStav a MatCis na počátek "
                                         "aktuálního účetního období :")
                                    + u" "_s,
                                period);
            scope.commit();
        }
    } catch (const std::exception &error) {
        // Unwinding has already destroyed the scope when this handler runs, so no box waits for
        // the user while the transaction is open.
        m_prompt.warning(tr("Chyba!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
    switch (refusal) {
    case Refusal::NoHeader:
        m_prompt.message(tr("Nenašla se hlavička uzávěrky!"), core::Prompt::Icon::None);
        return false;
    case Refusal::MinusStates:
        m_prompt.warning(tr("Nelze spustit! Existují mínusové stavy"));
        return false;
    case Refusal::None: break;
    }
    if (!m_unattended)
        m_prompt.message(u"OK"_s);
    return true;
}

RunningStockRecalculation::Refusal RunningStockRecalculation::write(const QString &period)
{
    // Both refusals are decided here, ahead of the first UPDATE. The header must exist, and its
    // JeMinusStav must be unset, before either table is zeroed.
    const auto head =
        m_connection.select(u"SELECT JeMinusStav FROM SkladStavUcoH WHERE UcO = ?"_s, {period});
    if (!head->next())
        return Refusal::NoHeader;
    if (head->value(0).toBool())
        return Refusal::MinusStates;
    setStoreRows(period);
    setCatalogue(period);
    // Stamped last, after both tables are set and in the same transaction, so UcoMatcis names the
    // period the figures come from.
    m_connection.exec(u"UPDATE Param SET UcoMatcis = ?"_s, {period});
    return Refusal::None;
}

void RunningStockRecalculation::setStoreRows(const QString &period)
{
    // There is no WHERE: every store row is zeroed, and the rows with a state in the period are
    // filled again below. UcO is not among the zeroed columns, so a row without a state keeps the
    // one it had.
    m_connection.exec(u"UPDATE SkladStav SET Mnozstvi = 0, Cena = 0, PocStav = 0, PocStavKc = 0, "
                      u"Prijem = 0, PrijemKc = 0, Vydej = 0, VydejKc = 0, PrevodVyd = 0, "
                      u"PrevodPrij = 0"_s);
    // Columns 1 to 12 are read by position below, and StoreClosing::of() is told that the figures
    // begin at 1, so the order of this list must not change on its own. Sorting by the store row's
    // id and then the state's id makes the state with the lowest id the one setRows() keeps when a
    // key has several.
    const QString select =
        u"SELECT s.%1, u.PocStav, u.Prijem, u.PrevodPrij, u.Vydej, u.PrevodVyd, u.PocStavKc, "
        u"u.PrijemKc, u.PrevodPrijKcFIFO, u.VydejKcFIFO, u.PrevodVydKcFIFO, u.PrumCena, u.UcO "
        u"FROM SkladStavUco u JOIN SkladStav s ON %2 = s.KodMat AND %3 = s.CisSklad "
        u"WHERE u.UcO = ? ORDER BY s.%1, u.%1"_s.arg(
            rowId, core::schema::keyColumn(u"SkladStavUco"_s, u"byDefault"_s, 1, u"u"_s),
            core::schema::keyColumn(u"SkladStavUco"_s, u"byDefault"_s, 2, u"u"_s));
    setRows(m_connection, u"SkladStav"_s,
            runningColumns() << BatchColumn{u"PrevodVyd"_s, BatchType::Real}
                             << BatchColumn{u"PrevodPrij"_s, BatchType::Real}
                             << BatchColumn{u"UcO"_s, BatchType::Text},
            select, period, [](const core::db::ResultRows &row) {
                // The quantity does not depend on the valuation.
                const double closing = StoreClosing::of(row, 1, false).quantity;
                // The three values added at the end follow the three added columns: 5 is
                // PrevodVyd, 3 is PrevodPrij and 12 is UcO.
                return runningValues(row, closing,
                                     {.pocStav = 1,
                                      .pocStavKc = 6,
                                      .prijem = 2,
                                      .prijemKc = 7,
                                      .vydej = 4,
                                      .prumCena = 11})
                    << row.value(5).toDouble() << row.value(3).toDouble() << row.value(12);
            });
}

void RunningStockRecalculation::setCatalogue(const QString &period)
{
    // As with the store rows, all the catalogue is zeroed first, so a material without a state in
    // the period ends at zero quantity and price.
    m_connection.exec(u"UPDATE MatCis SET Mnozstvi = 0, Cena = 0, PocStav = 0, PocStavKc = 0, "
                      u"Prijem = 0, PrijemKc = 0, Vydej = 0, VydejKc = 0"_s);
    const QString select =
        u"SELECT m.%1, u.PocStav, u.Prijem, u.StorVydMi, u.Vydej, u.StorPriMi, u.PrumCena, "
        u"u.PocStavKc, u.PrijemKc, u.UcO FROM SkladSmStavUco u JOIN MatCis m ON %2 = m.KodMat "
        u"WHERE u.UcO = ? ORDER BY m.%1, u.%1"_s.arg(
            rowId, core::schema::keyColumn(u"SkladSmStavUco"_s, u"byDefault"_s, 1, u"u"_s));
    setRows(m_connection, u"MatCis"_s, runningColumns() << BatchColumn{u"UcO"_s, BatchType::Text},
            select, period, [](const core::db::ResultRows &row) {
                // The closing is the opening plus receipts, less StorVydMi and issues, plus
                // StorPriMi. With 10, 5, 1, 4 and 2 that is 10 + 5 - 1 - 4 + 2 = 12. Rounding
                // comes once, after the whole sum.
                const double closing = core::services::roundQuantity(
                    row.value(1).toDouble() + row.value(2).toDouble() - row.value(3).toDouble()
                    - row.value(4).toDouble() + row.value(5).toDouble());
                return runningValues(row, closing,
                                     {.pocStav = 1,
                                      .pocStavKc = 7,
                                      .prijem = 2,
                                      .prijemKc = 8,
                                      .vydej = 4,
                                      .prumCena = 6})
                    << row.value(9);
            });
}

} // namespace stock::closing
