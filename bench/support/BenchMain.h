#pragma once

// The main of a benchmark without windows: the local time zone pinned and the
// Qt core application the program's classes expect (events, timers, the
// database registry), as the programs have them, then the cases the command
// line selects.
#include "core/app/LocalTimeZone.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace bench {

inline int runBenchmarks(int argc, char **argv)
{
    core::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
