// The import of 10,000 finished alarms of a customer's alarm database (100
// machines, a repair kind with one profession and one worker): per alarm a
// resolved report and its repair record with profession and worker rows and
// the costs recomputed, one transaction per alarm, through
// failures::imports::AlarmDatabaseImport. Beside it, in the same run, its
// floor: the same report, record, profession and worker rows inserted on
// the SQLite C API, one transaction per alarm (*_Raw).
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/db/Connection.h"
#include "failures/imports/AlarmDatabaseImport.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int alarmCount = 10000;
constexpr int machineCount = 100;

std::string machineNumber(int i)
{
    return "M" + std::to_string(1000 + i % machineCount);
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, CenaProstoje) VALUES (?, ?, 100)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    const bench::RawSqlite raw(file);
    raw.exec("INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, KodProfs, HodSazba) VALUES "
             "(7, 'Petr', 'Dvořák', 'MECH', 200), (8, 'Jan', 'Nový', 'MECH', 150)");
    raw.exec("INSERT INTO StupneUdrzby (Nazev, TypUdr, Interval, RidU, ZodProfese) VALUES "
             "('OPR', 'Oprava', 0, 'O', 'MECH')");
    raw.exec("INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, PocPrac) VALUES ('OPR', 'MECH', 1)");
    raw.exec("INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo) VALUES ('OPR', 'MECH', "
             "7)");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

void clear(const QString &file)
{
    const bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    for (const char *table : {"Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac", "UdrzbyMat"})
        raw.exec(std::string("DELETE FROM ") + table);
    raw.exec("COMMIT");
}

QList<failures::imports::AlarmDatabaseRow> alarms()
{
    QList<failures::imports::AlarmDatabaseRow> rows;
    for (int i = alarmCount; i >= 1; --i) {
        failures::imports::AlarmDatabaseRow row;
        row.id = i;
        row.typAlarmu = u"Porucha"_s;
        row.zamestnanecId = 7;
        row.zamestnanecFn = u"Petr"_s;
        row.zamestnanecLn = u"Dvořák"_s;
        row.kymUkonId = 8;
        row.kymUkonFn = u"Jan"_s;
        row.kymUkonLn = u"Nový"_s;
        row.popisReseni = u"Vyměněno"_s;
        row.vytvoreno = QDateTime(QDate(2024, 1, 1), QTime(6, 0)).addSecs(qint64(i) * 600);
        row.potvrzeno = row.vytvoreno.addSecs(900);
        row.ukonceno = row.vytvoreno.addSecs(3600);
        row.bnu = QString::fromStdString(machineNumber(i));
        rows.append(row);
    }
    return rows;
}

void BM_AlarmDatabaseImport(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    const auto rows = alarms();
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear(p.file());
        state.ResumeTiming();
        failures::imports::AlarmDatabaseImport import(p.context().connection, *p.context().modules,
                                                      u"OPR"_s, u"admin"_s,
                                                      QDateTime(QDate(2025, 1, 3), QTime(8, 0)));
        imported = import.run(rows, {}).imported;
    }
    if (imported != alarmCount)
        state.SkipWithError("not every alarm was imported");
}
BENCHMARK(BM_AlarmDatabaseImport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AlarmDatabaseImport_Raw(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    const auto rows = alarms();
    for (auto _ : state) {
        state.PauseTiming();
        clear(p.file());
        state.ResumeTiming();
        const bench::RawSqlite raw(p.file());
        sqlite3_stmt *report = raw.prepare("INSERT INTO Hlaseni (PorHlas, IDalarmu, EvidCislo, "
                                           "Kdy, Kdo, TypHlas, Vyrizeno, Odsunuto, "
                                           "KdyVyr, KdoVyr, Popis) VALUES (?, ?, ?, ?, 'Petr "
                                           "Dvořák', 'A', 1, 0, ?, 'Jan Nový', ?)");
        sqlite3_stmt *record = raw.prepare(
            "INSERT INTO Udrzby (EvidCisloStroje, DruhUdrzby, TypUdr, ProfPC, Stupen, Datum, "
            "DatKonec, Trvani, PorHlas, Poznamka, IntNaklady) VALUES (?, 'OPR', 'Oprava', ?, 0, ?, "
            "?, 0.75, ?, 'Automatický zápis', 262.5)");
        sqlite3_stmt *profession = raw.prepare(
            "INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) VALUES "
            "(?, 'OPR', ?, 'MECH', 0.75, 1)");
        sqlite3_stmt *worker = raw.prepare(
            "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Hodiny, "
            "HodSazba) VALUES (?, 'OPR', ?, 'MECH', ?, 0.75, 200)");
        int n = 0;
        for (const auto &row : rows) {
            const std::string machine = row.bnu.toStdString();
            const std::string from = row.vytvoreno.toString(Qt::ISODate).toStdString();
            const std::string to = row.ukonceno.toString(Qt::ISODate).toStdString();
            const int pc = n++ / machineCount + 1;
            raw.exec("BEGIN");
            sqlite3_bind_int64(report, 1, row.id);
            sqlite3_bind_int64(report, 2, row.id);
            bench::bindText(report, 3, machine);
            bench::bindText(report, 4, from);
            bench::bindText(report, 5, to);
            bench::bindText(report, 6, "Stojí\r\n--- řešení ---\r\nVyměněno");
            sqlite3_step(report);
            sqlite3_reset(report);
            const sqlite3_int64 porHlas = row.id;
            bench::bindText(record, 1, machine);
            sqlite3_bind_int(record, 2, pc);
            bench::bindText(record, 3, from.substr(0, 10));
            bench::bindText(record, 4, to);
            sqlite3_bind_int64(record, 5, porHlas);
            sqlite3_step(record);
            sqlite3_reset(record);
            bench::bindText(profession, 1, machine);
            sqlite3_bind_int(profession, 2, pc);
            sqlite3_step(profession);
            sqlite3_reset(profession);
            for (int person : {7, 8}) {
                bench::bindText(worker, 1, machine);
                sqlite3_bind_int(worker, 2, pc);
                sqlite3_bind_int(worker, 3, person);
                sqlite3_step(worker);
                sqlite3_reset(worker);
            }
            raw.exec("COMMIT");
        }
        for (sqlite3_stmt *statement : {report, record, profession, worker})
            sqlite3_finalize(statement);
    }
}
BENCHMARK(BM_AlarmDatabaseImport_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("alarms", std::to_string(alarmCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
