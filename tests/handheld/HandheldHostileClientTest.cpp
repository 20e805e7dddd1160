// What one client, logged in or not, can hold of the service: memory,
// connections and password checks stay within their limits, and the service
// still answers everyone else.
#include "HandheldServiceFixture.h"
#include "RawHttps.h"

#include "../support/MemoryCeiling.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using handheldtest::RawHttps;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Lets the sockets of the test take what arrived, for a while.
void runEvents(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

class BufferBudgetTest : public handheldtest::HandheldServiceFixture
{
protected:
    static constexpr qint64 budget = 8 * MiB;
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxBufferedBytes"_s, budget}, {u"MaxConnectionsPerAddress"_s, 100}};
    }
};

TEST_P(BufferBudgetTest, ConnectionsWithoutALoginGetOnlyASmallBody)
{
    const qint64 before = server->peakResidentKiB();
    std::vector<std::unique_ptr<RawHttps>> strangers;
    for (int i = 0; i < 24; ++i) {
        auto stranger = std::make_unique<RawHttps>();
        ASSERT_TRUE(stranger->open(server->port()));
        stranger->sendHead(u"login"_s, 24 * MiB);
        // A server that reads the announcement answers before the body.
        EXPECT_EQ(stranger->answer(1000).status, 413);
        stranger->sendBody(QByteArray(MiB, 'x'));
        strangers.push_back(std::move(stranger));
    }
    runEvents(500);
    if (before > 0) {
        EXPECT_LE(server->peakResidentKiB() - before, testsupport::memoryCeilingKiB(budget / 1024));
    }
    RawHttps hello;
    ASSERT_TRUE(hello.open(server->port()));
    hello.post(u"hello"_s, {});
    EXPECT_EQ(hello.answer().body.value(u"database"_s).toString(),
              handheldtest::HandheldServer::alias);
}

TEST_P(BufferBudgetTest, BodiesBeingReadShareOneBudget)
{
    const QByteArray token = RawHttps::loginToken(server->port(), u"Novak"_s, u"Heslo1"_s);
    ASSERT_FALSE(token.isEmpty());
    // Two half-sent bodies of 3 MiB fit the budget of 8 MiB, the third does not.
    const qint64 bodyBytes = 3 * MiB;
    std::vector<std::unique_ptr<RawHttps>> slow;
    for (int i = 0; i < 2; ++i) {
        auto device = std::make_unique<RawHttps>();
        ASSERT_TRUE(device->open(server->port()));
        device->sendHead(u"query"_s, bodyBytes, token);
        device->sendBody(QByteArray(MiB, ' '));
        slow.push_back(std::move(device));
    }
    runEvents(300);
    RawHttps third;
    ASSERT_TRUE(third.open(server->port()));
    third.sendHead(u"query"_s, bodyBytes, token);
    EXPECT_EQ(third.answer().status, 503);

    // Once they are gone their bytes are free again.
    slow.clear();
    runEvents(300);
    const QByteArray statement = R"({"statement":"tblParam","params":{}})";
    RawHttps next;
    ASSERT_TRUE(next.open(server->port()));
    next.sendHead(u"query"_s, bodyBytes, token);
    next.sendBody(statement + QByteArray(bodyBytes - statement.size(), ' '));
    const RawHttps::Answer answer = next.answer();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.value(u"rows"_s).toArray().size(), 1);
}

class ConnectionCapTest : public handheldtest::HandheldServiceFixture
{
protected:
    static constexpr int perAddress = 5;
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxConnectionsPerAddress"_s, perAddress},
                {u"SocketIdleSeconds"_s, 2},
                {u"RequestSeconds"_s, 3}};
    }
};

TEST_P(ConnectionCapTest, OneAddressHoldsNoMoreConnectionsThanItsCap)
{
    std::vector<std::unique_ptr<RawHttps>> held;
    for (int i = 0; i < perAddress + 4; ++i) {
        auto socket = std::make_unique<RawHttps>();
        socket->open(server->port(), 2000);
        held.push_back(std::move(socket));
    }
    runEvents(500);
    const auto open = std::count_if(held.begin(), held.end(), [](auto &s) { return s->isOpen(); });
    EXPECT_EQ(open, perAddress);

    // Silent connections close after the idle time, and the address is served again.
    runEvents(2500);
    EXPECT_EQ(std::count_if(held.begin(), held.end(), [](auto &s) { return s->isOpen(); }), 0);
    auto device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    EXPECT_EQ(device->query(u"tblParam"_s).count(), 1);
}

TEST_P(ConnectionCapTest, ARequestThatDoesNotArriveWholeInTimeIsClosed)
{
    RawHttps slow;
    ASSERT_TRUE(slow.open(server->port()));
    slow.sendHead(u"hello"_s, 100);
    // A byte now and then, never idle long, but the whole comes too late.
    RawHttps::Answer answer;
    const QDeadlineTimer deadline(8000);
    while (answer.status == 0 && slow.isOpen() && !deadline.hasExpired()) {
        slow.sendBody(" ");
        answer = slow.answer(500);
    }
    EXPECT_EQ(answer.status, 408);
}

class DescriptorLimitTest : public handheldtest::HandheldServiceFixture
{
protected:
    int descriptorLimit() const override { return 300; }
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxConnectionsPerAddress"_s, 1000}, {u"SocketIdleSeconds"_s, 8}};
    }
};

TEST_P(DescriptorLimitTest, MoreIdleConnectionsThanDescriptorsCloseWhenIdleWithoutSpinning)
{
    std::vector<std::unique_ptr<QSslSocket>> idle;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    const auto connectOne = [&] {
        auto socket = std::make_unique<QSslSocket>();
        socket->setSslConfiguration(ssl);
        socket->connectToHostEncrypted(u"127.0.0.1"_s, server->port());
        idle.push_back(std::move(socket));
    };
    const auto encrypted = [&idle] {
        return std::count_if(idle.begin(), idle.end(), [](auto &s) { return s->isEncrypted(); });
    };
    // Groups smaller than the listen backlog: the connections the server takes do their
    // handshakes now, not at the kernel's retries of dropped connection requests (after
    // 1, 3 and 7 s), which would fall into the measured window. Once a group is not
    // taken whole the server has stopped taking, and the rest come at once.
    constexpr int connections = 400;
    constexpr int group = 25;
    while (int(idle.size()) < connections) {
        const auto before = encrypted();
        for (int i = 0; i < group; ++i)
            connectOne();
        const QDeadlineTimer groupDeadline(3000);
        while (encrypted() < before + group && !groupDeadline.hasExpired())
            runEvents(20);
        if (encrypted() < before + group)
            break;
    }
    while (int(idle.size()) < connections)
        connectOne();
    // The last handshakes end; a spinning server never gets quiet.
    qint64 cpuSeen = server->cpuMs();
    const QDeadlineTimer settleDeadline(5000);
    while (!settleDeadline.hasExpired()) {
        runEvents(250);
        const qint64 cpuNow = server->cpuMs();
        const bool quiet = cpuNow - cpuSeen < 30;
        cpuSeen = cpuNow;
        if (quiet)
            break;
    }
    const qint64 cpuBefore = server->cpuMs();
    runEvents(1000);
    // Waiting connections cost the server nothing; a server that spins on a full
    // descriptor table burns a whole core.
    EXPECT_LT(server->cpuMs() - cpuBefore, 300);

    // Those it took close after the idle time, and it answers a device meanwhile.
    std::vector<QSslSocket *> taken;
    for (const auto &socket : idle) {
        if (socket->isEncrypted())
            taken.push_back(socket.get());
    }
    EXPECT_FALSE(taken.empty());
    auto device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    EXPECT_EQ(device->query(u"tblParam"_s).count(), 1);
    const auto stillConnected = [&taken] {
        return std::count_if(taken.begin(), taken.end(), [](QSslSocket *s) {
            return s->state() != QAbstractSocket::UnconnectedState;
        });
    };
    QDeadlineTimer closeDeadline(15000);
    while (stillConnected() > 0 && !closeDeadline.hasExpired())
        runEvents(250);
    EXPECT_EQ(stillConnected(), 0);
}

class ParallelLoginTest : public handheldtest::HandheldServiceFixture
{
protected:
    QVariantMap serviceSettings() const override
    {
        return {{u"LoginFreeFailures"_s, 5},
                {u"LoginFreeFailuresPerAddress"_s, 1000},
                {u"MaxConnectionsPerAddress"_s, 100},
                {u"MaxSessionsPerDevice"_s, 100}};
    }
};

TEST_P(ParallelLoginTest, WrongLoginsSentAtOnceCheckNoMorePasswordsThanTheFreeOnes)
{
    std::vector<std::unique_ptr<RawHttps>> guesses;
    for (int i = 0; i < 40; ++i) {
        auto guess = std::make_unique<RawHttps>();
        ASSERT_TRUE(guess->open(server->port())) << i;
        guesses.push_back(std::move(guess));
    }
    for (int i = 0; i < 40; ++i)
        guesses[i]->post(u"login"_s,
                         {{u"name"_s, u"Novak"_s}, {u"password"_s, u"Zkus%1"_s.arg(i)}});
    int checked = 0;
    int waiting = 0;
    for (auto &guess : guesses) {

        const RawHttps::Answer answer = guess->answer(20000);

        if (answer.body.value(u"refused"_s).toString() == u"wrongNameOrPassword"_s)
            ++checked;
        else if (answer.status == 429)
            ++waiting;
        else
            ADD_FAILURE() << "answered " << answer.status;
    }
    EXPECT_EQ(checked, 5);
    EXPECT_EQ(waiting, 35);
}

TEST_P(ParallelLoginTest, TheSixthWrongPasswordInARowIsTheFirstRefused)
{
    RawHttps device;
    ASSERT_TRUE(device.open(server->port()));
    QList<int> statuses;
    for (int i = 0; i < 6; ++i) {
        device.post(u"login"_s, {{u"name"_s, u"Novak"_s}, {u"password"_s, u"Zkus%1"_s.arg(i)}});
        statuses << device.answer().status;
    }
    EXPECT_EQ(statuses, (QList<int>{200, 200, 200, 200, 200, 429}));
    // A right password of another name from the same address is not held up.
    device.post(u"login"_s, {{u"name"_s, u"Admin"_s}, {u"password"_s, u"Heslo4"_s}});
    EXPECT_FALSE(device.answer().body.value(u"token"_s).toString().isEmpty());
}

using SmallerDoorsTest = handheldtest::HandheldServiceFixture;

TEST_P(SmallerDoorsTest, LookUpsAnswerOnlyWhatIsTheUsers)
{
    handheldtest::makeTables(db(), {u"SkladStav"_s});
    db().exec(u"INSERT INTO SkladRights (KodUIS, CisSklad) VALUES (1, ?)"_s, {u"S1"_s});
    for (const QString &store : {u"S1"_s, u"S2"_s})
        db().exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES (?, ?, 5)"_s,
                  {u"M1"_s, store});
    const QString user = db().dialect().identifier(u"User"_s);
    db().exec(u"INSERT INTO UISFiltr (Cis, %1, Popis) VALUES (8, 4, ?), (9, 1, ?)"_s.arg(user),
              {u"Správcův"_s, u"Můj"_s});
    auto device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    const auto stock = device->query(u"SkladStavLU"_s, {{u"KodMat"_s, u"M1"_s}});
    ASSERT_EQ(stock.count(), 1);
    EXPECT_EQ(stock.value(0, u"CisSklad"_s).toString(), u"S1"_s);
    // His own filter and a shared one, never another user's.
    EXPECT_EQ(device->query(u"tblUISFiltr"_s, {{u"Cis"_s, 9}}).count(), 1);
    EXPECT_EQ(device->query(u"tblUISFiltr"_s, {{u"Cis"_s, 7}}).count(), 1);
    EXPECT_EQ(device->query(u"tblUISFiltr"_s, {{u"Cis"_s, 8}}).count(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(SmallerDoorsTest);
VELMARIS_INSTANTIATE_BACKENDS(BufferBudgetTest);
VELMARIS_INSTANTIATE_BACKENDS(ConnectionCapTest);
VELMARIS_INSTANTIATE_BACKENDS(DescriptorLimitTest);
VELMARIS_INSTANTIATE_BACKENDS(ParallelLoginTest);

} // namespace
