// The start-up sequence from the logged user to a ready program, on the
// embedded database holding 10,000 machines.
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/login/LoginSession.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/startup/ServerClockCheck.h"
#include "core/app/ScreenRegistry.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/startup/StartupSchema.h"
#include "core/startup/StartupSequence.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int machines = 10000;

struct BenchDatabase
{
    QTemporaryDir dir;
    core::db::Connection connection{u"bench"_s};
    QSettings store{dir.filePath(u"s.ini"_s), QSettings::IniFormat};
    core::Texts texts;
    core::FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(8, 0))};
    core::ScriptedPrompt prompt;
    core::AppContext context{connection, store, texts, clock, prompt, dir.path() + u'/', {}, true};

    BenchDatabase()
    {
        core::db::ConnectionParams params;
        params.database = dir.filePath(u"bench.sqlite"_s);
        connection.open(params);
        if (!core::startup::StartupSchema(context).createWhenNew())
            throw std::runtime_error("schema");
        core::db::Transaction transaction(connection);
        connection.exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, DatZmenHesla) "
            "VALUES (1, 'admin', 'Jan Správce', 'h', 1, ?)"_s,
            {clock.today()});
        for (int i = 0; i < machines; ++i)
            connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)"_s,
                            {u"E%1"_s.arg(i, 6, 10, QChar(u'0')), u"Stroj číslo %1"_s.arg(i)});
        transaction.commit();
    }
};

void BM_StartupToReadyWindow(benchmark::State &state)
{
    BenchDatabase database;
    core::login::LoginSession session;
    session.LoggedUser = u"admin"_s;
    session.Acces =
        std::make_unique<core::login::TAcces>(1, 1, u"h"_s, u"bench"_s, QString(), quint8(2));
    core::ScreenRegistry screens;
    core::log::VypisLog log;
    core::startup::StartupSequence::Hooks hooks;
    hooks.serverNow = [&] {
        return core::startup::ServerClockCheck::serverNow(database.connection);
    };
    for (auto _ : state) {
        database.clock.advance(1); // one login record per second and user
        core::data::DataModules modules(
            {database.connection, database.prompt,
             core::data::DatasetFilter::compiler(database.connection.dialect(), database.clock),
             core::schema::findTable, &database.clock});
        modules.create<core::modules::TDM>();
        modules.create<core::modules::TDMLookUp>();
        core::startup::StartupSequence sequence({database.context,
                                                 session,
                                                 modules,
                                                 screens,
                                                 log,
                                                 u"bench"_s,
                                                 nullptr,
                                                 nullptr,
                                                 {},
                                                 {}},
                                                hooks);
        if (sequence.run().end != core::startup::StartupOutcome::End::Ready)
            state.SkipWithError(database.prompt.texts().join(u" | "_s).toStdString().c_str());
    }
}
BENCHMARK(BM_StartupToReadyWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
