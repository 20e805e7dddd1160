/*
 * Registers the benchmark form with a factory that builds a new form on each call. The factory
 * holds its own copy of the hooks and shares ownership of one pinger, which the forms only borrow.
 */
#include "core/benchmark/forms/BenchmarkScreen.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/benchmark/IcmpPinger.h"
#include "core/benchmark/forms/TfrmBenchmark.h"
#include "ui/forms/ScreenServices.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace core::benchmark {

void registerBenchmarkScreen(ScreenRegistry &screens, AppContext &context, BenchmarkHooks hooks)
{
    // The factory must outlive its forms, because it keeps the pinger alive; context is captured
    // by reference and must outlive the factory.
    auto pinger = std::make_shared<IcmpPinger>();
    screens.add({u"TfrmBenchmark"_s,
                 ScreenKind::EntityRegister,
                 u"Benchmark1"_s,
                 [&context, hooks, pinger](const ScreenCall &call) {
                     return new TfrmBenchmark(ui::forms::dataModules(context), hooks, *pinger,
                                              context.prompt, call.owner);
                 },
                 {}});
}

} // namespace core::benchmark
