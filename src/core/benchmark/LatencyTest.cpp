/*
 * Derives the host to ping from a server name, sends it a fixed series of echo requests one after
 * another and gathers the round trips into a Latency that can format itself.
 */
#include "core/benchmark/LatencyTest.h"

#include "core/benchmark/Pinger.h"

namespace core::benchmark {

using namespace Qt::StringLiterals;

QString Latency::text() const
{
    // The three strings go in with one call, so a "%2" inside the host is not replaced; the next
    // two calls fill the lowest markers left, %4 and then %5.
    return LatencyTest::tr("Average Latency to %1 (%2) : %3 ms (Min %4 ms, Max %5 ms)")
        .arg(host, address, QString::number(average))
        .arg(shortest)
        .arg(longest);
}

QString LatencyTest::hostOf(const QString &serverName)
{
    const qsizetype at = serverName.indexOf(u'@');
    const QString host = at < 0 ? serverName : serverName.mid(at + 1);
    return host.isEmpty() ? u"127.0.0.1"_s : host;
}

Latency LatencyTest::measure(Pinger &pinger, const QString &host,
                             const std::function<void(const QString &)> &progress)
{
    Latency latency;
    latency.host = host;
    int sum = 0;
    for (int i = 0; i < requests; ++i) {
        // Each call may block for timeoutMs, so ten silent requests take about 20 seconds; a
        // PingError leaves the loop at once, without a result.
        const auto reply = pinger.echo(host, timeoutMs);
        if (reply) {
            latency.address = reply->address;
            latency.shortest = std::min(latency.shortest, reply->roundTripMs);
            latency.longest = std::max(latency.longest, reply->roundTripMs);
            sum += reply->roundTripMs;
        }
        if (progress)
            progress(reply ? QString() : tr("ping timed out"));
    }
    latency.average = double(sum) / requests;
    return latency;
}

} // namespace core::benchmark
