/*
 * Registers the two pickers and turns the text argument of a screen call into what the picker
 * shows and returns. For workers the request first filters the shared list, then the current row
 * is set, and last the answer is bound to OK. Professions have no filter step and answer with one
 * code at most. The answers are put together when OK is pressed, not when the picker opens.
 */
#include "people/forms/PeoplePickerScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/TfrmCisPrac.h"
#include "people/forms/TfrmCisProfs.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/PickerAnswer.h"

using namespace Qt::StringLiterals;

namespace people {

namespace {

using core::requests::WorkerPickerRequest;

// The shared list filtered as the request asks, before the picker shows.
void filterWorkers(TfrmCisPrac &picker, const WorkerPickerRequest &request, shell::Shell &shell,
                   core::AppContext &context)
{
    core::data::TableDataset &workers = sharedWorkers(context);
    core::data::runShowingErrors(&context.prompt, [&] {
        switch (request.filter) {
        case WorkerPickerRequest::Filter::AsItStands: break;
        case WorkerPickerRequest::Filter::Rights:
            // The lamp is left alone here: a lit lamp would let one click drop the limit. The two
            // cases below do light it, when their filter was applied.
            shell.filters.OnFilterRecPrac(request.text);
            workers.setFiltered(true);
            break;
        case WorkerPickerRequest::Filter::User:
            if (sharedWorkerFilter(shell, context)
                    .showUser(
                        request.text,
                        {request.caseInsensitive, request.noPartialCompare, request.sqlWhere}))
                picker.filterLamp()->setLit(true);
            break;
        case WorkerPickerRequest::Filter::Input:
            // The list is opened first, so the input filter meets an active dataset.
            // applyInputFilter() sets the lamp by itself.
            if (!workers.isActive())
                workers.open();
            picker.filterLamp()->applyInputFilter();
            break;
        }
    });
}

// Puts together the worker numbers returned on OK. With currentFirst the current row leads and the
// ticked ones follow; nothing here removes a repeat, so the receiver should take the first entry
// as the current worker and not count on distinct numbers. Otherwise the picker's own choice is
// returned in its order.
QStringList workerAnswer(const TfrmCisPrac &picker, bool currentFirst)
{
    QStringList answer;
    if (currentFirst) {
        const core::data::Dataset &workers = picker.dataset();
        // A closed or empty list has no current row, so the answer then starts with the ticked
        // values.
        if (workers.isActive() && !workers.isEmpty())
            answer << workers.field(u"OsobniCislo"_s).asString();
        return answer + picker.grid()->tickedValues(u"OsobniCislo"_s);
    }
    for (const quint32 worker : picker.chosenWorkers())
        answer << QString::number(worker);
    return answer;
}

QWidget *workerPicker(shell::Shell &shell, core::AppContext &context, const core::ScreenCall &call)
{
    auto *picker = new TfrmCisPrac(shell, context, call.fromMenu, call.owner);
    // A caller that filtered the workers itself lights the lamp, so one
    // click drops its filter.
    if (call.argument == u"btnFiltr"_s) {
        // This argument is a marker and not a request, so it is tested before fromArgument() reads
        // it. Filter, position and answer are not set up in this branch.
        picker->filterLamp()->setLit(true);
    } else {
        const WorkerPickerRequest request = WorkerPickerRequest::fromArgument(call.argument);
        filterWorkers(*picker, request, shell, context);
        // Comes after the filtering, so the row is looked for in the list the user will see. An
        // empty position is passed as a null value, not as an empty text.
        if (request.standOn)
            picker->positionOn(request.position.isEmpty() ? QVariant()
                                                          : QVariant(request.position));
        // The flag is copied into the lambda because the request is a local that is gone by the
        // time OK is pressed.
        ui::forms::answerOnOk(*picker, call.ticked, [picker, first = request.currentFirst] {
            return workerAnswer(*picker, first);
        });
    }
    return picker;
}

QWidget *professionPicker(core::AppContext &context, const core::ScreenCall &call)
{
    auto *picker = new TfrmCisProfs(context, call.fromMenu, call.owner);
    const auto request = core::requests::CodePickerRequest::fromArgument(call.argument);
    if (request.standOn)
        picker->positionOn(request.position.isEmpty() ? QVariant() : QVariant(request.position));
    // A closed or empty list gives an empty answer instead of reading a field with no current row.
    ui::forms::answerOnOk(*picker, call.ticked, [picker] {
        const core::data::Dataset &list = picker->dataset();
        return list.isActive() && !list.isEmpty()
            ? QStringList{list.field(u"KodProfs"_s).asString()}
            : QStringList();
    });
    return picker;
}

} // namespace

void registerPeoplePickers(shell::Shell &shell, core::AppContext &context)
{
    // The menu item is left empty, so this picker opens by name only. Shell and context are
    // captured by reference here and must outlive the registered screen.
    shell.screens.add({u"TfrmCisPrac"_s,
                       core::ScreenKind::Picker,
                       {},
                       [&shell, &context](const core::ScreenCall &call) {
                           return workerPicker(shell, context, call);
                       },
                       {}});
    shell.screens.add(
        {u"TfrmCisProfs"_s,
         core::ScreenKind::CodeList,
         u"Profese1"_s,
         [&context](const core::ScreenCall &call) { return professionPicker(context, call); },
         {}});
}

} // namespace people
