#include "machines/forms/MachinePickerScreen.h"

#include "machines/forms/TfrmVyberNastroj.h"
#include "shell/Shell.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace machines {

QString MachinePickerRequest::toArgument() const
{
    const QJsonObject object{{u"caption"_s, caption},
                             {u"condition"_s, condition},
                             {u"position"_s, position},
                             {u"copyReport"_s, copyReport}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

MachinePickerRequest MachinePickerRequest::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    return {object.value(u"caption"_s).toString(), object.value(u"condition"_s).toString(),
            object.value(u"position"_s).toString(), object.value(u"copyReport"_s).toBool()};
}

void registerMachinePicker(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({u"TfrmVyberNastroj"_s,
                       core::ScreenKind::Dialog,
                       {},
                       [&shell, &context](const core::ScreenCall &call) {
                           const MachinePickerRequest request =
                               MachinePickerRequest::fromArgument(call.argument);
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
