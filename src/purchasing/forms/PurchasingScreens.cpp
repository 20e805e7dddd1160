/*
 * Registers the purchasing screens with the shell, each as a name, a kind, an optional menu item
 * and a factory that builds the window when it is called. The factories take their datasets from
 * the shared data modules at that moment, so registering opens no window. They keep references to
 * the context and the shell, which therefore must outlive the registry's use of them. A tab for
 * the material card is contributed too, provided the context has a tab registry.
 */
#include "purchasing/forms/PurchasingScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDM2.h"
#include "core/requests/CodePickerRequest.h"
#include "core/services/CurlHttpClient.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "purchasing/forms/OrderScreens.h"
#include "purchasing/forms/PartnerCodeLists.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "purchasing/forms/TfrmCisKritHDod.h"
#include "purchasing/forms/TfrmCisPartneri.h"
#include "purchasing/forms/TfrmEvidPartHod.h"
#include "purchasing/forms/TfrmPartHod.h"
#include "purchasing/forms/TfrmPartneri.h"
#include "purchasing/forms/TfrmZnamkyDod.h"
#include "shell/Shell.h"
#include "purchasing/forms/MaterialOrdersTab.h"
#include "stock/forms/TfrmCisMat.h"
#include "purchasing/forms/TfrmTypyObj.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/PickerAnswer.h"
#include "ui/forms/ScreenServices.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// Called once from registerPurchasingScreens. An empty third value in an entry means the screen
// has no menu item and is opened by name from other code.
void registerPartnerScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    using core::data::DataModules;
    using core::modules::TDM2;
    using core::modules::TDMobj;
    // Modal from the menu as from a screen; a screen passes the partner to
    // stand on (Kod) and on OK reads DM2.fftPartneri.
    screens.add({u"TfrmPartneri"_s,
                 core::ScreenKind::Picker,
                 u"Partneri1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     // Built when the register is first opened and then shared by each later
                     // window; as statics they outlive the windows they are handed to.
                     static core::services::DesktopServicesOpener opener;
                     static core::services::CurlHttpClient http;
                     auto *window =
                         new TfrmPartneri(context, shell, opener, http, call.fromMenu, call.owner);
                     // From the menu the window keeps its own starting position. A calling screen
                     // gets it placed: argument "15" stands on Kod 15, while an empty argument is
                     // passed on as a null value, not as an empty string.
                     if (!call.fromMenu)
                         window->positionOn(call.argument.isEmpty() ? QVariant()
                                                                    : QVariant(call.argument));
                     return window;
                 },
                 {}});
    // The partners as a picker of several: a screen hands a request
    // (core/requests) and gets the ticked partners' Kod, or the current one's.
    screens.add({u"TfrmCisPartneri"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     auto *picker = new TfrmCisPartneri(context, call.owner);
                     const auto request =
                         core::requests::CodePickerRequest::fromArgument(call.argument);
                     // A failing filter is reported to the user, and the picker is still
                     // positioned and returned.
                     core::data::runShowingErrors(&context.prompt, [&] {
                         if (request.inputFilter)
                             picker->applyInputFilter();
                     });
                     // Positioning comes after the filter, so it searches the rows that the filter
                     // left. An empty position again becomes a null value.
                     if (request.standOn)
                         picker->positionOn(
                             request.position.isEmpty() ? QVariant() : QVariant(request.position));
                     ui::forms::answerOnOk(*picker, call.ticked, [picker] {
                         // Ticked partners win: ticks on 12 and 15 answer with those two. With
                         // nothing ticked the current row alone is the answer, and with a closed
                         // or empty dataset the list stays empty.
                         QStringList chosen = picker->chosenPartners();
                         const core::data::Dataset &partners = picker->dataset();
                         if (chosen.isEmpty() && partners.isActive() && !partners.isEmpty())
                             chosen << partners.field(u"Kod"_s).asString();
                         return chosen;
                     });
                     return picker;
                 },
                 {}});
    // The explicit reference return type matters: a plain lambda would deduce a value and try to
    // copy the dataset out of its module.
    screens.add(ui::forms::codeListScreen(
        partnerGroupList(), {}, context,
        [](DataModules & m) -> auto & { return m.get<TDM2>().nxCisPartSkupiny; }));
    screens.add({u"TfrmCisKritHDod"_s,
                 core::ScreenKind::CodeList,
                 u"CisKritHDod1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *list = new TfrmCisKritHDod(
                         ui::forms::dataModules(context).get<TDMobj>().nxCisKritHDod,
                         context.prompt, call.owner);
                     // The list is told how it was opened, since the same factory serves the menu
                     // and other screens.
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
    screens.add({u"TfrmZnamkyDod"_s,
                 core::ScreenKind::CodeList,
                 u"ZnamkyDod1"_s,
                 [&context](const core::ScreenCall &call) {
                     // This list works on two datasets of the same module, so the module is
                     // fetched once and both are passed.
                     TDMobj &obj = ui::forms::dataModules(context).get<TDMobj>();
                     auto *list = new TfrmZnamkyDod(obj.nxZnamkyDod, obj.nxZnamkyDodCol,
                                                    context.prompt, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
    screens.add({u"TfrmEvidPartHod"_s,
                 core::ScreenKind::Dialog,
                 u"EvidHodnPartneru1"_s,
                 [&context](const core::ScreenCall &call) {
                     // Unlike the code lists above, this dialog gets just the context and no
                     // dataset from here.
                     return new TfrmEvidPartHod(context, call.owner);
                 },
                 {}});
    // Purchasing offers it when a partner's evaluation is due.
    screens.add(
        {u"TfrmPartHod"_s,
         core::ScreenKind::Dialog,
         {},
         [&context](const core::ScreenCall &call) { return new TfrmPartHod(context, call.owner); },
         {}});
}

} // namespace

// Meant to run once at start-up with a shell that already exists; it adds to the shell's registry
// and returns nothing to keep. If the context has no tab registry, the card's tab is left out and
// the screens are still registered.
void registerPurchasingScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    using core::data::DataModules;
    using core::modules::TDMobj;

    // The material card's order lines, built when the tab first shows.
    if (core::TabRegistry *tabs = core::contributedTabsOf(context))
        tabs->add<stock::TfrmCisMat>(
            u"TfrmCisMat"_s, stock::TfrmCisMat::ordersTab,
            [&context, &screens](QWidget &page, stock::TfrmCisMat &card) -> QWidget * {
                // The callback below can be called when the card is already gone. QPointer turns
                // null when its object is destroyed, where a plain reference would dangle.
                QPointer<stock::TfrmCisMat> alive(&card);
                // The page becomes the parent and so deletes the tab along with itself.
                auto *orders = new stock::cardtabs::MaterialOrdersTab(
                    context, screens,
                    [alive](const QStringList &codes) {
                        if (alive)
                            alive->listMaterials(codes);
                    },
                    &page);
                // The card's behaviour learns of the tab's line dataset, which it could not know
                // by itself because the tab is built here.
                card.behaviour().addTabDatasets(stock::TfrmCisMat::ordersTab, {},
                                                {&orders->lines()});
                return orders;
            });

    screens.add({u"TfrmTypyObj"_s,
                 core::ScreenKind::CodeList,
                 u"Typyobjednvek1"_s,
                 [&context](const core::ScreenCall &call) {
                     // The dataset comes from the shared module, so changes made in this list are
                     // seen by other users of the same dataset object.
                     auto *types =
                         new TfrmTypyObj(ui::forms::dataModules(context).get<TDMobj>().fftTypyObj,
                                         context.prompt, call.owner);
                     types->setOpenedFromMenu(call.fromMenu);
                     return types;
                 },
                 {}});
    registerPartnerScreens(shell, context);
    registerOrderScreens(shell, context);
    // Uses the generic code list screen, as the partner groups do, but with a menu item: the
    // lambda only has to name the dataset.
    screens.add(ui::forms::codeListScreen(
        operationTypeList(), u"selnktypyoperac1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMobj>().nxCisTypOpePozad; }));
}

} // namespace purchasing
