/*
 * Sends database errors and plain exceptions to the error handler and checks what the user is told
 * and what the window is asked to do. A scripted prompt supplies the answers and keeps the
 * messages, and the fake window keeps the calls in order. The outcomes are a lost connection that
 * ends the program, a damaged index that starts a pack, and other errors that are shown while work
 * goes on. The last test takes the longer way, from a throw inside the event loop through the
 * application object to the handler.
 */
#include "FakeWindow.h"

#include "core/app/ScriptedPrompt.h"
#include "core/db/DbError.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/lifecycle/forms/GuardedApplication.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::db::DbError;
using core::lifecycle::ApplicationErrorHandler;

namespace lifecycletest {
namespace {

// The handler is built from the prompt and the window, so both are declared before it and are
// destroyed after it.
class ApplicationErrorHandlerTest : public ::testing::Test
{
protected:
    core::ScriptedPrompt prompt;
    FakeWindow window;
    ApplicationErrorHandler handler{prompt, window};
};

const QString lostText = u"Connection with NxServer lost!\nPlease restart Velmaris."_s;

TEST_F(ApplicationErrorHandlerTest, LostConnectionGivesOneMessageAndOneEnd)
{
    const DbError lost(DbError::Kind::ConnectionFailed,
                       u"server closed the connection unexpectedly"_s);
    // The first error decides the end. The repeat and the later error of another type must add
    // neither a message nor a call, or the user would face a row of boxes while the program
    // closes.
    handler.AplikaceChybaNx(lost);
    handler.AplikaceChybaNx(lost);
    handler.AplikaceChybaNx(std::runtime_error("a later error"));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.lastText(), lostText);
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
    // The comparison covers the order too: timers stop before the editing screens close, and the
    // end comes last.
    EXPECT_EQ(window.calls,
              QStringList({u"stopTimers"_s, u"closeEditingScreens"_s, u"endProgram"_s}));
}

// Before the end the user may keep what he typed; declined, nothing is written.
TEST_F(ApplicationErrorHandlerTest, LostConnectionOffersToKeepTheTypedValues)
{
    // A non-empty path makes the fake window report typed values, which is what brings up the
    // question.
    window.typedValuesFile = u"/home/dilna/Velmaris-neulozene.txt"_s;
    for (const auto answer : {core::Prompt::Answer::Yes, core::Prompt::Answer::No}) {
        // A handler that has seen the connection lost stays silent from then on, so the second
        // answer needs a new one.
        ApplicationErrorHandler fresh{prompt, window};
        window.calls.clear();
        prompt.clear();
        // Queued before the error arrives, because the question is asked inside the call below.
        prompt.queueAnswer(answer);
        fresh.AplikaceChybaNx(DbError(DbError::Kind::ConnectionFailed, u"no connection"_s));
        const bool kept = answer == core::Prompt::Answer::Yes;
        EXPECT_EQ(window.count(u"keepTypedValues"_s), kept ? 1 : 0);
        // After Yes a further message names the file, so that is the last text; after No the
        // question itself remains the last.
        EXPECT_EQ(prompt.lastText(),
                  kept ? u"Zapsané hodnoty jsou uloženy v souboru "
                         u"/home/dilna/Velmaris-neulozene.txt."_s
                       : u"Uložit hodnoty zapsané v otevřených formulářích do souboru?"_s);
        EXPECT_EQ(window.count(u"endProgram"_s), 1);
    }
}

// A save that lost the server and got it back within the wait failed alone:
// the program and the edit stay.
TEST_F(ApplicationErrorHandlerTest, ConnectionThatCameBackKeepsTheProgram)
{
    // The error is of the same kind as in the tests above; the open database alone makes the
    // difference between ending and going on.
    window.databaseIsOpen = true;
    handler.AplikaceChybaNx(DbError(DbError::Kind::ConnectionFailed,
                                    u"Spojení s databázovým serverem bylo přerušeno."_s));
    EXPECT_EQ(window.count(u"endProgram"_s), 0);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Error);
    EXPECT_FALSE(handler.connectionLost());
}

// A damaged index is what a pack (REINDEX, VACUUM FULL) repairs; the pack
// runs silently instead of the message.
TEST_F(ApplicationErrorHandlerTest, ADamagedIndexIsRepairedByThePackSilently)
{
    const struct
    {
        // Passed as the third argument of DbError. The kind is Other in all the cases, so the code
        // and the text are all that tell them apart. 779 is SQLite's extended form of 11: 3 * 256
        // + 11.
        const char16_t *code;
        const char16_t *text;
        bool packs;
    } cases[] = {
        {u"11", u"database disk image is malformed", true},  // SQLite
        {u"779", u"database disk image is malformed", true}, // SQLite, an index
        {u"XX002", u"index \"stroje_pkey\" contains unexpected zero page", true}, // PostgreSQL
        {u"23505", u"duplicate key value violates unique constraint", false},
        {u"", u"Higher table level required", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        window.calls.clear();
        prompt.clear();
        handler.AplikaceChybaNx(
            DbError(DbError::Kind::Other, QString::fromUtf16(c.text), QString::fromUtf16(c.code)));
        EXPECT_EQ(window.calls, c.packs ? QStringList{u"packTables"_s} : QStringList());
        // Either the pack runs or a message appears, never both.
        EXPECT_EQ(prompt.shown().isEmpty(), c.packs);
    }
}

TEST_F(ApplicationErrorHandlerTest, OtherErrorsAreShownAndTheWorkGoesOn)
{
    handler.AplikaceChybaNx(DbError(DbError::Kind::DuplicateKey, u"duplicate key value"_s));
    handler.AplikaceChybaNx(std::runtime_error("Kód musí být zadán !"));
    ASSERT_EQ(prompt.shown().size(), 2);
    // Just the ending is compared, as a database error may be shown with words before its own
    // text; the plain exception below is shown word for word.
    EXPECT_TRUE(prompt.shown().at(0).text.endsWith(u"duplicate key value"_s));
    EXPECT_EQ(prompt.shown().at(1).text, u"Kód musí být zadán !"_s);
    EXPECT_EQ(prompt.shown().at(1).icon, core::Prompt::Icon::Error);
    EXPECT_EQ(prompt.shown().at(1).caption, u"VELMARIS"_s);
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(ApplicationErrorHandlerTest, AnErrorLeavingAnEventHandlerReachesTheHandler)
{
    // The cast works because this test program's main creates a GuardedApplication; under a plain
    // QCoreApplication it gives null and the ASSERT stops the test before the pointer is used.
    auto *application =
        qobject_cast<core::lifecycle::GuardedApplication *>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    application->setErrorHandler(
        [this](const std::exception &error) { handler.AplikaceChybaNx(error); });
    // The throw happens while processEvents runs the timer's lambda, so it leaves through Qt's
    // event delivery and not through this function.
    QTimer::singleShot(0, [] { throw DbError(DbError::Kind::ConnectionFailed, u"lost"_s); });
    QCoreApplication::processEvents();
    // The lambda holds this, and the fixture is gone after the test while the application lives
    // on, so it must be taken out here.
    application->setErrorHandler({});
    EXPECT_TRUE(handler.connectionLost());
    EXPECT_EQ(window.count(u"endProgram"_s), 1);
}

} // namespace
} // namespace lifecycletest
