// Menu rights of a user without rows opened and closed (every item of the
// main menu gets its row, then the ticks are stored), and the copy of a
// template user's rights, each beside its floor measured in the same run: the
// same rows written by raw SQLite statements in one transaction.
#include "BenchMain.h"
#include "ProgramDatabase.h"

#include "admin/users/MenuRightsEditor.h"
#include "admin/users/MenuRightsRegister.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

    RightsDatabase()
    {
        bench::openFile(connection, dir.filePath(u"rights.sqlite"_s));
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

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
