#pragma once

#include "core/benchmark/BenchmarkHooks.h"

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace core::benchmark {

// Registers "TfrmBenchmark" under the service menu's item "Benchmark1".
void registerBenchmarkScreen(ScreenRegistry &screens, AppContext &context, BenchmarkHooks hooks);

} // namespace core::benchmark
