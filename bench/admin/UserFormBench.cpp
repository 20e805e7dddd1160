// The user form over the most users its table holds (user numbers are 16-bit:
// 32,766 besides the administrator), with 30 menu-rights rows each (about a
// million rows), made through the program's own wiring
// (the factory registered under its menu item), beside the floors of the same
// run: the rows of its first screenful read straight from SQLite and a bare Qt
// window with a table of as many rows. A save of a user through the form's
// account rules beside the same writes on the SQLite C API. Both on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file): the first screenful beside the rows read through libpq
// and the bare window; the save, put back after each round, beside the rows
// it wrote written again in one transaction sent in one round trip, checked
// to leave the same rows (*_Pg_Raw).
#include "PostgresKeyOrder.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "admin/users/UserAccountTable.h"
#include "admin/users/forms/TfrmUIS.h"
#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int userCount = 32766; // KODUIS 2 to 32767
constexpr int menuRightsPerUser = 30;
// Rows of the list the form's smallest window shows, and its columns.
constexpr int visibleRows = 25;
constexpr int listColumns = 9;
constexpr int savedUser = userCount / 2;

void seedUsers(const QString &file)
{
    // Numbers from 2 on: user 1 is the program's administrator. Every tenth
    // user is blocked, so the default filter has something to leave out.
    bench::seedRows(file, "Uis",
                    "INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS, \"Group\", Tel, "
                    "ReadOnly, Blokace, JeMobi, JeWinVzor, Zapsano) VALUES (?, ?, ?, ?, ?, ?, 0, "
                    "?, 0, 0, '2025-01-02T08:00:00')",
                    userCount, [](sqlite3_stmt *insert, int i) {
                        const int code = i + 2;
                        sqlite3_bind_int(insert, 1, code);
                        bench::bindText(insert, 2, "u" + std::to_string(code));
                        bench::bindText(insert, 3, "Uživatel " + std::to_string(code));
                        sqlite3_bind_int(insert, 4, 2 + i % 5);
                        bench::bindText(insert, 5, "G" + std::to_string(i % 30));
                        bench::bindText(insert, 6, std::to_string(600000000 + i));
                        sqlite3_bind_int(insert, 7, i % 10 == 9);
                    });
    bench::seedRows(file, "MenuRights",
                    "INSERT INTO MenuRights (UIS, Item, Enable) VALUES (?, ?, ?)",
                    userCount * menuRightsPerUser, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / menuRightsPerUser + 2);
                        bench::bindText(insert, 2, "Item" + std::to_string(i % menuRightsPerUser));
                        sqlite3_bind_int(insert, 3, i % 3 != 0);
                    });
    bench::RawSqlite raw(file);
    raw.exec("INSERT INTO UisParam (KodUIS) VALUES (" + std::to_string(savedUser) + ")");
    raw.exec("INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (" + std::to_string(savedUser)
             + ", 'EvidCislo is not null')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedUsers);
}

// The form as its menu item makes it (with the input filter of an opening
// from the menu), without the modal loop.
std::unique_ptr<admin::users::TfrmUIS> makeForm(bench::ScreenProgram &p)
{
    const core::Screen *screen = p.window().shell().screens.findByMenuItem(u"Uivatel1"_s);
    if (!screen)
        return nullptr;
    core::ScreenCall call;
    call.owner = &p.window();
    call.fromMenu = true;
    return std::unique_ptr<admin::users::TfrmUIS>(
        dynamic_cast<admin::users::TfrmUIS *>(screen->create(call)));
}

// Floor: the list's visible rows, unblocked, by number, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT KODUIS, JMENOUIS, CELEJMENO, \"Group\", Tel, ReadOnly, TypUIS, Zapsano, JeMobi "
        "FROM Uis WHERE Blokace = 0 ORDER BY KODUIS LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, userCount, listColumns, QSize(659, 624));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The form's first screenful: made, its list filtered to the users in use,
// shown and painted; freed between rounds, as the modal form is.
void userFormFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    int fetched = 0;
    for (auto _ : state) {
        std::unique_ptr<admin::users::TfrmUIS> form = makeForm(p);
        if (!form) {
            state.SkipWithError("the form did not open");
            return;
        }
        form->show();
        bench::paintNow(*form);
        fetched = form->tblUIS().fetchedCount();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["users"] = userCount;
    state.counters["rows_fetched"] = fetched;
}

void BM_UserFormFirstScreenful(benchmark::State &state)
{
    userFormFirstScreenful(state, program());
}
BENCHMARK(BM_UserFormFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor of a save: what the account rules read and write for an existing
// user, as one transaction on the SQLite C API.
void BM_RawSqliteUserSave(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    // As the program's connection writes (the file is in WAL mode already).
    raw.exec("PRAGMA synchronous = NORMAL");
    sqlite3_stmt *update = raw.prepare(
        "UPDATE Uis SET JMENOUIS = ?, CELEJMENO = ?, TypUIS = ?, ReadOnly = ?, OsCis = ?, "
        "VratitHlas = ?, Tel = ?, Domena = ?, \"Group\" = ?, RFID = ?, JeMobi = ? WHERE KODUIS = ?");
    sqlite3_stmt *parameters = raw.prepare("SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?");
    // The user's own row: whether he is the last active administrator.
    sqlite3_stmt *administrators = raw.prepare("SELECT TypUIS, Blokace FROM Uis WHERE KODUIS = ?");
    int round = 0;
    for (auto _ : state) {
        ++round;
        raw.exec("BEGIN");
        sqlite3_bind_int(administrators, 1, savedUser);
        sqlite3_step(administrators);
        sqlite3_reset(administrators);
        bench::bindText(update, 1, "u" + std::to_string(savedUser));
        bench::bindText(update, 2, "Floor " + std::to_string(round));
        sqlite3_bind_int(update, 3, 2);
        sqlite3_bind_int(update, 4, 0);
        sqlite3_bind_null(update, 5);
        sqlite3_bind_int(update, 6, 0);
        bench::bindText(update, 7, "600");
        bench::bindText(update, 8, "");
        bench::bindText(update, 9, "G1");
        bench::bindText(update, 10, "");
        sqlite3_bind_int(update, 11, 0);
        sqlite3_bind_int(update, 12, savedUser);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_bind_int(parameters, 1, savedUser);
        sqlite3_step(parameters);
        sqlite3_reset(parameters);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
    sqlite3_finalize(parameters);
    sqlite3_finalize(administrators);
}
BENCHMARK(BM_RawSqliteUserSave)->Unit(benchmark::kMillisecond);

// A user renamed in the form and saved: the record's post through the
// account rules (checks, the account row, his parameters and rights-filter
// rows), then the row read back into the list.
// The form made on the saved user; none, the case skipped, when it is not.
std::unique_ptr<admin::users::TfrmUIS> formOnSavedUser(benchmark::State &state,
                                                       bench::ScreenProgram &p)
{
    std::unique_ptr<admin::users::TfrmUIS> form = makeForm(p);
    if (!form) {
        state.SkipWithError("the form did not open");
        return nullptr;
    }
    if (!form->tblUIS().locate(u"KODUIS"_s, {savedUser})) {
        state.SkipWithError("the user is not listed");
        return nullptr;
    }
    return form;
}

// The user renamed and posted, the name given by the round.
void renameUser(admin::users::UserAccountTable &users, int round)
{
    users.edit();
    users.field(u"CELEJMENO"_s).setValue(u"Uživatel %1"_s.arg(round));
    users.post();
}

void BM_UserFormSave(benchmark::State &state)
{
    std::unique_ptr<admin::users::TfrmUIS> form = formOnSavedUser(state, program());
    if (!form)
        return;
    int round = 0;
    for (auto _ : state)
        renameUser(form->tblUIS(), ++round);
    state.counters["rights_rows"] = 2;
}
BENCHMARK(BM_UserFormSave)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL; its recorder watches what a save writes: the
// saved user's row, parameters and rights-filter rows.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedUsers, [] {
        const std::string user = std::to_string(savedUser);
        return std::vector<bench::Watched>{{"Uis", "KODUIS = " + user},
                                           {"UisParam", "KodUIS = " + user},
                                           {"UiStRightFiltry", "KODUIS = " + user}};
    });
}

void BM_UserFormFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        userFormFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_UserFormFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the list's visible rows, unblocked, in the order of its index,
// through libpq, and the bare window of as many rows as users.
void BM_UserFormFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            "SELECT KODUIS, JMENOUIS, CELEJMENO, \"group\", Tel, ReadOnly, TypUIS, Zapsano, "
            "JeMobi FROM Uis WHERE NOT Blokace ORDER BY "
                + bench::keyOrderOnPostgres(u"Uis"_s, u"FF$PRIMARY"_s) + " LIMIT $1",
            visibleRows, userCount, listColumns, QSize(659, 624));
}
BENCHMARK(BM_UserFormFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

// The same rename, its writes put back after each round and the form's list
// read again, as after another workstation's change.
void BM_UserFormSave_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    std::unique_ptr<admin::users::TfrmUIS> form = formOnSavedUser(state, *pg->program);
    if (!form)
        return;
    admin::users::UserAccountTable &users = form->tblUIS();
    int round = 0;
    bench::timeRecordedCase(
        state, *pg->database->writes,
        [&]() -> std::optional<std::string> {
            renameUser(users, ++round);
            return std::nullopt;
        },
        [&] {
            return pg->program->connection()
                       .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {savedUser})
                       .toString()
                == u"Uživatel %1"_s.arg(round);
        },
        "the save did not write the name",
        [&] {
            users.refresh();
            users.locate(u"KODUIS"_s, {savedUser});
        });
}
BENCHMARK(BM_UserFormSave_Pg)->Unit(benchmark::kMillisecond);

// Floor: the rows the save wrote (recorded by the case above) written again
// by their identities in one transaction sent in one round trip.
void BM_UserFormSave_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes, "BM_UserFormSave_Pg");
}
BENCHMARK(BM_UserFormSave_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("users", std::to_string(userCount));
    benchmark::AddCustomContext("menu_rights_rows", std::to_string(userCount * menuRightsPerUser));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
