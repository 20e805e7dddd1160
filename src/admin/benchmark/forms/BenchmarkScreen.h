#pragma once

#include "core/benchmark/BenchmarkHooks.h"

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::benchmark {

// Registers "TfrmBenchmark" under the service menu's item "Benchmark1".
void registerBenchmarkScreen(core::ScreenRegistry &screens, core::AppContext &context,
                             core::benchmark::BenchmarkHooks hooks);

} // namespace admin::benchmark
