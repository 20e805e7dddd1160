// The machine card's tools that change many machines, run through the
// register opened from its menu item, beside raw SQLite floors of the same
// run, each at two sizes: a bulk edit of the 1,000 and the 10,000 machines a
// filter shows among 1,000,000, and 100 and 1,000 machines taken out of
// service with a plan of 1,000,000 rows. Each runs on PostgreSQL too (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file),
// beside the same statements on libpq.
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/modules/TDM.h"
#include "machines/card/BulkEdit.h"
#include "machines/card/OutOfService.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/kit/RegisterFilter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000000;
constexpr int locations = 100; // 10,000 machines in each location
constexpr int plannedMachines = 100000;
constexpr int rowsPerMachine = 10; // 1,000,000 plan rows
constexpr int points = 100;        // 1,000 planned machines at each shutdown point

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

// The numbering groups a rule-bound bulk edit sets: the program's rounds take
// the first three, the floor's the next three, so every round changes.
constexpr int groups = 6;

std::string group(int round)
{
    return "G" + std::to_string(round);
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, Umisteni, BodOdstavky, JeNastroj, "
                    "JeMimoProvoz) VALUES (?, ?, ?, ?, 0, 0)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, "H" + std::to_string(i % locations));
                        bench::bindText(insert, 4,
                                        i < plannedMachines ? "B" + std::to_string(i % points)
                                                            : std::string("X"));
                    });
    bench::seedRows(file, "CisSkupStroj",
                    "INSERT INTO CisSkupStroj (Skupina, Nazev, JeAutomatKod) VALUES (?, ?, 0)",
                    groups, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, group(i + 1));
                        bench::bindText(insert, 2, "Skupina " + std::to_string(i + 1));
                    });
    bench::seedRows(file, "Plan",
                    "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC) VALUES (?, ?, ?, ?)",
                    plannedMachines * rowsPerMachine, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i / rowsPerMachine));
                        bench::bindText(insert, 2, "Plán");
                        bench::bindText(insert, 3, "KAL" + std::to_string(i % 3));
                        sqlite3_bind_int(insert, 4, i % rowsPerMachine + 1);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

std::string collated(const char *field, const char *index)
{
    return bench::keyCollated(field, u"Stroje"_s, QString::fromLatin1(index));
}

// The register on the filtered machines; null, and the case skipped, when it
// did not open.
machines::TfrmStroje *registerOn(benchmark::State &state, bench::ScreenProgram &p,
                                 const QString &filter)
{
    auto *window = p.openRegister<machines::TfrmStroje>(state, u"Kartastroje1"_s);
    if (!window)
        return nullptr;
    window->showTab(u"TabSheet1"_s);
    window->filter()->applyText(filter);
    return window;
}

// The machines a bulk case walks, at two sizes so that growth shows: a
// shutdown point's 1,000 machines, or a location's 10,000.
struct Walked
{
    QString filter;    // as the user gives it on the list
    std::string where; // the same rows, collated as the index compares them
    // The same rows as the list's filter compares them, without case and
    // accents, which the index (with accents) cannot answer.
    std::string filtered;
};

Walked bulkEdited(int machines)
{
    if (machines == 1000)
        return {u"BodOdstavky = 'B50'"_s, collated("BodOdstavky", "byBodOdstavkyAsc") + " = 'B50'",
                "BodOdstavky COLLATE cz_ci_ai = 'B50'"};
    return {u"Umisteni = 'H7'"_s, collated("Umisteni", "byUmisteni") + " = 'H7'",
            "Umisteni COLLATE cz_ci_ai = 'H7'"};
}

// The per-record cost beside the total: wall time a machine.
void perMachine(benchmark::State &state, int machines)
{
    state.counters["machines"] = machines;
    state.counters["per_machine"] = benchmark::Counter(
        machines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Both sizes of a bulk edit case, three repetitions each.
void bulkSizes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()->Arg(1000)->Arg(10000);
}

// The manufacturer of the walked machines, as where chooses them, set by one
// statement.
void setByStatement(benchmark::State &state, std::string Walked::*where)
{
    const int machines = int(state.range(0));
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *update =
        raw.prepare("UPDATE Stroje SET Vyrobce = ? WHERE " + bulkEdited(machines).*where);
    int round = 0;
    for (auto _ : state) {
        raw.exec("BEGIN");
        bench::bindText(update, 1, "Floor " + std::to_string(++round));
        sqlite3_step(update);
        sqlite3_reset(update);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
    perMachine(state, machines);
}

// Floor: the same field of the walked machines in one statement.
void BM_RawSqliteBulkEdit(benchmark::State &state)
{
    setByStatement(state, &Walked::where);
}
BENCHMARK(BM_RawSqliteBulkEdit)->Apply(bulkSizes);

// Floor with the list's filter as it compares: the same statement over the
// rows the filter, without case and accents, chooses.
void BM_RawSqliteBulkEditAsFiltered(benchmark::State &state)
{
    setByStatement(state, &Walked::filtered);
}
BENCHMARK(BM_RawSqliteBulkEditAsFiltered)->Apply(bulkSizes);

// Floor of the rule-bound edit: the group looked up once, then the same
// statement over the rows.
void BM_RawSqliteBulkEditGroup(benchmark::State &state)
{
    const int machines = int(state.range(0));
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *known = raw.prepare("SELECT 1 FROM CisSkupStroj WHERE Skupina = ?");
    sqlite3_stmt *update =
        raw.prepare("UPDATE Stroje SET CountGrp = ? WHERE " + bulkEdited(machines).where);
    int round = groups / 2;
    for (auto _ : state) {
        const std::string code = group(++round);
        raw.exec("BEGIN");
        bench::bindText(known, 1, code);
        if (sqlite3_step(known) != SQLITE_ROW) {
            state.SkipWithError("no such group");
            break;
        }
        sqlite3_reset(known);
        bench::bindText(update, 1, code);
        sqlite3_step(update);
        sqlite3_reset(update);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(known);
    sqlite3_finalize(update);
    perMachine(state, machines);
}
BENCHMARK(BM_RawSqliteBulkEditGroup)->Apply(bulkSizes);

// "Hromadná editace" of one field over the filtered machines, each round's
// value from valueOf.
void bulkEdit(benchmark::State &state, bench::ScreenProgram &p, const QString &field,
              const std::function<QString(int round)> &valueOf)
{
    const int machines = int(state.range(0));
    machines::TfrmStroje *window = registerOn(state, p, bulkEdited(machines).filter);
    if (!window)
        return;
    machines::card::BulkEdit bulk(p.module<core::modules::TDM>(), p.prompt());
    int round = 0;
    for (auto _ : state) {
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        if (!bulk.HromadnaZmena(field, valueOf(++round))) {
            state.SkipWithError("the bulk edit did not run");
            return;
        }
    }
    perMachine(state, machines);
}

// The manufacturer, a field no machine rule needs.
void bulkEditManufacturer(benchmark::State &state, bench::ScreenProgram &p)
{
    bulkEdit(state, p, u"Vyrobce"_s, [](int round) { return u"Výrobce %1"_s.arg(round); });
}
void BM_BulkEditFilteredMachines(benchmark::State &state)
{
    bulkEditManufacturer(state, program());
}
BENCHMARK(BM_BulkEditFilteredMachines)->Apply(bulkSizes);

// The numbering group, a field whose rule checks the group against its
// register on every machine: edited machine by machine.
void bulkEditGroup(benchmark::State &state, bench::ScreenProgram &p)
{
    bulkEdit(state, p, u"CountGrp"_s,
             [](int round) { return QString::fromStdString(group(round)); });
}
void BM_BulkEditGroupFilteredMachines(benchmark::State &state)
{
    bulkEditGroup(state, program());
}
BENCHMARK(BM_BulkEditGroupFilteredMachines)->Apply(bulkSizes);

// The machines taken out of service, at two sizes: a shutdown point's 1,000
// or the 100 of them numbered below M0010000. Every iteration starts from the
// same rows: they are put back, with their plan, before it.
struct OutOfServiceCase
{
    int point;
    QString filter;
    std::string where;
};

OutOfServiceCase outOfService(int machines)
{
    const std::string point = collated("BodOdstavky", "byBodOdstavkyAsc");
    if (machines == 1000)
        return {10, u"BodOdstavky = 'B10'"_s, point + " = 'B10'"};
    return {20, u"BodOdstavky = 'B20' AND EvidCislo < 'M0010000'"_s,
            point + " = 'B20' AND " + collated("EvidCislo", "byEvidCisloAsc") + " < 'M0010000'"};
}

// The condition on a plan or resource table's machine that keeps the walked
// machines' rows, compared in the collation of the table's machine index.
std::string ofWalked(const char *table, const OutOfServiceCase &walked)
{
    const bool plan = std::string(table) == "Plan";
    return bench::keyCollated(plan ? "EvidCisloStroje" : "IDstroje", QString::fromLatin1(table),
                              plan ? u"byEvidCisloStrojeAsc"_s : u"byDefault"_s)
        + " IN (SELECT EvidCislo FROM Stroje WHERE " + walked.where + ")";
}

const char *const planTables[] = {"Plan", "PlanProfs", "PlanPrac", "PlanMat"};

// Puts the case's machines back in service with their ten plan rows each, as
// the seed made them.
void reseed(const bench::RawSqlite &raw, const OutOfServiceCase &walked, int machines)
{
    raw.exec("BEGIN");
    raw.exec("UPDATE Stroje SET JeMimoProvoz = 0, JeMimoProvozDat = NULL WHERE " + walked.where);
    raw.exec("DELETE FROM Plan WHERE " + ofWalked("Plan", walked));
    sqlite3_stmt *insert = raw.prepare(
        "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC) VALUES (?, 'Plán', ?, ?)");
    for (int m = 0; m < machines; ++m) {
        const int i = walked.point + m * points;
        for (int row = 0; row < rowsPerMachine; ++row) {
            const int r = i * rowsPerMachine + row;
            bench::bindText(insert, 1, machineNumber(i));
            bench::bindText(insert, 2, "KAL" + std::to_string(r % 3));
            sqlite3_bind_int(insert, 3, row + 1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    raw.exec("COMMIT");
}

// What taking the machines out left: their rows, the plan and resource rows
// still theirs and the stops; the flag compared as the backend holds it (a
// number on SQLite, a boolean on PostgreSQL).
template<typename Raw>
std::vector<std::string> outOfServiceLeft(const Raw &raw, const OutOfServiceCase &walked,
                                          benchmark::State &state, const char *yes = "1")
{
    state.counters["taken_out"] =
        std::stod(bench::rowsOf(raw,
                                "SELECT COUNT(*) FROM Stroje WHERE JeMimoProvoz = "
                                    + std::string(yes) + " AND " + walked.where)[0]);
    std::vector<std::string> rows =
        bench::rowsOf(raw, "SELECT * FROM Stroje WHERE " + walked.where);
    for (const char *table : planTables)
        for (std::string &count :
             bench::rowsOf(raw,
                           std::string("SELECT '") + table + "', COUNT(*) FROM " + table + " WHERE "
                               + ofWalked(table, walked)))
            rows.push_back(std::move(count));
    for (std::string &count : bench::rowsOf(raw, "SELECT 'Zarazky', COUNT(*) FROM Zarazky"))
        rows.push_back(std::move(count));
    return rows;
}

// Floor: what the bulk change writes, in one transaction: the plan and the
// plan's resources of the machines deleted (found through each table's
// machine index, compared in its collation), the stops emptied and the
// machines' flag and date set; checked to leave what the program leaves.
void BM_RawSqliteBulkOutOfService(benchmark::State &state)
{
    const int machines = int(state.range(0));
    const OutOfServiceCase walked = outOfService(machines);
    const bench::RawSqlite raw(program().file());
    for (auto _ : state) {
        state.PauseTiming();
        reseed(raw, walked, machines);
        state.ResumeTiming();
        raw.exec("BEGIN");
        for (const char *table : planTables)
            raw.exec(std::string("DELETE FROM ") + table + " WHERE " + ofWalked(table, walked));
        raw.exec("DELETE FROM Zarazky");
        raw.exec("UPDATE Stroje SET JeMimoProvoz = 1, JeMimoProvozDat = "
                 "'2025-01-03T00:00:00.000' WHERE "
                 + walked.where);
        raw.exec("COMMIT");
    }
    if (!bench::sameAsTwin("out of service " + std::to_string(machines),
                           outOfServiceLeft(raw, walked, state)))
        state.SkipWithError("the floor left other rows than the program");
    perMachine(state, machines);
}
BENCHMARK(BM_RawSqliteBulkOutOfService)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime()
    ->Arg(100)
    ->Arg(1000);

// "Hromadné Je mimo provoz" over the walked machines, each with ten plan rows.
// The program's side, its rows put back and read by the backend's own means.
struct OutOfServiceRows
{
    std::function<void(const OutOfServiceCase &, int machines)> reseed;
    std::function<std::vector<std::string>(const OutOfServiceCase &, benchmark::State &)> left;
    std::string twin; // the name the floor's rows are kept under
};

void bulkOutOfService(benchmark::State &state, bench::ScreenProgram &p,
                      const OutOfServiceRows &rows)
{
    const int machines = int(state.range(0));
    const OutOfServiceCase walked = outOfService(machines);
    for (auto _ : state) {
        state.PauseTiming();
        rows.reseed(walked, machines);
        machines::TfrmStroje *window = registerOn(state, p, walked.filter);
        if (!window)
            return;
        // Written past the program: the list reads the machines back in
        // service (else it holds them out of service from the iteration
        // before, and this one changes nothing).
        for (const QString &table : {u"Stroje"_s, u"Plan"_s})
            core::data::TableWrites::of(p.connection(), table).announce(nullptr);
        p.module<core::modules::TDM>().fftStroje.refresh();
        machines::card::OutOfService service(*p.context().modules, p.prompt(), p.context().clock);
        service.chooseDate = [](const QString &) { return QDate(2025, 1, 3); };
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        state.ResumeTiming();
        if (!service.takeOutListed(p.module<core::modules::TDM>().fftStroje, u"Je mimo provoz"_s)) {
            state.SkipWithError("the bulk change did not run");
            return;
        }
    }
    if (!bench::sameAsTwin(rows.twin + std::to_string(machines), rows.left(walked, state)))
        state.SkipWithError("the program left other rows than the floor");
    perMachine(state, machines);
    state.counters["plan_rows_deleted"] = machines * rowsPerMachine;
}
void BM_BulkOutOfService(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    bulkOutOfService(state, p,
                     {[&p](const OutOfServiceCase &walked, int machines) {
                          reseed(bench::RawSqlite(p.file()), walked, machines);
                      },
                      [&p](const OutOfServiceCase &walked, benchmark::State &s) {
                          return outOfServiceLeft(bench::RawSqlite(p.file()), walked, s);
                      },
                      "out of service "});
}
BENCHMARK(BM_BulkOutOfService)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime()
    ->Arg(100)
    ->Arg(1000);

// The program on PostgreSQL (no writes recorded: the floors write by their
// own statements, as on SQLite).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

void BM_BulkEditFilteredMachines_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bulkEditManufacturer(state, *pg->program);
}
BENCHMARK(BM_BulkEditFilteredMachines_Pg)->Apply(bulkSizes);

// The walked machines' identities as the list holds them, read once before
// a floor's rounds: "{1,2,…}", an array's text for libpq.
std::string walkedIdentities(const bench::RawPostgres &raw, int machines)
{
    std::string identities;
    for (const std::string &row :
         bench::rowsOf(raw, "SELECT row_seq FROM Stroje WHERE " + bulkEdited(machines).filtered))
        identities += (identities.empty() ? "{" : ",") + row;
    return identities + "}";
}

// Floor on libpq: the manufacturer of the walked machines set by one
// statement, the machines by the identities the list holds (the program's
// edit walks the list it read before, so a statement scanning the table
// under the filter's comparison would do more than the program).
void BM_BulkEditFilteredMachines_Pg_RawByIdentity(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const int machines = int(state.range(0));
    const std::string identities = walkedIdentities(*pg->database->raw, machines);
    const std::string update = "UPDATE Stroje SET Vyrobce = $1 WHERE row_seq = ANY($2::bigint[])";
    int round = 0;
    for (auto _ : state)
        pg->database->raw->query(update, {"Floor " + std::to_string(++round), identities});
    perMachine(state, machines);
}
BENCHMARK(BM_BulkEditFilteredMachines_Pg_RawByIdentity)->Apply(bulkSizes);

void BM_BulkEditGroupFilteredMachines_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bulkEditGroup(state, *pg->program);
}
BENCHMARK(BM_BulkEditGroupFilteredMachines_Pg)->Apply(bulkSizes);

// Floor of the rule-bound edit on libpq: the group looked up and the
// listed machines, by their identities, set by one statement, one round
// trip; nothing set, and the case stopped, when the group is not known.
void BM_BulkEditGroupFilteredMachines_Pg_RawByIdentity(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const int machines = int(state.range(0));
    const std::string identities = walkedIdentities(*pg->database->raw, machines);
    const std::string update = "UPDATE Stroje SET CountGrp = $1 WHERE row_seq = ANY($2::bigint[]) "
                               "AND EXISTS (SELECT 1 FROM CisSkupStroj WHERE Skupina = $1)";
    int round = groups / 2;
    for (auto _ : state) {
        const bench::RawPostgres::Result set =
            pg->database->raw->query(update, {group(++round), identities});
        if (std::string(PQcmdTuples(set.get())) == "0") {
            state.SkipWithError("no such group");
            break;
        }
    }
    perMachine(state, machines);
}
BENCHMARK(BM_BulkEditGroupFilteredMachines_Pg_RawByIdentity)->Apply(bulkSizes);

// Puts the case's machines back in service with their ten plan rows each on
// PostgreSQL, as the seed made them.
void reseedOnPostgres(const bench::RawPostgres &raw, const OutOfServiceCase &walked, int machines)
{
    std::string rows;
    for (int m = 0; m < machines; ++m) {
        const int i = walked.point + m * points;
        for (int row = 0; row < rowsPerMachine; ++row)
            rows += std::string(rows.empty() ? "" : ", ") + "('" + machineNumber(i)
                + "', 'Plán', 'KAL" + std::to_string((i * rowsPerMachine + row) % 3) + "', "
                + std::to_string(row + 1) + ")";
    }
    raw.exec("BEGIN");
    raw.exec("UPDATE Stroje SET JeMimoProvoz = false, JeMimoProvozDat = NULL WHERE "
             + walked.where);
    raw.exec("DELETE FROM Plan WHERE " + ofWalked("Plan", walked));
    raw.exec("INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC) VALUES " + rows);
    raw.exec("COMMIT");
}

const OutOfServiceRows onPostgres(bench::PostgresProgram &pg)
{
    const bench::RawPostgres &raw = *pg.database->raw;
    return {[&raw](const OutOfServiceCase &walked, int machines) {
                reseedOnPostgres(raw, walked, machines);
            },
            [&raw](const OutOfServiceCase &walked, benchmark::State &s) {
                return outOfServiceLeft(raw, walked, s, "true");
            },
            "out of service on PostgreSQL "};
}

void BM_BulkOutOfService_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bulkOutOfService(state, *pg->program, onPostgres(*pg));
}
BENCHMARK(BM_BulkOutOfService_Pg)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime()
    ->Arg(100)
    ->Arg(1000);

// Floor on libpq: what the bulk change writes, as one transaction sent in one
// round trip (the statements need no answer of one another); checked to
// leave what the program leaves.
void BM_BulkOutOfService_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const int machines = int(state.range(0));
    const OutOfServiceCase walked = outOfService(machines);
    const OutOfServiceRows rows = onPostgres(*pg);
    std::string written = "BEGIN;";
    for (const char *table : planTables)
        written += std::string("DELETE FROM ") + table + " WHERE " + ofWalked(table, walked) + ";";
    written += "DELETE FROM Zarazky;UPDATE Stroje SET JeMimoProvoz = true, JeMimoProvozDat = "
               "'2025-01-03T00:00:00.000' WHERE "
        + walked.where + ";COMMIT";
    for (auto _ : state) {
        state.PauseTiming();
        rows.reseed(walked, machines);
        state.ResumeTiming();
        pg->database->raw->execBatch(written);
    }
    if (!bench::sameAsTwin(rows.twin + std::to_string(machines), rows.left(walked, state)))
        state.SkipWithError("the floor left other rows than the program");
    perMachine(state, machines);
}
BENCHMARK(BM_BulkOutOfService_Pg_Raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime()
    ->Arg(100)
    ->Arg(1000);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("machines", std::to_string(machineCount));
    benchmark::AddCustomContext("plan_rows", std::to_string(plannedMachines * rowsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
