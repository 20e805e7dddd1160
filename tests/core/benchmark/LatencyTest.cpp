/*
 * Measures latency against a scripted pinger, so the figures are exact, and then tries the real
 * pinger once. The fake hands out its replies in order and records the host of each request, which
 * lets a test see both the statistics and how many requests were sent. The split of a server name
 * into its host part is checked on its own.
 */
#include "FakePinger.h"

#include "core/benchmark/IcmpPinger.h"
#include "core/benchmark/LatencyTest.h"

#include <gtest/gtest.h>

using namespace core::benchmark;
using namespace Qt::StringLiterals;

namespace {

TEST(Latency, TheAverageDividesTheAnsweredRoundTripsByTen)
{
    struct Case
    {
        const char *name;
        QList<std::optional<int>> replies;
        double average;
        int shortest, longest, timedOut;
    };
    // Lost requests stay in the divisor: the second case sums to 10+20+30+40+50+60+70 = 280, and
    // 280 / 10 = 28.0 although seven replies came. The shortest and longest come from the answered
    // ones alone.
    const Case cases[] = {
        {"all answered", {3, 4, 5, 6, 7, 3, 4, 5, 6, 7}, 5.0, 3, 7, 0},
        {"three lost",
         {10, std::nullopt, 20, 30, std::nullopt, 40, 50, std::nullopt, 60, 70},
         28.0,
         10,
         70,
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        benchmarktest::FakePinger pinger;
        pinger.replies = c.replies;
        int timedOut = 0;
        const Latency latency =
            LatencyTest::measure(pinger, u"db.example"_s, [&](const QString &note) {
                // A lost request shows in the result only through the average, so the losses are
                // counted from the notes.
                if (note == u"ping timed out"_s)
                    ++timedOut;
            });
        EXPECT_DOUBLE_EQ(latency.average, c.average);
        EXPECT_EQ(latency.shortest, c.shortest);
        EXPECT_EQ(latency.longest, c.longest);
        EXPECT_EQ(timedOut, c.timedOut);
        EXPECT_EQ(pinger.hosts.size(), LatencyTest::requests);
        EXPECT_EQ(latency.text(),
                  u"Average Latency to db.example (10.0.0.7) : %1 ms (Min %2 ms, Max %3 ms)"_s
                      .arg(c.average)
                      .arg(c.shortest)
                      .arg(c.longest));
    }
}

TEST(Latency, TheHostIsWhatFollowsTheFirstAt)
{
    const std::pair<QString, QString> cases[] = {
        {u"user@host"_s, u"host"_s},
        {u"a@b@c"_s, u"b@c"_s},
        {u"server.local"_s, u"server.local"_s},
        {QString(), u"127.0.0.1"_s},
    };
    for (const auto &[serverName, host] : cases)
        EXPECT_EQ(LatencyTest::hostOf(serverName), host) << serverName.toStdString();
}

TEST(Latency, TheRealPingerReachesThisComputerWhereTheKernelAllows)
{
    IcmpPinger pinger;
    std::optional<EchoReply> reply;
    try {
        reply = pinger.echo(u"127.0.0.1"_s, 2000);
    } catch (const PingError &error) {
        GTEST_SKIP() << "no ICMP datagram sockets here: " << error.what();
    }
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->address, u"127.0.0.1"_s);
    EXPECT_GE(reply->roundTripMs, 0);
}

} // namespace
