/*
 * Gives the people screens one common worker list, taken from the data module on each call and
 * never kept here. The filter and the team listing both work on that same dataset, so its filter
 * and its current row are shared state.
 */
#include "people/forms/SharedWorkers.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

namespace people {

core::data::TableDataset &sharedWorkers(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().fftPracovnici;
}

WorkerFilter sharedWorkerFilter(shell::Shell &shell, core::AppContext &context)
{
    core::data::TableDataset &workers = sharedWorkers(context);
    shell::RecordFilters &filters = shell.filters;
    return WorkerFilter(
        workers,
        [&filters, &workers](const QString &text) {
            // The list is set before each filter call, as the filter works on whichever list was
            // handed over last.
            filters.lists.prac = &workers;
            filters.OnFilterRecPrac(text);
        },
        ui::forms::dataModules(context).context().filterCompiler, context.prompt);
}

// Opens the list if needed and walks it with its own cursor, so the row that was current before
// the call is lost.
QList<time::CalendarTransfer::Worker> shownWorkerTeams(core::AppContext &context)
{
    using namespace Qt::StringLiterals;
    core::data::TableDataset &shared = sharedWorkers(context);
    if (!shared.isActive())
        shared.open();
    QList<time::CalendarTransfer::Worker> workers;
    for (shared.first(); !shared.eof(); shared.next())
        workers.append(
            {quint32(shared[u"OsobniCislo"_s].asInt()), shared[u"AktTeam"_s].asString()});
    shared.first();
    return workers;
}

} // namespace people
