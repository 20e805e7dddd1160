/*
 * Drives the handheld service from the device's side and checks the outcome directly in the
 * database, through db() or a second connection. The tests cover refused requests, change notices
 * to desktops, transactions, locks, idle limits, the shell's connection test and a server's first
 * start. Derived fixtures change one or two timing settings through the virtual hooks, and the
 * sleeps in their tests are chosen against those values. Devices run in the test's own thread
 * except where one has to block on a lock while another is served. Expected texts are compared
 * literally, so a changed server message shows up here.
 */
#include "HandheldServiceFixture.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/WrittenTables.h"
#include "core/messaging/MessagingClient.h"
#include "core/session/MessagingSession.h"
#include "core/session/TableChangeNotices.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/RemoteConnector.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSettings>
#include <QJsonArray>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteDatabase;
using handheld::remote::RemoteError;

namespace {

using handheldtest::errorOf;
using handheldtest::machineState;

// Names ID as the key but sends no value for it, unlike machineState(), which needs keyValues to
// find its row.
QJsonObject mailInsert(const QString &subject)
{
    return {
        {u"op"_s, u"insert"_s},
        {u"table"_s, u"Mail"_s},
        {u"key"_s, u"ID"_s},
        {u"fields"_s, QJsonArray{QJsonObject{{u"name"_s, u"Subject"_s}, {u"value"_s, subject}}}}};
}

class HandheldServiceTest : public handheldtest::HandheldServiceFixture
{
protected:
    int mails() { return db().scalar(u"SELECT COUNT(*) FROM Mail"_s).toInt(); }
    // A device in a transaction that holds the row of machine A1.
    std::unique_ptr<RemoteDatabase> holdingA1()
    {
        auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
        device->begin();
        device->write(machineState(u"A1"_s, u"První"_s));
        return device;
    }
    QString stateOf(const QString &machine)
    {
        return db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toString();
    }
};

// Each bad request departs from a valid one in a single point, so the exact error text shows which
// check refused it.
TEST_P(HandheldServiceTest, RequestsTheServiceDoesNotRunAreRefusedAndWriteNothing)
{
    const auto device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    struct Case
    {
        const char *what;
        std::function<void(RemoteDatabase &)> call;
        QString error;
    };
    // Inserting under an existing name replaces its value: the request stays an update of A1, but
    // its one field is now Heslo instead of Stav.
    QJsonObject unknownColumn = machineState(u"A1"_s, u"x"_s);
    unknownColumn.insert(u"fields"_s,
                         QJsonArray{QJsonObject{{u"name"_s, u"Heslo"_s}, {u"value"_s, u"x"_s}}});
    QJsonObject unknownTable = mailInsert(u"x"_s);
    unknownTable.insert(u"table"_s, u"Uis"_s);
    QJsonObject foreignKeyList = mailInsert(u"x"_s);
    foreignKeyList.insert(u"key"_s, u"Subject"_s);
    const QList<Case> cases{
        {"unknown statement", [](RemoteDatabase &d) { d.query(u"select * from Uis"_s); },
         u"Unknown statement select * from Uis"_s},
        {"unknown column", [&](RemoteDatabase &d) { d.write(unknownColumn); },
         u"Unknown column Heslo of table Stroje"_s},
        {"table not written by the handheld", [&](RemoteDatabase &d) { d.write(unknownTable); },
         u"Table Uis with key ID is not written by the handheld"_s},
        {"key list not written by the handheld",
         [&](RemoteDatabase &d) { d.write(foreignKeyList); },
         u"Table Mail with key Subject is not written by the handheld"_s},
        {"photo that is not Base64",
         [](RemoteDatabase &d) {
             d.query(u"tblStrojeFotoEdit"_s,
                     {{u"vEvidCislo"_s, u"A1"_s}, {u"vFoto"_s, u"není to fotka!"_s}});
         },
         u"Invalid value of vFoto of statement tblStrojeFotoEdit"_s},
    };
    // One logged-in device sends all the cases in turn, so a refusal must also leave its session
    // usable for the next one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf([&] { c.call(*device); }), c.error);
    }

    // A session the server does not know: a forged one, and one logged out.
    auto forged = client();
    // Connected but never logged in, so its requests carry no session that the server gave out.
    forged->connectService();
    auto ended = loggedIn(u"Admin"_s, u"Heslo4"_s);
    // The raw pointer stays valid because the owner lives to the end of the test; disconnecting
    // ends the session, not the object.
    auto endedCopy = ended.get();
    ended->disconnectService();
    for (RemoteDatabase *d : {forged.get(), endedCopy}) {
        // Both a write and a read are tried, since each kind of request has to check the session.
        EXPECT_EQ(errorOf([&] { d->write(mailInsert(u"x"_s)); }),
                  u"Session not valid; log in again"_s);
        EXPECT_EQ(errorOf([&] { d->query(u"tblParam"_s); }), u"Session not valid; log in again"_s);
    }
    // Looks behind the error texts: no refused insert left a row, and the invalid photo did not
    // reach A1.
    EXPECT_EQ(mails(), 0);
    EXPECT_TRUE(db().scalar(u"SELECT Foto FROM Stroje WHERE EvidCislo = ?"_s, {u"A1"_s}).isNull());
    // The one that is valid still writes.
    device->write(machineState(u"A1"_s, u"ok"_s));
    EXPECT_EQ(stateOf(u"A1"_s), u"ok"_s);
}

// What a handheld commits through the service reaches the desktops of its
// database through the messaging server the program hosts, as another
// desktop's save does: the desktop names the database as its settings spell
// it, the service in upper case. A rolled-back write tells nothing.
TEST_P(HandheldServiceTest, WhatAHandheldCommitsReachesTheDesktopsOfItsDatabase)
{
    core::messaging::MessagingSettings settings;
    settings.port = server->messagingPort();
    settings.secret = "handheld test secret";
    core::session::MessagingSession desktop(settings);
    desktop.RegisterClient(1, u"Plant"_s, u"10.0.0.1"_s);
    // The connection is made in the background; qWaitFor runs the event loop meanwhile and gives
    // up after 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.client().isConnected(); }, 5000))
        << server->messagingPort() << " " << server->log().toStdString();
    const core::session::TableChangeNotices notices(db(), desktop, u"Plant"_s);
    QStringList heard;
    // The lambda gathers table names in a local list, and it runs while the waits below process
    // events.
    QObject::connect(&core::data::WrittenTables::of(db()),
                     &core::data::WrittenTables::writtenElsewhere,
                     [&](const QStringList &tables) { heard += tables; });
    const auto heardMachines = [&] { return heard.contains(u"Stroje"_s, Qt::CaseInsensitive); };
    const auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    // Lets notices caused by the login arrive first, so that clearing the list leaves only what
    // the writes below cause.
    QTest::qWait(300);
    heard.clear();

    device->begin();
    device->write(machineState(u"A1"_s, u"Vráceno"_s));
    device->rollback();
    // That nothing comes can only be shown by waiting. qWait keeps the event loop running, so a
    // wrongly sent notice would be delivered within this time.
    QTest::qWait(500);
    EXPECT_FALSE(heardMachines()) << "a rolled-back write";

    // Without begin() the write is committed on its own, so its notice must come with no further
    // call.
    device->write(machineState(u"A1"_s, u"Hned"_s));
    EXPECT_TRUE(QTest::qWaitFor(heardMachines, 5000)) << "a write outside a transaction";

    heard.clear();
    device->begin();
    device->write(machineState(u"A1"_s, u"Potvrzeno"_s));
    // The same wait as after the rollback, now with the transaction still open: a notice here
    // would announce a state that other connections cannot read yet.
    QTest::qWait(500);
    EXPECT_FALSE(heardMachines()) << "not before the commit";
    device->commit();
    EXPECT_TRUE(QTest::qWaitFor(heardMachines, 5000)) << "a committed transaction";
    EXPECT_EQ(stateOf(u"A1"_s), u"Potvrzeno"_s);
}

TEST_P(HandheldServiceTest, TheOperatorsRequestComesFromTheOperatorGroupOnly)
{
    // The two rows differ in Typ, so a statement that ignored it would return two rows instead of
    // one.
    insertRow(u"CisUisGroup"_s, {{u"Typ"_s, u"Mistr"_s}, {u"Nazev"_s, u"MIS;Jiná skupina"_s}});
    insertRow(u"CisUisGroup"_s,
              {{u"Typ"_s, u"Operator"_s}, {u"Nazev"_s, u"SER;Seřízení stroje"_s}});
    const auto device = loggedIn(u"Operator1"_s, u"Heslo6"_s);
    const auto rows = device->query(u"tblCisUisGroup"_s);
    // Fatal on purpose, because the next line reads row 0.
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.value(0, u"Nazev"_s).toString(), u"SER;Seřízení stroje"_s);
}

TEST_P(HandheldServiceTest, TheDeviceKnowsWhetherItsTransactionIsOpen)
{
    // Follows the flag through the three ways a transaction ends here: commit, rollback and the
    // end of the session.
    const auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    EXPECT_FALSE(device->inTransaction());
    device->begin();
    EXPECT_TRUE(device->inTransaction());
    device->commit();
    EXPECT_FALSE(device->inTransaction());
    device->begin();
    device->rollback();
    EXPECT_FALSE(device->inTransaction());
    // Ending the session ends its transaction on the server too.
    device->begin();
    device->disconnectService();
    EXPECT_FALSE(device->inTransaction());
}

TEST_P(HandheldServiceTest, AnUntrustedServerOrNoServerIsReportedByTheConnectStep)
{
    core::ScriptedPrompt prompt;
    // No CA file is set, so the server's self-made certificate is unknown to this client and the
    // TLS handshake has to fail.
    RemoteDatabase untrusted;
    untrusted.setAddress(server->address());
    handheld::shell::RemoteConnector viaUntrusted(untrusted, prompt);
    EXPECT_FALSE(viaUntrusted.connect());
    EXPECT_FALSE(untrusted.isConnected());
    EXPECT_TRUE(prompt.lastText().contains(u"SSL"_s)) << prompt.lastText().toStdString();

    // A port nobody listens on.
    QTcpServer probe;
    // Listening without a port number makes the system pick a free one; once the probe is closed,
    // a connection to that port is refused at once instead of timing out.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closed = probe.serverPort();
    probe.close();
    RemoteDatabase nobody;
    nobody.setAddress(u"https://127.0.0.1:%1/nexusdb/PLANT"_s.arg(closed));
    handheld::shell::RemoteConnector viaNobody(nobody, prompt);
    EXPECT_FALSE(viaNobody.connect());
    EXPECT_TRUE(prompt.lastText().contains(u"refused"_s)) << prompt.lastText().toStdString();

    // An unknown database.
    auto other = client();
    other->setAddress(server->address(u"NIKDE"_s));
    EXPECT_EQ(errorOf([&] { other->connectService(); }), u"Database NIKDE not found"_s);

    // The trusted one, also with the older "http://" in the settings.
    auto trusted = client();
    trusted->setAddress(server->address().replace(u"https://"_s, u"http://"_s));
    handheld::shell::RemoteConnector viaTrusted(*trusted, prompt);
    EXPECT_TRUE(viaTrusted.connect());
    EXPECT_FALSE(viaTrusted.testWifi()); // no session yet
    EXPECT_TRUE(trusted->login(u"Novak"_s, u"Heslo1"_s, {}).refused.isEmpty());
    EXPECT_TRUE(viaTrusted.testWifi());
}

TEST_P(HandheldServiceTest, AWriteOnALockedRowTimesOutAndRollsBackWhole)
{
    // Novak's machine filter A* covers both A1 and A2, so his rights cannot be what stops the
    // writes.
    const auto second = loggedIn(u"Novak"_s, u"Heslo1"_s);
    const auto first = holdingA1();

    // The first call that throws leaves the lambda, so the commit is not reached. With
    // PostgreSQL's row locks the write to A2 goes through and the one to A1 waits; SQLite has a
    // single writer, so there an earlier call can already be the one that times out.
    const QString error = errorOf([&] {
        second->begin();
        second->write(machineState(u"A2"_s, u"Druhý"_s));
        second->write(machineState(u"A1"_s, u"Druhý"_s));
        second->commit();
    });
    EXPECT_EQ(error, u"Lock time out"_s);
    first->commit();
    EXPECT_EQ(stateOf(u"A1"_s), u"První"_s);
    // A2 was free on PostgreSQL and had been written before the time-out, so an empty state shows
    // that the whole transaction was undone, not just the failed write.
    EXPECT_TRUE(stateOf(u"A2"_s).isEmpty());
    // The failed session starts again cleanly after its rollback.
    second->rollback();
    second->begin();
    second->write(machineState(u"A2"_s, u"znovu"_s));
    second->commit();
    EXPECT_EQ(stateOf(u"A2"_s), u"znovu"_s);
}

class VanishedSessionTest : public HandheldServiceTest
{
protected:
    // Short enough to sit out in a test, in place of the fixture's 30 seconds.
    int idleTransactionMs() const override { return 1500; }
};

TEST_P(VanishedSessionTest, AnIdleTransactionIsRolledBackAndItsLocksFreed)
{
    const auto vanished = loggedIn(u"Admin"_s, u"Heslo4"_s);
    vanished->begin();
    vanished->write(machineState(u"A1"_s, u"Nehotovo"_s));
    // Well past the limit of 1500 ms, which leaves the server some 2 seconds to notice the idle
    // transaction and roll it back.
    QThread::msleep(3500);
    // Another workstation writes the row without waiting.
    auto other = openSecond();
    // Runs on a database connection of its own, past the service, so it succeeds only if the lock
    // on the row is really gone.
    other->exec(u"UPDATE Stroje SET Stav = ? WHERE EvidCislo = ?"_s, {u"Jinde"_s, u"A1"_s});
    EXPECT_EQ(stateOf(u"A1"_s), u"Jinde"_s);
    // The session itself lives on; its transaction is gone, and the device is told.
    EXPECT_TRUE(
        errorOf([&] { vanished->commit(); }).startsWith(u"Transakce byla serverem zrušena"_s));
    // The late commit must not bring back the device's value over the one written since.
    EXPECT_EQ(stateOf(u"A1"_s), u"Jinde"_s);
}

class IdleSessionTest : public HandheldServiceTest
{
protected:
    // Concerns a login without an open transaction; the limit for idle transactions keeps the
    // fixture's 30000 ms.
    int idleConnectionMs() const override { return 1000; }

    // Connections of other programs to the test database (PostgreSQL only).
    int serverConnections()
    {
        // Leaves out the connection that asks, so the result does not depend on db() itself.
        QSqlQuery count =
            db().exec(u"SELECT count(*) FROM pg_stat_activity "
                      "WHERE datname = current_database() AND pid <> pg_backend_pid()"_s);
        count.next();
        return count.value(0).toInt();
    }
};

TEST_P(IdleSessionTest, AnIdleLoginGivesItsConnectionBackAndAnOpenTransactionKeepsIt)
{
    const bool postgres = GetParam() == core::db::Backend::Postgres;
    const auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    device->query(u"tblParam"_s);
    // Counted right after a query, while the device's connection is still open. If it finds 3 now,
    // exactly 2 must remain after the idle time. SQLite has no such view, so there only the
    // device's behaviour is checked.
    const int busy = postgres ? serverConnections() : 0;
    QThread::msleep(2500);
    if (postgres) {
        EXPECT_EQ(serverConnections(), busy - 1);
    }
    // The login holds; the next request opens the connection again.
    EXPECT_EQ(device->query(u"tblParam"_s).count(), 1);

    // Idle inside a transaction (short of its own limit): nothing is lost.
    device->begin();
    device->write(machineState(u"A1"_s, u"Pauza"_s));
    // 2500 ms is beyond the 1000 ms after which an idle connection is given back, yet far below
    // the 30000 ms allowed to an idle transaction. Giving the connection back here would lose the
    // write.
    QThread::msleep(2500);
    EXPECT_TRUE(errorOf([&] { device->commit(); }).isEmpty());
    EXPECT_EQ(stateOf(u"A1"_s), u"Pauza"_s);
}

TEST_P(HandheldServiceTest, AConnectionTestNamingAnotherDatabaseLogsOut)
{
    writeDeviceSettings();
    core::ScriptedPrompt prompt;
    handheld::shell::PocketaShell shell(settingsFile(), prompt);
    shell.start();
    QStringList captions;
    // Keeps the texts in the order they were shown and ignores the second argument.
    const auto caption = [&](const QString &text, quint32) { captions << text; };

    // Before any login nothing is logged out.
    shell.settings().url = server->address(handheldtest::HandheldServer::secondAlias);
    EXPECT_TRUE(shell.testConnection(caption));
    EXPECT_EQ(shell.navigation().active, handheld::shell::Screen::Login);

    // Back to the first database before the login, so that the session belongs to PLANT.
    shell.settings().url = server->address();
    ASSERT_TRUE(shell.login(u"Novak"_s, u"Heslo1"_s).isEmpty());
    captions.clear();
    // The same database, letter case aside.
    shell.settings().url = server->address(u"plant"_s);
    EXPECT_TRUE(shell.testConnection(caption));
    EXPECT_EQ(captions, (QStringList{u"Probíhá testování..."_s, u"Test spojení - OK"_s}));
    EXPECT_TRUE(shell.user());
    EXPECT_EQ(shell.navigation().active, handheld::shell::Screen::Menu);

    // Now the name really differs. The test itself succeeds, but the session belongs to the other
    // database, so user, session and screen all go back to the state before a login.
    shell.settings().url = server->address(handheldtest::HandheldServer::secondAlias);
    EXPECT_TRUE(shell.testConnection(caption));
    EXPECT_FALSE(shell.user());
    EXPECT_EQ(shell.navigation().active, handheld::shell::Screen::Login);
    EXPECT_FALSE(shell.database().hasSession());
    EXPECT_EQ(shell.currentDatabase(), handheldtest::HandheldServer::secondAlias);

    captions.clear();
    shell.settings().url = server->address(u"NIKDE"_s);
    EXPECT_FALSE(shell.testConnection(caption));
    EXPECT_EQ(captions.last(), u"Test spojení - spojení se serverem se nezdařilo!"_s);
}

class LockWaitTest : public HandheldServiceTest
{
protected:
    // Long enough for a third device to log in and query while the second is still waiting; with
    // the fixture's 1000 ms the wait could be over first.
    int lockWaitMs() const override { return 4000; }
    // The first device holds its transaction past the waits, longer than
    // SQLite's usual limit of a transaction.
    QVariantMap serviceSettings() const override
    {
        return {{QStringLiteral("SqliteMaxTransactionMs"), 30000}};
    }
};

TEST_P(LockWaitTest, ADeviceWaitingOnALockHoldsUpNoOther)
{
    const auto first = holdingA1();

    // Atomic because the test thread reads it while the other thread runs. The plain waitError is
    // read only after wait() has returned.
    std::atomic<bool> waited{false};
    QString waitError;
    std::unique_ptr<QThread> waiting(QThread::create([&] {
        // Made, used and destroyed inside the thread, so the two threads share no client object.
        RemoteDatabase second;
        second.setAddress(server->address());
        second.setCaFile(handheldtest::certificate().certificateFile);
        second.connectService();
        second.login(u"Novak"_s, u"Heslo1"_s, {});
        waitError = errorOf([&] {
            second.begin();
            second.write(machineState(u"A1"_s, u"Druhý"_s));
        });
        waited = true;
    }));
    waiting->start();
    // Gives the second device time to connect, log in and run into the lock. It waits there for up
    // to 4000 ms, which leaves about 3.5 seconds for the checks below.
    QThread::msleep(500);
    // A third device is answered while the second still waits for the lock.
    const auto third = loggedIn(u"Bezprav"_s, u"Heslo5"_s);
    EXPECT_FALSE(third->query(u"tblParam"_s).isEmpty());
    // Shows that the third device was answered during the wait and not after it; without this
    // check a server that handles requests one by one could pass too.
    EXPECT_FALSE(waited.load());
    // The first device rolls back only after the thread has ended, so the lock is held for the
    // whole wait and the second cannot obtain it.
    waiting->wait();
    first->rollback();
    EXPECT_TRUE(waitError.contains(u"Lock time out"_s)) << waitError.toStdString();
}

TEST_P(LockWaitTest, ADeviceThatLeavesBeforeItsAnswerCostsTheServerNothing)
{
    const auto first = holdingA1();
    const auto impatient = loggedIn(u"Novak"_s, u"Heslo1"_s);
    // Set after the login, so it affects only the requests below. The device gives up after 500
    // ms, long before the server's lock wait of 4000 ms ends.
    impatient->setTimeoutMs(500);
    EXPECT_EQ(errorOf([&] {
                  impatient->begin();
                  impatient->write(machineState(u"A1"_s, u"Druhý"_s));
              }),
              u"Request timed out"_s);
    // The server finishes the abandoned request and answers no one.
    QThread::msleep(lockWaitMs() + 1000);
    first->commit();
    // A new client, to show that the server still accepts connections after answering into a
    // closed one.
    auto later = client();
    later->connectService();
    EXPECT_TRUE(later->isConnected());
    EXPECT_EQ(stateOf(u"A1"_s), u"První"_s);
}

// A test runs only for the class named in its TEST_P, so each derived fixture needs its own line
// and does not repeat the tests of HandheldServiceTest. The line for HandheldServiceTest also
// covers the test that follows the namespace.
VELMARIS_INSTANTIATE_BACKENDS(HandheldServiceTest);
VELMARIS_INSTANTIATE_BACKENDS(LockWaitTest);
VELMARIS_INSTANTIATE_BACKENDS(VanishedSessionTest);
VELMARIS_INSTANTIATE_BACKENDS(IdleSessionTest);

} // namespace

// A first start from the guide: the settings name the databases, the
// certificate and the key but no shared secret; the server makes one, keeps
// it in its settings without logging it, and the device connects.
TEST_P(HandheldServiceTest, AFirstStartWithoutASecretMakesOneAndServes)
{
    // A second server beside the fixture's own, on the same seeded database, so Novak can log in
    // here as well.
    handheldtest::HandheldServer first(testDatabase().params());
    first.setSetting(u"Messaging/Secret"_s, {});
    ASSERT_TRUE(first.start()) << first.log().toStdString();
    // Read after the start, because the server writes the secret into this file while starting.
    const QString secret =
        QSettings(first.configFile(), QSettings::IniFormat).value(u"Messaging/Secret"_s).toString();
    EXPECT_GE(secret.size(), 32);
    EXPECT_TRUE(first.log().contains(u"made a new shared secret in Messaging/Secret of"_s))
        << first.log().toStdString();
    EXPECT_FALSE(first.log().contains(secret)) << "a secret is never logged";
    // Masks out all but the read bits of group and others: a file with mode 0600 gives 0, one with
    // 0640 keeps the group's bit and fails. The file holds the secret in plain text.
    EXPECT_EQ(QFile::permissions(first.configFile()) & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions{});

    handheld::remote::RemoteDatabase device;
    device.setAddress(first.address());
    device.setCaFile(handheldtest::certificate().certificateFile);
    device.connectService();
    EXPECT_TRUE(device.login(u"Novak"_s, u"Heslo1"_s, {}).refused.isEmpty());

    // Without a certificate the service names what it needs.
    handheldtest::HandheldServer bare(testDatabase().params());
    // The empty variant removes the entry, so the key is still set but has no certificate to go
    // with it.
    bare.setSetting(u"RemoteDb/Certificate"_s, {});
    EXPECT_FALSE(bare.start());
    EXPECT_TRUE(
        bare.log().contains(u"remote database off: RemoteDb/Certificate and RemoteDb/Key"_s))
        << bare.log().toStdString();
    // The log also has to show the command with which a certificate can be made.
    EXPECT_TRUE(bare.log().contains(u"openssl req -x509"_s));
}
