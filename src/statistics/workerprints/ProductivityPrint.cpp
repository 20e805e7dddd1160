/*
 * Borrows the register's own list for a print: saves its filter, sets the work-type index and a
 * new condition, hands the list to two reporting calls and lets a scope guard put the filter back.
 * The order matters: the filter text and flag are read before anything changes them, and the guard
 * stands before the first change.
 */
#include "statistics/workerprints/ProductivityPrint.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "people/workrows/WorkRowsList.h"
#include "people/workrows/WorkerListReport.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "statistics/workerprints/PeriodDays.h"

#include <QCoreApplication>
#include <QDate>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

void printProductivity(core::AppContext &context, core::data::TableDataset &list)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return;
    const QString filterText = list.filterText();
    // A filter switched on with blank text counts as none, so no empty parentheses reach the
    // condition.
    const bool filtered = list.isFiltered() && !filterText.trimmed().isEmpty();
    // Has its own error display, because it also runs when the print below fails and must not
    // throw while the scope unwinds.
    const auto restore = qScopeGuard([&] {
        core::data::runShowingErrors(&context.prompt, [&] {
            list.setFilterText(filterText);
            list.setFiltered(filtered);
        });
    });
    core::data::runShowingErrors(&context.prompt, [&] {
        list.checkBrowseMode();
        const auto period = services->choosePeriod(u"btnObecnyVyber"_s);
        const QString typed = u"[TypPrace] IS NOT NULL"_s;
        // With the filter A OR B and January 2024 chosen this becomes (A OR B) AND ([Datum] <=
        // '31.01.2024' AND [Datum] >= '01.01.2024') AND [TypPrace] IS NOT NULL.
        QString condition = typed;
        // The user's text in parentheses, so an OR in it cannot widen the rest.
        if (period)
            condition = (filtered ? u"("_s + filterText + u") AND "_s : QString()) + u"("_s
                + periodDays(*period) + u") AND "_s + typed;
        list.setIndexName(u"byTypPrace"_s);
        list.setFilterText(condition);
        list.setFiltered(true);
        people::workrows::workerListReport(
            *services, list,
            QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                        "Produktivita práce"));
        reporting::printFilteredList(
            *services, list, people::workrows::listPrintKey,
            QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                        "Produktivita práce"),
            people::workrows::listPrintColumns(), QPageLayout::Landscape,
            people::workrows::listPrintTotals());
    });
}

} // namespace statistics::workerprints
