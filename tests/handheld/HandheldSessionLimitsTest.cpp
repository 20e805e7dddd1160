// What the service does to sessions and requests it must not serve: a user who
// may no longer log in, a transaction left idle or held too long, a body
// larger than any photo, more sessions than the database has connections,
// and guessed passwords.
#include "HandheldServiceFixture.h"

#include "../support/MemoryCeiling.h"

#include "core/db/DbError.h"
#include "core/login/PasswordHash.h"
#include "handheld/remote/RemoteError.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QSqlQuery>
#include <QSslSocket>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteDatabase;
using handheld::remote::RemoteError;

namespace {

using handheldtest::errorOf;
using handheldtest::machineState;

class EndedSessionTest : public handheldtest::HandheldServiceFixture
{
protected:
    QVariantMap serviceSettings() const override { return {{u"UserCheckMs"_s, 300}}; }
};

TEST_P(EndedSessionTest, AUserWhoMayNoLongerLogInLosesHisSessionWithTheLoginText)
{
    struct Case
    {
        const char *what;
        QString change;
        QVariantList values;
        QString text;
    };
    const QList<Case> cases{
        {"blocked",
         u"UPDATE Uis SET Blokace = ? WHERE KODUIS = 1"_s,
         {true},
         u"ZABLOKOVANÝ UŽIVATEL!!!"_s},
        {"no longer a handheld user",
         u"UPDATE Uis SET JeMobi = ? WHERE KODUIS = 1"_s,
         {false},
         u"Uživatel není v Velmarisu označen jako \"Handova\"!"_s},
        {"a new password",
         u"UPDATE Uis SET HESLO = ? WHERE KODUIS = 1"_s,
         {core::login::PasswordHash(1000).hash(u"Nove1"_s)},
         u"Chybné uživatelské jméno nebo heslo!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"UPDATE Uis SET Blokace = ?, JeMobi = ? WHERE KODUIS = 1"_s, {false, true});
        const QString hash = db().scalar(u"SELECT HESLO FROM Uis WHERE KODUIS = 1"_s).toString();
        const auto device = loggedIn(u"Novak"_s, u"Heslo1"_s);
        EXPECT_EQ(device->query(u"tblParam"_s).count(), 1);
        db().exec(c.change, c.values);
        // Within the check interval the next call ends the session.
        QThread::msleep(400);
        EXPECT_EQ(errorOf([&] { device->query(u"tblParam"_s); }), c.text);
        EXPECT_FALSE(device->hasSession());
        EXPECT_EQ(errorOf([&] { device->query(u"tblParam"_s); }),
                  u"Session not valid; log in again"_s);
        db().exec(u"UPDATE Uis SET HESLO = ? WHERE KODUIS = 1"_s, {hash});
    }
}

class TransactionLimitTest : public handheldtest::HandheldServiceFixture
{
protected:
    int idleTransactionMs() const override { return 1500; }
    QVariantMap serviceSettings() const override { return {{u"MaxTransactionMs"_s, 3000}}; }
    QString stateOf(const QString &machine)
    {
        return db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toString();
    }
};

TEST_P(TransactionLimitTest, AfterAnIdleRollbackWritesAndCommitAreRefusedUntilTheDeviceRollsBack)
{
    const auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    EXPECT_EQ(errorOf([&] { device->commit(); }), u"Žádná transakce k potvrzení"_s);

    device->begin();
    device->write(machineState(u"A1"_s, u"První"_s));
    QThread::msleep(2500);
    const QString aborted = errorOf([&] { device->write(machineState(u"A2"_s, u"Druhý"_s)); });
    EXPECT_TRUE(aborted.startsWith(u"Transakce byla serverem zrušena"_s)) << aborted.toStdString();
    EXPECT_EQ(errorOf([&] { device->commit(); }), aborted);
    // Nothing of it was committed, neither before nor after the idle time.
    EXPECT_TRUE(stateOf(u"A1"_s).isEmpty());
    EXPECT_TRUE(stateOf(u"A2"_s).isEmpty());

    device->rollback();
    device->begin();
    device->write(machineState(u"A2"_s, u"Znovu"_s));
    device->commit();
    EXPECT_EQ(stateOf(u"A2"_s), u"Znovu"_s);
}

TEST_P(TransactionLimitTest, ADevicePollingInsideATransactionLosesItAtTheMaximumAge)
{
    const auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    device->begin();
    device->write(machineState(u"A1"_s, u"Držím"_s));
    // Never idle long, but the transaction grows older than its limit.
    QString refused;
    const QDeadlineTimer deadline(6000);
    while (refused.isEmpty() && !deadline.hasExpired()) {
        refused = errorOf([&] { device->query(u"tblParam"_s); });
        QThread::msleep(200);
    }
    EXPECT_TRUE(refused.startsWith(u"Transakce byla serverem zrušena"_s)) << refused.toStdString();
    // Its lock is gone: another workstation writes the row without waiting.
    auto other = openSecond();
    other->exec(u"UPDATE Stroje SET Stav = ? WHERE EvidCislo = ?"_s, {u"Jinde"_s, u"A1"_s});
    EXPECT_FALSE(errorOf([&] { device->commit(); }).isEmpty());
    EXPECT_EQ(stateOf(u"A1"_s), u"Jinde"_s);
}

class SqliteTransactionTest : public handheldtest::HandheldServiceFixture
{
protected:
    static constexpr int limitMs = 1500;
    QVariantMap serviceSettings() const override
    {
        return {{u"SqliteMaxTransactionMs"_s, limitMs}};
    }
};

TEST_P(SqliteTransactionTest, ADeviceThatGoesQuietInATransactionHoldsTheOnlyWriterOnlyBriefly)
{
    if (GetParam() != core::db::Backend::Sqlite)
        GTEST_SKIP() << "PostgreSQL has a writer per connection";
    const auto device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    device->begin();
    device->write(machineState(u"A1"_s, u"Držím"_s));
    // A desktop waiting behind it gets the lock message, then writes once the limit passed.
    auto desktop = openSecond(200);
    QElapsedTimer waited;
    waited.start();
    bool written = false;
    int refusals = 0;
    while (!written && waited.elapsed() < 8000) {
        try {
            desktop->exec(u"UPDATE Stroje SET Stav = ? WHERE EvidCislo = ?"_s,
                          {u"Desktop"_s, u"A1"_s});
            written = true;
        } catch (const core::db::DbError &) {
            ++refusals;
            QThread::msleep(100);
        }
    }
    EXPECT_TRUE(written);
    EXPECT_GT(refusals, 0);
    EXPECT_LT(waited.elapsed(), limitMs + 2000);
    EXPECT_TRUE(
        errorOf([&] { device->commit(); }).startsWith(u"Transakce byla serverem zrušena"_s));
    EXPECT_EQ(db().scalar(u"SELECT Stav FROM Stroje WHERE EvidCislo = ?"_s, {u"A1"_s}).toString(),
              u"Desktop"_s);
}

class RequestSizeTest : public handheldtest::HandheldServiceFixture
{
protected:
    static constexpr qint64 limit = 4 * 1024 * 1024;
    QVariantMap serviceSettings() const override { return {{u"MaxRequestBytes"_s, limit}}; }

    // Sends a login announcing a body of that many bytes, then streams it
    // while the server takes it; the answer's status line, empty without one.
    QByteArray sendLogin(qint64 bytes, bool chunked, qint64 &sent)
    {
        QSslSocket socket;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(
            QSslCertificate::fromPath(handheldtest::certificate().certificateFile));
        socket.setSslConfiguration(ssl);
        socket.connectToHostEncrypted(u"127.0.0.1"_s, server->port(), u"localhost"_s);
        if (!socket.waitForEncrypted(5000))
            return {};
        socket.write("POST /nexusdb/PLANT/login HTTP/1.1\r\nHost: localhost\r\n"
                     "Content-Type: application/json\r\n"
                     + (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                                : "Content-Length: " + QByteArray::number(bytes) + "\r\n")
                     + "\r\n");
        // A server that reads the announcement answers before the body.
        socket.waitForReadyRead(3000);
        const QByteArray answer = socket.readAll();
        const QByteArray chunk(1024 * 1024, 'x');
        sent = 0;
        while (sent < bytes && socket.state() == QAbstractSocket::ConnectedState) {
            socket.write(chunk);
            if (!socket.waitForBytesWritten(3000))
                break;
            sent += chunk.size();
        }
        return answer.left(answer.indexOf("\r\n"));
    }
};

TEST_P(RequestSizeTest, ABodyLargerThanTheLimitIsRefusedBeforeItIsRead)
{
    const qint64 before = server->peakResidentKiB();
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "with its length");
        qint64 sent = 0;
        const QByteArray status = sendLogin(300LL * 1024 * 1024, chunked, sent);
        EXPECT_EQ(status,
                  chunked ? "HTTP/1.1 411 Length Required" : "HTTP/1.1 413 Payload Too Large");
        EXPECT_LT(sent, 300LL * 1024 * 1024);
    }
    if (before > 0) {
        EXPECT_LE(server->peakResidentKiB() - before, testsupport::memoryCeilingKiB(limit / 1024));
    }
    // A body within the limit is served as ever.
    auto device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    EXPECT_EQ(device->query(u"tblParam"_s).count(), 1);
}

class SessionCapTest : public handheldtest::HandheldServiceFixture
{
protected:
    static constexpr int cap = 100;
    static constexpr int devices = 500;
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxSessions"_s, cap},
                {u"MaxSessionsPerDevice"_s, devices},
                {u"MaxConnectionsPerAddress"_s, devices + 1}};
    }
};

TEST_P(SessionCapTest, FiveHundredSessionsNeverExhaustTheDatabasesConnections)
{
    // Five hundred users of one password, each on a device of his own.
    const QString hash = core::login::PasswordHash(1000).hash(u"Heslo"_s);
    db().beginTransaction();
    for (int i = 0; i < devices; ++i)
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, HESLO, TypUIS, JeMobi, Blokace) "
                  "VALUES (?, ?, ?, 2, ?, ?)"_s,
                  {1000 + i, u"U%1"_s.arg(i), hash, true, false});
    db().commit();

    std::vector<std::unique_ptr<RemoteDatabase>> held;
    int refused = 0;
    for (int i = 0; i < devices; ++i) {
        auto device = client();
        device->connectService();
        const QString error = errorOf([&] { device->login(u"U%1"_s.arg(i), u"Heslo"_s, {}); });
        if (error.isEmpty()) {
            held.push_back(std::move(device));
        } else {
            EXPECT_TRUE(error.startsWith(u"Server má právě příliš mnoho"_s)) << error.toStdString();
            ++refused;
        }
    }
    EXPECT_EQ(int(held.size()), cap);
    EXPECT_EQ(refused, devices - cap);
    // Another program still connects, and the sessions still answer.
    auto other = openSecond();
    EXPECT_EQ(other->scalar(u"SELECT COUNT(*) FROM CisDPH"_s).toInt(), 1);
    if (GetParam() == core::db::Backend::Postgres) {
        // psql itself, as an administrator would try.
        const auto &params = testDatabase().params();
        QProcess psql;
        psql.start(u"psql"_s,
                   {u"-h"_s, params.host, u"-p"_s, QString::number(params.port), u"-U"_s,
                    params.user, u"-d"_s, params.database, u"-tAc"_s, u"SELECT 1"_s});
        ASSERT_TRUE(psql.waitForFinished(10000));
        EXPECT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();
        EXPECT_EQ(psql.readAllStandardOutput().trimmed(), "1");
        const int connections =
            db().scalar(
                    u"SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"_s)
                .toInt();
        EXPECT_LE(connections, cap + 3);
    }
    EXPECT_EQ(held.front()->query(u"tblParam"_s).count(), 1);
    // A session that ends makes room for the next login.
    held.front()->disconnectService();
    auto next = client();
    next->connectService();
    EXPECT_TRUE(errorOf([&] { next->login(u"U499"_s, u"Heslo"_s, {}); }).isEmpty());
}

class LoginThrottleTest : public handheldtest::HandheldServiceFixture
{
protected:
    static constexpr int maxDelayMs = 800;
    QVariantMap serviceSettings() const override
    {
        return {{u"LoginFreeFailures"_s, 3},
                {u"LoginFreeFailuresPerAddress"_s, 3},
                {u"LoginDelayMs"_s, 100},
                {u"LoginMaxDelayMs"_s, maxDelayMs}};
    }
};

TEST_P(LoginThrottleTest, WrongPasswordsAreSlowedDownAndTheRightOneWorksAfterTheDelay)
{
    auto device = client();
    device->connectService();
    int wrong = 0;
    QStringList waits;
    for (int i = 0; i < 50; ++i) {
        QString refusal;
        const QString error = errorOf(
            [&] { refusal = device->login(u"Novak"_s, u"Heslo%1"_s.arg(i + 2), {}).refused; });
        if (error.isEmpty()) {
            EXPECT_EQ(refusal, u"wrongNameOrPassword"_s);
            ++wrong;
        } else {
            waits << error;
        }
    }
    // Each failure past the free ones makes the next wait.
    EXPECT_GE(wrong, 3);
    EXPECT_GE(waits.size(), 25);
    EXPECT_FALSE(device->hasSession());
    ASSERT_FALSE(waits.isEmpty());
    EXPECT_TRUE(
        waits.first().startsWith(u"Příliš mnoho neúspěšných přihlášení. Zkuste to znovu za "_s))
        << waits.first().toStdString();
    // The wait left when the loop ended may be nearly over: the next failure
    // that is looked at starts a full one, and the checks below run in it.
    for (int i = 0;
         i < 50 && !errorOf([&] { device->login(u"Novak"_s, u"Spatne"_s, {}); }).isEmpty(); ++i)
        QThread::msleep(20);
    // The text says nothing of which part was wrong: a name nobody has waits alike.
    const QString unknown = errorOf([&] { device->login(u"Nikdo"_s, u"x"_s, {}); });
    EXPECT_TRUE(unknown.startsWith(u"Příliš mnoho neúspěšných přihlášení."_s))
        << unknown.toStdString();
    // While it waits, even the right password is not looked at.
    EXPECT_FALSE(errorOf([&] { device->login(u"Novak"_s, u"Heslo1"_s, {}); }).isEmpty());

    QThread::msleep(maxDelayMs + 200);
    QString refusal = u"not asked"_s;
    EXPECT_TRUE(
        errorOf([&] { refusal = device->login(u"Novak"_s, u"Heslo1"_s, {}).refused; }).isEmpty());
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_EQ(device->query(u"tblParam"_s).count(), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(EndedSessionTest);
VELMARIS_INSTANTIATE_BACKENDS(TransactionLimitTest);
VELMARIS_INSTANTIATE_BACKENDS(SqliteTransactionTest);
VELMARIS_INSTANTIATE_BACKENDS(RequestSizeTest);
VELMARIS_INSTANTIATE_BACKENDS(SessionCapTest);
VELMARIS_INSTANTIATE_BACKENDS(LoginThrottleTest);

} // namespace
