#pragma once

// A database per backend served by a real velmaris-server, shared by the
// handheld's figures: a case's first argument 0 serves a SQLite file, 1 a
// database on the PostgreSQL server of VELMARIS_TEST_PG.
#include "DatabaseTest.h"
#include "HandheldServer.h"

#include "core/db/Connection.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldUser.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>

namespace handheldbench {

struct ServedBenchDatabase
{
    testsupport::TestDatabase database;
    std::unique_ptr<core::db::Connection> connection;
    std::unique_ptr<handheldtest::HandheldServer> server; // null without the backend's server

    // seed fills the database on its own connection before the server starts.
    ServedBenchDatabase(core::db::Backend backend,
                        const std::function<void(core::db::Connection &)> &seed);

    // A device pointed at the server, not yet connected.
    std::unique_ptr<handheld::remote::RemoteDatabase> device() const;
    // A device connected and logged in as Novak; a refused login ends the run.
    std::unique_ptr<handheld::remote::RemoteDatabase> novaksDevice() const;
};

// Novak as the device holds him after his login (user 1, a maintenance
// worker); the cases add what their screens read.
handheld::shell::HandheldUser novak();

// The requests a round sent since before (the device's count before the
// rounds), as the case's counter "round_trips".
void countRoundTrips(benchmark::State &state, const handheld::remote::RemoteDatabase &device,
                     int before);

// Registers what releasePerBackend() destroys.
void onRelease(std::function<void()> release);
// Closes the connections and stops the servers of every perBackend() set-up.
// Runs before main() returns: at static destruction Qt's registry of
// database connections is already gone, and a crash there would leave the
// server processes behind.
void releasePerBackend();

// One T (holding a ServedBenchDatabase `served`) per backend, made on the
// first case that asks; null, and the case skipped, without the server.
template<typename T>
T *perBackend(benchmark::State &state)
{
    static std::array<std::unique_ptr<T>, 2> made;
    auto &slot = made.at(size_t(state.range(0)));
    if (!slot) {
        slot = std::make_unique<T>(state.range(0) == 0 ? core::db::Backend::Sqlite
                                                       : core::db::Backend::Postgres);
        onRelease([&slot] { slot.reset(); });
    }
    if (!slot->served.server) {
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG)");
        return nullptr;
    }
    return slot.get();
}

// The main of a handheld benchmark: the application (App: what its cases
// need), the cases, then every perBackend() set-up released.
template<typename App>
int runHandheldBenchmarks(int argc, char **argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    releasePerBackend();
    benchmark::Shutdown();
    return 0;
}

} // namespace handheldbench
