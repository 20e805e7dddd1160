#include "costs/forms/CostScreens.h"

#include "core/app/ScreenRegistry.h"
#include "costs/forms/TfrmExtNakl.h"
#include "costs/forms/TfrmImportFaktExt.h"

using namespace Qt::StringLiterals;

namespace costs {

void registerCostScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmImportFaktExt"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmImportFaktExt(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmExtNakl"_s,
                 core::ScreenKind::Dialog,
                 u"Externnklady1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *form = new TfrmExtNakl(context, screens, call.owner);
                     // Opened by a screen it is an invoice picker.
                     form->setPicker(!call.fromMenu, call.fromMenu);
                     // The machine card's and the order's jumps hand the invoice over.
                     if (!call.argument.isEmpty())
                         form->standOn(call.argument);
                     return form;
                 },
                 {}});
}

} // namespace costs
