#pragma once

#include "reporting/engine/ListLayout.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

#include <vector>

class QMenu;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace reporting {

class Report;
class ReportingServices;

// The sums a printed list carries: the amount column's sum under each group
// (fields outermost first, in the list's order) and under the whole list.
struct ListTotals
{
    QString amount; // empty: no sums
    QStringList groups = {};
    // Further sums in each group's footer, a line each under the amount's
    // sum: a field of the list (a calculated one, too) and its caption.
    std::vector<std::pair<QString, QString>> groupSums = {};
};

// The report of a list with its layout key: the user's stored layout, else
// the built-in one made here on first use (amend adds to it) with its
// "Filtr :" line from the list's filter at print time.
Report &filteredListReport(ReportingServices &services, core::data::Dataset &list,
                           const QString &key, const QString &caption,
                           const std::vector<ListColumn> &columns,
                           QPageLayout::Orientation orientation, const ListTotals &totals = {},
                           const std::function<void(ReportLayout &)> &amend = {});

// The list printed through its filteredListReport.
void printFilteredList(ReportingServices &services, core::data::Dataset &list, const QString &key,
                       const QString &caption, const std::vector<ListColumn> &columns,
                       QPageLayout::Orientation orientation, const ListTotals &totals = {});

// The list printed as above after the print dialog's period, chosen with its
// general OK: a period narrows the list to its days on the date field for the
// print only (joined to the list's own filter in parentheses, so an OR in the
// user's text cannot widen it); the list's filter comes back afterwards, also
// after an error. Without the prints nothing happens.
// A list whose rows carry times of day passes withinMoments: the dialog then
// offers its date-and-time edits, and of the period's days only the rows the
// test lets lie within the chosen moments are printed (the test leaves the
// list with the print).
using PeriodRowTest = std::function<bool(const core::data::Dataset &row, const QDateTime &start,
                                         const QDateTime &end)>;
void printFilteredListForPeriod(core::AppContext &context, core::data::Dataset &list,
                                const QString &dateField, const QString &key,
                                const QString &caption, const std::vector<ListColumn> &columns,
                                QPageLayout::Orientation orientation, const ListTotals &totals = {},
                                const PeriodRowTest &withinMoments = {});

// "Editace vlastní šablony" and "Nastavit zpět původní šablonu" of the
// layout key, added to a print menu. The reset tells that the change shows
// at the next start, or (InDesigner) opens the designer on the report's own
// layout when other stored layouts of the report remain.
enum class LayoutReset { NextStart, InDesigner };
void addLayoutItems(QMenu &menu, core::AppContext &context, const QString &key,
                    LayoutReset reset = LayoutReset::NextStart);

} // namespace reporting
