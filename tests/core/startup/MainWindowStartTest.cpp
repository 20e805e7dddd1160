/*
 * Runs the start of the main window with its steps replaced by small callbacks and checks how far
 * it gets. A test builds the steps, the fixture's run() passes them with a shared application
 * context to a new MainWindowStart, and the result, the prompts and a login flag show where the
 * start stopped. A false answer from a step must end the start before the login is asked for. The
 * last test uses the real check of the users table in place of a callback.
 */
#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/startup/LoginTables.h"
#include "core/startup/MainWindowStart.h"

using core::Prompt;
using core::ScriptedPrompt;
using core::startup::MainWindowStart;

namespace {

// Acts as a dialog the user cancels, so a failed connection cannot be rescued by a choice.
class NoServers : public core::startup::ServerChooser
{
public:
    void detect(const core::connection::ConnectionSettings &) override { }
    std::optional<core::connection::ConnectionSettings> choose() override { return std::nullopt; }
};

// Steps left empty are passed over: the plain start below succeeds without a prepareNewDatabase or
// loginTablesReady step.
MainWindowStart::Steps steps(std::function<bool()> settingsTableKnown, std::function<bool()> login,
                             std::function<bool()> prepareNewDatabase = {})
{
    MainWindowStart::Steps result;
    result.settingsTableKnown = std::move(settingsTableKnown);
    result.prepareNewDatabase = std::move(prepareNewDatabase);
    result.login = std::move(login);
    return result;
}

class MainWindowStartTest : public ::testing::Test
{
protected:
    MainWindowStartTest()
        : store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)
        , context{connection, store, texts, clock, prompt, {}, {}, false}
    {
        // Keeps the database file inside the temporary folder, away from real data.
        store.setValue(QStringLiteral("DataFolder"), dir.filePath(QStringLiteral("data")));
        program = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
    }

    bool run(MainWindowStart::Steps steps)
    {
        // The steps are used up by one run, while the context and its connection stay for the next
        // one in the same test.
        MainWindowStart start(context, chooser, std::move(steps));
        return start.run(program, {});
    }

    // Declared first because the store's path is taken from it; it is also destroyed last, after
    // the store and the connection have let go of their files.
    QTemporaryDir dir;
    QSettings store;
    core::Texts texts;
    core::FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(8, 0))};
    ScriptedPrompt prompt;
    core::db::Connection connection{QStringLiteral("start-test")};
    NoServers chooser;
    // Has to stay below the members it is built from, since members are initialised in the order
    // of declaration.
    core::AppContext context;
    QString program;
};

TEST_F(MainWindowStartTest, ConnectsFixesTheBaseFolderAndLogsIn)
{
    int logins = 0;
    // The login succeeds on its first call only, so a second call would fail the result as well as
    // the count.
    EXPECT_TRUE(run(steps([] { return true; }, [&] { return ++logins == 1; })));
    EXPECT_TRUE(connection.isOpen());
    // The program folder is passed without a closing slash; the base folder always gets one here.
    EXPECT_EQ(context.baseFolder, program + u'/');
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("data/Velmaris.sqlite"))));
}

TEST_F(MainWindowStartTest, NewerSettingsTableStopsBeforeTheLogin)
{
    bool loginAsked = false;
    // The login callback would return true if asked, so the false result can come only from the
    // settings table step.
    EXPECT_FALSE(run(steps([] { return false; }, [&] { return loginAsked = true; })));
    EXPECT_FALSE(loginAsked);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.lastText(),
              QStringLiteral("Verze programu je starší než dosud používaná!!!\nNelze spustit."));
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("VELMARIS - upgrade"));
    EXPECT_EQ(prompt.shown()[0].icon, Prompt::Icon::Error);
}

TEST_F(MainWindowStartTest, StartupLockEndsTheProgramWhenTheUserDeclines)
{
    // The lock lies in the Gridy subfolder of the program folder, which has to be made first.
    const QString lock = program + QStringLiteral("/Gridy/Velmaris.zam");
    QDir().mkpath(QFileInfo(lock).absolutePath());
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is the text about who locked the program, the second the user name that may
    // pass.
    file.write("Admin\r\nadmin\r\n");
    // Closing writes the buffered bytes out; otherwise the start could read an empty lock file.
    file.close();
    // No to the first question is enough; the login step would have succeeded.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(run(steps({}, [] { return true; })));
}

TEST_F(MainWindowStartTest, FailedPreparationOfANewDatabaseStopsBeforeTheLogin)
{
    bool loginAsked = false;
    // The database is new in this test, so the preparation step is called and its failure ends the
    // start.
    EXPECT_FALSE(run(steps(
        {}, [&] { return loginAsked = true; }, [] { return false; })));
    EXPECT_FALSE(loginAsked);
}

TEST_F(MainWindowStartTest, StoredLanguageBecomesActive)
{
    // The language has to be in the store before the run, which is when it is read; the result of
    // the run does not matter here.
    store.setValue(QStringLiteral("Lang"), core::Texts::English);
    run(steps({}, [] { return true; }));
    EXPECT_EQ(texts.language(), core::Texts::English);
}

} // namespace

// A users table that a newer program has upgraded stops the start before the
// login dialog; an older one is brought up to the program's structure.
TEST_F(MainWindowStartTest, TheUsersTableDecidesBeforeTheLogin)
{
    // An unknown column marks the table as newer and stops the start, while a missing column is
    // simply added.
    const struct
    {
        const char *name;
        const char *change;
        bool starts;
    } cases[] = {
        {"newer", "ALTER TABLE Uis ADD COLUMN Novinka INTEGER", false},
        {"current", nullptr, true},
        {"older", "ALTER TABLE Uis DROP COLUMN DoubleUIS", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The prompt is shared by the cases, and messages of the case before would spoil the
        // comparison below.
        prompt.clear();
        bool loginAsked = false;
        MainWindowStart::Steps start =
            steps([] { return true; }, [&] { return loginAsked = true; });
        // Makes Uis to the program's structure and then bends it as the case asks. This step comes
        // before loginTablesReady, which therefore sees the changed table.
        start.prepareNewDatabase = [&] {
            core::log::VypisLog log;
            const core::schema::TableDesigner users(connection,
                                                    *core::schema::findTable(QStringLiteral("Uis")),
                                                    core::schema::allTables(), log);
            users.makeTable();
            // A null change leaves the table as the schema declares it.
            if (c.change)
                connection.exec(QString::fromLatin1(c.change));
            return true;
        };
        start.loginTablesReady = [&] {
            return core::startup::LoginTables(connection, prompt).prepare();
        };
        EXPECT_EQ(run(std::move(start)), c.starts);
        EXPECT_EQ(loginAsked, c.starts);
        EXPECT_EQ(prompt.texts(),
                  c.starts ? QStringList()
                           : QStringList{QStringLiteral("Verze programu je starší než dosud "
                                                        "používaná!!!\nNelze spustit.")});
        if (c.starts) {
            // The query runs only if the column exists, so in the older case it proves that the
            // dropped DoubleUIS was put back.
            EXPECT_TRUE(connection.exec(QStringLiteral("SELECT DoubleUIS FROM Uis")).isActive());
        }
        // Each case connects anew through the start, so the connection must not stay open from the
        // last one.
        connection.close();
    }
}
