/*
 * Puts small hand-made periods through the summing of the closing header and through the FIFO
 * consistency check, then reads the outcome back by SQL. The fixture writes monthly totals, or a
 * state with its document line and layer, straight into the tables, so each test decides where the
 * sources agree and where they part. StockClosing does the work and reports to a prompt whose
 * texts can be read. The check also leaves its rows in KSklad, which outlive the call and show
 * what it compared.
 */
#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/closing/ClosingRun.h"
#include "stock/closing/ConsistencyCheck.h"
#include "stock/closing/StockClosing.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace closingtest {
namespace {

class ClosingChecksTest : public ClosingDatabaseTest
{
protected:
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        // A skip in the base only leaves the base's own function, so it has to be asked about
        // again here.
        if (IsSkipped())
            return;
        makeModules();
    }

    // The value of the issues is derived, not given: 4 issued at 10 writes 40. The cast to qint64
    // drops a fraction, so issued has to be a whole number for quantity and value to agree.
    void monthly(const QString &material, const QString &account, double opening,
                 qint64 openingValue, double issued, qint64 price)
    {
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, material},
                   {u"SklUcet"_s, account},
                   {u"PocStav"_s, opening},
                   {u"PocStavKc"_s, Money::fromWhole(openingValue).toSqlValue()},
                   {u"Vydej"_s, issued},
                   {u"PrumCena"_s, Money::fromWhole(price).toSqlValue()},
                   {u"VydejKcFIFO"_s, Money::fromWhole(qint64(issued) * price).toSqlValue()}});
    }

    // LOZ in store 01: 10 received at 10 in the month, by its state, its
    // line and its layer alike; the state claims extra more.
    void receivedTen(double extra)
    {
        setParam(u"JeFIFO"_s, true);
        // Only the quantity carries extra; the value stays at 100. An extra of 0.3 therefore sets
        // a state of 10.3 against a line and a layer of 10.
        insertRow(u"SkladStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"CisSklad"_s, u"01"_s},
                   {u"Prijem"_s, 10 + extra},
                   {u"PrijemKc"_s, Money::fromWhole(100).toSqlValue()}});
        addHead(150, u"P"_s, u"202403"_s);
        addLine({150, u"P"_s, u"LOZ"_s, 10, Money::fromWhole(10)});
        insertRow(u"SklPrijPol"_s,
                  {{u"Uco"_s, u"202403"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"PrijPC"_s, 1},
                   {u"CenaMJ"_s, Money::fromWhole(10).toSqlValue()},
                   {u"Prijato"_s, 10.0}});
    }

    // Each call builds its own StockClosing, so whatever one check passes on to the next goes
    // through the database and not through that object.
    bool check()
    {
        stock::closing::StockClosing closing(*modules, prompt);
        return closing.KontrolaKonzistenceFIFO();
    }
};

TEST_P(ClosingChecksTest, TheHeaderAndTheAccountsSumTheMonthlyTotals)
{
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}});
    // LOZ opens at 100 and issues 4 * 10 = 40, SRB opens at 10 and issues nothing. The header must
    // come to 110 - 40 = 70.
    monthly(u"LOZ"_s, u"112"_s, 10, 100, 4, 10);
    monthly(u"SRB"_s, u"OLD"_s, 5, 10, 0, 2);
    // SRB moved to the account 112 meanwhile.
    db().exec(u"UPDATE MatCis SET SklUcet = '112' WHERE KodMat = 'SRB'"_s);
    // Both materials now stand on 112 in MatCis. This recalculation takes the account from there
    // and not from the monthly row, so OLD gets no summary and one account row holds the whole 70.
    db().exec(u"UPDATE MatCis SET SklUcet = '112' WHERE KodMat = 'LOZ'"_s);
    stock::closing::StockClosing(*modules, prompt).Prepocet1Hlavicka(u"202403"_s);
    const struct
    {
        const char *field;
        qint64 expected;
    } cases[] = {{"PocStavKc", 110}, {"VydejKc", 40}, {"KonStavKc", 70}, {"PrijemKc", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(money(u"SELECT %1 FROM SkladStavUcoH WHERE UcO = '202403'"_s.arg(
                      column(QString::fromLatin1(c.field)))),
                  Money::fromWhole(c.expected))
            << c.field;
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUcoU WHERE UcO = '202403'"_s).toInt(), 1);
    EXPECT_EQ(money(u"SELECT KonStavKc FROM SkladStavUcoU WHERE SklUcet = '112'"_s),
              Money::fromWhole(70));
    // Twice gives the same summaries.
    stock::closing::StockClosing(*modules, prompt).Prepocet1Hlavicka(u"202403"_s);
    // Counted without a period on purpose: a second run that added rows instead of replacing them
    // would show here.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUcoU"_s).toInt(), 1);
}

TEST_P(ClosingChecksTest, TheWholeRecalculationKeepsTheStoredAccounts)
{
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}});
    monthly(u"SRB"_s, u"OLD"_s, 5, 10, 0, 2);
    db().exec(u"UPDATE MatCis SET SklUcet = '112' WHERE KodMat = 'SRB'"_s);
    // Unlike the recalculation of one period, this one goes by the account in the monthly row: the
    // 10 stays under OLD although MatCis already says 112.
    stock::closing::StockClosing(*modules, prompt).PrepocetHlavicka();
    EXPECT_EQ(money(u"SELECT KonStavKc FROM SkladStavUcoU WHERE SklUcet = 'OLD'"_s),
              Money::fromWhole(10));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
}

TEST_P(ClosingChecksTest, DifferencesUpToTheToleranceAreAccepted)
{
    // The limit itself still passes, 0.1 against 0.1001. The negative case shows that a state
    // below its movements, 9.7 against 10, counts as a difference too.
    const struct
    {
        double extra;
        bool passes;
    } cases[] = {{0, true}, {0.1, true}, {0.1001, false}, {-0.3, false}};
    for (const auto &c : cases) {
        // receivedTen writes the same document 150 and the same state each time, so the rows of
        // the case before have to go first. KSklad is left alone, because the check has to replace
        // its own rows.
        db().exec(u"DELETE FROM SkladStavUco"_s);
        db().exec(u"DELETE FROM SklDokR"_s);
        db().exec(u"DELETE FROM SklDokH"_s);
        db().exec(u"DELETE FROM SklPrijPol"_s);
        prompt.clear();
        receivedTen(c.extra);
        EXPECT_EQ(check(), c.passes) << c.extra;
        EXPECT_EQ(
            prompt.texts().contains(u"Kontrola konzistence účetní uzávěrky zjistila rozdíly!"_s),
            !c.passes)
            << c.extra;
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM KSklad WHERE UcO = '202403'"_s).toInt(), 1);
    }
}

TEST_P(ClosingChecksTest, ARaisedToleranceServesOneCheck)
{
    setParam(u"BeznaTolerMezFIFOkonzist"_s, 0.1);
    setParam(u"ExtraTolerMezFIFOkonzist"_s, 0.5);
    // A difference of 0.3 lies between the two limits: it passes under 0.5 and fails under 0.1.
    receivedTen(0.3);
    EXPECT_TRUE(check());
    // The check writes the extra limit back to the usual one, so the second check fails on
    // unchanged data.
    EXPECT_DOUBLE_EQ(value(u"SELECT ExtraTolerMezFIFOkonzist FROM Param"_s).toDouble(), 0.1);
    EXPECT_FALSE(check());
}

TEST_P(ClosingChecksTest, LinesWithoutAStateAreChecked)
{
    setParam(u"JeFIFO"_s, true);
    EXPECT_TRUE(check()) << "nothing to compare";
    addHead(160, u"M"_s, u"202403"_s);
    // A transfer of 2 from store 01 to 03 with no state row for either store. The receiving store
    // must still get a check row, with tJe false for the state that is not there.
    Line transfer{160, u"M"_s, u"LOZ"_s, 2, Money::fromWhole(10)};
    transfer.target = u"03"_s;
    addLine(transfer);
    EXPECT_FALSE(check());
    EXPECT_FALSE(value(u"SELECT tJe FROM KSklad WHERE CisSklad = '03'"_s).toBool());
    EXPECT_DOUBLE_EQ(value(u"SELECT rPrevodPrij FROM KSklad WHERE CisSklad = '03'"_s).toDouble(),
                     2);
}

// A failure at any step leaves the check rows of the check before.
TEST_P(ClosingChecksTest, AFailureAtAnyStepOfTheCheckRollsItBack)
{
    using Step = stock::closing::ConsistencyCheck::Step;
    receivedTen(0);
    ASSERT_TRUE(check());
    // Makes the next result differ from the stored one. Without this change a half-finished check
    // could write the same rows again and go unnoticed.
    db().exec(u"UPDATE SkladStavUco SET Prijem = 12"_s);
    const QStringList before = rowsOf(u"KSklad"_s, u"UcO, KodMat, CisSklad"_s);
    const auto checkFailingAt = [&](std::optional<Step> failing) {
        int counter = 0;
        const stock::closing::ClosingProgress progress;
        stock::closing::ClosingRun run(progress, counter, 4);
        stock::closing::ConsistencyCheck consistency(db());
        // An empty optional equals no step, so with nullopt the hook never throws and the check
        // runs to its end.
        consistency.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        // An injected exception leaves the lambda before commit() is reached, and the scope then
        // takes back whatever the steps had written.
        core::db::SaveScope scope(db());
        const bool within = consistency.run(u"202403"_s, 0.1, run);
        scope.commit();
        return within;
    };
    for (const Step step : {Step::Clear, Step::States, Step::Lines, Step::Layers, Step::Write}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(checkFailingAt(step), std::runtime_error);
        EXPECT_EQ(rowsOf(u"KSklad"_s, u"UcO, KodMat, CisSklad"_s), before);
    }
    // The same call without a failure does rewrite the rows: 12 against 10 is beyond 0.1, so the
    // verdict is false, and tPrijem shows the new 12.
    EXPECT_FALSE(checkFailingAt(std::nullopt));
    EXPECT_DOUBLE_EQ(value(u"SELECT tPrijem FROM KSklad WHERE UcO = '202403'"_s).toDouble(), 12);
}

VELMARIS_INSTANTIATE_BACKENDS(ClosingChecksTest);

} // namespace
} // namespace closingtest
