#include "machines/forms/DiagnosticsScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "machines/diagnostics/DiaryOpening.h"
#include "machines/forms/TfrmCisDG.h"
#include "machines/forms/TfrmDenikDg.h"
#include "machines/forms/TfrmDenikDgO.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace machines {

void registerDiagnosticsScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmDenikDg"_s,
                 core::ScreenKind::Dialog,
                 u"Denkdiagnostik1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     // The machine card hands over how it opens the diary.
                     const bool fromCard = !call.fromMenu && !call.argument.isEmpty();
                     return new TfrmDenikDg(context, screens,
                                            diagnostics::DiaryOpening::fromArgument(call.argument),
                                            fromCard, call.owner);
                 },
                 {}});
    screens.add({u"TfrmDenikDgO"_s,
                 core::ScreenKind::Dialog,
                 u"Denkodetdiagnostikostatn1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     const bool fromCard = !call.fromMenu && !call.argument.isEmpty();
                     return new TfrmDenikDgO(context, screens,
                                             diagnostics::DiaryOpening::fromArgument(call.argument),
                                             fromCard, call.owner);
                 },
                 {}});
    screens.add({u"TfrmCisDG"_s,
                 core::ScreenKind::CodeList,
                 u"selnkdiagnostik1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *list = new TfrmCisDG(
                         ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftCisDG,
                         context.prompt, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
}

} // namespace machines
