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

class ApplicationErrorHandlerTest : public ::testing::Test
{
protected:
    core::ScriptedPrompt prompt;
    FakeWindow window;
    ApplicationErrorHandler handler{prompt, window};
};

TEST_F(ApplicationErrorHandlerTest, LostConnectionGivesOneMessageAndOneEnd)
{
    const DbError lost(DbError::Kind::ConnectionFailed, u"server closed the connection unexpectedly"_s);
    handler.AplikaceChybaNx(lost);
    handler.AplikaceChybaNx(lost);
    handler.AplikaceChybaNx(std::runtime_error("a later error"));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.lastText(), u"Connection with NxServer lost!\nPlease restart Velmaris."_s);
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
    EXPECT_EQ(window.calls, QStringList({u"stopTimers"_s, u"closeEditingScreens"_s, u"endProgram"_s}));
}

TEST_F(ApplicationErrorHandlerTest, TablesTheDatabaseMustRebuildArePackedSilently)
{
    for (const char *text : {"Current NLS version mismatch in table Stroje", "Higher table level required"}) {
        SCOPED_TRACE(text);
        window.calls.clear();
        handler.AplikaceChybaNx(std::runtime_error(text));
        EXPECT_EQ(window.calls, QStringList{u"packTables"_s});
    }
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_F(ApplicationErrorHandlerTest, OtherErrorsAreShownAndTheWorkGoesOn)
{
    handler.AplikaceChybaNx(DbError(DbError::Kind::DuplicateKey, u"duplicate key value"_s));
    handler.AplikaceChybaNx(std::runtime_error("Kód musí být zadán !"));
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_TRUE(prompt.shown().at(0).text.endsWith(u"duplicate key value"_s));
    EXPECT_EQ(prompt.shown().at(1).text, u"Kód musí být zadán !"_s);
    EXPECT_EQ(prompt.shown().at(1).icon, core::Prompt::Icon::Error);
    EXPECT_EQ(prompt.shown().at(1).caption, u"VELMARIS"_s);
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(ApplicationErrorHandlerTest, AnErrorLeavingAnEventHandlerReachesTheHandler)
{
    auto *application = qobject_cast<core::lifecycle::GuardedApplication *>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    application->setErrorHandler([this](const std::exception &error) { handler.AplikaceChybaNx(error); });
    QTimer::singleShot(0, [] { throw DbError(DbError::Kind::ConnectionFailed, u"lost"_s); });
    QCoreApplication::processEvents();
    application->setErrorHandler({});
    EXPECT_TRUE(handler.connectionLost());
    EXPECT_EQ(window.count(u"endProgram"_s), 1);
}

} // namespace
} // namespace lifecycletest
