#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include <QDate>
#include <QTime>

#include <vector>

namespace maintenance::shortrepair {

// The span of a finished repair as its record holds it: first and last day,
// start on the first and end on the last, and the duration in hours.
struct RepairSpan
{
    QDate firstDay;   // Datum
    QTime start;      // Zacatek
    QDate lastDay;    // DatKonec
    QTime end;        // Konec
    double hours = 0; // Trvani
};

// One worker row of the repair, day by day. A row that was fixed (JeFix)
// stays as it was.
struct WorkerDay
{
    QDate day;
    QTime from;
    QTime to;
    double hours = 0;
    int minutes = 0;
    bool operator==(const WorkerDay &) const = default;
};

// The work of each worker of a short repair spread over the days it ran: a
// repair over midnight gives a row per day, and one ending at midnight none
// on its end date. A repair entered without times keeps its duration.
class WorkPerDay
{
public:
    static std::vector<WorkerDay> days(const RepairSpan &span);

    // A profession row's totals over its worker rows, fixed ones included.
    struct Totals
    {
        double hours = 0;
        int workers = 0;
    };
    static Totals totals(const std::vector<double> &rowHours);
};

} // namespace maintenance::shortrepair
