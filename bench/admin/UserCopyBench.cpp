// A user's rights given to another user (`KopieUIS` onto an existing user:
// account, parameters, 132 menu rights, 50 store and 200 worker rights, the
// visibility filter and 20 saved filters, one transaction), beside its floor
// measured in the same run: the same rows replaced by raw SQLite statements.
#include "BenchMain.h"
#include "ProgramDatabase.h"

#include "admin/users/UserAdministration.h"
#include "admin/users/UserCopy.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/PasswordHash.h"
#include "core/schema/SchemaCatalog.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int source = 5;
constexpr int target = 6;

struct CopyDatabase
{
    QTemporaryDir dir;
    db::Connection connection{u"benchcopy"_s};

    CopyDatabase()
    {
        bench::openFile(connection, dir.filePath(u"copy.sqlite"_s));
        schema::SchemaCatalog(connection).ensure(); // the counters of auto-increment keys
        bench::createSqliteTables(connection,
                                  {u"Param"_s, u"Uis"_s, u"UisParam"_s, u"MenuRights"_s,
                                   u"SkladRights"_s, u"PracRights"_s, u"UiStRightFiltry"_s,
                                   u"UISFiltr"_s});
        db::Transaction transaction(connection);
        connection.exec(u"INSERT INTO Param (KontrHesla) VALUES (?)"_s, {false});
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'admin', 1), "
                        u"(5, 'vzor', 2), (6, 'cil', 3)"_s);
        connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (5), (6)"_s);
        connection.exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, 'Typ1 = ''A'''), "
                        u"(6, '')"_s);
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
        db::Transaction transaction(c);
        c.exec(u"UPDATE Uis SET TypUIS = (SELECT TypUIS FROM Uis WHERE KODUIS = ?) "
               u"WHERE KODUIS = ?"_s,
               {source, target});
        for (const auto &[table, user, columns] :
             {std::tuple{u"MenuRights"_s, u"UIS"_s, u"Item, Enable, Caption"_s},
              {u"SkladRights"_s, u"KodUIS"_s, u"CisSklad"_s},
              {u"PracRights"_s, u"KODUIS"_s, u"OsobniCislo"_s},
              {u"UISFiltr"_s, u"\"User\""_s, u"Cis, \"File\", Filter"_s}}) {
            c.exec(u"DELETE FROM "_s + table + u" WHERE "_s + user + u" = ?"_s, {target});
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

void BM_UserCopy(benchmark::State &state)
{
    CopyDatabase &database = CopyDatabase::get();
    ScriptedPrompt prompt;
    const SystemClock clock;
    const login::PasswordHash hasher(1000);
    admin::users::UserAdministration accounts(database.connection, prompt, clock, hasher);
    admin::users::UserCopy copy(database.connection, prompt, clock, accounts,
                                database.dir.path() + u'/');
    for (auto _ : state) {
        if (!copy.copyToExisting(source, target))
            state.SkipWithError("the copy was refused");
    }
}
BENCHMARK(BM_UserCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
