/*
 * Tests the mark in Param that says a closing is running: who is turned away while it stands, when
 * a leftover one may be cleared, and that stopped runs take it down again. The fixture hooks into
 * a closing through its services, so a test can act or throw in the middle of a run, decide
 * whether the owner still counts as connected, and collect the journal. A second connection plays
 * the other workstation and sees only what the first has committed. The tests therefore check both
 * what is visible during a run and what is left after it.
 */
#include "ClosingDatabase.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"
#include "stock/FixRun.h"
#include "stock/StockEntry.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"
#include "stock/closing/AccountingClosing.h"
#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingUndo.h"
#include "stock/closing/PreliminaryClosing.h"
#include "stock/closing/TurnoverClosing.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::closing::ClosingMark;

namespace closingtest {
namespace {

// The March movements of the closing database. NOVAK (5) runs the closings on this workstation; the administrator
// (1, "Správce") works on a second one.
class ClosingMarkTest : public ClosingDatabaseTest
{
protected:
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"SkladStavUcoUmist"_s, u"Login"_s});
        makeModules();
        // Documents and closing start in the same period. The tests of the accounting stage move
        // this one on to 202404 before they run it and put it back afterwards.
        setParam(u"AktUcoSklDokl"_s, u"202403"_s);
        addMarchMovements();
    }

    // The callbacks capture the fixture and read its fields when they are called, so a test can
    // change duringStep or ownerConnected between runs without building anything anew.
    stock::closing::PreliminaryClosing::Services services()
    {
        stock::closing::PreliminaryClosing::Services s;
        s.listing = &listing;
        s.progress.step = [this](const QString &label) {
            // Calling an empty std::function throws std::bad_function_call, which would look like
            // a failed closing.
            if (duringStep)
                duringStep(label);
        };
        s.mark.ownerConnected = [this](int) { return ownerConnected; };
        s.mark.journal = [this](const QString &text, const QString &detail) {
            journal.append(text + detail);
        };
        return s;
    }

    // Each call is a closing of its own on the first connection; false covers a refusal as well as
    // a stopped run.
    bool preliminary()
    {
        return stock::closing::PreliminaryClosing(*modules, prompt, clock, services())
            .PredUzaverka(true);
    }

    // A receipt being entered: its head and one line under the temporary
    // number of the user.
    qint64 addReceipt(double quantity, int kodUis)
    {
        // The number depends on the user alone, so a user has one such receipt at a time until it
        // is fixed and gets its final number.
        const qint64 number = stock::temporaryNumberOf(kodUis);
        addHead(number, u"P"_s, u"202403"_s);
        addLine({number, u"P"_s, u"LOZ"_s, quantity, Money::fromWhole(12)});
        return number;
    }

    // The second workstation's fix as its receipt form runs it.
    std::optional<stock::PostingResult> fixOn(core::db::Connection &connection,
                                              core::ScriptedPrompt &theirPrompt, qint64 number)
    {
        // The posting works on the connection passed in, so the fix reads the mark as the other
        // workstation sees it. An empty result means the fix was refused, with the reason in
        // theirPrompt.
        stock::StockPosting posting(connection, clock);
        return stock::FixRun{}.run(connection, theirPrompt, posting, number, u"SPRAVCE"_s);
    }

    QStringList stateRows()
    {
        // Picks the columns whose values a closing recalculates and sorts them by position. The
        // March state then reads 202403|01|LOZ|6|4|1: opening, received, issued.
        return rowsOf(u"(SELECT UcO, CisSklad, KodMat, PocStav, Prijem, Vydej FROM SkladStavUco "
                      u"WHERE UcO = '202403') x"_s,
                      u"1, 2, 3"_s);
    }

    QString ownerText(const QString &name)
    {
        // The time is that of the clock now, so the text matches only while the clock still stands
        // where it stood when the mark was taken.
        return u"Probíhá uzávěrka. Nelze!\n\rUzávěrku spustil uživatel "_s + name + u" v "_s
            + core::data::formatDateTime(clock.now()) + u'.';
    }

    bool marked() { return value(u"SELECT JeUzaverka FROM Param"_s).toBool(); }

    // Called at each step inside a running closing; it may throw to stop the run. A test that
    // captures its own locals has to replace it before they go out of scope.
    std::function<void(const QString &label)> duringStep;
    // Empty stands for an owner about whom nothing can be told, which is a different case from
    // false, the owner's program being gone.
    std::optional<bool> ownerConnected;
    QStringList journal;
};

TEST_P(ClosingMarkTest, AnotherWorkstationIsRefusedDuringTheRunAndFixesIntoTheOpenPeriodAfter)
{
    const auto second = openSecond();
    core::ScriptedPrompt theirPrompt;
    QStringList seen;
    duringStep = [&](const QString &label) {
        // The first step is enough. The entry in seen also proves afterwards that the hook was
        // reached, as otherwise none of the checks in it would have run.
        if (!seen.isEmpty())
            return;
        seen.append(label);
        // The mark is committed: the other connection reads it, owner and
        // all, while this one's transaction runs.
        EXPECT_TRUE(second->scalar(u"SELECT JeUzaverka FROM Param"_s).toBool());
        EXPECT_EQ(second->scalar(u"SELECT KdoUzaverka FROM Param"_s).toInt(), 5);
        EXPECT_FALSE(stock::StockEntry(*second, theirPrompt).mayEnterDocuments());
        EXPECT_EQ(theirPrompt.lastText(), u"Probíhá uzávěrka. Nelze!"_s);
        theirPrompt.clear();
        // No document has this number yet. The expected text shows that the mark turned the fix
        // away and not the absent document.
        EXPECT_FALSE(fixOn(*second, theirPrompt, stock::temporaryNumberOf(1)));
        EXPECT_EQ(theirPrompt.lastText(), u"Probíhá uzávěrka. Nelze!"_s);
    };
    ASSERT_TRUE(preliminary()) << prompt.texts().join(u'\n').toStdString();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_FALSE(marked());
    EXPECT_TRUE(value(u"SELECT KdoUzaverka FROM Param"_s).isNull());
    // Opening 6 from February, 4 received by document 100 and 1 issued by document 101.
    EXPECT_EQ(stateRows(), QStringList{u"202403|01|LOZ|6|4|1"_s});

    // After the commit the second workstation's receipt is fixed into the
    // open period, and the closing run again counts it.
    duringStep = {};
    const qint64 receipt = addReceipt(2, 1);
    theirPrompt.clear();
    const auto fixed = fixOn(*second, theirPrompt, receipt);
    ASSERT_TRUE(fixed) << theirPrompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(value(u"SELECT Uco FROM SklDokH WHERE CDokl = ?"_s, {fixed->number}).toString(),
              u"202403"_s);
    ASSERT_TRUE(preliminary());
    // Received is now 4 + 2 = 6. The closing works the state out anew; adding to the stored row
    // would have given more.
    EXPECT_EQ(stateRows(), QStringList{u"202403|01|LOZ|6|6|1"_s});
}

TEST_P(ClosingMarkTest, APostingUnderWayHoldsTheMarkBackUntilItCommits)
{
    const qint64 issue = addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}});
    // Stays open around the posting, so document 500 is written but not yet committed when the
    // other connection asks for its mark.
    core::db::SaveScope fixing(db());
    const stock::PostingResult posted = stock::StockPosting(db(), clock).fix(issue, u"NOVAK"_s);
    const SecondWriter closing = whileHolding(fixing, [this](core::db::Connection &theirs) {
        core::ScriptedPrompt theirPrompt;
        ClosingMark mark(theirs, theirPrompt, clock, 1, {});
        // The returned number tells the outcomes apart: -1 when the mark was refused, 1 when it
        // was taken without document 500 in sight, and 2 when the document had been committed
        // first.
        if (!mark.take())
            return qint64(-1);
        // The document committed before the mark could be taken.
        return theirs.scalar(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {qint64(500)})
                   .toLongLong()
            + 1;
    });
    EXPECT_TRUE(closing.error.empty()) << closing.error;
    EXPECT_TRUE(closing.waited);
    EXPECT_EQ(closing.number, 2);
    EXPECT_EQ(posted.number, 500);
    // The lambda never calls release(), so the mark is expected to go with its object.
    EXPECT_FALSE(marked());
}

TEST_P(ClosingMarkTest, AFixInsideItsTransactionReadsTheMarkAndLeavesNothing)
{
    const qint64 issue = addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}});
    const auto second = openSecond();
    core::ScriptedPrompt theirPrompt;
    ClosingMark theirs(*second, theirPrompt, clock, 1, {});
    ASSERT_TRUE(theirs.take());
    {
        // Never committed. The inner block ends the transaction before the counts below, so they
        // show what is left after the rollback.
        core::db::Transaction transaction(db());
        try {
            stock::StockPosting(db(), clock).fix(issue, u"NOVAK"_s);
            ADD_FAILURE() << "fixed during a closing";
        } catch (const stock::PostingRefused &refused) {
            EXPECT_EQ(refused.message(), u"Probíhá uzávěrka. Nelze!"_s);
        }
    }
    // The issue still stands once under its temporary number, and the counter is still at 500: the
    // refused fix used up no document number.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {issue}).toInt(), 1);
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 500);
    ASSERT_TRUE(theirs.release());
    EXPECT_FALSE(marked());
}

TEST_P(ClosingMarkTest, EveryStageIsRefusedWhileAnotherWorkstationRunsOne)
{
    // The header is there so that the stamps KdoPredUZ and KdoObrUZ can be seen to stay null;
    // without a row the check would say nothing.
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}, {u"JeMinusStav"_s, false}});
    const auto second = openSecond();
    core::ScriptedPrompt theirPrompt;
    ClosingMark theirs(*second, theirPrompt, clock, 1, {});
    ASSERT_TRUE(theirs.take());
    // A connected owner rules out the question whether to clear the mark, so each stage has to
    // refuse straight away.
    ownerConnected = true;
    struct Case
    {
        const char *name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"preliminary", [this] { EXPECT_FALSE(preliminary()); }},
        {"turnover",
         [this] {
             // The turnover stage asks before it starts. The two answers carry it past its
             // questions, so that the mark is what stops it.
             prompt.queueAnswer(Prompt::Answer::Yes);
             prompt.queueAnswer(Prompt::Answer::Yes);
             stock::closing::TurnoverClosing turnover(db(), prompt, clock, 5, {}, services().mark);
             EXPECT_FALSE(turnover.ObrUzaverka());
         }},
        {"accounting",
         [this] {
             setParam(u"AktUcoSklDokl"_s, u"202404"_s);
             stock::closing::AccountingClosing(*modules, prompt, clock, services())
                 .UcUzaverka(true);
             // Put back at once, so that the next case starts from the same parameters.
             setParam(u"AktUcoSklDokl"_s, u"202403"_s);
         }},
        {"undo",
         [this] {
             stock::closing::ClosingUndo::Services s;
             s.kodUis = 5;
             s.mark = services().mark;
             EXPECT_EQ(
                 stock::closing::ClosingUndo(db(), prompt, clock, std::move(s)).VraceniUzaverky(),
                 stock::closing::ClosingUndo::Outcome::Refused);
         }},
    };
    // Each stage runs against the same foreign mark, which none of them may clear or take over:
    // the owner stays 1 throughout.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        c.run();
        EXPECT_EQ(prompt.lastText(), ownerText(u"Správce"_s));
        EXPECT_TRUE(stateRows().isEmpty());
        EXPECT_EQ(value(u"SELECT AktUcoSkl FROM Param"_s).toString(), u"202403"_s);
        EXPECT_TRUE(value(u"SELECT KdoPredUZ FROM SkladStavUcoH"_s).isNull());
        EXPECT_TRUE(value(u"SELECT KdoObrUZ FROM SkladStavUcoH"_s).isNull());
        // The running closing keeps its mark.
        EXPECT_EQ(value(u"SELECT KdoUzaverka FROM Param"_s).toInt(), 1);
        EXPECT_TRUE(marked());
    }
    // The journal gets an entry when a leftover mark is cleared, and here none was.
    EXPECT_TRUE(journal.isEmpty());
}

TEST_P(ClosingMarkTest, AMarkLeftBehindIsClearedOnlyAfterTheQuestion)
{
    // An hour back, so that a login can be placed on either side of the moment the mark was taken.
    const QDateTime taken = clock.now().addSecs(-3600);
    struct Case
    {
        const char *name;
        std::optional<bool> connected;
        QVariant owner;                       // the mark's user code
        QDateTime loggedInAgain;              // the owner's newest login
        std::optional<Prompt::Answer> answer; // none: never asked
        bool runs;
    };
    // The question comes up when the owner's program is gone, or when the owner has logged in
    // after taking the mark: a login 60 seconds later outweighs even a connected owner, one 60
    // seconds earlier changes nothing. Where nothing can be told, or the mark names no owner, the
    // closing is refused without asking.
    const Case cases[] = {
        {"program gone, cleared", false, 1, {}, Prompt::Answer::Yes, true},
        {"program gone, kept", false, 1, {}, Prompt::Answer::No, false},
        {"owner connected", true, 1, {}, std::nullopt, false},
        {"nobody can tell", std::nullopt, 1, {}, std::nullopt, false},
        {"owner logged in again since", true, 1, taken.addSecs(60), Prompt::Answer::Yes, true},
        {"owner logged in before", std::nullopt, 1, taken.addSecs(-60), std::nullopt, false},
        {"no owner", false, QVariant(), {}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        journal.clear();
        // States and logins of the case before would distort this one: rows in the state table are
        // the sign that a closing ran, and an old login could decide about the mark.
        db().exec(u"DELETE FROM SkladStavUco WHERE UcO = '202403'"_s);
        db().exec(u"DELETE FROM Login"_s);
        if (c.loggedInAgain.isValid())
            insertRow(u"Login"_s,
                      {{u"UIS"_s, 1}, {u"Jmeno"_s, u"SPRAVCE"_s}, {u"Od"_s, c.loggedInAgain}});
        // What a program that ended during its closing leaves.
        db().exec(u"UPDATE Param SET JeUzaverka = ?, KdoUzaverka = ?, DatCasUzaverka = ?"_s,
                  {true, c.owner, taken});
        ownerConnected = c.connected;
        // An answer is queued just where a question is expected.
        if (c.answer)
            prompt.queueAnswer(*c.answer);

        EXPECT_EQ(preliminary(), c.runs);
        // The first thing shown decides, because a refusal or another message may follow a
        // question.
        const bool asked = !prompt.shown().isEmpty()
            && prompt.shown().first().kind == core::ScriptedPrompt::Shown::Kind::Question;
        EXPECT_EQ(asked, c.answer.has_value()) << prompt.texts().join(u'\n').toStdString();
        if (asked)
            EXPECT_TRUE(prompt.shown().first().text.startsWith(
                u"Uzávěrku spustil uživatel Správce v "_s + core::data::formatDateTime(taken)))
                << prompt.shown().first().text.toStdString();
        EXPECT_EQ(!stateRows().isEmpty(), c.runs);
        // A closing that ran takes its own mark down again, while a refused one leaves the foreign
        // mark standing. The update at the start of the next case overwrites it.
        EXPECT_EQ(marked(), !c.runs);
        EXPECT_EQ(journal.size(), c.runs ? 1 : 0);
        // Without an owner there is no name for the text, and after a "No" the question has
        // already named the owner, so those cases are left out.
        if (!c.runs && !asked && c.owner.isValid())
            EXPECT_EQ(prompt.lastText(),
                      u"Probíhá uzávěrka. Nelze!\n\rUzávěrku spustil uživatel Správce v "_s
                          + core::data::formatDateTime(taken) + u'.');
    }
}

TEST_P(ClosingMarkTest, EveryStepStoppedRollsBackAndClearsTheMark)
{
    insertRow(u"SkladStavUcoH"_s, {{u"UcO"_s, u"202403"_s}, {u"JeMinusStav"_s, false}});
    struct Stage
    {
        const char *name;
        std::function<bool()> run;
        // After a whole run: the period as before it, its states spoilt so
        // that a run which kept anything would show.
        std::function<void()> reset;
    };
    const auto spoilStates = [this] {
        // A whole run sets the opening to 6. With 99 in its place, a stopped run that kept its
        // work would bring the 6 back and be noticed.
        db().exec(u"UPDATE SkladStavUco SET PocStav = 99 WHERE UcO = '202403'"_s);
    };
    const Stage stages[] = {
        {"preliminary", [this] { return preliminary(); }, spoilStates},
        {"accounting",
         [this] {
             // The accounting stage needs the documents to be in the next period already. It
             // counts as done only when the closing period has moved on to 202404 too.
             setParam(u"AktUcoSklDokl"_s, u"202404"_s);
             return stock::closing::AccountingClosing(*modules, prompt, clock, services())
                        .UcUzaverka(true)
                 && value(u"SELECT AktUcoSkl FROM Param"_s).toString() == u"202404"_s;
         },
         [this, spoilStates] {
             // Takes back what a whole accounting run changed: the moved periods, the rows it
             // opened for 202404 and its stamps in the header. Otherwise the next run would start
             // in the wrong period.
             setParam(u"AktUcoSkl"_s, u"202403"_s);
             setParam(u"MinUcoSkl"_s, u"202402"_s);
             db().exec(u"DELETE FROM SkladSmStavUco WHERE UcO = '202404'"_s);
             db().exec(u"UPDATE SkladStavUcoH SET DatCasUcUZ = NULL, KdoUcUZ = NULL"_s);
             spoilStates();
         }},
    };
    for (const Stage &stage : stages) {
        // The steps of a whole run, then a run stopped at each of them, as
        // Esc on the progress strip stops it.
        QStringList steps;
        // The first run goes through and only collects labels; their number tells how many places
        // there are to stop at.
        duringStep = [&steps](const QString &label) { steps.append(label); };
        ASSERT_TRUE(stage.run()) << stage.name << prompt.texts().join(u'\n').toStdString();
        ASSERT_FALSE(steps.isEmpty()) << stage.name;
        stage.reset();
        // Taken once after the reset. Each stopped run has to return to exactly this, so it serves
        // all the stops of the stage.
        const QStringList states = stateRows();
        const QStringList headers = rowsOf(u"SkladStavUcoH"_s, u"UcO"_s);
        for (int stop = 0; stop < steps.size(); ++stop) {
            SCOPED_TRACE(std::string(stage.name) + " at " + steps[stop].toStdString());
            int reached = 0;
            duringStep = [&reached, stop](const QString &) {
                // Counts the calls instead of comparing labels, so a label that occurs twice still
                // gives two separate stops. With stop = 2 the first two steps pass and the third
                // throws.
                if (reached++ == stop)
                    throw stock::closing::ClosingStopped();
            };
            prompt.clear();
            EXPECT_FALSE(stage.run());
            // The stage catches the stop itself and turns it into a message and a false result;
            // the exception must not reach the test.
            EXPECT_TRUE(prompt.texts().contains(u"Chyba uzávěrky!"_s))
                << prompt.texts().join(u'\n').toStdString();
            EXPECT_EQ(stateRows(), states);
            EXPECT_EQ(rowsOf(u"SkladStavUcoH"_s, u"UcO"_s), headers);
            EXPECT_EQ(value(u"SELECT AktUcoSkl FROM Param"_s).toString(), u"202403"_s);
            EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladSmStavUco WHERE UcO = '202404'"_s).toInt(),
                      0);
            // A mark left here would stand in the way of the next run in the loop.
            EXPECT_FALSE(marked());
        }
        // The accounting stage leaves the document period at 202404, and its reset does not touch
        // it.
        setParam(u"AktUcoSklDokl"_s, u"202403"_s);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(ClosingMarkTest);

} // namespace
} // namespace closingtest
