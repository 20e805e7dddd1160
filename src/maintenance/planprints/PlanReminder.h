#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>
#include <map>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
class TDMrep;
} // namespace core::modules

namespace maintenance::planprints {

// Opens a reminder of planned maintenance: narrows the shared plan list to
// the items to remind of (and the plan reports' list with it), shows the
// window only when that leaves rows, and always puts the plan's filter back
// to "JeVynech = false", also when the window fails.
class PlanReminder
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUpozorneni)

public:
    enum class Kind {
        Due,         // due within Param.VarovatDniPred days, or overdue
        Preparation, // the report date has come, the planned date is still ahead
    };

    PlanReminder(core::modules::TDM &dm, core::modules::TDMrep &rep,
                 std::function<void(const QString &)> recordFilter);

    // The plan's condition for the reminder on that day.
    static QString condition(Kind kind, const QDate &today, int warningDays);

    // The reminder list's colours of a row: 0 none, 1 overdue, 2 due within
    // the warning days, 3 due but still within the tolerance after the date.
    static int colourPair(int daysTo, const QDate &today, const QDate &toleranceEnd,
                          int warningDays);
    // The items of each day of a year in the list (the calendar's days).
    static std::map<QDate, int> dayCounts(core::data::Dataset &items, int year);
    // The calendar's hint over a day with items.
    static QString dayHint(const QDate &day, int count, const QString &shortDateFormat);

    // Answers whether the window was shown.
    bool run(Kind kind, const QDate &today, const std::function<void()> &show);

private:
    core::modules::TDM &m_dm;
    core::modules::TDMrep &m_rep;
    std::function<void(const QString &)> m_recordFilter;
};

} // namespace maintenance::planprints
