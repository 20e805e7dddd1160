#pragma once

// What the failure imports' benchmarks share: 100 machines, the worker 7 of
// the profession MECH and the repair kind OPR that needs one of them; the
// failures' machines and times; the import's tables emptied between runs;
// and the floor of an import that writes per failure a resolved report and
// its repair with one profession and one worker row, one transaction each.
#include "RawSqlite.h"
#include "RowSeeder.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace bench::imported {

constexpr int machineCount = 100;

// VELMARIS_BENCH_ROWS takes fewer failures (for a profile).
inline int failureCount(int usual)
{
    const int asked = qEnvironmentVariableIntValue("VELMARIS_BENCH_ROWS");
    return asked > 0 ? asked : usual;
}

inline std::string machineNumber(int i)
{
    return "M" + std::to_string(1000 + i % machineCount);
}

// The i-th failure began ten minutes after the one before.
inline QDateTime failedAt(int i)
{
    return QDateTime(QDate(2024, 1, 1), QTime(6, 0)).addSecs(qint64(i) * 600);
}

inline void seedRepairGround(const QString &file)
{
    seedRows(file, "Stroje",
             "INSERT INTO Stroje (EvidCislo, Nazev, CenaProstoje) VALUES (?, ?, 100)", machineCount,
             [](sqlite3_stmt *insert, int i) {
                 bindText(insert, 1, machineNumber(i));
                 bindText(insert, 2, "Stroj " + std::to_string(i));
             });
    const RawSqlite raw(file);
    raw.exec("INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, KodProfs, HodSazba) VALUES "
             "(7, 'Petr', 'Dvořák', 'MECH', 200)");
    raw.exec("INSERT INTO StupneUdrzby (Nazev, TypUdr, Interval, RidU, ZodProfese) VALUES "
             "('OPR', 'Oprava', 0, 'O', 'MECH')");
    raw.exec("INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, PocPrac) VALUES ('OPR', 'MECH', 1)");
}

// The reports and repairs an import writes, gone in one transaction.
inline void clearImported(const QString &file,
                          std::initializer_list<const char *> tables = {
                              "Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac"})
{
    const RawSqlite raw(file);
    raw.exec("BEGIN");
    for (const char *table : tables)
        raw.exec(std::string("DELETE FROM ") + table);
    raw.exec("COMMIT");
}

// The report a row of an import's table belongs to, in SQL over the row's
// columns: the report's own number, its record's, and of a profession,
// worker or material row its record's.
inline std::string reportOfRow(const std::string &table)
{
    if (table == "Hlaseni" || table == "Udrzby")
        return "PorHlas";
    return "(SELECT r.PorHlas FROM Udrzby r WHERE r.EvidCisloStroje = " + table
        + ".IDstroje AND r.DruhUdrzby = " + table + ".IDprof AND r.ProfPC = " + table + ".ProfPC)";
}

// One failure as the floor writes it.
struct FloorFailure
{
    std::string machine;
    std::string failed; // ISO date and time
    std::string done;   // ISO date and time
};

// The floor's four prepared inserts. The report's parameters are its number
// and alarm number, the machine, the failure's time twice, then the repair's
// end for every one after; the record's the machine, its number on the
// machine, the day, the end and the report's number; the profession's and
// the worker's the machine and its number.
struct FloorStatements
{
    std::string report;
    std::string record;
    std::string profession;
    std::string worker;
};

// afterCommit(i) runs after the i-th failure's transaction (1-based).
inline void writeFloor(const RawSqlite &raw, const FloorStatements &sql,
                       const std::vector<FloorFailure> &failures,
                       const std::function<void(int)> &afterCommit = {})
{
    sqlite3_stmt *report = raw.prepare(sql.report);
    sqlite3_stmt *record = raw.prepare(sql.record);
    sqlite3_stmt *profession = raw.prepare(sql.profession);
    sqlite3_stmt *worker = raw.prepare(sql.worker);
    const int reportParameters = sqlite3_bind_parameter_count(report);
    for (int i = 1; i <= int(failures.size()); ++i) {
        const FloorFailure &failure = failures[size_t(i - 1)];
        const int pc = (i - 1) / machineCount + 1;
        raw.exec("BEGIN");
        sqlite3_bind_int(report, 1, i);
        sqlite3_bind_int(report, 2, i);
        bindText(report, 3, failure.machine);
        bindText(report, 4, failure.failed);
        bindText(report, 5, failure.failed);
        for (int parameter = 6; parameter <= reportParameters; ++parameter)
            bindText(report, parameter, failure.done);
        sqlite3_step(report);
        sqlite3_reset(report);
        bindText(record, 1, failure.machine);
        sqlite3_bind_int(record, 2, pc);
        bindText(record, 3, failure.failed.substr(0, 10));
        bindText(record, 4, failure.done);
        sqlite3_bind_int(record, 5, i);
        sqlite3_step(record);
        sqlite3_reset(record);
        for (sqlite3_stmt *resource : {profession, worker}) {
            bindText(resource, 1, failure.machine);
            sqlite3_bind_int(resource, 2, pc);
            sqlite3_step(resource);
            sqlite3_reset(resource);
        }
        raw.exec("COMMIT");
        if (afterCommit)
            afterCommit(i);
    }
    for (sqlite3_stmt *statement : {report, record, profession, worker})
        sqlite3_finalize(statement);
}

} // namespace bench::imported
