// Load run of the messaging server: many clients on 127.0.0.1 relaying messages
// to each other for a bounded number of rounds and time; checks that every
// relayed message arrived and reports throughput and memory.
//
//   messaging_relay_load [--clients=200] [--rounds=20] [--seconds=3] [benchmark flags]

#include "ServerProcess.h"

#include "core/messaging/MessagingClient.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <vector>

using namespace core::messaging;

namespace {

// Starts a fresh server process, registers the clients with it, and sends in rounds: one message
// from each client to its neighbour, then one broadcast from the first client. Each accepted send
// raises the count its receivers should reach, and a handler on each client counts what arrives.
// The two counts are compared once sending has stopped and the deliveries have had time to drain.
// The three limits below are defaults that main lets the command line replace before the run.
int clientCount = 200;
int maxRounds = 20;
int maxSeconds = 3;

// Resident memory of a process in KiB, from /proc.
double residentKiB(qint64 pid)
{
    // Gives 0 both when the file cannot be opened and when it has no VmRSS line. A line "VmRSS:
    // 5120 kB" yields 5120.
    QFile status(u"/proc/" + QString::number(pid) + u"/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // /proc files report no size, so read them whole rather than testing atEnd().
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// One client with its tally: the sending loop raises expected, the client's own handler raises
// received.
struct Receiver
{
    std::unique_ptr<MessagingClient> client;
    quint32 session = 0;
    qint64 expected = 0;
    qint64 received = 0;
};

void relayLoad(benchmark::State &state)
{
    for (auto _ : state) {
        ServerProcess server;
        if (!server.start()) {
            state.SkipWithError("velmaris-server did not start");
            return;
        }
        MessagingSettings settings;
        settings.port = server.port();
        settings.secret = ServerProcess::secret;

        // Sized once and never grown, because each handler keeps a reference to its element.
        std::vector<Receiver> peers(static_cast<std::size_t>(clientCount));
        for (std::size_t i = 0; i < peers.size(); ++i) {
            Receiver &peer = peers[i];
            peer.client = std::make_unique<MessagingClient>(settings);
            QObject::connect(peer.client.get(), &MessagingClient::processMessage,
                             [&peer](const RelayedMessage &) { ++peer.received; });
            if (peer.client->registerClient(u"load " + QString::number(i), false) != result::ok) {
                state.SkipWithError("registration failed");
                return;
            }
            peer.session = peer.client->getCurrentSessionID().value;
        }

        const QByteArray payload(64, 'x');
        QElapsedTimer clock;
        clock.start();
        qint64 requests = 0;
        int rounds = 0;
        // The time is tested only between rounds, so a round once begun is finished even past the
        // limit.
        while (rounds < maxRounds && clock.elapsed() < maxSeconds * 1000) {
            for (std::size_t i = 0; i < peers.size(); ++i) {
                // The last client wraps round to the first; a single client sends to itself. With
                // 200 clients a round makes 201 requests and, if all are accepted, 200 + 199 = 399
                // expected deliveries.
                Receiver &to = peers[(i + 1) % peers.size()];
                if (peers[i].client->broadcastDataMessage(payload, to.session, quint32(rounds))
                    == result::ok)
                    ++to.expected;
                ++requests;
            }
            // one message to every client but the sender
            if (peers[0].client->broadcastDataMessage(payload) == result::ok)
                for (std::size_t i = 1; i < peers.size(); ++i)
                    ++peers[i].expected;
            ++requests;
            ++rounds;
            QCoreApplication::processEvents();
        }
        // Taken before the drain, so requests_per_s covers sending only.
        const qint64 sendMs = clock.elapsed();
        const bool drained = waitUntil(
            [&] {
                for (const Receiver &peer : peers)
                    if (peer.received < peer.expected)
                        return false;
                return true;
            },
            10000);
        qint64 expected = 0, received = 0;
        for (const Receiver &peer : peers) {
            expected += peer.expected;
            received += peer.received;
        }
        // The drain stops at received >= expected for each peer, so the totals are compared too,
        // which also catches surplus deliveries.
        if (!drained || received != expected)
            state.SkipWithError("relayed messages were lost");

        state.counters["clients"] = double(peers.size());
        state.counters["rounds"] = rounds;
        state.counters["requests"] = double(requests);
        state.counters["delivered"] = double(received);
        state.counters["lost"] = double(expected - received);
        state.counters["requests_per_s"] = sendMs > 0 ? requests * 1000.0 / sendMs : 0;
        state.counters["server_rss_kib"] = residentKiB(server.pid());
        // The whole benchmark process, read while the clients still exist.
        state.counters["clients_rss_kib"] = residentKiB(QCoreApplication::applicationPid());
        peers.clear();
        server.stop();
    }
}

// Real time, since the server's work happens in another process.
BENCHMARK(relayLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes our own flags out of argv before the benchmark library sees them.
void takeOwnFlags(int &argc, char **argv)
{
    // Compacts argv in place: kept never passes i, so no unread argument is overwritten. Text that
    // is no number parses as 0 and is raised to 1; --clients=5000 becomes 1000.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--clients="))
            clientCount = qBound(1, arg.mid(10).toInt(), 1000);
        else if (arg.startsWith("--rounds="))
            maxRounds = qBound(1, arg.mid(9).toInt(), 100000);
        else if (arg.startsWith("--seconds="))
            maxSeconds = qBound(1, arg.mid(10).toInt(), 600);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come first, or ReportUnrecognizedArguments would reject these flags and end the run.
    takeOwnFlags(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
