#include "failures/forms/FailureScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TfrmCisTypRes.h"
#include "failures/forms/TfrmTypHlas.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace failures {

void registerFailureScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    using core::modules::TDMdiag;

    // Editors from the main menu, read-only pickers for every other caller.
    screens.add({u"TfrmTypHlas"_s,
                 core::ScreenKind::CodeList,
                 u"Typyhlen1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmTypHlas(
                         ui::forms::dataModules(context).get<TDMdiag>().fftTypHlas, context,
                         screens, call.fromMenu, call.owner);
                 },
                 {}});
    screens.add({u"TfrmCisTypRes"_s,
                 core::ScreenKind::CodeList,
                 u"Typyeenhlen1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmCisTypRes(
                         ui::forms::dataModules(context).get<TDMdiag>().fftCisTypRes, context,
                         call.fromMenu, call.owner);
                 },
                 {}});
}

} // namespace failures
