#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::benchmark {

class Pinger;

// The outcome of ten echo requests to the database server.
struct Latency
{
    QString host;
    QString address;    // who answered
    double average = 0; // the round trips' sum divided by ten, answered or not
    int shortest = 100000;
    int longest = 0;

    // "Average Latency to host (address) : average ms (Min … ms, Max … ms)".
    QString text() const;
};

// The average latency to the database server (the pop-up menu's "PING Test"
// and the end of every benchmark run).
class LatencyTest
{
    Q_DECLARE_TR_FUNCTIONS(TfrmBenchmark)

public:
    static constexpr int requests = 10;
    static constexpr int timeoutMs = 2000;

    // The host of a server name: what follows the first "@", the whole name
    // without one; an embedded database (no name) is this computer.
    static QString hostOf(const QString &serverName);

    // Pings host ten times; after each request progress gets "" or, for one
    // not answered in time, "ping timed out". Throws PingError.
    static Latency measure(Pinger &pinger, const QString &host,
                           const std::function<void(const QString &)> &progress);
};

} // namespace core::benchmark
