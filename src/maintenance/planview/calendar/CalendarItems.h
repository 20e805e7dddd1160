#pragma once

#include "maintenance/planview/calendar/CalendarDayFrames.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace core::data {
class TableDataset;
}

namespace maintenance::planview::calendar {

// A plan item as the calendar shows it, identified by its Plan.ID.
struct CalendarItem
{
    qint64 id = 0;
    QDateTime start;  // DatumStart, else the planned date
    QDateTime finish; // DatumFinish, else the start
    QDate planned;
    QString machine;
    QString kind;
    int pc = 0;
    QString type; // TypUdr
    QString caption;
    qint32 labelColour = 0;
    QString message;

    DaySpan span() const { return {start.date(), finish.date()}; }
    // The repair mark.
    bool repair() const { return type == QStringLiteral("Oprava"); }
};

// The plan items of the calendar's days: the rows the plan list shows (its
// filter, the rights, the combined machine and kind filter), and with a
// worker chosen only the items he is planned for (machine, kind and order
// number of his worker rows matched together).
class CalendarItems
{
public:
    // How the installation captions its events.
    enum class Captions {
        Stored,        // the item's Caption
        ParentMachine, // "(parent) machine (kind) 90min"
        Report,        // "machine (kind) report's abbreviation"
    };

    struct Query
    {
        QDate first;
        QDate last;
        std::optional<quint32> worker;
        Captions captions = Captions::Stored;
        bool withName = false; // Param.IsPlanNazev: report captions by the machine's name
    };

    static std::vector<CalendarItem> read(core::data::TableDataset &list, const Query &query);

    // "(P1) M1 (Revize) 90min": the parent machine's number when the machine
    // has one, the item's duration in whole minutes.
    // With a report: the machine's number (or the first 38 characters of
    // its name) + " (kind) " + the report's abbreviation, empty when the
    // report is gone; without one the head and the kind.
    static QString reportCaption(const QString &head, const QString &kind, bool withReport,
                                 bool reportFound, const QString &abbreviation);
    static QString parentCaption(const QString &parent, const QString &machine, const QString &kind,
                                 double hours);
};

} // namespace maintenance::planview::calendar
