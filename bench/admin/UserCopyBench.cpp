// A user's rights given to another user (`KopieUIS` onto an existing user:
// account, parameters, 132 menu rights, 50 store and 200 worker rights, the
// visibility filter and 20 saved filters, one transaction), beside its floor
// measured in the same run: the same rows replaced by raw SQLite statements.
// On PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file), beside its floor: the same set-based statements
// through libpq in one transaction sent in one round trip, checked to leave
// the target user's rows as the copy left them (*_Pg_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "admin/users/UserAdministration.h"
#include "admin/users/UserCopy.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/PasswordHash.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SqlNames.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <tuple>
#include <string>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

// The seeding below writes these two numbers as the literals 5 and 6, so a change here has to be
// made in its SQL as well.
constexpr int source = 5;
constexpr int target = 6;

const QStringList tables{u"Param"_s,       u"Uis"_s,        u"UisParam"_s,        u"MenuRights"_s,
                         u"SkladRights"_s, u"PracRights"_s, u"UiStRightFiltry"_s, u"UISFiltr"_s};

// Member order matters: file is built from dir, and since members are destroyed in reverse, the
// connection goes before the temporary directory that holds its file.
struct CopyDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"copy.sqlite"_s);
    db::Connection connection{u"benchcopy"_s};

    CopyDatabase()
    {
        bench::openFile(connection, file);
        schema::SchemaCatalog(connection).ensure(); // the counters of auto-increment keys
        bench::createSqliteTables(connection, tables);
        // One transaction around the seeding spares a commit for each of the 402 rows inserted by
        // the loops.
        db::Transaction transaction(connection);
        connection.exec(u"INSERT INTO Param (KontrHesla) VALUES (?)"_s, {false});
        // Source and target start with different types (2 and 3), so copying the type has a
        // visible effect.
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'admin', 1), "
                        u"(5, 'vzor', 2), (6, 'cil', 3)"_s);
        connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (5), (6)"_s);
        // The target needs a row of its own here: the floors only UPDATE this table, and without a
        // row they would change nothing.
        connection.exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, 'Typ1 = ''A'''), "
                        u"(6, '')"_s);
        // Every third item from Item0 on is disabled, 44 of 132, so both values of Enable are
        // copied. Caption is left out.
        for (int i = 0; i < 132; ++i)
            connection.exec(u"INSERT INTO MenuRights (UIS, Item, Enable) VALUES (5, ?, ?)"_s,
                            {u"Item%1"_s.arg(i), i % 3 != 0});
        for (int i = 0; i < 50; ++i)
            connection.exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES (?, 5)"_s,
                            {u"S%1"_s.arg(i)});
        for (int i = 0; i < 200; ++i)
            connection.exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (?, 5)"_s, {i});
        for (int i = 0; i < 20; ++i)
            connection.exec(u"INSERT INTO UISFiltr (Cis, \"User\", \"File\", Filter) "
                            u"VALUES (?, 5, 'Stroje', 'Nazev = ''x''')"_s,
                            {i + 1});
        transaction.commit();
    }
    // Built on the first call, which the benchmarks make ahead of their timed loop, so seeding is
    // not measured. Later callers share the same file and connection.
    static CopyDatabase &get()
    {
        static CopyDatabase database;
        return database;
    }
};

void BM_RawUserCopy(benchmark::State &state)
{
    CopyDatabase &database = CopyDatabase::get();
    db::Connection &c = database.connection;
    for (auto _ : state) {
        // Opened and committed inside the loop, so the cost of the commit counts towards each
        // round.
        db::Transaction transaction(c);
        c.exec(u"UPDATE Uis SET TypUIS = (SELECT TypUIS FROM Uis WHERE KODUIS = ?) "
               u"WHERE KODUIS = ?"_s,
               {source, target});
        // Each entry gives the table, its user column and the columns carried over. The first
        // spells out std::tuple so that the element type can be deduced for the braced ones after
        // it.
        for (const auto &[table, user, columns] :
             {std::tuple{u"MenuRights"_s, u"UIS"_s, u"Item, Enable, Caption"_s},
              {u"SkladRights"_s, u"KodUIS"_s, u"CisSklad"_s},
              {u"PracRights"_s, u"KODUIS"_s, u"OsobniCislo"_s},
              {u"UISFiltr"_s, u"\"User\""_s, u"Cis, \"File\", Filter"_s}}) {
            // Clearing the target first makes the round repeatable; otherwise MenuRights would
            // gain another 132 rows for user 6 each time.
            c.exec(u"DELETE FROM "_s + table + u" WHERE "_s + user + u" = ?"_s, {target});
            // The new owner is selected as a bound constant, hence target before source, the
            // reverse of the UPDATE above. For MenuRights this reads the rows of user 5 and
            // inserts them under user 6.
            c.exec(u"INSERT INTO "_s + table + u" ("_s + user + u", "_s + columns
                       + u") SELECT ?, "_s + columns + u" FROM "_s + table + u" WHERE "_s + user
                       + u" = ?"_s,
                   {target, source});
        }
        c.exec(u"UPDATE UiStRightFiltry SET Filtr = (SELECT Filtr FROM UiStRightFiltry WHERE "
               u"KODUIS = ?) WHERE KODUIS = ?"_s,
               {source, target});
        transaction.commit();
    }
}
BENCHMARK(BM_RawUserCopy)->Unit(benchmark::kMillisecond);

// Shared by the SQLite and PostgreSQL cases. The helper objects are made once, outside the loop,
// so only copyToExisting is timed; a refused copy marks the case as failed.
void userCopy(benchmark::State &state, db::Connection &connection, const QString &folder)
{
    ScriptedPrompt prompt;
    const SystemClock clock;
    const login::PasswordHash hasher(1000);
    admin::users::UserAdministration accounts(connection, prompt, clock, hasher);
    admin::users::UserCopy copy(connection, prompt, clock, accounts, folder + u'/');
    for (auto _ : state) {
        if (!copy.copyToExisting(source, target))
            state.SkipWithError("the copy was refused");
    }
}

void BM_UserCopy(benchmark::State &state)
{
    CopyDatabase &database = CopyDatabase::get();
    userCopy(state, database.connection, database.dir.path());
}
BENCHMARK(BM_UserCopy)->Unit(benchmark::kMillisecond);

// The users on PostgreSQL, copied from the file as seeded.
bench::SeededPostgres &postgres()
{
    // Made on the first call from the file as it stands then. Target rows left there by earlier
    // SQLite cases do no harm, as the copy replaces them.
    static bench::SeededPostgres instance(CopyDatabase::get().file, tables, {});
    return instance;
}

// The target user's rows of the tables the copy writes, but their identities.
std::string targetRows(const bench::RawPostgres &raw)
{
    std::string rows;
    // Each query yields one text column for $1. COALESCE is needed because a null caption would
    // make the whole concatenation null, and string_agg skips nulls, so the row would drop out of
    // the comparison.
    for (const std::string &select :
         {"SELECT typuis::text FROM uis WHERE koduis = $1",
          "SELECT filtr FROM uistrightfiltry WHERE koduis = $1",
          "SELECT item || '/' || enable || '/' || COALESCE(caption, '') FROM menurights WHERE "
          "uis = $1",
          "SELECT cissklad FROM skladrights WHERE koduis = $1",
          "SELECT osobnicislo::text FROM pracrights WHERE koduis = $1",
          "SELECT cis || '/' || \"file\" || '/' || filter FROM uisfiltr WHERE \"user\" = $1"}) {
        // Sorting inside string_agg makes the text independent of the order in which the rows were
        // inserted.
        const bench::RawPostgres::Result found =
            raw.query("SELECT string_agg(r, ',' ORDER BY r) FROM (" + select + ") AS t(r)",
                      {std::to_string(target)});
        // A table without rows aggregates to null, which PQgetvalue returns as an empty string;
        // the semicolon still keeps its place, so rows cannot shift between tables.
        rows += std::string(PQgetvalue(found.get(), 0, 0)) + ';';
    }
    return rows;
}

// Empty until BM_UserCopy_Pg has finished, which lets the floor tell a missing result from an
// empty one.
std::optional<std::string> &copiedByProgram()
{
    static std::optional<std::string> rows;
    return rows;
}

void BM_UserCopy_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    userCopy(state, pg->connection, CopyDatabase::get().dir.path());
    // Read after the loop, so it is not timed.
    copiedByProgram() = targetRows(*pg->raw);
}
// Registered ahead of the floor because benchmarks run in registration order and the floor needs
// the rows stored here.
BENCHMARK(BM_UserCopy_Pg)->Unit(benchmark::kMillisecond);

// The floor: the SQLite floor's statements in PostgreSQL's names, prepared,
// in one transaction sent at once.
void BM_UserCopy_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    // Reached when a benchmark filter picks only the floor; it returns before preparing anything.
    if (!copiedByProgram()) {
        state.SkipWithError("runs after BM_UserCopy_Pg, whose rows it checks");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    std::vector<bench::RawPostgres::Prepared> copy;
    // Statements run in the order they are added, and the size before the push numbers them:
    // user_copy_0 to user_copy_9, for two updates and four pairs of delete and insert.
    const auto add = [&raw, &copy](const std::string &sql, bench::RawPostgres::Values values) {
        const std::string name = "user_copy_" + std::to_string(copy.size());
        raw.prepare(name, sql);
        copy.push_back({name, std::move(values)});
    };
    // The lists follow the placeholders: the updates read from $1 and write to $2, while the
    // inserts take the new owner as $1.
    const bench::RawPostgres::Values bothUsers{std::to_string(source), std::to_string(target)};
    const bench::RawPostgres::Values targetOnly{std::to_string(target)};
    const bench::RawPostgres::Values targetFromSource{std::to_string(target),
                                                      std::to_string(source)};
    add("UPDATE uis SET typuis = (SELECT typuis FROM uis WHERE koduis = $1) WHERE koduis = $2",
        bothUsers);
    for (const auto &[table, user, columns] :
         {std::tuple{"menurights", "uis", "item, enable, caption"},
          {"skladrights", "koduis", "cissklad"},
          {"pracrights", "koduis", "osobnicislo"},
          {"uisfiltr", "\"user\"", "cis, \"file\", filter"}}) {
        add(std::string("DELETE FROM ") + table + " WHERE " + user + " = $1", targetOnly);
        add(std::string("INSERT INTO ") + table + " (" + user + ", " + columns + ") SELECT $1, "
                + columns + " FROM " + table + " WHERE " + user + " = $2",
            targetFromSource);
    }
    add("UPDATE uistrightfiltry SET filtr = (SELECT filtr FROM uistrightfiltry WHERE koduis = "
        "$1) WHERE koduis = $2",
        bothUsers);
    for (auto _ : state)
        raw.execPipelined(copy);
    // Prepared names last as long as the session, and the library may call this function again
    // with more iterations on the same connection, where preparing an existing name would fail.
    for (const bench::RawPostgres::Prepared &statement : copy)
        raw.exec("DEALLOCATE " + statement.name);
    if (targetRows(raw) != *copiedByProgram())
        state.SkipWithError("the floor left other rows than BM_UserCopy_Pg");
}
BENCHMARK(BM_UserCopy_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
