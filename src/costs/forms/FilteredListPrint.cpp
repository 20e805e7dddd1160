/*
 * Registers a report under the given key on first use and then prints the list through it; the
 * registered memo carries the list's filter text.
 */
#include "costs/forms/FilteredListPrint.h"

#include "core/data/Dataset.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"

namespace costs {

void printFilteredList(reporting::ReportingServices &services, core::data::Dataset &list,
                       const QString &key, const QString &caption,
                       const std::vector<reporting::ListColumn> &columns,
                       QPageLayout::Orientation orientation)
{
    if (!services.frmTisky().reportForKey(key)) {
        reporting::Report &report = services.frmTisky().registerReport(
            key, reporting::ListLayout::build(key, caption, columns, {orientation, false, true}));
        // The filter is read when the memo asks, not at registration; an unfiltered list gives an
        // empty text.
        core::data::Dataset *shown = &list;
        reporting::PrintPatterns::filterMemo(
            report, [shown] { return shown->isFiltered() ? shown->filterText() : QString(); });
    }
    services.printList(list, key, caption, columns);
}

} // namespace costs
