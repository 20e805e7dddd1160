/*
 * Follows the program's close in its two steps: FormCloseQuery, which may refuse and otherwise
 * records the logout, and FormDestroy, which closes the database and frees the rights object. The
 * tests compare the Login rows before and after, and the fake window shows which steps were taken.
 */
#include "LifecycleDatabase.h"

#include "core/lifecycle/ShutDown.h"

using namespace Qt::StringLiterals;
using core::Prompt;

namespace lifecycletest {
namespace {

class ShutDownTest : public LifecycleDatabaseTest
{
protected:
    void SetUp() override
    {
        LifecycleDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        logInNovak();
    }
    // A true result lets the close proceed. The confirmation has to be queued beforehand, unless
    // the close is refused before the question.
    bool closeQuery()
    {
        core::lifecycle::ShutDown shutDown(*context, window, user);
        return shutDown.FormCloseQuery();
    }
};

TEST_P(ShutDownTest, CloseWritesTheLogoutTime)
{
    addLoginRow(1, at(7, 0), at(7, 30));
    addLoginRow(1, at(8, 0), {});
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(closeQuery());
    // Just the open row from 8:00 gets the current time; the one already closed at 7:30 must stay
    // as it was.
    EXPECT_EQ(loginRows(1),
              (QList<LoginRow>{{at(7, 0), at(7, 30), u"novak Novák"_s},
                               {at(8, 0), clock.now(), u"novak Novák"_s}}));
    EXPECT_EQ(window.calls, QStringList({u"closeScreens"_s, u"stopBlinking"_s}));
}

TEST_P(ShutDownTest, ClosedLastRowGetsALogoutRowOrLosesTheRowWithoutLogin)
{
    addLoginRow(1, at(8, 0), at(8, 30));
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closeQuery());
    // The last row already has a logout, so the close is kept as a new row with a logout and no
    // login instead of overwriting 8:30.
    EXPECT_EQ(loginRows(1),
              (QList<LoginRow>{{{}, clock.now(), u"novak Novák"_s},
                               {at(8, 0), at(8, 30), u"novak Novák"_s}}));

    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(closeQuery());
    // Now the last row is the one without a login. It is removed rather than closed again, which
    // leaves the original row alone.
    EXPECT_EQ(loginRows(1), (QList<LoginRow>{{at(8, 0), at(8, 30), u"novak Novák"_s}}));
}

TEST_P(ShutDownTest, NothingIsWrittenWhenLoginsAreNotRecorded)
{
    setParam(u"ZapisLogin"_s, false);
    addLoginRow(1, at(8, 0), {});
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(closeQuery());
    EXPECT_EQ(loginRows(1), (QList<LoginRow>{{at(8, 0), {}, u"novak Novák"_s}}));
}

TEST_P(ShutDownTest, RefusedCloses)
{
    addLoginRow(1, at(8, 0), {});
    // No answer is queued here: an unsaved report refuses the close before the question is asked.
    window.unsavedReport = true;
    EXPECT_FALSE(closeQuery());
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Není dokončené hlášení! Nejprve uložte nedokončenou práci."_s});
    EXPECT_EQ(window.calls, QStringList({u"showFailureReports"_s, u"restoreWindow"_s}));

    window.unsavedReport = false;
    window.calls.clear();
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(closeQuery());
    EXPECT_EQ(prompt.texts(), QStringList{u"Chcete opravdu ukončit program?"_s});
    // A plain No leaves the window untouched, whereas the unsaved report brought it back to the
    // front of the work.
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(loginRows(1), (QList<LoginRow>{{at(8, 0), {}, u"novak Novák"_s}}));
}

TEST_P(ShutDownTest, AnErrorWhilePreparingEndsTheProgram)
{
    window.closeScreensFails = true;
    prompt.queueAnswer(Prompt::Answer::Yes);
    // False stops this close request, but the program still ends, through the window's endProgram,
    // called exactly once.
    EXPECT_FALSE(closeQuery());
    EXPECT_EQ(prompt.lastText(), u"screen refused to close"_s);
    EXPECT_EQ(prompt.shown().last().icon, Prompt::Icon::Error);
    EXPECT_EQ(window.count(u"endProgram"_s), 1);
}

TEST_P(ShutDownTest, AnUnwritableLoginRecordDoesNotStopTheClose)
{
    // Without the table the logout cannot be written, and the close must be allowed all the same.
    db().exec(u"DROP TABLE Login"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(closeQuery());
}

TEST_P(ShutDownTest, DestroyRollsBackAndFreesTheRightsObject)
{
    // Leaves a transaction open with a pending delete, so FormDestroy has to deal with it before
    // closing the connection.
    db().beginTransaction();
    db().exec(u"DELETE FROM Login"_s);
    core::lifecycle::ShutDown(*context, window, user).FormDestroy(session);
    EXPECT_FALSE(db().isOpen());
    EXPECT_EQ(session.Acces, nullptr);
}

TEST_P(ShutDownTest, ARollbackThatFailsStillClosesTheConnection)
{
    // The transaction ends underneath the connection, so the closing
    // rollback is refused (SQLite) or only warned about (PostgreSQL).
    db().beginTransaction();
    db().exec(u"COMMIT"_s);
    // Even when the rollback fails, the later steps must run: the connection is closed and the
    // rights object is freed.
    EXPECT_NO_THROW(core::lifecycle::ShutDown(*context, window, user).FormDestroy(session));
    EXPECT_FALSE(db().isOpen());
    EXPECT_EQ(session.Acces, nullptr);
}

VELMARIS_INSTANTIATE_BACKENDS(ShutDownTest);

} // namespace
} // namespace lifecycletest
