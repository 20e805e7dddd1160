// The start-up sequence from the logged user to a ready program, on the
// embedded database holding 10,000 machines; and a whole process from its
// start to the login dialog (the program's composition root on a database the
// program itself created) beside a bare Qt dialog process, both offscreen;
// the same start on PostgreSQL (*_Pg, a database of the server of
// VELMARIS_TEST_PG) beside a bare dialog process that connects to it first.
#include "DatabaseTest.h"
#include "RawPostgres.h"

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
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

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

// A home of its own for the started processes: settings, data folder and the
// program's database with its first administrator, made by the program: an
// embedded file, or a fresh database on the server of VELMARIS_TEST_PG.
struct ProcessHome
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<testsupport::TestDatabase> server;
    QString database; // the program's database argument
    QString failure;
    // What the floor opens: the SQLite file the program made (the largest),
    // or the server's database as a libpq connection string.
    QString floorDatabase;

    explicit ProcessHome(core::db::Backend backend)
    {
        environment.insert(u"HOME"_s, dir.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        QDir(dir.path()).mkpath(u"data/Velmaris"_s);
        if (backend == core::db::Backend::Sqlite) {
            database = u"[ServerName=local server;AliasName=bench;Port=0;Protocol=2]"_s;
        } else if (!useServer()) {
            failure = u"no PostgreSQL server (VELMARIS_TEST_PG names one)"_s;
            return;
        }
        QProcess install;
        install.setProcessEnvironment(environment);
        install.start(QStringLiteral(VELMARIS_PROGRAM),
                      {u"--create-administrator"_s, u"spravce"_s, u"--full-name"_s,
                       u"Jan Správce"_s, database});
        install.write("Heslo.2024x\nHeslo.2024x\n");
        install.closeWriteChannel();
        if (!install.waitForFinished(60000) || install.exitCode() != 0)
            failure = QString::fromLocal8Bit(install.readAllStandardError());
        if (backend == core::db::Backend::Sqlite)
            findDatabaseFile();
    }

    static ProcessHome &shared(core::db::Backend backend = core::db::Backend::Sqlite)
    {
        if (backend == core::db::Backend::Sqlite) {
            static ProcessHome embedded(backend);
            return embedded;
        }
        static ProcessHome onServer(backend);
        return onServer;
    }

private:
    // A fresh database on the server, and the program's settings naming its
    // user; false without a server.
    bool useServer()
    {
        server.emplace(core::db::Backend::Postgres);
        if (!server->available())
            return false;
        const core::db::ConnectionParams &params = server->params();
        QSettings store(dir.filePath(u"config/Velmaris/Velmaris.conf"_s), QSettings::IniFormat);
        store.setValue(u"DbUser"_s, params.user);
        store.sync();
        database =
            u"[ServerName=%1;AliasName=%2;Port=%3;Protocol=0]"_s.arg(params.host, params.database)
                .arg(params.port);
        floorDatabase = QString::fromStdString(bench::connectionInfo(params));
        return true;
    }

    void findDatabaseFile()
    {
        for (QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            const bool larger =
                floorDatabase.isEmpty() || file.size() > QFile(floorDatabase).size();
            if (larger && file.open(QIODevice::ReadOnly)
                && file.read(16) == QByteArray("SQLite format 3", 16))
                floorDatabase = file.fileName();
        }
        if (failure.isEmpty() && floorDatabase.isEmpty())
            failure = u"no database file"_s;
    }
};

// Wall time of one process per iteration, from its start to its end.
void timeProcess(benchmark::State &state, const ProcessHome &home, const QString &program,
                 const QStringList &arguments)
{
    if (!home.failure.isEmpty()) {
        state.SkipWithError(home.failure.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(home.environment);
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError(process.readAllStandardError().toStdString().c_str());
            return;
        }
    }
}

void BM_ProcessToLoginDialog(benchmark::State &state)
{
    const ProcessHome &home = ProcessHome::shared();
    timeProcess(state, home, QStringLiteral(BENCH_PROGRAM_TO_LOGIN), {home.database});
}
BENCHMARK(BM_ProcessToLoginDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a bare Qt widgets process to its shown dialog.
void BM_BareDialogProcess(benchmark::State &state)
{
    timeProcess(state, ProcessHome::shared(), QStringLiteral(BENCH_BARE_DIALOG), {});
}
BENCHMARK(BM_BareDialogProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The honest floor: what the start must do at least, a bare Qt widgets
// process that opens the same SQLite file, runs one statement on it (SQLite
// parses the whole schema on the first one) and shows its dialog.
void BM_BareDatabaseDialogProcess(benchmark::State &state)
{
    const ProcessHome &home = ProcessHome::shared();
    timeProcess(state, home, QStringLiteral(BENCH_BARE_DATABASE_DIALOG), {home.floorDatabase});
}
BENCHMARK(BM_BareDatabaseDialogProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start on the shared database: the program on a database of the server
// that the program itself made, to its login dialog.
void BM_ProcessToLoginDialog_Pg(benchmark::State &state)
{
    const ProcessHome &home = ProcessHome::shared(core::db::Backend::Postgres);
    timeProcess(state, home, QStringLiteral(BENCH_PROGRAM_TO_LOGIN), {home.database});
}
BENCHMARK(BM_ProcessToLoginDialog_Pg)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its honest floor: a bare Qt widgets process that connects to the same
// database through libpq (a server process started for it, the login
// exchange), runs one statement on the users and shows its dialog.
void BM_BareDatabaseDialogProcess_Pg(benchmark::State &state)
{
    const ProcessHome &home = ProcessHome::shared(core::db::Backend::Postgres);
    timeProcess(state, home, QStringLiteral(BENCH_BARE_POSTGRES_DIALOG), {home.floorDatabase});
}
BENCHMARK(BM_BareDatabaseDialogProcess_Pg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
