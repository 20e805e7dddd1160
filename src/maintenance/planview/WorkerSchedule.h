#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::planview {

// One or two days of the maintenance workers on a time axis: a column for
// each worker with available time, his restrictions, his planned work
// (PlanPrac) and his recorded work (UdrzbyPrac) as events.
class WorkerSchedule
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmSchedulerPlanPrac)

public:
    struct Span
    {
        QTime from;
        QTime to; // 00:00 is the midnight at the end of the day
    };

    struct Resource
    {
        quint32 worker = 0;
        QString name; // "Prijmeni Jmeno"
        QString profession;
        QString team;
        QDate date;
        Span work;                 // his first available span
        std::vector<Span> further; // his later spans of the day
        QImage photo;              // fitted to workerPhotoBox; null without one
    };

    struct Event
    {
        enum class Source { Restriction, Recorded, Planned };
        Source source = Source::Planned;
        quint32 worker = 0;
        QDateTime start;
        QDateTime finish;
        QString caption;
        qint32 colour = 0; // as stored in the tables
        bool readOnly = false;
        bool unfinished = false; // a row of an unfinished maintenance record
        QString machine, kind;
        int pc = 0;
        int report = 0;
    };

    struct Day
    {
        std::vector<Resource> resources; // in team, then name order
        std::vector<Event> events;
    };

    struct Query
    {
        QDate day;
        bool twoDays = false;
        std::optional<QString> team; // the overview's worker team
        QList<quint32> workers;      // the workers the filter lets through
        // The overview's shift times: every column's working time, no
        // further spans.
        std::optional<Span> shift;
    };

    static Day fill(core::db::Connection &connection, const Query &query);

    // The end of a span on a day: a "to" of 00:00 is the next midnight.
    static QDateTime endOf(QDate day, const Span &span);
    // Working time of a column beyond its first span.
    static bool isWorkTime(const Resource &resource, QTime at);

    // The overview's shift: the worker team of the shift running now, else of
    // the earliest one still to start today.
    struct Shift
    {
        int number = 0;
        QString team;
        QDateTime start;
        bool crossesMidnight = false;
    };
    struct ShiftRow
    {
        QTime from, to;
        int shift = 0;
        QString team;
    };
    static std::optional<Shift> shiftOf(const std::vector<ShiftRow> &rows, const QDateTime &now);
    // The times of shift 1 to 4 in the shift definitions (DefiniceSmen).
    static std::optional<Span> shiftTimes(core::db::Connection &connection, int shift);

    // "Žádní pracovníci v tento den!"
    static QString noWorkersText();
};

} // namespace maintenance::planview
