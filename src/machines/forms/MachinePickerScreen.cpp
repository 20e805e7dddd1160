#include "machines/forms/MachinePickerScreen.h"

#include "core/requests/MachinePickerRequest.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "shell/Shell.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace machines {

void registerMachinePicker(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({u"TfrmVyberNastroj"_s,
                       core::ScreenKind::Dialog,
                       {},
                       [&shell, &context](const core::ScreenCall &call) {
                           const core::requests::MachinePickerRequest request =
                               core::requests::MachinePickerRequest::fromArgument(call.argument);
                           auto *picker = new TfrmVyberNastroj(context, shell, call.owner);
                           if (!request.caption.isEmpty())
                               picker->setWindowTitle(request.caption);
                           if (!request.condition.isEmpty())
                               picker->setCallerCondition(request.condition);
                           picker->positionOn(request.position);
                           if (request.copyReport) {
                               picker->setMultiSelect(true);
                               picker->setCopyVisible(true);
                           }
                           return picker;
                       },
                       {}});
}

} // namespace machines
