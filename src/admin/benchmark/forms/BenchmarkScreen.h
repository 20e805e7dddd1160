#pragma once

#include "core/benchmark/BenchmarkHooks.h"

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace admin::benchmark {

// Registers "TfrmBenchmark" under the service menu's item "Benchmark1".
void registerBenchmarkScreen(shell::Shell &shell, core::AppContext &context,
                             core::benchmark::BenchmarkHooks hooks);

} // namespace admin::benchmark
