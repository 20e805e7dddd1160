// A repair moved to another machine (maintenance::performed::RecordMachineMove)
// among 1,000,000 maintenance records, on SQLite: the record carries 200 rows
// on its key (material, professions with their workers, tasks, downtime
// rows). Each iteration moves it to the other of two machines. Beside it, in
// the same run, its floor: a twin record moved the same way by the same
// set-based statements (the next number, one UPDATE per table and the record)
// in one transaction, through the C API, without the log. The same on
// PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the
// SQLite file as seeded), beside the same statements through libpq, each
// move's transaction sent at once once the next number is read; after the
// rounds the twin's rows stand on their key as the record's stand on its.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/register/RecordMachineMove.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using maintenance::performed::RecordMachineMove;

constexpr int records = 1'000'000;
constexpr int materials = 60;
constexpr int professions = 40; // with one worker each
constexpr int tasks = 30;
constexpr int downtimes = 30;

struct MoveDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"move.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    static QStringList tables()
    {
        return {u"Param"_s,      u"Stroje"_s,      u"NaklStrediska"_s, u"Udrzby"_s,
                u"UdrzbyMat"_s,  u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,    u"UkonyUdrzby"_s,
                u"DokProvUdr"_s, u"PMcard"_s,      u"FEXTNR"_s,        u"SklDokH"_s,
                u"SklDokR"_s,    u"StrSledPro"_s,  u"EWO"_s,           u"DotazBRC"_s,
                u"Pocketa"_s};
    }

    MoveDatabase()
    {
        bench::openWithTables(connection, file, tables());
        connection.exec(u"INSERT INTO Param (FormEditor) VALUES (0)"_s);
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        // Ten thousand machines with a hundred records each; the two pairs of
        // machines the records move between hold 50 records of the kind.
        bench::seedRows(file, "Stroje",
                        "INSERT INTO \"Stroje\" (\"EvidCislo\", \"Nazev\", \"NaklStredisko\") "
                        "VALUES (?, ?, 'S1')",
                        10'004, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, machine(i));
                            bench::bindText(row, 2, "Stroj " + std::to_string(i));
                        });
        bench::seedRows(file, "Udrzby",
                        "INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"NazevStroje\", "
                        "\"DruhUdrzby\", \"ProfPC\", \"TypUdr\", \"Datum\") VALUES (?, 'Stroj', "
                        "'K', ?, 'Oprava', '2025-03-01T00:00:00')",
                        records, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, machine(i / 100));
                            sqlite3_bind_int(row, 2, i % 100 + 1);
                        });
        // The program's record and the floor's twin, on machines 10000 and
        // 10002, moving to 10001 and 10003 and back.
        for (const int at : {10'000, 10'002}) {
            const std::string own = machine(at);
            bench::RawSqlite raw(file);
            for (int pc = 1; pc <= 50; ++pc)
                for (const int on : {at, at + 1})
                    raw.exec("INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"NazevStroje\", "
                             "\"DruhUdrzby\", \"ProfPC\", \"TypUdr\", \"Datum\") VALUES ('"
                             + machine(on) + "', 'Stroj', 'K', " + std::to_string(pc)
                             + ", 'Oprava', '2025-03-01T00:00:00')");
            const auto rows = [&](const std::string &table, int count, const std::string &columns,
                                  const auto &values) {
                for (int i = 0; i < count; ++i)
                    raw.exec("INSERT INTO \"" + table
                             + "\" (\"IDstroje\", \"IDprof\", "
                               "\"ProfPC\", "
                             + columns + ") VALUES ('" + own + "', 'K', 50, " + values(i) + ")");
            };
            rows("UdrzbyMat", materials, "\"KodMat\", \"Mnozstvi\"",
                 [](int i) { return "'M" + std::to_string(i / 2) + "', 1"; });
            rows("UdrzbyProfs", professions, "\"KodProfs\"",
                 [](int i) { return "'P" + std::to_string(i) + "'"; });
            rows("UdrzbyPrac", professions, "\"KodProfs\", \"OsobniCislo\", \"Datum\"", [](int i) {
                return "'P" + std::to_string(i) + "', " + std::to_string(i + 1)
                    + ", '2025-03-01T00:00:00'";
            });
            rows("UkonyUdrzby", tasks, "\"KodUkon\", \"NazevUkon\", \"Format\"",
                 [](int i) { return "'U" + std::to_string(i) + "', 'Úkon', 'Bool'"; });
            for (int i = 0; i < downtimes; ++i)
                raw.exec("INSERT INTO \"StrSledPro\" (\"EvidCisStroje\", \"IDprof\", \"ProfPC\", "
                         "\"VyrDat\", \"CasProstOd\", \"CasProstDo\", \"TypProstoje\") VALUES ('"
                         + own + "', 'K', 50, '2025-03-" + std::to_string(i % 28 + 1)
                         + "T00:00:00', '" + std::to_string(10 + i / 28)
                         + ":00:00', '23:00:00', 'P')");
            raw.exec("ANALYZE");
        }
        connection.open(params);
    }

    static std::string machine(int i) { return bench::numberedCode('M', i, 5); }
};

// The rows as seeded on PostgreSQL, copied before any case moved a record.
bench::SeededPostgres &postgres(const MoveDatabase &db)
{
    static bench::SeededPostgres made(db.file, MoveDatabase::tables(), {});
    return made;
}

MoveDatabase &database()
{
    static MoveDatabase made;
    postgres(made);
    return made;
}

bench::SeededPostgres &postgres()
{
    return postgres(database());
}

// How many rows of each table stand on a record's key, with the record's
// own, on PostgreSQL: what a move carries.
std::string rowsOnKey(const bench::RawPostgres &raw, const std::string &machine, int pc)
{
    std::string counts;
    for (const auto &[table, field] :
         {std::pair{"Udrzby", "EvidCisloStroje"}, std::pair{"UdrzbyMat", "IDstroje"},
          std::pair{"UdrzbyPrac", "IDstroje"}, std::pair{"UdrzbyProfs", "IDstroje"},
          std::pair{"UkonyUdrzby", "IDstroje"}, std::pair{"StrSledPro", "EvidCisStroje"}}) {
        const bench::RawPostgres::Result counted =
            raw.query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + field
                          + " = $1 AND ProfPC = $2",
                      {machine, std::to_string(pc)});
        counts += std::string(PQgetvalue(counted.get(), 0, 0)) + ',';
    }
    return counts + std::to_string(pc);
}

// Where the program's record stands after its moves on PostgreSQL, for the
// floor to meet.
std::string &movedByProgram()
{
    static std::string moved;
    return moved;
}

void moveRecord(benchmark::State &state, core::db::Connection &connection,
                const bench::RawPostgres *raw = nullptr)
{
    MoveDatabase &db = database();
    core::ScriptedPrompt prompt;
    const core::FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(8, 0))};
    RecordMachineMove::Record record{QString::fromStdString(MoveDatabase::machine(10'000)), u"K"_s,
                                     50};
    int rows = 0;
    for (auto _ : state) {
        const bool there = record.machine.endsWith(u'0');
        const QString target =
            QString::fromStdString(MoveDatabase::machine(there ? 10'001 : 10'000));
        RecordMachineMove move(connection, prompt, clock, db.dir.path(), {1, u"Bench"_s});
        record.pc = move.move(record, target);
        record.machine = target;
        move.writeLog();
    }
    rows =
        connection.scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = ?"_s, {record.machine})
            .toInt();
    if (raw)
        movedByProgram() = rowsOnKey(*raw, record.machine.toStdString(), int(record.pc));
    state.counters["material"] = rows;
}

void BM_MoveRecord(benchmark::State &state)
{
    moveRecord(state, database().connection);
}

void BM_MoveRecord_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        moveRecord(state, pg->connection, &*pg->raw);
}

// The floor's statements: the next number on the target, then one UPDATE a
// table and the record's own; the values are the moved machine (1), the
// target (2), the next number (3) and the moved one (4), placed by place(n).
struct MoveStatements
{
    explicit MoveStatements(const std::function<std::string(int)> &place)
    {
        using core::schema::keyCollation;
        const auto nocase = [](const char *table, const char *index, int at) {
            return keyCollation(QString::fromLatin1(table), QString::fromLatin1(index), at)
                .toStdString();
        };
        const std::string records = "EvidCisloStroje" + nocase("Udrzby", "byMDplan", 0) + " = "
            + place(1) + " AND DruhUdrzby" + nocase("Udrzby", "byMDplan", 1) + " = 'K'";
        const auto onKey = [&](const char *table, const char *machineField) {
            return std::string("UPDATE ") + table + " SET " + machineField + " = " + place(2)
                + ", ProfPC = " + place(3) + " WHERE " + machineField
                + nocase(table, "byDefault", 0) + " = " + place(1) + " AND IDprof"
                + nocase(table, "byDefault", 1) + " = 'K' AND ProfPC = " + place(4);
        };
        for (const auto &[table, field] :
             {std::pair{"UdrzbyMat", "IDstroje"}, std::pair{"UdrzbyPrac", "IDstroje"},
              std::pair{"UdrzbyProfs", "IDstroje"}, std::pair{"UkonyUdrzby", "IDstroje"},
              std::pair{"DokProvUdr", "IDstroje"}})
            updates.push_back(onKey(table, field));
        updates.push_back("UPDATE StrSledPro SET EvidCisStroje = " + place(2) + ", ProfPC = "
                          + place(3) + " WHERE EvidCisStroje" + nocase("StrSledPro", "byUdrzba", 0)
                          + " = " + place(1) + " AND IDprof = 'K' AND ProfPC = " + place(4));
        updates.push_back("UPDATE Udrzby SET EvidCisloStroje = " + place(2) + ", ProfPC = "
                          + place(3) + " WHERE " + records + " AND ProfPC = " + place(4));
        highest = "SELECT MAX(ProfPC) FROM Udrzby WHERE " + records;
    }
    std::vector<std::string> updates;
    std::string highest;
};

// The same moves of the twin, set-based, in one transaction each.
void BM_MoveRecord_Floor(benchmark::State &state)
{
    MoveDatabase &db = database();
    bench::RawSqlite raw(db.file);
    const MoveStatements statements([](int n) { return "?" + std::to_string(n); });
    std::vector<sqlite3_stmt *> updates;
    for (const std::string &update : statements.updates)
        updates.push_back(raw.prepare(update));
    sqlite3_stmt *highest = raw.prepare(statements.highest);
    std::string machine = MoveDatabase::machine(10'002);
    int pc = 50;
    for (auto _ : state) {
        const std::string target = MoveDatabase::machine(machine.back() == '2' ? 10'003 : 10'002);
        raw.exec("BEGIN");
        bench::bindText(highest, 1, target);
        sqlite3_step(highest);
        const int next = sqlite3_column_int(highest, 0) + 1;
        sqlite3_reset(highest);
        for (sqlite3_stmt *update : updates) {
            bench::bindText(update, 1, machine);
            bench::bindText(update, 2, target);
            sqlite3_bind_int(update, 3, next);
            sqlite3_bind_int(update, 4, pc);
            if (sqlite3_step(update) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(update)));
            sqlite3_reset(update);
        }
        raw.exec("COMMIT");
        machine = target;
        pc = next;
    }
    for (sqlite3_stmt *update : updates)
        sqlite3_finalize(update);
    sqlite3_finalize(highest);
}

// The same through libpq: the next number read in the transaction, then the
// updates and the commit sent at once.
void BM_MoveRecord_Pg_Floor(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (movedByProgram().empty()) {
        state.SkipWithError("runs after BM_MoveRecord_Pg, which keeps where it moved");
        return;
    }
    const bench::RawPostgres &raw = *pg->raw;
    const MoveStatements statements([](int n) { return "$" + std::to_string(n); });
    std::vector<std::string> names;
    for (const std::string &update : statements.updates) {
        names.push_back("move" + std::to_string(names.size()));
        raw.prepare(names.back(), update);
    }
    raw.prepare("highest", statements.highest);
    // The pipeline's BEGIN inside the open transaction is only warned of.
    raw.exec("SET client_min_messages = error");
    std::string machine = MoveDatabase::machine(10'002);
    int pc = 50;
    for (auto _ : state) {
        const std::string target = MoveDatabase::machine(machine.back() == '2' ? 10'003 : 10'002);
        PQclear(PQexec(raw.handle(), "BEGIN"));
        const int next =
            std::stoi(PQgetvalue(raw.execPrepared("highest", {target}).get(), 0, 0)) + 1;
        // The transaction is open: the pipeline's own BEGIN is a no-op beside it.
        std::vector<bench::RawPostgres::Prepared> moves;
        for (const std::string &name : names)
            moves.push_back({name, {machine, target, std::to_string(next), std::to_string(pc)}});
        raw.execPipelined(moves);
        machine = target;
        pc = next;
    }
    for (const std::string &name : names)
        raw.exec("DEALLOCATE " + name);
    raw.exec("DEALLOCATE highest");
    const std::string moved = movedByProgram();
    // The twin's rows on its key as the record's on its own.
    if (rowsOnKey(raw, machine, pc) != moved)
        state.SkipWithError("the floor carried other rows than BM_MoveRecord_Pg");
}

BENCHMARK(BM_MoveRecord)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveRecord_Floor)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveRecord_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveRecord_Pg_Floor)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
