#pragma once

#include <QDate>
#include <QDateTime>

namespace maintenance::planview::calendar {

// The dates of a plan item a move in the calendar changes.
struct ItemDates
{
    QDateTime start;    // DatumStart, the event's start
    QDateTime finish;   // DatumFinish
    QDate planned;      // DatumP
    QDate changed;      // DatumZmena
    QDate firstPlanned; // DatumPuv, kept while the date is changed
    QDate reported;     // DatumHlasit

    bool operator==(const ItemDates &) const = default;
};

// What a move of an item to a new start does to its dates (the kind reports
// `daysBefore` days ahead, DniPred). Back on its first planned date the
// changed and first dates go; on its planned date only the times move; on any
// other day the day becomes the changed and planned date, the first planned
// date is kept, and the reporting date follows.
class CalendarMoveRules
{
public:
    struct Result
    {
        ItemDates dates;
        bool replan = false; // the machine's plan is generated again
    };

    static Result moved(const ItemDates &before, const QDateTime &newStart, int daysBefore);

    // The rule of a changed date: empty, the item is reported from its planned
    // date; set, it becomes the planned date (the first one kept) and the
    // item is reported from it.
    static void changedDateSet(ItemDates &dates, int daysBefore);
};

} // namespace maintenance::planview::calendar
