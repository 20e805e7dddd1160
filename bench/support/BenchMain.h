#pragma once

// The main of a benchmark without windows: the Qt core application the
// program's classes expect (events, timers, the database registry), then the
// cases the command line selects.
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace bench {

inline int runBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
