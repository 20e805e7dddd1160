/*
 * Registers the screens around the machine register, each under a form name with a factory or a
 * command that the registry runs when the screen is asked for. Nothing is built at registration:
 * the lambdas keep references to the context and look up datasets and windows at the moment of the
 * call. A call's argument, where a screen takes one, carries what it starts on: a code to position
 * on, a table name or a documents request. Two entries hold state beyond the call, the product
 * list, which restores the dataset's read-only flag, and the extended data window, which is kept
 * as a single instance.
 */
#include "machines/forms/MachineExtrasScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "machines/forms/TfrmCisSkupStroj.h"
#include "machines/forms/TfrmDefVolUdaje.h"
#include "machines/forms/TfrmDoc.h"
#include "machines/forms/TfrmExtUdaje.h"
#include "machines/forms/MachineRegisterAccess.h"
#include "machines/forms/TfrmFiltExtStr.h"
#include "machines/forms/TfrmStrExCiSkup.h"
#include "machines/forms/TfrmStrExCiUd.h"
#include "machines/forms/TfrmStrExVybSkup.h"
#include "machines/forms/TfrmVyberStroj.h"
#include "machines/forms/TfrmVyrobky.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The captions are just marked for extraction here; QT_TRANSLATE_NOOP leaves them untranslated, so
// a later lookup must use the same context, "TfrmRizika". Kod is named once as a field by itself
// and again as the first column, so renaming it means changing both.
const ui::forms::CodeListDialog::Definition TfrmRizika{
    "TfrmRizika",
    QT_TRANSLATE_NOOP("TfrmRizika", "Rizika při poruše"),
    u"Kod"_s,
    {{u"Kod"_s, QT_TRANSLATE_NOOP("TfrmRizika", "Kód"), 10},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmRizika", "Popis"), 60}},
};

// A code list with a class of its own, from its menu item or as a picker.
template<typename List>
core::Screen listScreen(const QString &formName, const QString &menuItem,
                        core::AppContext &context)
{
    // List needs a constructor taking the context and the owner, plus setOpenedFromMenu and
    // positionOn. The context is captured by reference, so it must outlive the registry that keeps
    // this factory. An empty menuItem registers a list that has no menu item, as for
    // TfrmCisSkupStroj.
    return {formName, core::ScreenKind::CodeList, menuItem,
            [&context](const core::ScreenCall &call) -> QWidget * {
                auto *list = new List(context, call.owner);
                list->setOpenedFromMenu(call.fromMenu);
                // A picker call that carries the current code, say 12, opens the list through
                // positionOn("12"). An empty argument skips the call, so no search for an empty
                // code is made.
                if (!call.argument.isEmpty())
                    list->positionOn(call.argument);
                return list;
            },
            {}};
}

} // namespace

// Both references end up inside the stored lambdas, so the context and the registry must live as
// long as these screens can be opened.
void registerMachineExtrasScreens(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add(listScreen<TfrmStrExCiSkup>(u"TfrmStrExCiSkup"_s, u"StrExCiSkup1"_s, context));
    screens.add(listScreen<TfrmStrExCiUd>(u"TfrmStrExCiUd"_s, u"StrExCiUd1"_s, context));
    screens.add(listScreen<TfrmStrExVybSkup>(u"TfrmStrExVybSkup"_s, u"StrExVybSkup1"_s, context));
    // The machine register picks a machine's numbering group here.
    screens.add(listScreen<TfrmCisSkupStroj>(u"TfrmCisSkupStroj"_s, {}, context));
    // The accessor is called with the modules later, so TDM2 is not touched at registration. Its
    // "auto &" return type matters: plain auto would return the dataset by value instead of a
    // reference to the shared one.
    screens.add(ui::forms::codeListScreen(TfrmRizika, u"Rizika1"_s, context,
                                          [](core::data::DataModules &m) -> auto & {
                                              return m.get<core::modules::TDM2>().fftRizika;
                                          }));
    screens.add({u"TfrmVyrobky"_s, core::ScreenKind::CodeList, u"Vyrobky1"_s,
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
                     core::data::TableDataset &products =
                         ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxVyrobky;
                     // The dataset is shared, so its flag is remembered before the list changes it
                     // and is put back when the list is destroyed.
                     const bool wasReadOnly = products.isReadOnly();
                     // Opened from the menu, the list is for reading unless the user's role holds
                     // the PlanNasaz right. A picker call leaves the flag as it is, and so does a
                     // dataset in the middle of an edit, whose mode must not change under it.
                     if (call.fromMenu && !products.isEditing()
                         && !core::login::RoleRights::load(context.connection, dm.loggedUserRole())
                                 .right(u"PlanNasaz"_s))
                         products.setReadOnly(true);
                     auto *list = new TfrmVyrobky(context, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     if (!call.argument.isEmpty())
                         list->positionOn(call.argument);
                     // Using products as the receiver ends the connection if the dataset goes
                     // first, so the lambda never runs on a dead reference. An edit still open at
                     // that moment keeps the current flag.
                     QObject::connect(list, &QObject::destroyed, &products, [&products, wasReadOnly] {
                         if (!products.isEditing())
                             products.setReadOnly(wasReadOnly);
                     });
                     return list;
                 },
                 {}});
    screens.add({u"TfrmDefVolUdaje"_s, core::ScreenKind::Dialog, {},
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     // The argument names the table whose free fields are defined; without one it
                     // is Stroje. The screen has no menu item, hence the fixed false below.
                     auto *names = new TfrmDefVolUdaje(
                         context, call.argument.isEmpty() ? u"Stroje"_s : call.argument, call.owner);
                     names->setOpenedFromMenu(false);
                     return names;
                 },
                 {}});
    screens.add({u"TfrmFiltExtStr"_s, core::ScreenKind::Dialog, {},
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     // The register's filter when it is open, else only the marks.
                     TfrmFiltExtStr::ApplyFilter apply;
                     if (MachineRegisterAccess *machineRegister =
                             MachineRegisterAccess::of(context);
                         machineRegister && machineRegister->recordFilter()) {
                         // The filter window can outlive the register. The QPointer turns null
                         // when the register window is destroyed, and it is tested before
                         // machineRegister, a plain pointer that would then dangle. The record
                         // filter is fetched again at each use instead of being captured. With no
                         // register open, apply stays empty.
                         QPointer<QWidget> alive(&machineRegister->registerWindow());
                         apply = [alive, machineRegister](const ui::filters::FilterResult &result) {
                             if (alive && machineRegister->recordFilter())
                                 machineRegister->recordFilter()->apply(result);
                         };
                     }
                     return new TfrmFiltExtStr(context, std::move(apply), call.owner);
                 },
                 {}});
    screens.add({u"TfrmDoc"_s, core::ScreenKind::Dialog, u"Dokumenty1"_s,
                 [&context, &screens](const core::ScreenCall &call) -> QWidget * {
                     // Being static, the opener is created at the first opening and lives to the
                     // end of the program, so document windows can share it whatever their own
                     // lifetime.
                     static core::services::DesktopServicesOpener opener;
                     return new TfrmDoc(context, screens, opener,
                                        TfrmDoc::Request::fromArgument(call.argument), call.owner);
                 },
                 {}});
    // One window beside the machine register, following its machine; it goes
    // when closed or with the register.
    auto warnings = std::make_shared<QPointer<TfrmExtUdaje>>();
    // The shared_ptr makes copies of this lambda see the same QPointer. A second call therefore
    // finds the window and just shows and raises it; once the window has been destroyed the
    // QPointer is null and the next call builds a new one.
    screens.add({u"TfrmExtUdaje"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, warnings](const QString &) {
                     if (!*warnings) {
                         // Beside the machine register when it shows.
                         QWidget *beside = nullptr;
                         // A register that is missing or hidden leaves beside null, so the window
                         // is then created without a parent.
                         if (MachineRegisterAccess *machineRegister =
                                 MachineRegisterAccess::of(context);
                             machineRegister && machineRegister->registerWindow().isVisible())
                             beside = &machineRegister->registerWindow();
                         *warnings = new TfrmExtUdaje(context, beside);
                     }
                     (*warnings)->show();
                     (*warnings)->raise();
                     return true;
                 }});
    screens.add({u"TfrmVyberStroj"_s, core::ScreenKind::Dialog, {},
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmVyberStroj(context, call.owner);
                 },
                 {}});
}

} // namespace machines
