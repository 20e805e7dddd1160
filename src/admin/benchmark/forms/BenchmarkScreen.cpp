#include "admin/benchmark/forms/BenchmarkScreen.h"

#include "admin/benchmark/forms/TfrmBenchmark.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/benchmark/IcmpPinger.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/app/Prompt.h"
#include "core/modules/TDM.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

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

    // "Param › Doplňky › BENCHMARK": one run with a description and no form;
    // without a description nothing runs.
    screens.addCommand(u"Benchmark2"_s, [&context, &screens, hooks, pinger] {
        const auto description = context.prompt.input(
            u"BENCHMARK"_s, QCoreApplication::translate("TfrmMain", "Popis testu"), {});
        if (!description || description->trimmed().isEmpty())
            return;
        screens.openMenuItem(u"Kartastroje1"_s);
        core::data::DataModules &modules = ui::forms::dataModules(context);
        core::benchmark::DatabaseBenchmark benchmark(modules, hooks, *pinger);
        QString failure;
        QObject::connect(&benchmark, &core::benchmark::DatabaseBenchmark::runEnded, &benchmark,
                         [&failure](const QString &message, bool failed) {
                             if (failed)
                                 failure = message;
                         });
        benchmark.start();
        if (!failure.isEmpty()) {
            context.prompt.error(failure);
            return;
        }
        // The run's result row is this user's newest.
        const int user = modules.get<core::modules::TDM>().loggedUserCode();
        context.connection.exec(
            u"UPDATE TestZaznam SET PopisTestu = ? WHERE row_seq = (SELECT MAX(row_seq) FROM "
            u"TestZaznam WHERE KodUIS = ?)"_s,
            {*description, user});
    });
}

} // namespace admin::benchmark
