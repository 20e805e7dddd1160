#pragma once

#include <QString>

#include <vector>

namespace reporting {

// One OK button of the print dialog: which list it filters by the chosen
// period and what it does for the whole time ("vše").
struct PeriodAction
{
    enum class Route {
        None,   // filters nothing; the caller reads the period
        Direct, // the dataset's filter is set here
        Plan,   // handed to the plan's record filter (user rights)
        Udrzby, // handed to the maintenance record filter (user rights)
    };
    enum class All {
        Keep,     // the filter stays as it is
        Unfilter, // filtering off
        Filter,   // the condition allFilter alone
        Today,    // the period is today (the panels' work report)
    };

    QString name;    // the button
    QString dataset; // "Module.dataset", as registered by its data module
    Route route = Route::Direct;
    QString dateField; // compared by day, both ends included
    QString extra;     // joined to the period (own condition, never user text)
    All all = All::Keep;
    QString allFilter;
    QString index;            // set before filtering
    bool joinCurrent = false; // the period joins the list's current filter
    // The field compared with the machine register's current machine, in
    // both the period and the whole-time filter; empty: none.
    QString machineField;

    // The dialog's 23 buttons.
    static const std::vector<PeriodAction> &all23();
    static const PeriodAction *find(const QString &name);
    // The further lists a button filters the same way, where their modules
    // registered them (the plan's professions, the task manager's maintenance).
    static const std::vector<PeriodAction> &companionsOf(const QString &name);
};

} // namespace reporting
