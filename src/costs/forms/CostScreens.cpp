#include "costs/forms/CostScreens.h"

#include "core/app/ScreenRegistry.h"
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
}

} // namespace costs
