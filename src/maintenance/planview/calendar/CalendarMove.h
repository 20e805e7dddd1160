#pragma once

#include "maintenance/planview/calendar/CalendarMoveRules.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::data {
class DataModules;
}

namespace maintenance::planview::calendar {

// A plan item moved to a new start in the calendar: its dates by the move's
// rules and, where they change the day, the machine's plan generated again,
// in one transaction. Refused while another session recalculates the plan;
// a failure leaves the item where it was.
class CalendarMove
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    struct Outcome
    {
        bool moved = false;
        bool replanned = false;
        QString refusal; // why nothing changed, for the user
    };

    // markOwnerConnected: whether the user holding the recalculation mark
    // still has a copy connected.
    CalendarMove(core::data::DataModules &modules, std::function<bool()> markOwnerConnected);

    Outcome apply(qint64 id, const QDateTime &newStart);

    // "Údržba již není v plánu!"
    static QString goneText();

private:
    core::data::DataModules &m_modules;
    std::function<bool()> m_markOwnerConnected;
};

} // namespace maintenance::planview::calendar
