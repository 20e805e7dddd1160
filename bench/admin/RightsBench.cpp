// Menu rights of a user without rows opened and closed (every item of the
// main menu gets its row, then the ticks are stored), and the copy of a
// template user's rights, each beside its floor measured in the same run: the
// same rows written by raw SQLite statements in one transaction. Both run
// on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file), beside their libpq floors: the rows the editor
// wrote, written again in one transaction sent in one round trip, and the
// copy's one INSERT … SELECT, each checked to leave the program's rows
// (*_Pg_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "admin/users/MenuRightsEditor.h"
#include "admin/users/MenuRightsRegister.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/schema/SchemaCatalog.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int templateUser = 1;
constexpr int targetUser = 2;
constexpr int emptyUser = 3;

struct RightsDatabase
{
    QTemporaryDir dir;
    db::Connection connection{u"benchrights"_s};

    QString file = dir.filePath(u"rights.sqlite"_s);

    RightsDatabase()
    {
        bench::openFile(connection, file);
        schema::SchemaCatalog(connection).ensure(); // the counters of auto-increment keys
        bench::createSqliteTables(connection, {u"Uis"_s, u"Rights"_s, u"MenuRights"_s});
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO) VALUES "
                        u"(1, 'vzor', 'Vzor'), (2, 'cil', 'Cíl'), (3, 'novy', 'Nový')"_s);
        connection.exec(
            u"INSERT INTO Rights (TYPUIS, mniStroje, mniSklad, mniServis) VALUES (2, ?, ?, ?)"_s,
            {true, true, true});
        admin::users::MenuRightsEditor templateRights(connection, templateUser, 2);
        templateRights.open();
    }
    static RightsDatabase &get()
    {
        static RightsDatabase database;
        return database;
    }
    void clear(int user) { connection.exec(u"DELETE FROM MenuRights WHERE UIS = ?"_s, {user}); }
    int rows(int user)
    {
        return connection.scalar(u"SELECT COUNT(*) FROM MenuRights WHERE UIS = ?"_s, {user})
            .toInt();
    }
};

void BM_RawMenuRows(benchmark::State &state)
{
    RightsDatabase &database = RightsDatabase::get();
    const int count = database.rows(templateUser);
    for (auto _ : state) {
        state.PauseTiming();
        database.clear(emptyUser);
        state.ResumeTiming();
        db::Transaction transaction(database.connection);
        QSqlQuery insert(database.connection.database());
        insert.prepare(
            u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) VALUES (?, ?, ?, ?)"_s);
        for (int i = 0; i < count; ++i) {
            insert.addBindValue(emptyUser);
            insert.addBindValue(u"Item%1"_s.arg(i));
            insert.addBindValue(true);
            insert.addBindValue(u"Položka %1"_s.arg(i));
            insert.exec();
        }
        transaction.commit();
    }
    state.counters["rows"] = count;
}
BENCHMARK(BM_RawMenuRows)->Unit(benchmark::kMillisecond);

void BM_MenuRightsOpenClose(benchmark::State &state)
{
    RightsDatabase &database = RightsDatabase::get();
    for (auto _ : state) {
        state.PauseTiming();
        database.clear(emptyUser);
        state.ResumeTiming();
        admin::users::MenuRightsEditor editor(database.connection, emptyUser, 2);
        editor.open();
        editor.setTicked(u"Kartastroje1"_s, false);
        editor.close();
    }
    state.counters["rows"] = database.rows(emptyUser);
}
BENCHMARK(BM_MenuRightsOpenClose)->Unit(benchmark::kMillisecond);

void BM_RawTemplateCopy(benchmark::State &state)
{
    RightsDatabase &database = RightsDatabase::get();
    for (auto _ : state) {
        state.PauseTiming();
        database.clear(targetUser);
        state.ResumeTiming();
        db::Transaction transaction(database.connection);
        database.connection.exec(u"INSERT INTO MenuRights (UIS, Item, Enable, Caption) "
                                 u"SELECT ?, Item, Enable, Caption FROM MenuRights WHERE UIS = ?"_s,
                                 {targetUser, templateUser});
        transaction.commit();
    }
}
BENCHMARK(BM_RawTemplateCopy)->Unit(benchmark::kMillisecond);

void BM_TemplateCopy(benchmark::State &state)
{
    RightsDatabase &database = RightsDatabase::get();
    ScriptedPrompt prompt;
    admin::users::MenuRightsRegister reg(database.connection, prompt);
    const admin::users::MenuRightsRegister::User source{templateUser, u"Vzor"_s};
    const admin::users::MenuRightsRegister::User target{targetUser, u"Cíl"_s};
    for (auto _ : state) {
        state.PauseTiming();
        database.clear(targetUser);
        prompt.queueAnswer(Prompt::Answer::Yes);
        state.ResumeTiming();
        reg.copyRights(&source, &target);
    }
    state.counters["rows"] = database.rows(targetUser);
}
BENCHMARK(BM_TemplateCopy)->Unit(benchmark::kMillisecond);

// The users and the template's rights on PostgreSQL, copied from the file;
// the recorder watches the rows of the user without rows.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(RightsDatabase::get().file,
                                          {u"Uis"_s, u"Rights"_s, u"MenuRights"_s},
                                          {{"MenuRights", "UIS = " + std::to_string(emptyUser)}});
    return instance;
}

std::string userRows(const bench::RawPostgres &raw, int user)
{
    const bench::RawPostgres::Result rows =
        raw.query("SELECT string_agg(item || '/' || enable || '/' || COALESCE(caption, ''), ',' "
                  "ORDER BY item) FROM menurights WHERE uis = $1",
                  {std::to_string(user)});
    return PQgetvalue(rows.get(), 0, 0);
}

void BM_MenuRightsOpenClose_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    pg->raw->exec("DELETE FROM menurights WHERE uis = " + std::to_string(emptyUser));
    bench::timeRecordedCase(
        state, *pg->writes,
        [pg]() -> std::optional<std::string> {
            admin::users::MenuRightsEditor editor(pg->connection, emptyUser, 2);
            editor.open();
            editor.setTicked(u"Kartastroje1"_s, false);
            editor.close();
            return std::nullopt;
        },
        [pg] { return !userRows(*pg->raw, emptyUser).empty(); }, "the editor stored no rows");
}
BENCHMARK(BM_MenuRightsOpenClose_Pg)->Unit(benchmark::kMillisecond);

// The floor: the rows the editor stored (recorded by the case above)
// written again by their identities in one transaction.
void BM_MenuRightsOpenClose_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_MenuRightsOpenClose_Pg");
}
BENCHMARK(BM_MenuRightsOpenClose_Pg_Raw)->Unit(benchmark::kMillisecond);

void clearOnPostgres(const bench::RawPostgres &raw, int user)
{
    raw.exec("DELETE FROM menurights WHERE uis = " + std::to_string(user));
}

// The program's copy's rows, to check the floor's against.
std::optional<std::string> &copiedByProgram()
{
    static std::optional<std::string> rows;
    return rows;
}

void BM_TemplateCopy_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    ScriptedPrompt prompt;
    admin::users::MenuRightsRegister reg(pg->connection, prompt);
    const admin::users::MenuRightsRegister::User source{templateUser, u"Vzor"_s};
    const admin::users::MenuRightsRegister::User target{targetUser, u"Cíl"_s};
    for (auto _ : state) {
        state.PauseTiming();
        clearOnPostgres(*pg->raw, targetUser);
        prompt.queueAnswer(Prompt::Answer::Yes);
        state.ResumeTiming();
        reg.copyRights(&source, &target);
    }
    copiedByProgram() = userRows(*pg->raw, targetUser);
    if (copiedByProgram()->empty())
        state.SkipWithError("the copy stored no rows");
}
BENCHMARK(BM_TemplateCopy_Pg)->Unit(benchmark::kMillisecond);

// The floor: the template's rows copied by one statement in a transaction.
void BM_TemplateCopy_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (!copiedByProgram()) {
        state.SkipWithError("runs after BM_TemplateCopy_Pg, whose rows it checks");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    raw.prepare("copy_rights",
                "INSERT INTO menurights (uis, item, enable, caption) SELECT $1, "
                "item, enable, caption FROM menurights WHERE uis = $2");
    for (auto _ : state) {
        state.PauseTiming();
        clearOnPostgres(raw, targetUser);
        state.ResumeTiming();
        raw.execPipelined(
            {{"copy_rights", {std::to_string(targetUser), std::to_string(templateUser)}}});
    }
    raw.exec("DEALLOCATE copy_rights");
    if (userRows(raw, targetUser) != *copiedByProgram())
        state.SkipWithError("the floor left other rows than BM_TemplateCopy_Pg");
}
BENCHMARK(BM_TemplateCopy_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
