/*
 * Drives the monthly stock closing through its stages against a prepared database: preliminary,
 * turnover and accounting closing, then the undo of a month and the redo of several months. The
 * stages talk to each other through the one Param row, where AktUcoSkl is the period the
 * accounting closing works on, MinUcoSkl the one before it, AktUcoSklDokl the period open for
 * entering documents and JeUzaverka the mark of a closing in progress, and through the header row
 * that SkladStavUcoH keeps for a period. The order matters: the preliminary closing leaves the
 * header, the turnover closing moves the entry period past the month, and only then does the
 * accounting closing accept it. The fixture builds every stage with callbacks that record what
 * they are given, and the tests compare those records, the prompt texts and the table rows.
 */
#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/closing/AccountingClosing.h"
#include "stock/closing/ClosingRedo.h"
#include "stock/closing/ClosingUndo.h"
#include "stock/closing/OpeningCarry.h"
#include "stock/closing/PreliminaryClosing.h"
#include "stock/closing/StockPeriod.h"
#include "stock/closing/TurnoverClosing.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::closing::StockPeriod;

namespace closingtest {
namespace {

// Needs no database, so it is a plain test outside the fixture and runs once, not per backend.
TEST(StockPeriodTest, MonthsStepAcrossYearsAndEndsCountFebruaryAt28Days)
{
    struct Case
    {
        const char *period, *next, *previous, *caption;
    };
    // A period whose month is not 01 to 12 has no neighbour: 202413 comes back unchanged from both
    // steps, while the caption is still cut from its digits. The other rows cross the year in each
    // direction, 202401 back to 202312 and 202412 on to 202501.
    const Case cases[] = {
        {"202401", "202402", "202312", "01/2024"},
        {"202410", "202411", "202409", "10/2024"},
        {"202412", "202501", "202411", "12/2024"},
        {"202413", "202413", "202413", "13/2024"},
    };
    for (const Case &c : cases) {
        const QString period = QString::fromLatin1(c.period);
        EXPECT_EQ(StockPeriod::next(period), QString::fromLatin1(c.next)) << c.period;
        EXPECT_EQ(StockPeriod::previous(period), QString::fromLatin1(c.previous)) << c.period;
        EXPECT_EQ(StockPeriod::caption(period), QString::fromLatin1(c.caption)) << c.period;
    }
    struct Days
    {
        const char *period;
        QDate today;
        std::optional<qint64> left;
    };
    // The result is the month's length less the days gone by since its start, so it turns negative
    // once the month is over: 31 - 26 = 5 for March, and 2 May is two days past 30 April. February
    // always ends on the 28th here, which gives -1 on 29 February of a leap year. A period that
    // cannot be read as a month has no value at all, which differs from 0, the last day.
    const Days days[] = {
        {"202403", QDate(2024, 3, 26), 5},           {"202403", QDate(2024, 3, 31), 0},
        {"202402", QDate(2024, 2, 29), -1},          {"202404", QDate(2024, 5, 2), -2},
        {"202400", QDate(2024, 3, 1), std::nullopt}, {"2024xx", QDate(2024, 3, 1), std::nullopt},
    };
    for (const Days &d : days)
        EXPECT_EQ(StockPeriod::daysLeft(QString::fromLatin1(d.period), d.today), d.left)
            << d.period;
}

// March receives 4 LOZ at 12.5 and issues 1; February closed 6 LOZ in "01"
// at 60, and March opens the company-wide 6 at 60. The turnover period is
// March.
class ClosingStagesTest : public ClosingDatabaseTest
{
protected:
    // A skip raised in the base only returns from the base's own SetUp, so the flag has to be
    // asked for here before anything touches the database.
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"SkladStavUcoUmist"_s});
        makeModules();
        // The entry period starts equal to the accounting period. In that state the accounting
        // closing refuses, so tests that want it to run move this field to 202404 first.
        setParam(u"AktUcoSklDokl"_s, u"202403"_s);
        addMarchMovements();
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"PocStav"_s, 6.0},
                   {u"PocStavKc"_s, Money::fromWhole(60).toSqlValue()},
                   {u"PrumCena"_s, Money::fromWhole(10).toSqlValue()}});
        addHead(90, u"P"_s, u"202402"_s);
    }

    // Built anew for each stage object. The mark flag is copied at that moment, so a test has to
    // set markHeldByCaller before it creates the stage. The revaluation callback notes the period
    // and returns one message, which the accounting closing is expected to show among its prompts.
    stock::closing::PreliminaryClosing::Services services()
    {
        stock::closing::PreliminaryClosing::Services s;
        s.listing = &listing;
        s.mark.heldByCaller = markHeldByCaller;
        s.revalueStockTakings = [this](const QString &period) {
            revalued.append(period);
            return QStringList{u"Přepočet uzávěrkových položek inventury č.7"_s};
        };
        return s;
    }

    // With vraceno false the closing puts a question to the user, so a Yes is queued for it; with
    // true nothing is queued. The stage object lives for this one call only and reads the current
    // period from Param itself.
    bool preliminary(bool vraceno = true)
    {
        if (!vraceno)
            prompt.queueAnswer(Prompt::Answer::Yes);
        return stock::closing::PreliminaryClosing(*modules, prompt, clock, services())
            .PredUzaverka(vraceno);
    }

    stock::closing::AccountingClosing accounting()
    {
        return stock::closing::AccountingClosing(*modules, prompt, clock, services());
    }

    // The 5 is the user number that the turnover closing writes to KdoObrUZ. The callback receives
    // the period being closed.
    stock::closing::TurnoverClosing turnover()
    {
        return stock::closing::TurnoverClosing(db(), prompt, clock, 5,
                                               [this](const QString &p) { reviewed.append(p); });
    }

    // The journal callback joins its two arguments into one string, so tests compare a single text
    // per undo. Calling run() on the result asks for confirmation first, while VraceniUzaverky()
    // goes straight to the work.
    stock::closing::ClosingUndo undo()
    {
        stock::closing::ClosingUndo::Services s;
        s.journal = [this](const QString &text, const QString &periods) {
            journal.append(text + periods);
        };
        // Read when the object is made, so a test that wants another file has to set recordFile
        // before calling undo().
        s.recordFile = recordFile.isEmpty() ? folder.filePath(u"UcoBack.txt"_s) : recordFile;
        s.kodUis = 5;
        s.userName = u"Jan Novák"_s;
        s.mark.heldByCaller = markHeldByCaller;
        return stock::closing::ClosingUndo(db(), prompt, clock, std::move(s));
    }

    // The preliminary, the turnover (moved by hand) and the accounting
    // closing of the current period.
    void closeMonth()
    {
        // Taken before the stages run, because the accounting closing moves AktUcoSkl on; the last
        // check compares with the month after this one, for example 202404 after closing 202403.
        // That check is needed since UcUzaverka can also return true without closing anything.
        const QString period = value(u"SELECT AktUcoSkl FROM Param"_s).toString();
        ASSERT_TRUE(preliminary());
        setParam(u"AktUcoSklDokl"_s, StockPeriod::next(period));
        ASSERT_TRUE(accounting().UcUzaverka(true)) << prompt.texts().join(u'\n').toStdString();
        ASSERT_EQ(value(u"SELECT AktUcoSkl FROM Param"_s).toString(), StockPeriod::next(period));
    }

    // A table name cannot be a bound value, so it is put into the text, while the period is bound.
    int rowsOfPeriod(const QString &table, const QString &period)
    {
        return value(u"SELECT COUNT(*) FROM %1 WHERE UcO = ?"_s.arg(table), {period}).toInt();
    }

    QString param(const QString &field)
    {
        return value(u"SELECT %1 FROM Param"_s.arg(field)).toString();
    }

    // What the callbacks were handed, in call order: periods given to the stock-taking
    // revaluation, periods given to the turnover closing's callback, and journal lines of the
    // undo. They grow across calls within a test, so a test that checks only a later stage clears
    // them first.
    QStringList revalued, reviewed, journal;
    // Removed together with the fixture, so each test starts without an undo record or settings
    // file.
    QTemporaryDir folder;
    QString recordFile; // the undo file when not in folder
    // The stages run under the mark of a multi-month run.
    bool markHeldByCaller = false;
};

TEST_P(ClosingStagesTest, TheTurnoverClosingStampsTheHeaderAndMovesTheEntryPeriod)
{
    // Creates March's header row; without it the turnover closing stops at the missing header, as
    // the refusal test shows.
    ASSERT_TRUE(preliminary());
    prompt.clear();
    // One Yes for the main question and one for the warning that days are left in the month.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(turnover().ObrUzaverka()) << prompt.texts().join(u'\n').toStdString();

    EXPECT_EQ(reviewed, QStringList{u"202403"_s});
    const QStringList texts = prompt.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0],
              u"Chcete opravdu spustit obratovou uzávěrku?\n\rTímto režimem ukončíte "
              u"pořizování dokladů do období 03/2024\n\rSkutečně uzavřít?"_s);
    EXPECT_EQ(texts[1],
              u"Do konce účetního období zbývá ještě 5 dní.\n\rOpravdu chcete uzavřít?"_s);
    EXPECT_EQ(texts[2], u"Nastaveno nové období pro pořizování dokladů na 04/2024"_s);
    EXPECT_EQ(param(u"AktUcoSklDokl"_s), u"202404"_s);
    // Only the entry period moves. The accounting period stays in March until the accounting
    // closing itself runs.
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202403"_s);
    EXPECT_EQ(rowsOf(u"(SELECT PocDoklUco, KonDoklUco, KdoObrUZ FROM SkladStavUcoH WHERE UcO = "
                     u"'202403') x"_s,
                     u"1"_s),
              QStringList{u"100|101|5"_s});
    EXPECT_EQ(value(u"SELECT DatCasObrUZ FROM SkladStavUcoH"_s).toDateTime(), clock.now());
    EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());

    // After the month's end nothing more is asked; December moves to January.
    setParam(u"AktUcoSklDokl"_s, u"202312"_s);
    prompt.clear();
    // One answer is enough: with December 2023 long over on the test clock the days-left question
    // is skipped, leaving one question and the final message.
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(turnover().ObrUzaverka());
    EXPECT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(param(u"AktUcoSklDokl"_s), u"202401"_s);
}

// The cases run in order on the same database and each gets one check further than the one before.
// The last one inserts the header and leaves it there, so a case that relies on a missing header
// has to stand before it.
TEST_P(ClosingStagesTest, TheTurnoverClosingRefusesWithoutWriting)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        const char *shown;
    };
    const Case cases[] = {
        {"no to the first question", [this] { prompt.queueAnswer(Prompt::Answer::No); },
         "Chcete opravdu spustit obratovou uzávěrku?\n\rTímto režimem ukončíte pořizování dokladů "
         "do období 03/2024\n\rSkutečně uzavřít?"},
        {"no to the days left",
         [this] {
             prompt.queueAnswer(Prompt::Answer::Yes);
             prompt.queueAnswer(Prompt::Answer::No);
         },
         "Do konce účetního období zbývá ještě 5 dní.\n\rOpravdu chcete uzavřít?"},
        {"no header",
         [this] {
             prompt.queueAnswer(Prompt::Answer::Yes);
             prompt.queueAnswer(Prompt::Answer::Yes);
         },
         "Nenašla se hlavička uzávěrky!"},
        {"a document being entered",
         [this] {
             // Both questions are accepted and the header is there, so the run reaches the check
             // for documents still being entered, which the added issue makes fail.
             prompt.queueAnswer(Prompt::Answer::Yes);
             prompt.queueAnswer(Prompt::Answer::Yes);
             insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}});
             addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}});
         },
         "Nelze spustit, uživatel (NOVAK) právě pořizuje skl.doklad!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        c.arrange();
        EXPECT_FALSE(turnover().ObrUzaverka());
        // When the user says No, the question itself is the last text shown; the other two cases
        // end with a refusal message.
        EXPECT_EQ(prompt.lastText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(param(u"AktUcoSklDokl"_s), u"202403"_s);
        // Holds both when the table has no header and when the header was never stamped, since a
        // missing row also reads as null here.
        EXPECT_TRUE(value(u"SELECT KdoObrUZ FROM SkladStavUcoH"_s).isNull());
        EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
    }
}

TEST_P(ClosingStagesTest, TheAccountingClosingClosesTheMonthAndOpensTheNext)
{
    ASSERT_TRUE(preliminary());
    // Stands in for the turnover closing: the entry period must be later than the month being
    // closed.
    setParam(u"AktUcoSklDokl"_s, u"202404"_s);
    // Drops what the preliminary closing may have recorded, because both stages share the same
    // callbacks, so the later check counts only the accounting closing's own call.
    revalued.clear();
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(accounting().UcUzaverka(false)) << prompt.texts().join(u'\n').toStdString();

    const QStringList texts = prompt.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(u'\n').toStdString();
    // Only the end is compared; the question has a leading part that this test leaves open.
    EXPECT_TRUE(texts[0].endsWith(u"\n\rDo konce aktuálního měsíce 03/2024 zbývá ještě 5 dní."
                                  u"\n\rSkutečně spustit?"_s))
        << texts[0].toStdString();
    EXPECT_EQ(prompt.shown().first().caption, u"03/2024"_s);
    EXPECT_EQ(texts[1], u"Přepočet uzávěrkových položek inventury č.7"_s);
    EXPECT_EQ(texts[2], u"Hotovo. Nastaveno nové období účetní uzávěrky na 04/2024"_s);
    EXPECT_EQ(revalued, QStringList{u"202403"_s});

    // Both periods step together: the closed March becomes the previous period and April the
    // current one.
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202404"_s);
    EXPECT_EQ(param(u"MinUcoSkl"_s), u"202403"_s);
    EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
    EXPECT_EQ(value(u"SELECT KdoUcUZ FROM SkladStavUcoH WHERE UcO = '202403'"_s).toInt(), 5);
    EXPECT_EQ(value(u"SELECT DatCasUcUZ FROM SkladStavUcoH WHERE UcO = '202403'"_s).toDateTime(),
              clock.now());
    // 6 + 4 - 1 carried with March's closing value; the next period has its
    // company-wide opening only.
    const double closing = value(u"SELECT PocStav + Prijem - Vydej FROM SkladSmStavUco WHERE UcO "
                                 u"= '202403'"_s)
                               .toDouble();
    EXPECT_EQ(closing, 9);
    EXPECT_EQ(rowsOf(u"(SELECT KodMat, PocStav, Prijem, Vydej, PocDoklR FROM SkladSmStavUco "
                     u"WHERE UcO = '202404') x"_s,
                     u"1"_s),
              QStringList{u"LOZ|9|0|0|0"_s});
    // 60 + 4 × 12.5 less the issue at the average price of 110 / 10.
    EXPECT_EQ(money(u"SELECT PocStavKc FROM SkladSmStavUco WHERE UcO = '202404'"_s),
              Money::fromWhole(99));
    EXPECT_EQ(rowsOfPeriod(u"SkladStavUco"_s, u"202404"_s), 0);
}

// Each case spoils one condition of a state that would otherwise close. True is returned for a
// missing header and for a declined question as well, so the result alone does not tell whether
// the month was closed; the checks on Param and on April's rows do.
TEST_P(ClosingStagesTest, TheAccountingClosingRefusesAndFailsWithoutWriting)
{
    ASSERT_TRUE(preliminary());
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        bool result;
        const char *shown;
    };
    const Case cases[] = {
        {"no turnover closing", [this] { setParam(u"AktUcoSklDokl"_s, u"202403"_s); }, false,
         "Nejdříve musíte spustit obratovou uzávěrku!"},
        {"minus states",
         [this] { db().exec(u"UPDATE SkladStavUcoH SET JeMinusStav = ?"_s, {true}); }, false,
         "Nelze spustit! Existují mínusové stavy"},
        {"no header", [this] { db().exec(u"DELETE FROM SkladStavUcoH"_s); }, true,
         "Nenašla se hlavička uzávěrky!"},
        {"declined", [this] { prompt.queueAnswer(Prompt::Answer::No); }, true, nullptr},
        {"a failure in the rebuild",
         [this] {
             // Switching on the location tracking makes the closing need the table that is dropped
             // here, so it fails after the question was accepted. The loop does not bring the
             // table back, so this case has to be the last.
             prompt.queueAnswer(Prompt::Answer::Yes);
             setParam(u"SledSkladLokace"_s, true);
             db().exec(u"DROP TABLE SkladStavUcoUmist"_s);
         },
         false, "Chyba uzávěrky!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        // Puts back the header, a clear minus flag and the moved entry period, since the case
        // before may have deleted or changed them.
        db().exec(u"DELETE FROM SkladStavUcoH"_s);
        insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}, {u"JeMinusStav"_s, false}});
        setParam(u"AktUcoSklDokl"_s, u"202404"_s);
        c.arrange();
        EXPECT_EQ(accounting().UcUzaverka(false), c.result);
        // The declined case has no message of its own to look for.
        if (c.shown)
            EXPECT_TRUE(prompt.texts().contains(QString::fromUtf8(c.shown)))
                << prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(param(u"AktUcoSkl"_s), u"202403"_s);
        EXPECT_EQ(param(u"MinUcoSkl"_s), u"202402"_s);
        EXPECT_EQ(rowsOfPeriod(u"SkladSmStavUco"_s, u"202404"_s), 0);
        // MAX over an empty table is null too, so the check also fits the case that deleted the
        // header.
        EXPECT_TRUE(value(u"SELECT MAX(KdoUcUZ) FROM SkladStavUcoH"_s).isNull());
        EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
    }
}

// Covers the carry on its own, without the closing around it. A material gets an opening only if
// its closing quantity is not 0, and a value below 0 is carried as 0. The account comes from the
// material list: the closed rows are inserted without one, yet LOZ opens with 112.
TEST_P(ClosingStagesTest, TheNextPeriodOpensWithTheCarriedQuantitiesAndPositiveValues)
{
    db().exec(u"UPDATE MatCis SET SklUcet = '112' WHERE KodMat = 'LOZ'"_s);
    struct Row
    {
        const char *material;
        double pocStav, vydej;
        qint64 pocStavKc, vydejKcFifo; // ten-thousandths
    };
    // LOZ 5 at 40; SRB closes at 2 with a value below 0; KLN closes at 0.
    const Row rows[] = {
        {"LOZ", 8, 3, 700000, 300000},
        {"SRB", 2, 0, -10000, 0},
        {"KLN", 3, 3, 300000, 290000},
    };
    // LOZ closes at 8 - 3 = 5 pieces and 700000 - 300000 = 400000, which is 40. SRB keeps its 2
    // pieces but its -1 becomes 0. KLN has 3 - 3 = 0 pieces and gets no row, although a value of 1
    // is left on it.
    for (const Row &r : rows)
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, u"202405"_s},
                   {u"KodMat"_s, QString::fromLatin1(r.material)},
                   {u"PocStav"_s, r.pocStav},
                   {u"Vydej"_s, r.vydej},
                   {u"PocStavKc"_s, r.pocStavKc},
                   {u"VydejKcFIFO"_s, r.vydejKcFifo},
                   {u"DatPoslVyd"_s, QDateTime(QDate(2024, 3, 9), QTime(8, 0))}});
    // The result is the number of openings written, LOZ and SRB.
    EXPECT_EQ(stock::closing::OpeningCarry(db(), true).run(u"202405"_s, u"202406"_s), 2);
    EXPECT_EQ(rowsOf(u"(SELECT KodMat, SklUcet, PocStav, PocStavKc, Vydej, VydejKcFIFO FROM "
                     u"SkladSmStavUco WHERE UcO = '202406') x"_s,
                     u"1"_s),
              (QStringList{u"LOZ|112|5|400000|0|0"_s, u"SRB||2|0|0|0"_s}));
    // The date of the last issue travels with the material even though the issued quantity starts
    // again at 0.
    EXPECT_EQ(value(u"SELECT DatPoslVyd FROM SkladSmStavUco WHERE UcO = '202406' AND KodMat = "
                    u"'LOZ'"_s)
                  .toDateTime(),
              QDateTime(QDate(2024, 3, 9), QTime(8, 0)));
}

TEST_P(ClosingStagesTest, OneInstallationCarriesOneMaterialIntoOnePeriodInHundredths)
{
    struct Case
    {
        const char *material, *next;
        bool rule;
        qint64 carried; // ten-thousandths
    };
    const Case cases[] = {
        {"ES0075", "202109", true, 123500},  // 12.3456 → 12.35
        {"es0075", "202109", true, 123500},  // the key ignores case
        {"ES0075", "202110", true, 123456},  // another period
        {"ES0076", "202109", true, 123456},  // another material
        {"ES0075", "202109", false, 123456}, // another installation
    };
    // The table is emptied each time so that the opening read back can only come from this case's
    // own row. The closed period is derived from the target, 202108 for 202109, to keep the pair
    // consecutive.
    for (const Case &c : cases) {
        db().exec(u"DELETE FROM SkladSmStavUco"_s);
        const QString next = QString::fromLatin1(c.next);
        const QString closed = StockPeriod::previous(next);
        insertRow(u"SkladSmStavUco"_s,
                  {{u"UcO"_s, closed},
                   {u"KodMat"_s, QString::fromLatin1(c.material)},
                   {u"PocStav"_s, 1.0},
                   {u"PocStavKc"_s, qint64(123456)}});
        // Left empty, no rounding takes place. When set, it names always the same material and
        // target period, and the cases vary the row and the period against it.
        std::optional<stock::closing::OpeningCarry::Rounded> rounded;
        if (c.rule)
            rounded = stock::closing::OpeningCarry::Rounded{u"ES0075"_s, u"202109"_s};
        stock::closing::OpeningCarry(db(), true, rounded).run(closed, next);
        EXPECT_EQ(
            value(u"SELECT PocStavKc FROM SkladSmStavUco WHERE UcO = ?"_s, {next}).toLongLong(),
            c.carried)
            << c.material << " " << c.next << " " << c.rule;
    }
}

// Checks the path from the setting to the carry: the rounding applies only when the installation
// stored in the settings equals AdrKod in Param. The first round stores a different one and
// expects 123456 unchanged, the second stores the same one and expects 123500.
TEST_P(ClosingStagesTest, TheAccountingClosingRoundsTheOneMaterialOnlyAtItsInstallation)
{
    QSettings registry(folder.filePath(u"workstation.ini"_s), QSettings::IniFormat);
    modules->context().registry = &registry;
    setParam(u"AdrKod"_s, u"000777"_s);
    // The rule concerns the opening of 202109, so the accounting period has to be August 2021 for
    // the closing to write it.
    setParam(u"AktUcoSkl"_s, u"202108"_s);
    setParam(u"AktUcoSklDokl"_s, u"202108"_s);
    db().exec(u"UPDATE SkladSmStavUco SET UcO = '202108', KodMat = 'ES0075', PocStavKc = "
              u"123456"_s);
    for (const QString &installation : {u"000111"_s, u"000777"_s}) {
        registry.setValue(u"StockClosing/RoundedCarryInstallation"_s, installation);
        ASSERT_TRUE(preliminary());
        setParam(u"AktUcoSklDokl"_s, u"202109"_s);
        ASSERT_TRUE(accounting().UcUzaverka(true)) << prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(value(u"SELECT PocStavKc FROM SkladSmStavUco WHERE UcO = '202109' AND KodMat = "
                        u"'ES0075'"_s)
                      .toLongLong(),
                  installation == u"000777"_s ? 123500 : 123456)
            << installation.toStdString();
        // Takes September back so that the second round closes August again from the same opening
        // value.
        ASSERT_TRUE(undo().run()) << prompt.texts().join(u'\n').toStdString();
    }
}

TEST_P(ClosingStagesTest, TheUndoDeletesTheCurrentPeriodsRowsAndStepsBack)
{
    closeMonth();
    // Gives April its own rows and header on top of the carried opening, so the undo has something
    // to delete in each of the four tables.
    ASSERT_TRUE(preliminary());
    // A receipt batch of the period being undone, to show that it survives while FIFO is off.
    insertRow(u"SklPrijPol"_s, {{u"Uco"_s, u"202404"_s}, {u"KodMat"_s, u"LOZ"_s}});
    // Kept from before the undo, to compare the closed month's rows unchanged afterwards.
    const QStringList march = rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s).filter(u"202403"_s);
    prompt.clear();
    // No answer is queued and the undo still goes ahead; a test that wants it stopped has to queue
    // a No.
    ASSERT_TRUE(undo().run()) << prompt.texts().join(u'\n').toStdString();

    EXPECT_EQ(prompt.texts().first(),
              u"Aktuální Uco : 202404\n\rBude nastaveno :\n\rNové Uco : "
              u"202403\n\rMinulé Uco : 202402\n\rChcete opravdu provést?"_s);
    EXPECT_EQ(prompt.lastText(), u"Vrácení proběhlo úspěšně."_s);
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202403"_s);
    EXPECT_EQ(param(u"MinUcoSkl"_s), u"202402"_s);
    // The entry period is not stepped back. It is already later than March, so March can be closed
    // again without another turnover closing.
    EXPECT_EQ(param(u"AktUcoSklDokl"_s), u"202404"_s);
    for (const QString &table :
         {u"SkladSmStavUco"_s, u"SkladStavUco"_s, u"SkladStavUcoH"_s, u"SkladStavUcoU"_s})
        EXPECT_EQ(rowsOfPeriod(table, u"202404"_s), 0) << table.toStdString();
    EXPECT_EQ(rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s).filter(u"202403"_s), march);
    EXPECT_EQ(rowsOfPeriod(u"SkladStavUcoH"_s, u"202403"_s), 1);
    // FIFO is off: its batches stay.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklPrijPol WHERE Uco = '202404'"_s).toInt(), 1);
    EXPECT_EQ(journal, QStringList{u" Vrácení účetní skladové uzávěrky z : 202404 na 202403"_s});

    // The record is written in the local 8-bit encoding, so it is decoded the same way for the
    // names with accents.
    QFile record(folder.filePath(u"UcoBack.txt"_s));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(record.readAll());
    const QStringList lines = text.split(u"\n\r"_s);
    // Six lines of text, each ended by \n\r, and then a closing \r\n. The split leaves that last
    // pair as the seventh piece, and it keeps this record apart from the next.
    ASSERT_EQ(lines.size(), 7) << text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"Dne: "_s));
    EXPECT_TRUE(lines[0].endsWith(
        u" vrácení účetní skladové uzávěrky z Uco: 202404 na 202403 (minulé Uco 202402)"_s))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"Uživatel: (5) Jan Novák"_s);
    EXPECT_EQ(lines[2], u"SkladSmStavUco delete: 1"_s);
    EXPECT_EQ(lines[3], u"SkladStavUco delete: 1"_s);
    EXPECT_EQ(lines[4], u"SkladStavUcoH delete: 1"_s);
    EXPECT_EQ(lines[5], u"SkladStavUcoU delete: 1"_s);
    EXPECT_EQ(lines[6], u"\r\n"_s);

    // A second undo appends its record and moves one more month back.
    ASSERT_TRUE(undo().run());
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202402"_s);
    EXPECT_EQ(param(u"MinUcoSkl"_s), u"202401"_s);
    // Reopened to read from the start, the text appended by the second undo included.
    record.close();
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(record.readAll()).count(u"Dne: "_s), 2);
}

TEST_P(ClosingStagesTest, TheUndoIsRefusedInsideATransactionAndRolledBackOnAFailure)
{
    closeMonth();
    {
        // Holds a transaction open to the end of the block. The undo wants a transaction of its
        // own and refuses; once the block is left, the next call gets past this check.
        core::db::SaveScope running(db());
        prompt.clear();
        EXPECT_EQ(undo().VraceniUzaverky(), stock::closing::ClosingUndo::Outcome::Refused);
        EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    }
    prompt.clear();
    // Makes one of the undo's deletes fail. The undo's record lists this table last, and April's
    // row in SkladSmStavUco being still there afterwards shows that the deletes are taken back as
    // a whole.
    db().exec(u"DROP TABLE SkladStavUcoU"_s);
    EXPECT_EQ(undo().VraceniUzaverky(), stock::closing::ClosingUndo::Outcome::Failed);
    EXPECT_TRUE(prompt.texts().contains(u"Chyba! Zkuste znovu."_s));
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202404"_s);
    EXPECT_EQ(rowsOfPeriod(u"SkladSmStavUco"_s, u"202404"_s), 1);
    // An undo rolled back leaves no record.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"UcoBack.txt"_s)));
}

// The periods in the question are worked out from AktUcoSkl alone: for 202401 the new current
// period is 202312 and the new previous one 202311. A No leaves Param as it was.
TEST_P(ClosingStagesTest, TheUndoAsksWithBothPeriodsAcrossTheYear)
{
    struct Case
    {
        const char *current, *next, *before;
    };
    const Case cases[] = {{"202401", "202312", "202311"}, {"202410", "202409", "202408"}};
    for (const Case &c : cases) {
        setParam(u"AktUcoSkl"_s, QString::fromLatin1(c.current));
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::No);
        EXPECT_FALSE(undo().run());
        EXPECT_EQ(prompt.texts(),
                  QStringList{u"Aktuální Uco : %1\n\rBude nastaveno :\n\rNové Uco : %2\n\rMinulé "
                              u"Uco : %3\n\rChcete opravdu provést?"_s.arg(
                                  QString::fromLatin1(c.current), QString::fromLatin1(c.next),
                                  QString::fromLatin1(c.before))});
        EXPECT_EQ(param(u"AktUcoSkl"_s), QString::fromLatin1(c.current));
    }
}

TEST_P(ClosingStagesTest, AnUndoFileThatCannotBeWrittenIsToldAndTheUndoStands)
{
    closeMonth();
    // The subfolder is never created, so the file cannot be opened.
    recordFile = folder.filePath(u"missing/UcoBack.txt"_s);
    prompt.clear();
    EXPECT_EQ(undo().VraceniUzaverky(), stock::closing::ClosingUndo::Outcome::Done);
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202403"_s);
    // The only text shown: the direct call asks nothing and leaves the success message to run().
    // The file is written apart from the database work, so its failure is told but the outcome
    // stays Done.
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Záznam o vrácení se nepodařilo zapsat do souboru "_s
                          + QDir::toNativeSeparators(recordFile)});
}

// Wires the redo to the real stages as its steps and logs each call. The undo and accounting
// objects and the mark are members because the steps use them after redo() has returned.
class ClosingRedoTest : public ClosingStagesTest
{
protected:
    stock::closing::ClosingRedo redo()
    {
        stock::closing::ClosingRedo::Steps steps;
        // Built on the first call and reused by later ones. The flag has to be set before undo()
        // and accounting(), as each copies it when made; with it they work under the mark held
        // here instead of setting their own.
        if (!m_undo) {
            markHeldByCaller = true;
            m_mark.emplace(db(), prompt, clock, 5, stock::closing::ClosingMark::Services{});
            m_undo.emplace(undo());
            m_accounting.emplace(accounting());
        }
        steps.undo = [this] { return m_undo->VraceniUzaverky(); };
        steps.preliminary = [this] {
            // Logged before the stage runs, so the entry names the month about to be worked on, P
            // for preliminary and U for accounting.
            months.append(u"P"_s + param(u"AktUcoSkl"_s));
            marked.append(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
            return preliminary();
        };
        steps.accounting = [this] {
            months.append(u"U"_s + param(u"AktUcoSkl"_s));
            // The turnover closing of the month is long done.
            if (param(u"AktUcoSklDokl"_s) <= param(u"AktUcoSkl"_s))
                setParam(u"AktUcoSklDokl"_s, StockPeriod::next(param(u"AktUcoSkl"_s)));
            return m_accounting->UcUzaverka(true);
        };
        steps.inconsistent = [this] { return m_accounting->RozdilKonzistenceFIFO(); };
        // Only announcements that are to be visible are kept; the ones that hide the month are
        // dropped.
        steps.month = [this](const QString &month, bool visible) {
            if (visible)
                shownMonths.append(month);
        };
        return stock::closing::ClosingRedo(db(), prompt, *m_mark, std::move(steps));
    }

    // The step log, the captions shown, and whether JeUzaverka was set at the start of each
    // preliminary closing.
    QStringList months, shownMonths;
    QList<bool> marked;

private:
    std::optional<stock::closing::ClosingMark> m_mark;
    std::optional<stock::closing::ClosingUndo> m_undo;
    std::optional<stock::closing::AccountingClosing> m_accounting;
};

TEST_P(ClosingRedoTest, OnlyAnEarlierPeriodWithAHeaderIsATarget)
{
    // January and May get headers around the current April, so 202405 is refused for being later
    // and not for lacking a header, and 202402 for lacking one although it is earlier. The
    // remaining texts are no usable periods.
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202401"_s}});
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202405"_s}});
    const auto r = redo();
    struct Case
    {
        const char *target;
        bool accepted;
    };
    const Case cases[] = {
        {"202401", true},  {"202402", false}, {"202404", false}, {"202405", false},
        {"199912", false}, {"2025 1", false}, {"202400", false}, {"202413", false},
        {"abcdef", false}, {"20240", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(r.acceptable(QString::fromLatin1(c.target), u"202404"_s), c.accepted) << c.target;
}

TEST_P(ClosingRedoTest, MonthsAreTakenBackAndClosedAgainUpToTheStart)
{
    // March and April are closed and May has its preliminary closing, so the state saved below is
    // one the redo can rebuild in full, May included.
    closeMonth();
    closeMonth();
    ASSERT_TRUE(preliminary());
    const QStringList before = rowsOf(u"(SELECT UcO, KodMat, PocStav, PocStavKc, Prijem, Vydej "
                                      u"FROM SkladSmStavUco) x"_s,
                                      u"1, 2"_s);
    const QStringList states = rowsOf(
        u"(SELECT UcO, KodMat, CisSklad, PocStav, PocStavKc FROM SkladStavUco) x"_s, u"1, 2, 3"_s);
    ASSERT_EQ(param(u"AktUcoSkl"_s), u"202405"_s);

    prompt.clear();
    // The target month, then one Yes to take the months back and one to compute them again.
    prompt.queueInput(u"202403"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(redo().run()) << prompt.texts().join(u'\n').toStdString();

    EXPECT_EQ(prompt.shown().first().text,
              u"Zadejte Uco kam se vrátit a zpět přepočítat do 202405"_s);
    // Each month taken back gets both closings. The starting month gets only the preliminary one,
    // which leaves it open as it was before.
    EXPECT_EQ(months,
              (QStringList{u"P202403"_s, u"U202403"_s, u"P202404"_s, u"U202404"_s, u"P202405"_s}));
    // One mark from the first undo to the last closing.
    EXPECT_EQ(marked, QList<bool>(3, true));
    EXPECT_FALSE(value(u"SELECT JeUzaverka FROM Param"_s).toBool());
    EXPECT_EQ(shownMonths.first(), u"05/2024"_s);
    EXPECT_EQ(prompt.texts().mid(prompt.texts().size() - 2),
              (QStringList{u"Vrácení + přepočet proběhly úspěšně."_s,
                           u"Hotovo. Nastaveno nové období účetní uzávěrky na 05/2024"_s}));
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202405"_s);
    EXPECT_EQ(param(u"MinUcoSkl"_s), u"202404"_s);
    EXPECT_EQ(journal.size(), 2);
    // One record per month taken back.
    QFile record(folder.filePath(u"UcoBack.txt"_s));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(record.readAll()).count(u"Dne: "_s), 2);
    // The same selections as before the run: going back and forward again must give the same
    // quantities and values for all periods.
    EXPECT_EQ(rowsOf(u"(SELECT UcO, KodMat, PocStav, PocStavKc, Prijem, Vydej FROM "
                     u"SkladSmStavUco) x"_s,
                     u"1, 2"_s),
              before);
    EXPECT_EQ(rowsOf(u"(SELECT UcO, KodMat, CisSklad, PocStav, PocStavKc FROM SkladStavUco) x"_s,
                     u"1, 2, 3"_s),
              states);
}

TEST_P(ClosingRedoTest, AnsweringNoAfterTheUndoLeavesThePeriodAtTheTarget)
{
    closeMonth();
    closeMonth();
    prompt.clear();
    prompt.queueInput(u"202403"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    // Stops between the two halves: the months are already taken back and none is closed again,
    // and the run still counts as a success.
    prompt.queueAnswer(Prompt::Answer::No);
    ASSERT_TRUE(redo().run());
    EXPECT_TRUE(months.isEmpty());
    EXPECT_EQ(param(u"AktUcoSkl"_s), u"202403"_s);
    EXPECT_EQ(param(u"MinUcoSkl"_s), u"202402"_s);
    EXPECT_EQ(rowsOfPeriod(u"SkladSmStavUco"_s, u"202404"_s), 0);
    EXPECT_EQ(rowsOfPeriod(u"SkladSmStavUco"_s, u"202405"_s), 0);
    // A refused target changes nothing.
    prompt.clear();
    // The current period is now 202403, so 202404 is no longer an earlier one.
    prompt.queueInput(u"202404"_s);
    EXPECT_FALSE(redo().run());
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
}

// A parameterized suite runs only where it is instantiated, and the derived fixture is a suite of
// its own, so each needs its line. The base's tests are not repeated under ClosingRedoTest.
VELMARIS_INSTANTIATE_BACKENDS(ClosingStagesTest);
VELMARIS_INSTANTIATE_BACKENDS(ClosingRedoTest);

} // namespace
} // namespace closingtest
