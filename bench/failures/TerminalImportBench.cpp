// The terminal import of 100,000 open events of 1,000 machines through the
// program's own run (validation, request clean-up, reports, downtime
// windows, repairs with and without downtime, the final marking and the
// costs, one transaction), beside the floor of the same run: the rows that
// import writes (reports, records, professions, worker rows, downtime rows
// and the events' marks) inserted by prepared statements in one
// transaction on the SQLite C API. On PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside its floor:
// the rows the run wrote, written again through libpq in one transaction
// sent in one round trip, and checked to leave the same rows (*_Pg_Raw).
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/terminal/TerminalImport.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000;
// A cycle of one machine: a window with a reported request and its repair
// (ZVP, PNU, ZO, KO, KVP), a plain window (ZVP, KVP), a repair outside the
// windows (ZO, KO) and an end without its start (KO).
constexpr int cycleEvents = 10;
constexpr int cyclesPerMachine = 10;
constexpr int eventCount = machineCount * cyclesPerMachine * cycleEvents;

struct Shape
{
    const char *code;
    int hour;
    int minute;
    int worker;
};
constexpr Shape cycle[cycleEvents] = {
    {"ZVP", 8, 0, 7},  {"PNU", 8, 10, 7}, {"ZO", 8, 30, 7}, {"KO", 10, 0, 7}, {"KVP", 11, 0, 7},
    {"ZVP", 12, 0, 7}, {"KVP", 13, 0, 7}, {"ZO", 14, 0, 8}, {"KO", 15, 0, 8}, {"KO", 16, 0, 9},
};

std::string terminalCode(int machine)
{
    return bench::numberedCode('T', machine, 5);
}
std::string machineNumber(int machine)
{
    return bench::numberedCode('M', machine, 5);
}
std::string eventTime(int event)
{
    const int inMachine = event % (cyclesPerMachine * cycleEvents);
    const Shape &shape = cycle[inMachine % cycleEvents];
    return QDateTime(QDate(2025, 3, 1).addDays(inMachine / cycleEvents),
                     QTime(shape.hour, shape.minute))
        .toString(Qt::ISODate)
        .toStdString();
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, JineEvidCislo, CenaProstoje) VALUES "
                    "(?, ?, ?, 100)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, terminalCode(i));
                    });
    bench::seedRows(file, "Pracovnici",
                    "INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, KodProfs, HodSazba) "
                    "VALUES (?, 'Jan', ?, ?, 200)",
                    3, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, 7 + i);
                        bench::bindText(insert, 2, "Pracovník " + std::to_string(i));
                        bench::bindText(insert, 3, i == 0 ? "ELE" : "MECH");
                    });
    bench::seedRows(file, "Profese", "INSERT INTO Profese (KodProfs, NazevProfs) VALUES (?, ?)", 2,
                    [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, i == 0 ? "ELE" : "MECH");
                        bench::bindText(insert, 2, i == 0 ? "Elektrikář" : "Mechanik");
                    });
    bench::seedRows(file, "StupneUdrzby",
                    "INSERT INTO StupneUdrzby (Nazev, TypUdr, Interval, RidU) VALUES (?, "
                    "'Oprava', 0, 'O')",
                    2, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, i == 0 ? "OPR" : "PREV");
                    });
    bench::seedRows(file, "StupneUdrzbyProfs",
                    "INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, PocPrac) VALUES ('OPR', "
                    "'MECH', 1)",
                    1, [](sqlite3_stmt *, int) {});
    bench::seedRows(file, "ImpTerminal",
                    "INSERT INTO ImpTerminal (IDtrans, TypHlas, CasHlas, IDzamestnance, "
                    "JineEvidCislo, JeHotovo, JeZpracovano, JeOprava) VALUES (?, ?, ?, ?, ?, 0, "
                    "0, 0)",
                    eventCount, [](sqlite3_stmt *insert, int i) {
                        const Shape &shape = cycle[i % cycleEvents];
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, shape.code);
                        bench::bindText(insert, 3, eventTime(i));
                        sqlite3_bind_int(insert, 4, shape.worker);
                        bench::bindText(insert, 5,
                                        terminalCode(i / (cyclesPerMachine * cycleEvents)));
                    });
    const bench::RawSqlite raw(file);
    raw.exec("UPDATE Param SET MetalOpr1 = 'OPR', MetalOpr2 = 'PREV'");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// What a run wrote goes, the events open again (untimed between rounds).
void reopen(const QString &file)
{
    const bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    for (const char *table : {"Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac", "StrSledPro"})
        raw.exec(std::string("DELETE FROM ") + table);
    raw.exec("UPDATE ImpTerminal SET JeHotovo = 0, JeZpracovano = 0, JeOprava = 0, PorHlas = "
             "NULL, ChybaZprac = NULL, TypPracovnika = NULL");
    raw.exec("COMMIT");
}

// Floor: the rows of the run, each table by one prepared statement.
void BM_RawSqliteTerminalRows(benchmark::State &state)
{
    const QString file = program().file();
    for (auto _ : state) {
        state.PauseTiming();
        reopen(file);
        state.ResumeTiming();
        const bench::RawSqlite raw(file);
        raw.exec("BEGIN");
        sqlite3_stmt *report = raw.prepare(
            "INSERT INTO Hlaseni (EvidCislo, IDalarmu, JineEvidCislo, Kdy, Kdo, TypHlas, "
            "Vyrizeno, Odsunuto, ZkratkaHlas, ProstojOd, KdyVyr, KdoVyr) VALUES (?, ?, ?, ?, "
            "'7', '3333', 1, 0, 'Požadavek z terminálu', ?, ?, '7')");
        sqlite3_stmt *record = raw.prepare(
            "INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, Datum, DatKonec, Zacatek, Konec, "
            "DruhUdrzby, TypUdr, ProfPC, Trvani, PorHlas, Poznamka, CisPracPri) VALUES (?, "
            "'Stroj', ?, ?, '08:30:00', '10:00:00', ?, 'Oprava', ?, 1.5, ?, 'Automatický zápis "
            "opravy při importu', ?)");
        sqlite3_stmt *profession = raw.prepare(
            "INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
            "Datum) VALUES (?, ?, ?, ?, 1.5, 1, ?)");
        sqlite3_stmt *worker = raw.prepare(
            "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Datum, "
            "CasOd, CasDo, Hodiny, HodSazba) VALUES (?, ?, ?, ?, 7, ?, '08:30:00', '10:00:00', "
            "1.5, 200)");
        sqlite3_stmt *downtime = raw.prepare(
            "INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, TypProstoje, "
            "JePorucha, DelkaProstoje) VALUES (?, ?, ?, ?, 'W', 1, '01:00:00')");
        const auto run = [](sqlite3_stmt *statement) {
            sqlite3_step(statement);
            sqlite3_reset(statement);
        };
        int reportNumber = 0;
        for (int m = 0; m < machineCount; ++m) {
            const std::string number = machineNumber(m);
            for (int c = 0; c < cyclesPerMachine; ++c) {
                const std::string day =
                    QDate(2025, 3, 1).addDays(c).toString(Qt::ISODate).toStdString() + "T00:00:00";
                bench::bindText(report, 1, number);
                sqlite3_bind_int(report, 2, ++reportNumber);
                bench::bindText(report, 3, terminalCode(m));
                bench::bindText(report, 4, day);
                bench::bindText(report, 5, day);
                bench::bindText(report, 6, day);
                run(report);
                const auto book = [&](const char *kind, int pc, int hours) {
                    bench::bindText(record, 1, number);
                    bench::bindText(record, 2, day);
                    bench::bindText(record, 3, day);
                    bench::bindText(record, 4, kind);
                    sqlite3_bind_int(record, 5, pc);
                    sqlite3_bind_int(record, 6, reportNumber);
                    bench::bindText(record, 7, number + "/" + kind + "/" + std::to_string(pc));
                    run(record);
                    for (const char *code : {"MECH", "ELE"}) {
                        bench::bindText(profession, 1, number);
                        bench::bindText(profession, 2, kind);
                        sqlite3_bind_int(profession, 3, pc);
                        bench::bindText(profession, 4, code);
                        bench::bindText(profession, 5, day);
                        run(profession);
                    }
                    for (int h = 0; h < hours; ++h) {
                        bench::bindText(worker, 1, number);
                        bench::bindText(worker, 2, kind);
                        sqlite3_bind_int(worker, 3, pc);
                        bench::bindText(worker, 4, "ELE");
                        bench::bindText(worker, 5, day);
                        run(worker);
                    }
                };
                book("OPR", c + 1, 1);
                if (c == 0)
                    book("PREV", 1, cyclesPerMachine);
                for (int span = 0; span < 5; ++span) {
                    bench::bindText(downtime, 1, number);
                    bench::bindText(downtime, 2, day);
                    bench::bindText(downtime, 3,
                                    QTime(8 + span, 0).toString(Qt::ISODate).toStdString());
                    bench::bindText(downtime, 4,
                                    QTime(9 + span, 0).toString(Qt::ISODate).toStdString());
                    run(downtime);
                }
            }
        }
        for (sqlite3_stmt *statement : {report, record, profession, worker, downtime})
            sqlite3_finalize(statement);
        raw.exec("UPDATE ImpTerminal SET JeHotovo = 1, JeZpracovano = 1, PorHlas = IDtrans "
                 "WHERE TypHlas <> 'KO' OR IDzamestnance <> 9");
        raw.exec("COMMIT");
    }
    state.counters["events"] = eventCount;
}
BENCHMARK(BM_RawSqliteTerminalRows)->Unit(benchmark::kMillisecond)->Iterations(3);

int written(core::db::Connection &connection, const QString &table)
{
    return connection.scalar(u"SELECT COUNT(*) FROM "_s + table).toInt();
}

// The program's run, as the screen's "Import" starts it; reopenAll() puts
// the rows back between rounds. With writes, the first round records what
// the run wrote, and the rows stay as the last round left them.
void terminalImport(benchmark::State &state, bench::ScreenProgram &p,
                    const std::function<void()> &reopenAll, bench::Recorded *writes = nullptr)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (writes && !writes->recorded())
            writes->before();
        else
            reopenAll();
        state.ResumeTiming();
        core::log::VypisLog listing;
        failures::terminal::TerminalImport run(p.connection(), *p.context().modules, p.prompt(),
                                               listing);
        const auto result = run.run({u"OPR"_s, u"PREV"_s, u"MASTER"_s, p.context().clock.now()});
        if (result != failures::terminal::TerminalImport::Result::Imported) {
            state.SkipWithError("the import did not run");
            break;
        }
        state.PauseTiming();
        if (writes && !writes->recorded())
            writes->after();
        state.ResumeTiming();
    }
    state.counters["events"] = eventCount;
    state.counters["reports"] = written(p.connection(), u"Hlaseni"_s);
    state.counters["records"] = written(p.connection(), u"Udrzby"_s);
    state.counters["worker_rows"] = written(p.connection(), u"UdrzbyPrac"_s);
    state.counters["downtime_rows"] = written(p.connection(), u"StrSledPro"_s);
}

void BM_TerminalImport100000Events(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    terminalImport(state, p, [&p] { reopen(p.file()); });
}
BENCHMARK(BM_TerminalImport100000Events)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every table of the program (the run can write no other), every row.
std::vector<bench::Watched> watchedByImport()
{
    std::vector<bench::Watched> tables;
    tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
    for (const core::schema::TableDef &table : core::schema::allTables())
        tables.push_back({table.name.toStdString(), {}});
    return tables;
}

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, watchedByImport);
}

void BM_TerminalImport100000Events_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state)) {
        bench::PgRecordedWrites &writes = *pg->database->writes;
        terminalImport(
            state, *pg->program, [&writes] { writes.undo(); }, &writes);
        if (writes.recorded())
            writes.undo();
    }
}
BENCHMARK(BM_TerminalImport100000Events_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the rows the run wrote (recorded by the case above), its
// reports, records, resources, downtime rows and marked events, written
// again by their identities in one transaction sent in one round trip.
void BM_TerminalImport100000Events_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes, "BM_TerminalImport100000Events_Pg");
}
BENCHMARK(BM_TerminalImport100000Events_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("events", std::to_string(eventCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
