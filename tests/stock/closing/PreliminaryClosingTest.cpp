/*
 * Covers the preliminary closing of March and the recalculation of running stock that builds on
 * it. The first fixture stores February states and three March documents; PredUzaverka() turns
 * them into rows per store, and per location when locations are kept, under a header for the
 * period. The second fixture first runs that closing for real, because the recalculation copies
 * the period's states into SkladStav, and then swaps the closing inside the recalculation for a
 * counting hook. Apart from the silent and unattended runs, a successful run needs a Yes queued in
 * the prompt beforehand.
 */
#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "stock/closing/PreliminaryClosing.h"
#include "stock/closing/RunningStockRecalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;

namespace closingtest {
namespace {

Money price(double value)
{
    return Money::fromDouble(value);
}

// February closed LOZ with 6 in "01" and nothing but 0.02 of value in "03";
// SRB left February at 0 with half a hundredth. March receives, issues and
// transfers LOZ, and issues a code written "loz".
class PreliminaryClosingTest : public ClosingDatabaseTest
{
protected:
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"SkladStavUcoUmist"_s});
        makeModules();
        // The account is expected to reappear in the closing row, so the material needs one before
        // the run.
        db().exec(u"UPDATE MatCis SET SklUcet = '112' WHERE KodMat = 'LOZ'"_s);
        february(u"LOZ"_s, u"01"_s, 6, Money::fromWhole(60));
        // Two states with no quantity but a small value, one of 0.02 and one of half a hundredth.
        // Neither may produce a March row.
        february(u"LOZ"_s, u"03"_s, 0, price(0.02));
        february(u"SRB"_s, u"01"_s, 0, price(0.005));
        addHead(100, u"P"_s, u"202403"_s);
        addLine({100, u"P"_s, u"LOZ"_s, 4, price(12.5)});
        addHead(101, u"V"_s, u"202403"_s);
        // Lower case on purpose: these 3 pieces have to land in the row of LOZ and not open one of
        // their own.
        addLine({101, u"V"_s, u"loz"_s, 3, price(10)});
        addHead(102, u"M"_s, u"202403"_s);
        addLine({102, u"M"_s, u"LOZ"_s, 2, price(10), u"202403"_s, 0, QDate(2024, 3, 12), u"M1"_s,
                 u"01"_s, u"05"_s});
    }

    // Writes a closed state for February. PrumCena is 10 regardless of the value passed, so value
    // and price need not agree.
    void february(const QString &material, const QString &store, double quantity, Money value)
    {
        insertRow(u"SkladStavUco"_s,
                  {{u"UcO"_s, u"202402"_s},
                   {u"KodMat"_s, material},
                   {u"CisSklad"_s, store},
                   {u"PocStav"_s, quantity},
                   {u"PocStavKc"_s, value.toSqlValue()},
                   {u"PrumCena"_s, Money::fromWhole(10).toSqlValue()}});
    }

    stock::closing::PreliminaryClosing closing(QStringList *revalued = nullptr)
    {
        stock::closing::PreliminaryClosing::Services services;
        services.listing = &listing;
        services.revalueStockTakings = [revalued](const QString &period) {
            if (revalued)
                revalued->append(period);
            return QStringList{u"Přepočet uzávěrkových položek inventury č.7"_s};
        };
        return stock::closing::PreliminaryClosing(*modules, prompt, clock, std::move(services));
    }

    // rowsOf() takes a table and a sort order, so the selection is passed as a derived table with
    // the alias x and sorted by its first column. Fields come back joined by a bar and rows by a
    // semicolon.
    QString state(const QString &store, const QString &fields)
    {
        return rowsOf(u"(SELECT %1 FROM SkladStavUco WHERE UcO = '202403' AND CisSklad = '%2') "
                      u"x"_s.arg(fields, store),
                      u"1"_s)
            .join(u';');
    }
};

TEST_P(PreliminaryClosingTest, TheStoreStatesComeFromFebruaryAndTheMonthsLines)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closing().PredUzaverka(false)) << prompt.texts().join(u'\n').toStdString();

    struct Case
    {
        const char *store;
        const char *fields;
        const char *expected;
    };
    // "loz" meets the row of LOZ; the target store of the transfer gets no
    // count; a state that February closed at 0 is not carried, its value
    // being 0 at a quantity of 0.
    const Case cases[] = {
        {"01", "KodMat, PocStav, Prijem, Vydej, PrevodVyd, PrevodPrij, PocDoklR, SklUcet",
         "LOZ|6|4|3|2|0|3|112"},
        {"01", "PocStavKc, PrijemKc", "600000|500000"},
        {"05", "KodMat, PrevodPrij, PocDoklR", "LOZ|2|0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(state(QString::fromLatin1(c.store), QString::fromLatin1(c.fields)).toStdString(),
                  c.expected)
            << c.store << " " << c.fields;
    // The two rows are LOZ in 01 and in 05; store 03 and SRB have none.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUco WHERE UcO = '202403'"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT PocDoklR FROM SkladStavUcoH WHERE UcO = '202403'"_s).toInt(), 3);
    EXPECT_FALSE(value(u"SELECT JeMinusStav FROM SkladStavUcoH WHERE UcO = '202403'"_s).toBool());
    EXPECT_EQ(value(u"SELECT KdoPredUZ FROM SkladStavUcoH WHERE UcO = '202403'"_s).toInt(), 5);
    // The flag in Param has to be down again once the run is over.
    EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
    // The February rows are only read.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUco WHERE UcO = '202402'"_s).toInt(), 3);

    // A repeated run has to replace the March rows. Adding to them would double the movements.
    const QStringList first = rowsOf(u"SkladStavUco"_s, u"UcO, CisSklad, KodMat"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closing().PredUzaverka(false));
    EXPECT_EQ(rowsOf(u"SkladStavUco"_s, u"UcO, CisSklad, KodMat"_s), first);
}

TEST_P(PreliminaryClosingTest, AStateBelowZeroIsListedAndMarksTheHeader)
{
    // Store 03 closed February with a quantity of 0, so an issue of 9 takes it to -9. The closing
    // still succeeds: the state is reported in the listing and in the header, not refused.
    addHead(103, u"V"_s, u"202403"_s);
    addLine({103, u"V"_s, u"LOZ"_s, 9, price(10), u"202403"_s, 0, QDate(2024, 3, 20), u"V1"_s,
             u"03"_s});
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closing().PredUzaverka(false));
    EXPECT_EQ(listing.text().toStdString(), "Mínusový stav! KodMat : LOZ CisSklad : 03 Stav : -9");
    EXPECT_TRUE(value(u"SELECT JeMinusStav FROM SkladStavUcoH WHERE UcO = '202403'"_s).toBool());
}

TEST_P(PreliminaryClosingTest, TheEndedStockTakingsAreRevaluedAndToldAfterTheCommit)
{
    QStringList revalued;
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closing(&revalued).PredUzaverka(false));
    EXPECT_EQ(revalued, QStringList{u"202403"_s});
    const QStringList texts = prompt.texts();
    // Stops here when there are too few texts, since the next check indexes the last but one.
    ASSERT_GE(texts.size(), 3);
    // The order matters: the message of the stock-taking service comes just before the final one.
    EXPECT_EQ(texts[texts.size() - 2], u"Přepočet uzávěrkových položek inventury č.7"_s);
    EXPECT_EQ(texts.last(), u"Předběžná uzávěrka hotova."_s);
    EXPECT_EQ(prompt.shown().last().caption, u"03/2024"_s);

    // Run for a stock-taking: no question, no box and no re-valuation.
    revalued.clear();
    prompt.clear();
    stock::closing::PreliminaryClosing silent = closing(&revalued);
    // No answer is queued for this run, because it must not ask anything.
    silent.setForStockTaking(true);
    ASSERT_TRUE(silent.PredUzaverka(false));
    EXPECT_TRUE(revalued.isEmpty());
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(PreliminaryClosingTest, RefusalsAndFailuresWriteNothing)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        const char *shown;
    };
    // The cases share one database and run in this order. The dropped table and the location
    // setting of the second case are still in effect for the third, which therefore has to be
    // refused before the rebuild gets to the locations.
    const Case cases[] = {
        {"declined", [this] { prompt.queueAnswer(Prompt::Answer::No); }, nullptr},
        {"a failure in the rebuild",
         [this] {
             prompt.queueAnswer(Prompt::Answer::Yes);
             // With locations kept, the rebuild needs this table, so the run breaks after it has
             // begun and its writes have to be taken back.
             db().exec(u"DROP TABLE SkladStavUcoUmist"_s);
             setParam(u"SledSkladLokace"_s, true);
         },
         "Chyba uzávěrky!"},
        // Last: the unfixed document stays.
        {"a document being entered",
         [this] {
             prompt.queueAnswer(Prompt::Answer::Yes);
             addIssue({{u"LOZ"_s, 1, price(12)}});
         },
         "Nelze spustit, uživatel (NOVAK) právě pořizuje skl.doklad!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        c.arrange();
        EXPECT_FALSE(closing().PredUzaverka(false));
        // No rows may remain in the store states, the header or the monthly totals, and the flag
        // in Param must be down, after a refusal as much as after a failure halfway.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUco WHERE UcO = '202403'"_s).toInt(), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUcoH"_s).toInt(), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladSmStavUco"_s).toInt(), 0);
        EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
        if (c.shown)
            EXPECT_TRUE(prompt.texts().contains(QString::fromUtf8(c.shown)))
                << prompt.texts().join(u'\n').toStdString();
    }
}

TEST_P(PreliminaryClosingTest, LocationStatesAreRebuiltWhenKept)
{
    setParam(u"SledSkladLokace"_s, true);
    insertRow(u"SkladStavUcoUmist"_s,
              {{u"UcO"_s, u"202402"_s},
               {u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, u"A1"_s},
               {u"PocStav"_s, 6.0}});
    // The fixture's lines have no location yet, so all of them get A1 as their source and the
    // transfer gets B2 as its target.
    db().exec(u"UPDATE SklDokR SET Umisteni = 'A1'"_s);
    db().exec(u"UPDATE SklDokR SET UmisteniKam = 'B2' WHERE Zn = 'M'"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closing().PredUzaverka(false)) << prompt.texts().join(u'\n').toStdString();
    // The same movements as in the store states, split by location: 01/A1 carries the opening 6
    // and the three lines, while 05/B2 has only the 2 transferred in and a count of 0.
    EXPECT_EQ(rowsOf(u"(SELECT CisSklad, Umisteni, PocStav, Prijem, Vydej, PrevodVyd, PrevodPrij, "
                     u"PocDoklR FROM SkladStavUcoUmist WHERE UcO = '202403') x"_s,
                     u"1, 2"_s)
                  .join(u';')
                  .toStdString(),
              "01|A1|6|4|3|2|0|3;05|B2|0|0|0|0|2|0");
}

// Starts where a successful preliminary closing ends, since the recalculation needs the period's
// rows and its header.
class RunningStockRecalculationTest : public PreliminaryClosingTest
{
protected:
    void SetUp() override
    {
        PreliminaryClosingTest::SetUp();
        if (IsSkipped())
            return;
        // The two period settings have to agree, or the recalculation refuses to start.
        setParam(u"AktUcoSklDokl"_s, u"202403"_s);
        setParam(u"JeUcoSkl"_s, true);
        prompt.queueAnswer(Prompt::Answer::Yes);
        ASSERT_TRUE(closing().PredUzaverka(false));
        // Drops the texts of the closing above, so the tests see only those of the recalculation.
        prompt.clear();
    }

    // The hooks capture this fixture and write to its members. The preliminary closing is only
    // counted and answered with preliminaryDone; the states it would build are already there from
    // SetUp().
    stock::closing::RunningStockRecalculation recalculation()
    {
        stock::closing::RunningStockRecalculation::Hooks hooks;
        hooks.preliminaryClosing = [this] {
            ++preliminaryRuns;
            return preliminaryDone;
        };
        hooks.journal = [this](const QString &text, const QString &period) {
            journal.append(text + period);
        };
        return stock::closing::RunningStockRecalculation(db(), prompt, std::move(hooks));
    }

    int preliminaryRuns = 0;
    bool preliminaryDone = true;
    QStringList journal;
};

TEST_P(RunningStockRecalculationTest, TheRunningRowsTakeThePeriodsStates)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(recalculation().run()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(preliminaryRuns, 1);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // 6 + 4 - 3 - 2 in "01"; "03" had no movement: zeros, its period kept.
    EXPECT_EQ(rowsOf(u"(SELECT CisSklad, Mnozstvi, PocStav, Prijem, Vydej, PrevodVyd, UcO FROM "
                     u"SkladStav WHERE KodMat = 'LOZ') x"_s,
                     u"1"_s),
              (QStringList{u"01|5|6|4|3|2|202403"_s, u"03|0|0|0|0|0|"_s}));
    EXPECT_EQ(value(u"SELECT UcoMatcis FROM Param"_s).toString(), u"202403"_s);
    // One entry at the start and one at the end.
    EXPECT_EQ(journal.size(), 2);
    EXPECT_TRUE(journal.last().endsWith(u"202403"_s));

    // Unattended: no question, no preliminary closing, no "OK".
    prompt.clear();
    auto unattended = recalculation();
    unattended.setUnattended(true);
    ASSERT_TRUE(unattended.run());
    // Still 1 from the attended run above, so the unattended one did not call the hook.
    EXPECT_EQ(preliminaryRuns, 1);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(RunningStockRecalculationTest, AFailedPreliminaryClosingEndsTheRun)
{
    const QStringList before = rowsOf(u"SkladStav"_s, u"KodMat, CisSklad"_s);
    // The hook is called and answers false; the run has to stop before it touches SkladStav or
    // UcoMatcis.
    preliminaryDone = false;
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(recalculation().run());
    EXPECT_EQ(preliminaryRuns, 1);
    EXPECT_EQ(rowsOf(u"SkladStav"_s, u"KodMat, CisSklad"_s), before);
    EXPECT_TRUE(value(u"SELECT UcoMatcis FROM Param"_s).toString().isEmpty());
    // The START line only; no KONEC.
    EXPECT_EQ(journal.size(), 1);
}

TEST_P(RunningStockRecalculationTest, RefusalsChangeNothing)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        const char *shown;
    };
    // The last two cases change the header itself. Deleting it also removes the minus flag set
    // just before, so the order of these two matters.
    const Case cases[] = {
        {"periods differ", [this] { setParam(u"AktUcoSklDokl"_s, u"202404"_s); },
         "Lze spustit, jen když účetní a obratové období je stejné!"},
        {"a document of a later period", [this] { addHead(200, u"P"_s, u"202404"_s); },
         "Lze spustit, jen když existují doklady pouze v jediném otevřeném období!"},
        {"minus states",
         [this] {
             prompt.queueAnswer(Prompt::Answer::Yes);
             db().exec(u"UPDATE SkladStavUcoH SET JeMinusStav = ?"_s, {true});
         },
         "Nelze spustit! Existují mínusové stavy"},
        {"no header",
         [this] {
             prompt.queueAnswer(Prompt::Answer::Yes);
             db().exec(u"DELETE FROM SkladStavUcoH"_s);
         },
         "Nenašla se hlavička uzávěrky!"},
    };
    const QStringList before = rowsOf(u"SkladStav"_s, u"KodMat, CisSklad"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        // Undoes the first two cases, whose wrong period or later document would otherwise refuse
        // the following ones with the wrong message.
        setParam(u"AktUcoSklDokl"_s, u"202403"_s);
        db().exec(u"DELETE FROM SklDokH WHERE Uco = '202404'"_s);
        c.arrange();
        EXPECT_FALSE(recalculation().run());
        // The refusal has to be the last text shown, so nothing may follow it.
        EXPECT_EQ(prompt.lastText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(rowsOf(u"SkladStav"_s, u"KodMat, CisSklad"_s), before);
        EXPECT_TRUE(value(u"SELECT UcoMatcis FROM Param"_s).toString().isEmpty());
    }
}

VELMARIS_INSTANTIATE_BACKENDS(PreliminaryClosingTest);
// A parameterised fixture runs only where it is instantiated, and the derived one does not inherit
// that from its base.
VELMARIS_INSTANTIATE_BACKENDS(RunningStockRecalculationTest);

} // namespace
} // namespace closingtest
