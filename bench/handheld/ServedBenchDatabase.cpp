/*
 * Seeds a database on one backend, starts a server over it and makes devices that talk to that
 * server. The seeding connection stays open beside the server, so a case can read or write the
 * same database directly. Without the backend both stay null, which perBackend() turns into a
 * skipped case. Clean-ups gather in one list until releasePerBackend() runs them.
 */
#include "ServedBenchDatabase.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace handheldbench {

namespace {

std::vector<std::function<void()>> &releases()
{
    // Made on first use, so onRelease() works whatever the order in which static objects are
    // initialised.
    static std::vector<std::function<void()>> pending;
    return pending;
}

} // namespace

void onRelease(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void releasePerBackend()
{
    for (const std::function<void()> &release : releases())
        release();
    releases().clear();
}

// Members are destroyed in reverse order: the server goes first, then the connection, then the
// database.
ServedBenchDatabase::ServedBenchDatabase(core::db::Backend backend,
                                         const std::function<void(core::db::Connection &)> &seed)
    : database(backend)
{
    if (!database.available())
        return;
    connection = std::make_unique<core::db::Connection>(u"bench%1"_s.arg(int(backend)));
    connection->open(database.params());
    handheldtest::seedHandheldDatabase(*connection);
    seed(*connection);
    // The benches' devices are one user from one address standing for many
    // devices and users, so the session limits must not end them.
    server = std::make_unique<handheldtest::HandheldServer>(
        database.params(), 30000, 1000, 300000,
        QVariantMap{{u"MaxSessions"_s, 200}, {u"MaxSessionsPerUser"_s, 200},
                    {u"MaxSessionsPerDevice"_s, 200}});
    if (!server->start())
        qFatal("the server did not start");
}

std::unique_ptr<handheld::remote::RemoteDatabase> ServedBenchDatabase::device() const
{
    // Needs a started server: the address is read through the pointer without a check.
    auto d = std::make_unique<handheld::remote::RemoteDatabase>();
    d->setAddress(server->address());
    d->setCaFile(handheldtest::certificate().certificateFile);
    return d;
}

std::unique_ptr<handheld::remote::RemoteDatabase> ServedBenchDatabase::novaksDevice() const
{
    auto d = device();
    d->connectService();
    if (!d->login(u"Novak"_s, u"Heslo1"_s, {}).refused.isEmpty())
        qFatal("the login was refused");
    return d;
}

handheld::shell::HandheldUser novak()
{
    handheld::shell::HandheldUser user;
    user.loginName = u"Novak"_s;
    user.kodUis = 1;
    user.typUis = 2;
    return user;
}

void countRoundTrips(benchmark::State &state, const handheld::remote::RemoteDatabase &device,
                     int before)
{
    // Both counts become doubles before the division, so a fraction survives: 25 requests in 10
    // rounds give 2.5.
    state.counters["round_trips"] =
        benchmark::Counter(double(device.requestCount() - before) / double(state.iterations()));
}

} // namespace handheldbench
