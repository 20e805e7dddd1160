#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <tuple>
#include <vector>

// A second, plain reading of the planning rules, written from the rules
// alone and sharing nothing with the program's planner: what a total run
// must leave in the plan and the shutdown plan for simple machines (stepped
// series without tolerances or hand-moved dates, own and further series,
// calendar kinds stepped by interval or frequency and repairs, calendar
// items drawn into their line's shutdowns, kinds that follow the machine's
// reading, alone or against a calendar date, kinds that keep off exception
// days, shutdown points). Days are Julian day numbers;
// every date is a midnight.
namespace planreference {

struct Level
{
    QString kind;
    int interval = 0;
    int lastNumber = 0; // PCUdrzba
};

struct Series
{
    int number = 0;            // 0 the machine's own, else the further series' Rada
    long last = 0;             // DatumUdrzba of every level
    std::vector<Level> levels; // level 1 first
};

// A kind planned by the calendar on its own, outside any stepped series.
struct CalendarKind
{
    QString kind;
    long last = 0;       // PoslUdrzba
    int interval = 0;    // days, the step of a kind without a frequency
    int lastNumber = 0;  // PoslPC
    bool repair = false; // only its first occurrence
    int tolerance = 0;   // Te: days each side within which a line shutdown draws it
};

struct Kind
{
    QString name;
    int daysBefore = 0;                 // DniPred
    double downtime = 0;                // Prostoj
    bool keepsOffExceptionDays = false; // KalVyj
    QString frequency;                  // Frekvence: tydne, mesicne, ctvrtletne, pololetne, rocne
    bool intoShutdowns = false;         // JePlanOdstavek
    bool limit = false;                 // JeLimit: one item once the limit is crossed
};

// A kind that follows the machine's own reading (StrojeProf, RidU "DG", or
// "DGK": the reading or the calendar, whichever comes first).
struct ReadingKind
{
    QString kind;
    bool orCalendar = false;  // DGK
    long last = 0;            // PoslUdrzba
    double lastState = 0;     // PoslStavDg
    double period = 0;        // PerDg
    double tolerance = 0;     // TolDg
    int daysPerPeriod = 0;    // DnuPerDg
    double dailyIncrease = 0; // PrDenNapoc, 0 not yet known
    int interval = 0;         // the calendar step of DGK
    int lastNumber = 0;       // PoslPC
    bool repair = false;
};

// A line shutdown of a shutdown point, first and last day.
struct Period
{
    long from = 0, to = 0;
};

struct Machine
{
    QString number;
    QString point; // BodOdstavky
    std::vector<Series> series;
    std::vector<CalendarKind> calendar;
    double reading = 0;  // StavDg
    long readingDay = 0; // DatCasOdectu, a midnight
    std::vector<ReadingKind> readings;
};

struct Row
{
    QString machine, kind;
    int number = 0, level = 0, series = 0;
    long planned = 0, before = 0, notice = 0; // DatumP, DatumPuv (0 none), DatumHlasit
    bool skipped = false;
    QString afterKind; // DleUdrzby
    int afterNumber = 0;

    auto key() const
    {
        return std::tie(machine, kind, number, level, series, planned, before, notice, skipped,
                        afterKind, afterNumber);
    }
    bool operator<(const Row &o) const { return key() < o.key(); }
    bool operator==(const Row &o) const { return key() == o.key(); }
};

struct Shutdown
{
    long day = 0;
    QString point;
    double downtime = 0;
    bool operator<(const Shutdown &o) const
    {
        return std::tie(day, point, downtime) < std::tie(o.day, o.point, o.downtime);
    }
    bool operator==(const Shutdown &o) const
    {
        return std::tie(day, point, downtime) == std::tie(o.day, o.point, o.downtime);
    }
};

struct Plan
{
    std::vector<Row> rows;
    std::vector<Shutdown> shutdowns;
};

// today + horizon days is where the levels stop; exceptions are whole days.
// periods: each shutdown point's line shutdowns, earliest first.
Plan plan(const std::vector<Machine> &machines, const std::vector<Kind> &kinds, long today,
          int horizon, const QSet<long> &exceptions,
          const QHash<QString, std::vector<Period>> &periods = {});

} // namespace planreference
