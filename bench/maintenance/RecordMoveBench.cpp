// A repair moved to another machine (maintenance::performed::RecordMachineMove)
// among 1,000,000 maintenance records, on SQLite: the record carries 200 rows
// on its key (material, professions with their workers, tasks, downtime
// rows). Each iteration moves it to the other of two machines. Beside it, in
// the same run, its floor: a twin record moved the same way by the same
// set-based statements (the next number, one UPDATE per table and the record)
// in one transaction, through the C API, without the log.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/register/RecordMachineMove.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <string>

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

    MoveDatabase()
    {
        bench::openWithTables(connection, file,
                              {u"Param"_s, u"Stroje"_s, u"NaklStrediska"_s, u"Udrzby"_s,
                               u"UdrzbyMat"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UkonyUdrzby"_s,
                               u"DokProvUdr"_s, u"PMcard"_s, u"FEXTNR"_s, u"SklDokH"_s,
                               u"SklDokR"_s, u"StrSledPro"_s, u"EWO"_s, u"DotazBRC"_s,
                               u"Pocketa"_s});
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

MoveDatabase &database()
{
    static MoveDatabase made;
    return made;
}

void BM_MoveRecord(benchmark::State &state)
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
        RecordMachineMove move(db.connection, prompt, clock, db.dir.path(), {1, u"Bench"_s});
        record.pc = move.move(record, target);
        record.machine = target;
        move.writeLog();
    }
    rows = db.connection
               .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = ?"_s, {record.machine})
               .toInt();
    state.counters["material"] = rows;
}

// The same moves of the twin, set-based, in one transaction each.
void BM_MoveRecord_Floor(benchmark::State &state)
{
    MoveDatabase &db = database();
    bench::RawSqlite raw(db.file);
    using core::schema::keyCollation;
    const auto nocase = [](const char *table, const char *index, int at) {
        return keyCollation(QString::fromLatin1(table), QString::fromLatin1(index), at)
            .toStdString();
    };
    const std::string records = "\"EvidCisloStroje\"" + nocase("Udrzby", "byMDplan", 0)
        + " = ?1 AND \"DruhUdrzby\"" + nocase("Udrzby", "byMDplan", 1) + " = 'K'";
    const auto onKey = [&](const char *table, const char *machineField) {
        return std::string("UPDATE \"") + table + "\" SET \"" + machineField
            + "\" = ?2, \"ProfPC\" = ?3 WHERE \"" + machineField + "\""
            + nocase(table, "byDefault", 0) + " = ?1 AND \"IDprof\"" + nocase(table, "byDefault", 1)
            + " = 'K' AND \"ProfPC\" = ?4";
    };
    std::vector<sqlite3_stmt *> updates;
    for (const auto &[table, field] :
         {std::pair{"UdrzbyMat", "IDstroje"}, std::pair{"UdrzbyPrac", "IDstroje"},
          std::pair{"UdrzbyProfs", "IDstroje"}, std::pair{"UkonyUdrzby", "IDstroje"},
          std::pair{"DokProvUdr", "IDstroje"}})
        updates.push_back(raw.prepare(onKey(table, field)));
    updates.push_back(raw.prepare(
        "UPDATE \"StrSledPro\" SET \"EvidCisStroje\" = ?2, \"ProfPC\" = ?3 WHERE "
        "\"EvidCisStroje\""
        + nocase("StrSledPro", "byUdrzba", 0) + " = ?1 AND \"IDprof\" = 'K' AND \"ProfPC\" = ?4"));
    updates.push_back(raw.prepare("UPDATE \"Udrzby\" SET \"EvidCisloStroje\" = ?2, \"ProfPC\" = ?3 "
                                  "WHERE "
                                  + records + " AND \"ProfPC\" = ?4"));
    sqlite3_stmt *highest = raw.prepare("SELECT MAX(\"ProfPC\") FROM \"Udrzby\" WHERE " + records);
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

BENCHMARK(BM_MoveRecord)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveRecord_Floor)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone();
    return bench::runBenchmarks(argc, argv);
}
