#include "admin/benchmark/forms/BenchmarkScreen.h"

#include "admin/benchmark/forms/TfrmBenchmark.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/benchmark/IcmpPinger.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace admin::benchmark {

void registerBenchmarkScreen(shell::Shell &shell, core::AppContext &context,
                             core::benchmark::BenchmarkHooks hooks)
{
    core::ScreenRegistry &screens = shell.screens;
    auto pinger = std::make_shared<core::benchmark::IcmpPinger>();
    screens.add({u"TfrmBenchmark"_s,
                 core::ScreenKind::EntityRegister,
                 u"Benchmark1"_s,
                 [&context, hooks, pinger](const core::ScreenCall &call) {
                     return new TfrmBenchmark(ui::forms::dataModules(context), hooks, *pinger,
                                              context.prompt, call.owner);
                 },
                 {}});
}

} // namespace admin::benchmark
