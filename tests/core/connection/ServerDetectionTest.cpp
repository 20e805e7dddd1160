/*
 * Looks for database servers, shows them as a tree and lets the user choose a working database
 * from it or by typing its name. A fake catalogue answers the searches from maps and a scripted
 * prompt answers the questions, so the detection runs without a network. The fixture's old values
 * name the current database, and an accepted choice appears in the new ones. The last test asks
 * the real catalogue, once for each database backend.
 */
#include "DatabaseTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/connection/DatabaseServerCatalogue.h"
#include "core/connection/ServerDetection.h"

#include <QMap>

using core::Prompt;
using core::ScriptedPrompt;
using core::connection::ServerDetection;

namespace {

// Serves servers by protocol and aliases by server name, ignoring timeouts, ports and the other
// arguments. An empty alias list is a server that answers but has no databases, which differs from
// a name missing in the map.
class FakeCatalogue : public core::connection::ServerCatalogue
{
public:
    QMap<quint8, QStringList> servers;
    QMap<QString, QStringList> aliases; // by server name; missing: the server fails
    bool localRuns = false;

    QStringList findServers(quint8 protocol, int) override { return servers.value(protocol); }
    QStringList listAliases(quint8, const QString &server, int, const QString &) override
    {
        if (!aliases.contains(server))
            throw core::db::DbError(core::db::DbError::Kind::ConnectionFailed,
                                    QStringLiteral("no answer from ") + server);
        return aliases.value(server);
    }
    bool localServerRuns(int) override { return localRuns; }
    QString localServerName(int) override { return QStringLiteral("/run/postgresql"); }
    QString computerName() override { return QStringLiteral("DILNA1"); }
};

class ServerDetectionTest : public ::testing::Test
{
protected:
    ServerDetectionTest()
        : detection(catalogue, prompt)
    {
        // The server \"down\" is found by the search but gets no aliases below, so listing it
        // throws. The entries for the loopback address and the socket matter only where a test
        // lets the local server run.
        catalogue.servers[0] = {QStringLiteral("srv1"), QStringLiteral("down")};
        catalogue.servers[2] = {QStringLiteral("local server")};
        catalogue.aliases[QStringLiteral("srv1")] = {QStringLiteral("Velmaris"),
                                                     QStringLiteral("Zkusebni")};
        catalogue.aliases[QStringLiteral("127.0.0.1")] = {QStringLiteral("Velmaris")};
        catalogue.aliases[QStringLiteral("local server")] = {};
        catalogue.aliases[QStringLiteral("/run/postgresql@DILNA1")] = {QStringLiteral("Velmaris")};
        detection.OldRegProtocol = 0;
        detection.OldRegServerName = QStringLiteral("srv1");
        detection.OldRegAlias = QStringLiteral("Velmaris");
    }

    // The catalogue and the prompt must be declared before the detection, which is constructed
    // from them; members are built in the order of declaration.
    FakeCatalogue catalogue;
    ScriptedPrompt prompt;
    ServerDetection detection;
};

TEST_F(ServerDetectionTest, TreeMarksCurrentDatabaseFailedServersAndAddsTheLocalServer)
{
    catalogue.localRuns = true;
    detection.Detect();
    const auto &tree = detection.tree();
    // srv1, down, 127.0.0.1 by TCP/IP, the local socket; a server without databases adds nothing
    ASSERT_EQ(tree.size(), 4);
    EXPECT_EQ(tree[0].image, ServerDetection::ServerOk);
    // Protocol 0, srv1 and Velmaris equal the old values set by the fixture, so this one node is
    // marked as current. Its sibling Zkusebni differs in the alias alone.
    EXPECT_EQ(tree[0].children[0].image, ServerDetection::CurrentDatabase);
    EXPECT_EQ(tree[0].children[1].image, ServerDetection::OtherDatabase);
    EXPECT_EQ(tree[1].image, ServerDetection::ServerFailed);
    // A server that failed keeps its place in the tree, with the error as its child instead of a
    // database.
    EXPECT_EQ(tree[1].children[0].image, ServerDetection::ErrorText);
    EXPECT_EQ(tree[2].text, QStringLiteral("127.0.0.1"));
    // The socket's name is put together from the catalogue's local server name, an at sign and the
    // computer name.
    EXPECT_EQ(tree[3].text, QStringLiteral("/run/postgresql@DILNA1"));
    EXPECT_EQ(tree[3].protocol, 1);
    EXPECT_TRUE(detection.errors().contains(QStringLiteral("no answer from down")));
}

TEST_F(ServerDetectionTest, ChoosingFromTheTree)
{
    detection.Detect();
    const auto &srv = detection.tree()[0];

    // No answer is queued here, since choosing the current database is turned down with a message
    // and not with a question.
    EXPECT_FALSE(detection.chooseFromTree(&srv, &srv.children[0])); // already the working one
    EXPECT_EQ(prompt.lastText(),
              QStringLiteral("Vyberte databázi, kterou chcete požívat jako pracovní !"));

    // The answers are queued before the call that asks for them. A No ends the choice without a
    // change.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(detection.chooseFromTree(&srv, &srv.children[1]));

    prompt.queueAnswer(Prompt::Answer::Yes);
    detection.setPort(16050);
    EXPECT_TRUE(detection.chooseFromTree(&srv, &srv.children[1]));
    EXPECT_EQ(detection.NewRegAlias, QStringLiteral("Zkusebni"));
    EXPECT_EQ(detection.NewRegServerName, QStringLiteral("srv1"));
    EXPECT_EQ(detection.NewRegPort, 16000); // always the default port on this page
    EXPECT_EQ(prompt.lastText(), QStringLiteral("Změna pracovní databáze byla provedena !"));
}

TEST_F(ServerDetectionTest, DirectEntryChecksPortNamesAndTheServer)
{
    struct Case
    {
        QString server, database, port;
        bool accepted;
        QString lastMessage;
    };
    const QString portError =
        QStringLiteral("Neplatná hodnata portu TCP/IP, NP. Platný rozsah je 0 .. 65535.");
    // The cases follow the order of the checks: port, then names, then the server itself. 70000
    // lies above 65535 and abc is no number, so both stop at the first check. Neni is not among
    // the databases of srv1, while zkusebni is accepted for Zkusebni because case is ignored.
    const Case cases[] = {
        {QStringLiteral("srv1"), QStringLiteral("x"), QStringLiteral("70000"), false, portError},
        {QStringLiteral("srv1"), QStringLiteral("x"), QStringLiteral("abc"), false, portError},
        {QString(), QStringLiteral("x"), QStringLiteral("16000"), false,
         QStringLiteral("Zadejte jméno serveru a databáze !")},
        {QStringLiteral("srv1"), QStringLiteral("Neni"), QStringLiteral("16000"), false,
         QStringLiteral("Chyba při pokusu o připojení k databázovému serveru !")},
        {QStringLiteral("srv1"), QStringLiteral("zkusebni"), QStringLiteral("16001"), true,
         QStringLiteral("Změna pracovní databáze byla provedena !")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.server + u'/' + c.database + u'/' + c.port));
        // Queued for every case, so that one which gets as far as the question finds its answer.
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_EQ(detection.chooseDirect(c.server, c.database, c.port, 0), c.accepted);
        EXPECT_EQ(prompt.shown().last().text, c.lastMessage);
    }
    // Unlike a choice from the tree, a direct entry keeps the port that was typed.
    EXPECT_EQ(detection.NewRegPort, 16001);
}

TEST_F(ServerDetectionTest, ConnectionTestTellsAMissingDatabase)
{
    // The server answers but does not list this database, so the text begins as a success and ends
    // with the missing database. For \"down\" below, listing throws and the text says not
    // connected.
    const QString state = detection.testConnection(QStringLiteral("srv1"), QStringLiteral("neni"),
                                                   QStringLiteral("16000"), 0);
    EXPECT_TRUE(state.startsWith(QStringLiteral("Připojení OK / ")));
    EXPECT_TRUE(state.endsWith(QStringLiteral("\nNeexistující databáze !")));
    EXPECT_TRUE(
        detection
            .testConnection(QStringLiteral("down"), QStringLiteral("x"), QStringLiteral("1"), 0)
            .startsWith(QStringLiteral("Nepřipojen\n")));
}

// The real catalogue lists the databases a server offers and the embedded files.
class DatabaseServerCatalogueTest : public testsupport::DatabaseTest
{ };

TEST_P(DatabaseServerCatalogueTest, ListsTheDatabasesOfTheServer)
{
    const core::db::ConnectionParams &params = testDatabase().params();
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    core::connection::DatabaseServerCatalogue catalogue(store);
    if (GetParam() == core::db::Backend::Sqlite) {
        // The folder of the test's own database file becomes the data folder, so the exact list
        // holds that one file, named without its ending.
        store.setValue(QStringLiteral("DataFolder"), QFileInfo(params.database).absolutePath());
        EXPECT_EQ(catalogue.listAliases(2, QStringLiteral("local server"), 0, {}),
                  QStringList{QStringLiteral("test")});
    } else {
        // The catalogue reads the user name from the store, so it has to be set before the first
        // listing.
        store.setValue(QStringLiteral("DbUser"), params.user);
        const QStringList aliases = catalogue.listAliases(0, params.host, params.port, {});
        EXPECT_TRUE(aliases.contains(params.database));
        EXPECT_THROW(catalogue.listAliases(0, params.host, 1, {}), core::db::DbError);
        // Listed on a worker thread: the test's database among them, and the
        // same failure (not the same list: other tests make and drop their
        // databases on the same server meanwhile).
        EXPECT_TRUE(catalogue.listAliasesAhead(0, params.host, params.port, {})
                        .get()
                        .contains(params.database));
        // The worker's exception is kept in the future and thrown here by get(), on the test's own
        // thread.
        EXPECT_THROW(catalogue.listAliasesAhead(0, params.host, 1, {}).get(), core::db::DbError);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DatabaseServerCatalogueTest);
