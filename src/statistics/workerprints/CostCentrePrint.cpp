/*
 * Prints the worker rows grouped by cost centre by switching the list's index, putting two centre
 * columns in front of the usual ones and handing everything to the filtered list print. The index
 * change acts on the caller's own dataset, so a scope guard undoes it.
 */
#include "statistics/workerprints/CostCentrePrint.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "people/workrows/WorkRowsList.h"
#include "reporting/forms/FilteredListPrint.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

void printCostCentres(core::AppContext &context, core::data::TableDataset &rows)
{
    // The centres' order for the groups; the worker order is the register's
    // own, whatever the list was sorted by before.
    const auto workerOrder = qScopeGuard([&] {
        // Set up before the index changes, so it also runs when the print throws. It shows its own
        // errors, which keeps an exception from leaving the guard's destructor.
        core::data::runShowingErrors(&context.prompt, [&] { rows.setIndexName(u"byOC&Datum"_s); });
    });
    core::data::runShowingErrors(&context.prompt, [&] { rows.setIndexName(u"byNS"_s); });
    // The list print's columns after the centre's.
    std::vector<reporting::ListColumn> columns{
        {u"NaklStredisko"_s,
         QCoreApplication::translate("statistics::workerprints::CostCentrePrint", "Středisko"), 18},
        {u"NaklStredNazevCalc"_s,
         QCoreApplication::translate("statistics::workerprints::CostCentrePrint",
                                     "Název střediska"),
         30}};
    for (reporting::ListColumn &column : people::workrows::listPrintColumns())
        columns.push_back(std::move(column));
    // The hours are summed per centre, the same field that the index sorts by; workRowWithin
    // decides which rows belong to the chosen period.
    reporting::printFilteredListForPeriod(
        context, rows, u"Datum"_s, costCentrePrintKey,
        QCoreApplication::translate("statistics::workerprints::CostCentrePrint",
                                    "Nákladová střediska"),
        columns, QPageLayout::Landscape, {u"Hodiny"_s, {u"NaklStredisko"_s}},
        people::workrows::workRowWithin);
}

} // namespace statistics::workerprints
