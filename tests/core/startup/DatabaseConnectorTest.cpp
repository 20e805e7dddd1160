/*
 * Drives the connector from stored or command line settings to an open connection, against the
 * test's own database on each backend. SetUp works out settings that reach that database but
 * stores ones that fail, so a plain attempt has to go through the server dialog. The dialog and
 * the messages are scripted: a test queues its choice beforehand and afterwards looks at what was
 * shown, what was stored and whether the connection is open.
 */
#include "DatabaseTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/startup/DatabaseConnector.h"

#include <QQueue>

using core::Prompt;
using core::ScriptedPrompt;
using core::connection::ConnectionSettings;
using core::startup::DatabaseConnector;

namespace {

// Stands in for the server dialog: it records the settings it was opened with and hands out the
// queued choices in order.
class ScriptedChooser : public core::startup::ServerChooser
{
public:
    QList<ConnectionSettings> detectedWith;
    QQueue<std::optional<ConnectionSettings>> choices;

    void detect(const ConnectionSettings &current) override { detectedWith.append(current); }
    std::optional<ConnectionSettings> choose() override
    {
        // An empty queue acts as a user who cancels, so a test that queues nothing tests the
        // cancel path.
        return choices.isEmpty() ? std::nullopt : choices.dequeue();
    }
};

// The database of the test as the settings that reach it.
class DatabaseConnectorTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                            QSettings::IniFormat);
        const core::db::ConnectionParams &params = testDatabase().params();
        // SQLite is reached by folder and base name: a file /tmp/x/abc.sqlite becomes DataFolder
        // /tmp/x and alias abc, with protocol 2. PostgreSQL takes host, database and port as they
        // are, with protocol 0.
        if (GetParam() == core::db::Backend::Sqlite) {
            store->setValue(QStringLiteral("DataFolder"),
                            QFileInfo(params.database).absolutePath());
            reachable = {2, QStringLiteral("local server"),
                         QFileInfo(params.database).completeBaseName(), 16000, 0};
        } else {
            store->setValue(QStringLiteral("DbUser"), params.user);
            reachable = {0, params.host, params.database, params.port, 0};
        }
        // Nothing answers on port 1 of this computer.
        ConnectionSettings unreachable{0, QStringLiteral("127.0.0.1"), QStringLiteral("Velmaris"),
                                       1, 0};
        // Stored last, so every test begins with settings that cannot connect.
        core::connection::UlozNastaveniSpojeni(unreachable, *store);
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> store;
    ConnectionSettings reachable;
    ScriptedPrompt prompt;
    ScriptedChooser chooser;
    core::db::Connection connection{QStringLiteral("connector-test")};
};

const QString notAvailable =
    QStringLiteral("Pracovní databáze není dostupná !\n"
                   "V seznamu budou nabídnuty všechny momentálně dostupné databáze.\n"
                   "Vyberte novou pracovní databázi !");

TEST_P(DatabaseConnectorTest, FailureOffersTheDialogAndTheChoiceIsStoredAndUsed)
{
    chooser.choices.enqueue(reachable);
    DatabaseConnector connector(connection, *store, prompt, chooser);

    // With an empty argument the stored, failing settings are tried first.
    ASSERT_TRUE(connector.PripojDatabazi({}));
    EXPECT_TRUE(connection.isOpen());
    // The connection's tag carries the protocol number of the settings that succeeded.
    EXPECT_EQ(connection.tag(), reachable.Protocol);
    ASSERT_EQ(chooser.detectedWith.size(), 1);
    EXPECT_EQ(chooser.detectedWith[0].Port, 1); // the dialog knew the failing settings
    EXPECT_EQ(prompt.texts(), QStringList{notAvailable});

    // Reads the settings back from the store, which held port 1 before, to show that the choice
    // replaced them.
    ConnectionSettings stored;
    core::connection::NactiNastaveniSpojeni(stored, *store, {});
    EXPECT_EQ(stored, reachable);
}

TEST_P(DatabaseConnectorTest, CancelEndsWithTheConnectionErrorAndTheReason)
{
    DatabaseConnector connector(connection, *store, prompt, chooser);
    EXPECT_FALSE(connector.PripojDatabazi({}));
    EXPECT_FALSE(connection.isOpen());
    // First comes the warning that offers the list, then, after the cancel, the error that ends
    // the attempt.
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_EQ(prompt.shown()[0].icon, Prompt::Icon::Warning);
    EXPECT_EQ(prompt.shown()[1].icon, Prompt::Icon::Error);
    EXPECT_TRUE(prompt.lastText().startsWith(
        QStringLiteral("Chyba při pokusu o připojení k databázovému serveru !\n")));
    // The fixed first line has 54 characters with its line break, so a length over 60 proves that
    // more text comes after it.
    EXPECT_GT(prompt.lastText().size(), 60); // the server's reason follows
}

TEST_P(DatabaseConnectorTest, CommandLineListReachesTheDatabaseWithoutTheDialog)
{
    // Names the reachable database while the store still holds the failing settings, so success
    // without a dialog shows that the argument takes precedence.
    const QString argument = QStringLiteral("[ServerName=%1;AliasName=%2;Port=%3;Protocol=%4]")
                                 .arg(reachable.ServerName, reachable.AliasName)
                                 .arg(reachable.Port)
                                 .arg(reachable.Protocol);
    DatabaseConnector connector(connection, *store, prompt, chooser);
    ASSERT_TRUE(connector.PripojDatabazi(argument));
    EXPECT_TRUE(chooser.detectedWith.isEmpty());
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DatabaseConnectorTest);
