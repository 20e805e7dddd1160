// The performed-maintenance register over 1,000,000 records, opened through
// the program's own wiring (its menu item "Provedené údržby") by a user whose
// rights show the machines of two cost centres, beside the floors of the
// same run: the rows of the first screenful read straight from SQLite by the
// list's order under the same condition, and a bare Qt window with a table
// of as many rows; and the mass cost recalculation over 10,000 listed
// records beside the same number of raw updates. The first screenful and the
// recalculation run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG,
// the rows copied from the SQLite file), beside the screenful's rows read
// through libpq with the bare window, and the rows the recalculation wrote
// written again through libpq in one transaction, checked to leave the same
// rows (*_Pg_Raw).
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/IndexKeys.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/MassRecalculation.h"
#include "ui/kit/RegisterFilter.h"

#include <QDateTime>

#include <map>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 1000000;
constexpr int machineCount = 1000;
constexpr int unitCount = 100; // a unit holds 10,000 records
// Rows of the list the register's smallest window shows, and its columns.
constexpr int visibleRows = 28;
constexpr int listColumns = 27;
constexpr int restrictedUser = 5;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

std::string kindOf(int record)
{
    return record % 3 == 0 ? "Oprava" : "Mazání";
}

QString recordDay(int record)
{
    return QDateTime(QDate(2015, 1, 1), QTime(0, 0))
        .addSecs(qint64(record) * 300)
        .toString(Qt::ISODate);
}

// The records of the unit U7 (every hundredth from the eighth), whose costs
// are recalculated: the n-th of them.
constexpr int costedRecords = recordCount / unitCount;
constexpr int costedRecord(int n)
{
    return n * unitCount + 7;
}
constexpr int workerCount = 20;
constexpr int materialCount = 200;
// The listed records of a size: the unit's first ones by number.
QString listedCondition(int size, const QString &alias = {})
{
    const QString at = alias.isEmpty() ? QString() : alias + u'.';
    return size >= costedRecords ? u"%1Utvar = 'U7'"_s.arg(at)
                                 : u"%1Utvar = 'U7' AND %1ProfPC <= %2"_s.arg(at).arg(size / 10);
}

void seedRecords(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko, CenaProstoje) "
                    "VALUES (?, ?, ?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, "S" + std::to_string(i % 40));
                        sqlite3_bind_int64(insert, 4, 1250000); // 125 an hour
                    });
    bench::seedRows(
        file, "Udrzby",
        "INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, "
        "Zacatek, Konec, Trvani, Prostoj, NaklStredisko, Utvar, Popis40, Zapsal, DatumZapisu, "
        "Zamek) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        recordCount, [](sqlite3_stmt *insert, int i) {
            const int machine = i % machineCount;
            const std::string day = recordDay(i).toStdString();
            bench::bindText(insert, 1, machineNumber(machine));
            bench::bindText(insert, 2, "Stroj " + std::to_string(machine));
            bench::bindText(insert, 3, kindOf(i));
            sqlite3_bind_int(insert, 4, i / machineCount + 1);
            bench::bindText(insert, 5, i % 3 == 0 ? "Oprava" : "Preventivní");
            bench::bindText(insert, 6, day);
            bench::bindText(insert, 7, "08:00:00.000");
            bench::bindText(insert, 8, "09:30:00.000");
            sqlite3_bind_double(insert, 9, 1.5);
            sqlite3_bind_double(insert, 10, i % 3 == 0 ? 1.5 : 0.0);
            bench::bindText(insert, 11, "S" + std::to_string(machine % 40));
            bench::bindText(insert, 12, "U" + std::to_string(i % unitCount));
            bench::bindText(insert, 13, "Záznam " + std::to_string(i));
            bench::bindText(insert, 14, "MASTER");
            bench::bindText(insert, 15, day);
            sqlite3_bind_int(insert, 16, i % 50 == 0);
        });
    // The rows the costs of the unit U7's records are made of: a profession,
    // two workers (one at the register's rate), two material rows and, on
    // every fifth record, an invoice row.
    bench::seedRows(file, "Pracovnici",
                    "INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, HodSazba) "
                    "VALUES (?, ?, ?, ?)",
                    workerCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, "P" + std::to_string(i));
                        bench::bindText(insert, 3, "J" + std::to_string(i));
                        sqlite3_bind_int64(insert, 4, 2501234 + i * 10000);
                    });
    bench::seedRows(file, "MatCis", "INSERT INTO MatCis (KodMat, NazevMat, Cena) VALUES (?, ?, ?)",
                    materialCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, bench::materialCode(i));
                        bench::bindText(insert, 2, "Díl " + std::to_string(i));
                        sqlite3_bind_int64(insert, 3, 123456 + i * 100);
                    });
    const auto bindRecord = [](sqlite3_stmt *insert, int record) {
        bench::bindText(insert, 1, machineNumber(record));
        bench::bindText(insert, 2, kindOf(record));
        sqlite3_bind_int(insert, 3, record / machineCount + 1);
    };
    bench::seedRows(file, "UdrzbyProfs",
                    "INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) "
                    "VALUES (?, ?, ?, 'EL', 0, 0)",
                    costedRecords,
                    [&](sqlite3_stmt *insert, int i) { bindRecord(insert, costedRecord(i)); });
    bench::seedRows(
        file, "UdrzbyPrac",
        "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Datum, CasOd, "
        "CasDo, Hodiny, HodSazba) VALUES (?, ?, ?, 'EL', ?, ?, ?, ?, 1.5, ?)",
        costedRecords * 2, [&](sqlite3_stmt *insert, int i) {
            const int record = costedRecord(i / 2);
            bindRecord(insert, record);
            sqlite3_bind_int(insert, 4, (record + i % 2 * 7) % workerCount + 1);
            bench::bindText(insert, 5, recordDay(record).left(10).toStdString() + "T00:00:00");
            bench::bindText(insert, 6, i % 2 ? "08:30:00.000" : "08:00:00.000");
            bench::bindText(insert, 7, i % 2 ? "10:00:00.000" : "09:30:00.000");
            sqlite3_bind_int64(insert, 8, i % 2 ? 3000000 : 0);
        });
    bench::seedRows(file, "UdrzbyMat",
                    "INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, KodModul, Mnozstvi, "
                    "CenaMJ) VALUES (?, ?, ?, ?, '', ?, 0)",
                    costedRecords * 2, [&](sqlite3_stmt *insert, int i) {
                        const int record = costedRecord(i / 2);
                        bindRecord(insert, record);
                        bench::bindText(insert, 4,
                                        bench::materialCode((record + i % 2) % materialCount));
                        sqlite3_bind_double(insert, 5, i % 2 ? 3.0 : 1.25);
                    });
    bench::seedRows(file, "FEXTNR",
                    "INSERT INTO FEXTNR (IDstroje, IDprof, ProfPC, ICF, Por, Castka) "
                    "VALUES (?, ?, ?, ?, 1, 10005000)",
                    costedRecords / 5, [&](sqlite3_stmt *insert, int i) {
                        const int record = costedRecord(i * 5);
                        bindRecord(insert, record);
                        bench::bindText(insert, 4, "F" + std::to_string(record));
                    });
    // A user who sees the machines of two cost centres.
    const bench::RawSqlite raw(file);
    raw.exec(
        "INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (5, 'PAVEL', 'Pavel', 2)");
    raw.exec("INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (5, 1)");
    raw.exec("INSERT INTO UiStRightFiltry (KODUIS, FiltrUdr) VALUES (5, "
             "'NaklStredisko = ''S7'' OR NaklStredisko = ''S8''')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedRecords);
}

// The program on PostgreSQL; what a recalculation writes is recorded by size.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedRecords, [] {
        return std::vector<bench::Watched>{{"Udrzby", "Utvar = 'U7'"}, {"UdrzbyProfs", {}}};
    });
}

// Logs a user in (the administrator 1, role 1, or the restricted user, role
// 2) unless he is the one logged in to that program.
void logIn(bench::ScreenProgram &p, int user)
{
    static std::map<const bench::ScreenProgram *, int> current;
    const auto [found, made] = current.emplace(&p, 1);
    (void)made;
    if (std::exchange(found->second, user) == user)
        return;
    p.window().windowHost().closeRegisters();
    p.module<core::modules::TDM>().copyLoggedUser(user);
    p.window().login(user, user == 1 ? 1 : 2);
}

// Floor: the list's visible rows under the rights condition, by its order,
// straight from SQLite.
const std::string firstScreenful =
    "SELECT EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, Zacatek, Konec, "
    "Trvani, Prostoj, IntNaklady, ExtNaklady, MatNaklady, ProstojNaklady, DatumPlan, "
    "NaklStredisko, Umisteni, Popis40, PorHlas, CisZak, JeNP, JeNeprov, Zamek, Zapsal, "
    "DatumZapisu FROM Udrzby WHERE NaklStredisko = 'S7' OR NaklStredisko = 'S8' "
    "ORDER BY Datum, EvidCisloStroje, DruhUdrzby, ProfPC LIMIT ";

void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), firstScreenful + "?", visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, recordCount, listColumns, QSize(900, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful for the restricted user: the menu item
// triggered on a program whose record cursor is closed and whose register
// does not exist yet, the window shown on its list and painted.
void BM_MaintenanceRegisterFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    logIn(p, restrictedUser);
    core::data::TableDataset &records = p.module<core::modules::TDM>().fftUdrzbyAll;
    if (!bench::timeRegisterFirstScreenful(p, state, u"PrUdrzby"_s, records))
        return;
    state.counters["records"] = recordCount;
    state.counters["rows_fetched"] = records.fetchedCount();
}
BENCHMARK(BM_MaintenanceRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_MaintenanceRegisterFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    logIn(*pg->program, restrictedUser);
    core::data::TableDataset &records = pg->program->module<core::modules::TDM>().fftUdrzbyAll;
    if (!bench::timeRegisterFirstScreenful(*pg->program, state, u"PrUdrzby"_s, records))
        return;
    state.counters["records"] = recordCount;
    state.counters["rows_fetched"] = records.fetchedCount();
}
BENCHMARK(BM_MaintenanceRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the same visible rows through libpq and a bare window of a million
// rows, once a round.
void BM_MaintenanceRegisterFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, firstScreenful + "$1", visibleRows,
                                      recordCount, listColumns, QSize(900, 560));
}
BENCHMARK(BM_MaintenanceRegisterFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

// Floor of the recalculation: the costs of the unit's 10,000 records
// written by raw updates by their identity, one transaction.
void BM_RawSqliteCostUpdates(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    std::vector<sqlite3_int64> listed;
    sqlite3_stmt *select = raw.prepare("SELECT row_seq FROM Udrzby WHERE Utvar = 'U7'");
    while (sqlite3_step(select) == SQLITE_ROW)
        listed.push_back(sqlite3_column_int64(select, 0));
    sqlite3_finalize(select);
    sqlite3_stmt *update = raw.prepare(
        "UPDATE Udrzby SET IntNaklady = ?, MatNaklady = ?, CenaProstoje = ?, ProstojNaklady = ?, "
        "SumaClovHod = ?, SumaClovHod2 = ? WHERE row_seq = ?");
    for (auto _ : state) {
        raw.exec("BEGIN");
        for (const sqlite3_int64 row : listed) {
            for (int k = 1; k <= 6; ++k)
                sqlite3_bind_int64(update, k, 0);
            sqlite3_bind_int64(update, 3, 1250000);
            sqlite3_bind_int64(update, 7, row);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
    state.counters["records"] = double(listed.size());
}
BENCHMARK(BM_RawSqliteCostUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

// The recalculation's sizes (listed records), three repetitions each.
void bothSizes(benchmark::internal::Benchmark *case_)
{
    case_->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(costedRecords)->Iterations(3);
}

// The per-record cost beside the total: wall time a listed record.
void perRecord(benchmark::State &state)
{
    state.counters["records"] = double(state.range(0));
    state.counters["per_record"] = benchmark::Counter(double(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate
                                                          | benchmark::Counter::kInvert);
}

// Floor of the recalculation by what it must compute: the same totals over
// the listed records set-based in one transaction, one grouped statement per
// kind of row (labour at the worker's own or the register's rate with the
// hours, material at the catalogue's price, invoice rows) into a keyed
// table, each text key in its index's collation; the professions' hours and
// counts by one statement; then one statement writing every record's
// figures with its machine's downtime price. The elapsed hours are plain
// sums, short of the union of the intervals.
void BM_SetBasedCostFloor(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    using core::schema::keyColumn;
    const auto rowsOf = [](const std::string &table, const std::string &index,
                           const std::string &alias, const std::string &record) {
        const char *fields[] = {"EvidCisloStroje", "DruhUdrzby", "ProfPC"};
        std::string condition;
        for (int i = 0; i < 3; ++i)
            condition += (i ? " AND " : "")
                + keyColumn(QString::fromStdString(table), QString::fromStdString(index), i,
                            QString::fromStdString(alias))
                      .toStdString()
                + " = " + record + "." + fields[i];
        return condition;
    };
    const auto listed = [&](const char *alias) {
        return listedCondition(int(state.range(0)), QString::fromLatin1(alias)).toStdString();
    };
    // A worker row of the profession row being written, by the workers' index.
    std::string ofProfession;
    for (int i = 0; i < 4; ++i)
        ofProfession += (i ? " AND " : "")
            + keyColumn(u"UdrzbyPrac"_s, u"byDefault"_s, i, u"w"_s).toStdString()
            + " = UdrzbyProfs." + (const char *[]){"IDstroje", "IDprof", "ProfPC", "KodProfs"}[i];
    const auto grouped = [&](const std::string &name, const std::string &sums,
                             const std::string &table, const std::string &index) {
        return "CREATE TEMP TABLE " + name + " (id INTEGER PRIMARY KEY, a, b); INSERT INTO " + name
            + " SELECT u.id, " + sums + " FROM cl u JOIN " + table + " r ON "
            + rowsOf(table, index, "r", "u") + " GROUP BY u.id";
    };
    const std::string statements[] = {
        // The listed records with their machines' downtime prices, read once.
        "CREATE TEMP TABLE cl (id INTEGER PRIMARY KEY, EvidCisloStroje, DruhUdrzby, ProfPC, "
        "Prostoj, price); INSERT INTO cl SELECT row_seq, EvidCisloStroje, DruhUdrzby, ProfPC, "
        "Prostoj, (SELECT s.CenaProstoje FROM Stroje s WHERE "
            + keyColumn(u"Stroje"_s, u"byEvidCisloAsc"_s, 0, u"s"_s).toStdString()
            + " = Udrzby.EvidCisloStroje) FROM Udrzby WHERE " + listed(""),
        grouped("cw",
                "SUM(CAST(ROUND(r.Hodiny * CASE WHEN r.HodSazba > 0 THEN r.HodSazba ELSE (SELECT "
                "p.HodSazba FROM Pracovnici p WHERE p.OsobniCislo = r.OsobniCislo) END) AS "
                "INTEGER)), SUM(r.Hodiny)",
                "UdrzbyPrac", "byCasOd"),
        grouped("cm",
                "SUM(CAST(ROUND(r.Mnozstvi * (SELECT m.Cena FROM MatCis m WHERE "
                    + keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s).toStdString()
                    + " = r.KodMat)) AS INTEGER)), NULL",
                "UdrzbyMat", "byDefault"),
        grouped("cf", "SUM(r.Castka), NULL", "FEXTNR", "byUdr"),
        "UPDATE UdrzbyProfs SET Hodiny = (SELECT COALESCE(SUM(w.Hodiny), 0) FROM UdrzbyPrac w "
        "WHERE "
            + ofProfession + "), PocPrac = (SELECT COUNT(*) FROM UdrzbyPrac w WHERE " + ofProfession
            + ") WHERE row_seq IN (SELECT r.row_seq FROM cl u JOIN UdrzbyProfs r ON "
            + rowsOf("UdrzbyProfs", "byDefault", "r", "u") + ")",
        "UPDATE Udrzby SET (IntNaklady, SumaClovHod, SumaClovHod2, MatNaklady, ExtNaklady, "
        "CenaProstoje, ProstojNaklady, KdyEdit, KdoEdit) = (SELECT COALESCE(cw.a, 0), "
        "COALESCE(cw.b, 0), COALESCE(cw.b, 0), COALESCE(cm.a, 0), COALESCE(cf.a, "
        "Udrzby.ExtNaklady), cl.price, CAST(ROUND(cl.Prostoj * cl.price) AS INTEGER), "
        "'2025-01-03T00:00:00', 'MASTER' FROM cl LEFT JOIN cw ON cw.id = cl.id LEFT JOIN cm ON "
        "cm.id = cl.id LEFT JOIN cf ON cf.id = cl.id WHERE cl.id = Udrzby.row_seq) WHERE row_seq "
        "IN (SELECT id FROM cl)",
        "DROP TABLE cl; DROP TABLE cw; DROP TABLE cm; DROP TABLE cf",
    };
    for (auto _ : state) {
        raw.exec("BEGIN");
        for (const std::string &statement : statements)
            raw.exec(statement);
        raw.exec("COMMIT");
    }
    perRecord(state);
}
BENCHMARK(BM_SetBasedCostFloor)->Apply(bothSizes);

// "Hromadný přepočet nákladů" over the listed records of the unit U7 (1,000
// and all 10,000) with their rows, listed by the administrator's filter:
// each record's costs from its rows and the downtime at its machine's price.
void BM_MassCostRecalculation(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    logIn(p, 1);
    auto *window = p.openRegister<maintenance::TfrmUdrzby>(state, u"PrUdrzby"_s);
    if (!window)
        return;
    window->filter()->applyText(listedCondition(int(state.range(0))));
    int done = 0;
    int locked = 0;
    for (auto _ : state) {
        const auto outcome =
            maintenance::performed::MassRecalculation(*p.context().modules).run({});
        done = outcome.recalculated;
        locked = outcome.locked;
    }
    state.counters["recalculated"] = done;
    state.counters["locked"] = locked;
    perRecord(state);
}
BENCHMARK(BM_MassCostRecalculation)->Apply(bothSizes);

// What the recalculation of each size wrote on PostgreSQL, recorded by its case.
bench::PgRecordedWrites &recalculationWrites(bench::PostgresProgram &pg, int size)
{
    static std::map<int, std::unique_ptr<bench::PgRecordedWrites>> made;
    std::unique_ptr<bench::PgRecordedWrites> &writes = made[size];
    if (!writes)
        writes = std::make_unique<bench::PgRecordedWrites>(
            *pg.database->raw,
            std::vector<bench::Watched>{{"Udrzby", "Utvar = 'U7'"}, {"UdrzbyProfs", {}}});
    return *writes;
}

// Each round from the records as seeded: its writes are undone after it.
void BM_MassCostRecalculation_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::ScreenProgram &p = *pg->program;
    logIn(p, 1);
    auto *window = p.openRegister<maintenance::TfrmUdrzby>(state, u"PrUdrzby"_s);
    if (!window)
        return;
    window->filter()->applyText(listedCondition(int(state.range(0))));
    int done = 0;
    bench::timeRecordedCase(
        state, recalculationWrites(*pg, int(state.range(0))),
        [&]() -> std::optional<std::string> {
            done = maintenance::performed::MassRecalculation(*p.context().modules)
                       .run({})
                       .recalculated;
            return std::nullopt;
        },
        [&] { return done > 0; }, "nothing was recalculated",
        [&] { p.module<core::modules::TDM>().fftUdrzbyAll.refresh(); });
    state.counters["recalculated"] = done;
    perRecord(state);
}
BENCHMARK(BM_MassCostRecalculation_Pg)->Apply(bothSizes);

// The rows the recalculation wrote, written again through libpq in one
// transaction; after it the records and professions stand as it left them.
void BM_MassCostRecalculation_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::timeRecordedWrites(state, recalculationWrites(*pg, int(state.range(0))),
                              "BM_MassCostRecalculation_Pg");
    perRecord(state);
}
BENCHMARK(BM_MassCostRecalculation_Pg_Raw)->Apply(bothSizes);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
