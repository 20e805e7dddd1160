#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

namespace core::data {
class DataModules;
}

namespace maintenance::planview::calendar {

// What the event editor shows and changes of a plan item: the event's own
// fields and, opened from the plan calendar, its kind's description. A new
// start goes through the calendar's move (its date rules and the machine's
// replanning), with the other fields in the same transaction.
class PlanEventData
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::PlanEventEditor)

public:
    struct Values
    {
        qint64 id = 0;
        QString caption;
        QDateTime start;
        QDateTime finish;
        QString message;
        qint32 labelColour = 0;
        QString kind;
        QString kindDescription; // StupneUdrzby.Popis
        bool withDescription = false;
    };

    // fromCalendar: opened from the plan calendar, so the kind's description
    // is read. A failure leaves the values read so far and its text in
    // error ("Cannot load data" and the reason).
    static Values load(core::data::DataModules &modules, qint64 id, bool fromCalendar,
                       QString &error);
    // The kind's description read again.
    static QString description(core::data::DataModules &modules, const QString &kind);

    struct Saved
    {
        bool saved = false;
        QString refusal;
    };
    static Saved save(core::data::DataModules &modules, const Values &before, const Values &after,
                      std::function<bool()> markOwnerConnected);
};

} // namespace maintenance::planview::calendar
