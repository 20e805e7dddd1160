/*
 * Registers what the costs area adds to the shell: the roll-up tab of the cost-centre screen, the
 * report menu's commands and three screens of its own. No window is built here; the shell keeps
 * the factories, and each builds its widget when called. They hold the context and parts of the
 * shell by reference, so both must outlive the registrations.
 */
#include "costs/forms/CostScreens.h"

#include "core/app/ScreenRegistry.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "costs/forms/CostCentreRollUpTab.h"
#include "costs/forms/CostCentreSummaryPrint.h"
#include "machines/forms/TfrmNS.h"
#include "costs/forms/TfrmEvidFEXTNR.h"
#include "costs/forms/TfrmExtNakl.h"
#include "costs/forms/TfrmImportFaktExt.h"
#include "core/requests/InvoicePickerRequest.h"
#include "costs/rows/InvoiceRowsRegister.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace costs {

void registerCostScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    shell::ProgressPanel &progress = shell.progress;
    // The cost centres' roll-ups of maintenance costs and times.
    if (core::TabRegistry *tabs = core::contributedTabsOf(context))
        tabs->add<machines::TfrmNS>(
            u"TfrmNS"_s, machines::TfrmNS::rollUpsTab,
            [&context](QWidget &parent, machines::TfrmNS &) -> QWidget * {
                // The dataset is looked up when the tab is built, not at registration. The parent
                // passed in owns the tab and deletes it.
                return new machines::CostCentreRollUpTab(
                    context,
                    ui::forms::dataModules(context).get<core::modules::TDM>().fftNaklStrediska,
                    &parent);
            });
    CostCentreSummaryPrint::registerMenuCommands(shell, context);
    // The empty third field is the place of the menu item, so this dialog is registered without
    // one.
    screens.add({u"TfrmImportFaktExt"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &progress](const core::ScreenCall &call) {
                     return new TfrmImportFaktExt(context, &progress, call.owner);
                 },
                 {}});
    screens.add({u"TfrmExtNakl"_s,
                 core::ScreenKind::Dialog,
                 u"Externnklady1"_s,
                 [&context, &screens, &progress](const core::ScreenCall &call) {
                     auto *form = new TfrmExtNakl(context, screens, &progress, call.owner);
                     // Opened by a screen it is an invoice picker.
                     form->setPicker(!call.fromMenu, call.fromMenu);
                     // The machine card's and the order's jumps hand the invoice
                     // over; the order's invoice choice a filter too.
                     const auto request =
                         core::requests::InvoicePickerRequest::fromArgument(call.argument);
                     // Both parts are optional, and an empty one skips its step. The filter goes
                     // in first, so that standOn looks for the invoice after it has been applied.
                     if (!request.filter.isEmpty() && form->filter())
                         form->filter()->applyText(request.filter);
                     if (!request.icf.isEmpty())
                         form->standOn(request.icf);
                     return form;
                 },
                 {}});
    // The name and the menu item come from InvoiceRowsRegister's constants, so a change there
    // reaches this registration too.
    screens.add({rows::InvoiceRowsRegister::formName,
                 core::ScreenKind::EntityRegister,
                 rows::InvoiceRowsRegister::menuItem,
                 [&context, &screens](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmEvidFEXTNR(context, screens, call.owner);
                 },
                 {}});
}

} // namespace costs
