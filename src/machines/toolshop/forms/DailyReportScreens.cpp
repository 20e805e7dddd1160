/*
 * Adds the daily report dialogs, the row register and one command to the shell's screen registry.
 * Nothing is opened here: the registry gets factories that build a screen when it is called for.
 * They hold references to the context, the registry or the shell, so those must live as long as
 * the registrations. The command chains two screens by name and passes the picked worker on as the
 * argument.
 */
#include "machines/toolshop/forms/DailyReportScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/requests/WorkerPickerRequest.h"
#include "machines/toolshop/forms/TfrmDenVyk.h"
#include "machines/toolshop/forms/TfrmDenVykPrehled.h"
#include "machines/toolshop/forms/TfrmEvidDenVykR.h"
#include "machines/toolshop/forms/TfrmZplanDoDenVyk.h"
#include "shell/Shell.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

void registerDailyReportScreens(shell::Shell &shell, core::AppContext &context)
{
    // The lambdas capture this local reference by reference, which binds them to the registry
    // itself, so they stay valid after this function returns.
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmDenVyk"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     // The argument arrives as text from the command below: "17" becomes 17, and
                     // text that is not a number becomes 0.
                     return new TfrmDenVyk(context, screens, call.argument.toUInt(), call.owner);
                 },
                 {}});
    // The report is entered for the worker picked among the active ones.
    screens.addCommand(u"Porizeni"_s, [&context, &screens] {
        core::data::runShowingErrors(&context.prompt, [&] {
            core::requests::WorkerPickerRequest request;
            request.filter = core::requests::WorkerPickerRequest::Filter::Rights;
            request.text = u"JeNeaktivni=False"_s;
            QStringList chosen;
            // A cancelled picker or an empty choice ends the command quietly; constFirst() below
            // needs at least one entry.
            if (!screens.open(u"TfrmCisPrac"_s, request.toArgument(), &chosen) || chosen.isEmpty())
                return;
            screens.open(u"TfrmDenVyk"_s, chosen.constFirst());
        });
    });
    screens.add({u"TfrmDenVykPrehled"_s,
                 core::ScreenKind::Dialog,
                 u"ehled1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmDenVykPrehled(context, screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidDenVykR"_s,
                 core::ScreenKind::Picker,
                 u"Evidencedkpracvkaz1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmEvidDenVykR(
                         context, [&shell] { return shell.storedFilterNames.name(u"DenVykR"_s); },
                         call.owner);
                 },
                 {}});
    screens.add({u"TfrmZplanDoDenVyk"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmZplanDoDenVyk(
                         context, TfrmZplanDoDenVyk::sourceOf(call.argument), call.owner);
                 },
                 {}});
}

} // namespace machines::toolshop::forms
