// A new database given the whole schema, bulk inserts, and the first login
// after the creation, each beside its floor measured in the same run: the same
// DDL and catalogue rows written raw in one transaction, the same rows through one raw prepared
// statement, a later login. PostgreSQL cases run when VELMARIS_TEST_PG names
// a server (as scripts/test.sh sets it).
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/login/FirstAdministrator.h"
#include "core/login/LoginSession.h"
#include "core/login/PasswordHash.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/DefinitionText.h"
#include "core/schema/LaterIndexes.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/startup/StartupSchema.h"
#include "core/startup/StartupSequence.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int insertedRows = 20000;

// One empty database per call: a file in a temporary folder, or a database
// created on the PostgreSQL server and dropped again.
class EmptyDatabase
{
public:
    explicit EmptyDatabase(db::Backend backend)
    {
        m_params.backend = backend;
        if (backend == db::Backend::Sqlite) {
            m_params.database = m_dir.filePath(u"bench.sqlite"_s);
            return;
        }
        for (const QString &pair :
             qEnvironmentVariable("VELMARIS_TEST_PG").split(u' ', Qt::SkipEmptyParts)) {
            const QString key = pair.section(u'=', 0, 0);
            const QString value = pair.section(u'=', 1);
            if (key == u"host")
                m_params.host = value;
            else if (key == u"port")
                m_params.port = value.toInt();
            else if (key == u"user")
                m_params.user = value;
        }
        m_params.database = u"bench_"_s + QUuid::createUuid().toString(QUuid::Id128);
        onServer(u"CREATE DATABASE %1"_s.arg(m_params.database));
    }
    ~EmptyDatabase()
    {
        if (m_params.backend == db::Backend::Postgres)
            onServer(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(m_params.database));
    }
    EmptyDatabase(const EmptyDatabase &) = delete;
    EmptyDatabase &operator=(const EmptyDatabase &) = delete;

    const db::ConnectionParams &params() const { return m_params; }
    QString folder() const { return m_dir.path(); }

    static bool available(db::Backend backend)
    {
        return backend == db::Backend::Sqlite || !qEnvironmentVariableIsEmpty("VELMARIS_TEST_PG");
    }

private:
    void onServer(const QString &sql) const
    {
        db::Connection admin(u"bench-admin"_s);
        db::ConnectionParams params = m_params;
        params.database = u"postgres"_s;
        admin.open(params);
        admin.exec(sql);
    }

    QTemporaryDir m_dir;
    db::ConnectionParams m_params;
};

db::Backend backendOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? db::Backend::Sqlite : db::Backend::Postgres;
}

bool skipped(benchmark::State &state)
{
    if (EmptyDatabase::available(backendOf(state)))
        return false;
    state.SkipWithError("VELMARIS_TEST_PG is not set");
    return true;
}

// What the program's start needs of a database besides itself.
struct Program
{
    QSettings store;
    Texts texts;
    FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(8, 0))};
    ScriptedPrompt prompt;
    AppContext context;

    Program(db::Connection &connection, const QString &folder)
        : store(folder + u"/s.ini"_s, QSettings::IniFormat)
        , context{connection, store, texts, clock, prompt, folder + u'/', {}, true}
    {
    }
};

// An empty database with the program's connection to it.
struct OpenDatabase
{
    explicit OpenDatabase(db::Backend backend)
        : database(backend)
    {
        connection.open(database.params());
    }
    EmptyDatabase database;
    db::Connection connection{u"bench"_s};
};

// Times, once per iteration, what `prepare` hands back for a new empty
// database; making, preparing and dropping the database are not timed.
void onEachNewDatabase(benchmark::State &state,
                       const std::function<std::function<bool()>(OpenDatabase &)> &prepare)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<OpenDatabase>(backendOf(state));
        const std::function<bool()> timed = prepare(*open);
        state.ResumeTiming();
        const bool done = timed && timed();
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("failed");
            return;
        }
    }
}

void BM_CreateSchema(benchmark::State &state)
{
    if (skipped(state))
        return;
    std::unique_ptr<Program> program;
    onEachNewDatabase(state, [&](OpenDatabase &open) {
        program = std::make_unique<Program>(open.connection, open.database.folder());
        return [&] { return startup::StartupSchema(program->context).createWhenNew(); };
    });
}
BENCHMARK(BM_CreateSchema)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the server's new database makes after the first login, on a
// connection of its own while the user works (the indexes that are no
// constraint, schema::LaterIndexes); nothing on the embedded file.
void BM_LaterIndexes(benchmark::State &state)
{
    if (skipped(state))
        return;
    std::unique_ptr<Program> program;
    onEachNewDatabase(state, [&](OpenDatabase &open) {
        program = std::make_unique<Program>(open.connection, open.database.folder());
        if (!startup::StartupSchema(program->context).createWhenNew())
            return std::function<bool()>();
        return std::function<bool()>([&open] {
            schema::LaterIndexes(open.connection, schema::allTables()).makeMissing();
            return schema::LaterIndexes(open.connection, schema::allTables()).missing().isEmpty();
        });
    });
}
BENCHMARK(BM_LaterIndexes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: what the creation leaves in the database, written raw in one
// transaction on the program's own connection (same process, collations
// registered, same journal and fsync settings): the catalogue's two tables,
// every table's DDL as it stands, its catalogue row (definition and DDL) and
// its counter, the version row. The texts are made beforehand.
void BM_CreateSchemaRawDdl(benchmark::State &state)
{
    if (skipped(state))
        return;
    const auto &tables = schema::allTables();
    const auto writer = schema::DdlWriter::create(backendOf(state));
    struct Table
    {
        QStringList ddl;
        QString key;
        QString definition;
        bool counted;
    };
    std::vector<Table> made;
    for (const auto &table : tables) {
        const QStringList ddl = writer->createTable(table, table.name, tables);
        made.push_back({ddl, schema::sqlnames::tableKey(table.name), schema::definitionText(table),
                        table.autoIncField() != nullptr});
    }
    const QStringList catalogue{
        u"CREATE TABLE %1 (table_name VARCHAR(128) PRIMARY KEY, definition TEXT NOT NULL, "
        "ddl TEXT NOT NULL)"_s.arg(schema::sqlnames::catalogue),
        u"CREATE TABLE %1 (table_name VARCHAR(128) PRIMARY KEY, counter BIGINT NOT NULL)"_s.arg(
            schema::sqlnames::counters)};
    onEachNewDatabase(state, [&](OpenDatabase &open) {
        return [&] {
            const QSqlDatabase database = open.connection.database();
            QSqlQuery query(database);
            bool done = query.exec(u"BEGIN"_s);
            for (const QString &statement : catalogue)
                done = done && query.exec(statement);
            QSqlQuery entry(database);
            done = done
                && entry.prepare(
                    u"INSERT INTO %1 (table_name, definition, ddl) VALUES (?, ?, ?)"_s.arg(
                        schema::sqlnames::catalogue));
            QSqlQuery counter(database);
            done = done
                && counter.prepare(u"INSERT INTO %1 (table_name, counter) VALUES (?, 0)"_s.arg(
                    schema::sqlnames::counters));
            for (const Table &table : made) {
                for (const QString &statement : table.ddl)
                    done = done && query.exec(statement);
                entry.bindValue(0, table.key);
                entry.bindValue(1, table.definition);
                entry.bindValue(2, table.ddl.join(u";\n"_s));
                done = done && entry.exec();
                if (table.counted) {
                    counter.bindValue(0, table.key);
                    done = done && counter.exec();
                }
            }
            done = done
                && query.exec(
                    u"INSERT INTO Param (Verze, DatVer, UpgProc) VALUES ('1', '2024-05-06', 1)"_s);
            return done && query.exec(u"COMMIT"_s);
        };
    });
}
BENCHMARK(BM_CreateSchemaRawDdl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Where a new database's time goes on the server: the schema's DDL alone,
// all of it sent in one round trip inside one transaction (second argument
// 0), or only its CREATE TABLE statements (1, with the row numbers'
// sequence they use), so that the tables' share,
// the indexes' and triggers' share and the round trips' share can be told
// apart. PostgreSQL only: SQLite's driver runs one statement per call.
void BM_CreateSchemaDdlOneTrip(benchmark::State &state)
{
    if (skipped(state))
        return;
    const auto &tables = schema::allTables();
    const auto writer = schema::DdlWriter::create(backendOf(state));
    QStringList all;
    for (const auto &table : tables)
        all += writer->createTable(table, table.name, tables);
    if (state.range(1) == 1)
        all = all.filter(QRegularExpression(u"^\\s*CREATE (TABLE|SEQUENCE)"_s,
                                            QRegularExpression::CaseInsensitiveOption));
    const QString script = all.join(u";\n"_s);
    onEachNewDatabase(state, [&](OpenDatabase &open) {
        return [&] {
            QSqlQuery query(open.connection.database());
            return query.exec(u"BEGIN"_s) && query.exec(script) && query.exec(u"COMMIT"_s);
        };
    });
}
BENCHMARK(BM_CreateSchemaDdlOneTrip)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

const QString bulkTable = u"CREATE TABLE bulk (k INTEGER, name VARCHAR(40), amount BIGINT)"_s;
const QString bulkInsert = u"INSERT INTO bulk (k, name, amount) VALUES (?, ?, ?)"_s;

void BM_BulkInsertConnection(benchmark::State &state)
{
    if (skipped(state))
        return;
    OpenDatabase open(backendOf(state));
    db::Connection &connection = open.connection;
    connection.exec(bulkTable);
    for (auto _ : state) {
        db::Transaction transaction(connection);
        for (int i = 0; i < insertedRows; ++i)
            connection.exec(bulkInsert, {i, u"Řádek %1"_s.arg(i), qint64(i) * 10000});
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * insertedRows);
}
BENCHMARK(BM_BulkInsertConnection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: one statement prepared once, values bound and run per row.
void BM_BulkInsertRawPrepared(benchmark::State &state)
{
    if (skipped(state))
        return;
    OpenDatabase open(backendOf(state));
    db::Connection &connection = open.connection;
    connection.exec(bulkTable);
    for (auto _ : state) {
        QSqlQuery query(connection.database());
        query.exec(u"BEGIN"_s);
        query.prepare(bulkInsert);
        for (int i = 0; i < insertedRows; ++i) {
            query.bindValue(0, i);
            query.bindValue(1, u"Řádek %1"_s.arg(i));
            query.bindValue(2, qint64(i) * 10000);
            query.exec();
        }
        QSqlQuery(connection.database()).exec(u"COMMIT"_s);
    }
    state.SetItemsProcessed(state.iterations() * insertedRows);
}
BENCHMARK(BM_BulkInsertRawPrepared)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The start-up sequence from the logged administrator to a ready program.
bool logIn(Program &program, db::Connection &connection)
{
    login::LoginSession session;
    session.LoggedUser = u"spravce"_s;
    session.Acces = std::make_unique<login::TAcces>(1, 1, u"h"_s, u"bench"_s, QString(), quint8(2));
    ScreenRegistry screens;
    log::VypisLog log;
    startup::StartupSequence::Hooks hooks;
    // One login record per second and user, whichever start makes it.
    static int logins = 0;
    program.clock.advance(++logins);
    data::DataModules modules({connection, program.prompt,
                               data::DatasetFilter::compiler(connection.dialect(), program.clock),
                               schema::findTable});
    modules.create<modules::TDM>();
    modules.create<modules::TDMLookUp>();
    startup::StartupSequence sequence(
        {program.context, session, modules, screens, log, u"bench"_s, nullptr, nullptr, {}, {}},
        hooks);
    return sequence.run().end == startup::StartupOutcome::End::Ready;
}

// A new database with its first administrator, as an installation makes it.
std::unique_ptr<Program> install(db::Connection &connection, const EmptyDatabase &database)
{
    auto program = std::make_unique<Program>(connection, database.folder());
    if (!startup::StartupSchema(program->context).createWhenNew())
        return nullptr;
    const login::PasswordHash hasher;
    if (login::FirstAdministrator(connection, program->clock, hasher)
            .create(u"spravce"_s, u"Jan Správce"_s, u"Heslo.2024x"_s, u"Heslo.2024x"_s))
        return nullptr;
    return program;
}

void BM_FirstLoginAfterCreation(benchmark::State &state)
{
    if (skipped(state))
        return;
    std::unique_ptr<Program> program;
    onEachNewDatabase(state, [&](OpenDatabase &open) -> std::function<bool()> {
        program = install(open.connection, open.database);
        if (!program)
            return {};
        return [&] { return logIn(*program, open.connection); };
    });
}
BENCHMARK(BM_FirstLoginAfterCreation)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The floor: a later start's login on the same kind of database, its own
// connection opened as a start opens it.
void BM_LaterLogin(benchmark::State &state)
{
    if (skipped(state))
        return;
    EmptyDatabase database(backendOf(state));
    {
        db::Connection connection(u"bench"_s);
        connection.open(database.params());
        const auto program = install(connection, database);
        if (!program || !logIn(*program, connection)) {
            state.SkipWithError("first login");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = std::make_unique<db::Connection>(u"bench"_s);
        connection->open(database.params());
        auto program = std::make_unique<Program>(*connection, database.folder());
        state.ResumeTiming();
        if (!logIn(*program, *connection))
            state.SkipWithError("later login");
        state.PauseTiming();
        program.reset();
        connection.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaterLogin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
