#pragma once

// The machines and the stepped maintenance plan the machine and plan
// benchmarks seed alike.
#include "RowSeeder.h"

#include <QString>

#include <cstdio>
#include <functional>
#include <string>

namespace bench {

// The number of the i-th generated machine ("M0007").
inline std::string machineNumber(int i)
{
    return numberedCode('M', i, 4);
}

// Day `day` of a calendar of 28-day months, twelve a year from firstYear, at
// `time` ("08:00:00.000"), as the program stores a date and time.
inline std::string calendarDay(int day, int firstYear, const char *time)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%s", firstYear + day / 336,
                  1 + (day / 28) % 12, 1 + day % 28, time);
    return text;
}

// count machines in service, "M0000" named "Stroj 0" and on. extraColumns and
// extraValues go into the insert as they stand (", PCUdrzba1" and ", 0", say).
inline void seedMachines(const QString &file, int count, const std::string &extraColumns = {},
                         const std::string &extraValues = {})
{
    seedRows(file, "Stroje",
             "INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, JeMimoProvoz" + extraColumns
                 + ") VALUES (?, ?, 0, 0" + extraValues + ")",
             count, [](sqlite3_stmt *insert, int i) {
                 bindText(insert, 1, machineNumber(i));
                 bindText(insert, 2, "Stroj " + std::to_string(i));
             });
}

// A stepped calendar plan of itemsPerMachine items on each of the machines,
// their rows interleaved: item k of a machine is of the kind "Druh<k % 5 + 1>"
// at that step, numbered k / 5 + 1, due on due(k). extraColumns and
// extraValues as for seedMachines.
inline void seedSteppedPlan(const QString &file, int machines, int itemsPerMachine,
                            const std::function<std::string(int item)> &due,
                            const std::string &extraColumns = {},
                            const std::string &extraValues = {})
{
    seedRows(file, "Plan",
             "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, DatumP, Stupen, RadaStup, "
             "RidU, TypUdr, JeVynech, JeZapis"
                 + extraColumns + ") VALUES (?, ?, ?, ?, ?, ?, 0, 'KAL', 'Stupnovita', 0, 0"
                 + extraValues + ")",
             machines * itemsPerMachine, [machines, &due](sqlite3_stmt *insert, int i) {
                 const int item = i / machines;
                 bindText(insert, 1, machineNumber(i % machines));
                 bindText(insert, 2, "Stroj");
                 bindText(insert, 3, "Druh" + std::to_string(item % 5 + 1));
                 sqlite3_bind_int(insert, 4, item / 5 + 1);
                 bindText(insert, 5, due(item));
                 sqlite3_bind_int(insert, 6, item % 5 + 1);
             });
}

} // namespace bench
