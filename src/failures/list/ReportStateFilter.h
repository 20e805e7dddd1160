#pragma once

#include <QString>

namespace failures {

// The quick filters of the failure-report list by the state of a report. Each
// is a filter text that the main window's record filter joins with the user's
// rights filter; none can widen it.
class ReportStateFilter
{
public:
    enum class State {
        Unresolved,           // "pouze Nevyřízené"
        ResolvedNotTakenOver, // "pouze Vyřízené nepřevzaté"
        NotTakenOver,         // "bez Převzatých", also the list's default
        WrittenByMe,          // "Zapsal = "
    };

    // login: the logged user's login name, quoted as one filter value.
    static QString expression(State state, const QString &login);
    // The filter the list returns to when its window closes.
    static QString defaultFilter() { return expression(State::NotTakenOver, {}); }
    // A machine's unresolved mechanical or electrical reports that are
    // approved, urgent or about safety (the maintenance entry's check).
    static QString approvedOfMachine(const QString &machine);
    // The caption of "Zapsal = " when the menu opens: "Zapsal = <login>".
    static QString writtenByMeCaption(const QString &login);
};

} // namespace failures
