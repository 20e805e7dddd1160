/*
 * Registers the picker dialog with the shell's screens; each call turns the request argument into
 * picker settings and leaves an answer to be built on OK. The factory keeps the shell and the
 * context by reference, so both must outlive the registration.
 */
#include "machines/forms/MachinePickerScreen.h"

#include "core/requests/MachinePickerRequest.h"
#include "core/data/TableDataset.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "shell/Shell.h"
#include "ui/forms/PickerAnswer.h"

using namespace Qt::StringLiterals;

namespace machines {

void registerMachinePicker(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({core::requests::machinePickerName,
                       core::ScreenKind::Dialog,
                       {},
                       [&shell, &context](const core::ScreenCall &call) {
                           const core::requests::MachinePickerRequest request =
                               core::requests::MachinePickerRequest::fromArgument(call.argument);
                           auto *picker = new TfrmVyberNastroj(context, shell, call.owner);
                           // An empty caption or condition means the caller gave none, and the
                           // picker keeps its own.
                           if (!request.caption.isEmpty())
                               picker->setWindowTitle(request.caption);
                           if (!request.condition.isEmpty())
                               picker->setCallerCondition(request.condition);
                           picker->positionOn(request.position);
                           // Copying a report implies ticking several machines, so copyReport
                           // alone switches multi-select on even when several is false.
                           if (request.copyReport || request.several)
                               picker->setMultiSelect(true);
                           if (request.copyReport)
                               picker->setCopyVisible(true);
                           // The answer is read from the picker when this runs, not when the
                           // dialog is made, so it holds the user's final row, ticks and filter.
                           ui::forms::answerOnOk(*picker, call.ticked, [picker] {
                               core::requests::MachinePickerAnswer answer;
                               answer.current = picker->machines().field(u"EvidCislo"_s).asString();
                               answer.ticked = picker->tickedMachines();
                               answer.filterLit = picker->filterLit();
                               // The filtered machines are collected only under a lit filter;
                               // otherwise the list stays empty, and filterLit tells the caller
                               // why.
                               if (answer.filterLit)
                                   answer.filtered = picker->filteredMachines();
                               return answer.toList();
                           });
                           return picker;
                       },
                       {}});
}

} // namespace machines
