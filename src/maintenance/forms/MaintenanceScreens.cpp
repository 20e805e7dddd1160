/*
 * Fills the shell's screen registry with the maintenance screens, pickers and windowless commands,
 * and the tab registry with two tabs of the machine card. Each registration stores a name, a kind
 * and a factory or command function, so a window is built by its factory when the screen is asked
 * for. The call handed to a factory carries the owner, a text argument, whether the menu opened it
 * and, for pickers, a list to put the answer into. The plan window is tracked by one shared weak
 * pointer, through which several commands reach the same instance. The stored functions refer to
 * the shell and the context, so both must outlive them.
 */
#include "maintenance/forms/MaintenanceScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/requests/OneRecordRequest.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "machines/MachineRegisterDeclaration.h"
#include "maintenance/forms/OneRecordEdit.h"
#include "maintenance/forms/PerformedTab.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/forms/TfrmDenikDg.h"
#include "core/db/SaveScope.h"
#include "maintenance/planning/PlanRunStart.h"
#include "maintenance/planning/PlanningRun.h"
#include "maintenance/forms/TfrmCisUkony.h"
#include "maintenance/forms/TfrmCisZavPrVyk.h"
#include "maintenance/forms/TfrmDotazBRC.h"
#include "maintenance/forms/BrcChecklistPrints.h"
#include "maintenance/forms/TfrmDialogPlan.h"
#include "maintenance/forms/TfrmDruhyUdrA.h"
#include "maintenance/forms/TfrmEvidUdrStroje.h"
#include "maintenance/forms/TfrmKalVyj.h"
#include "maintenance/forms/TfrmPlanOdstavLin.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "maintenance/forms/TfrmTypOprVazba.h"
#include "maintenance/forms/TfrmTypyOprav.h"
#include "maintenance/forms/PlanPrintScreens.h"
#include "maintenance/forms/TfrmPlan.h"
#include "maintenance/forms/calendar/TfrmSchedulerPlanPrac.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/forms/TfrmUdrzbyA.h"
#include "maintenance/forms/TfrmVicedenniUdr.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "maintenance/forms/TfrmZkrOprava.h"
#include "maintenance/personal/PersonalRepair.h"
#include "maintenance/planning/AutomaticPlanning.h"
#include "maintenance/planview/PlanViewDeclaration.h"
#include "maintenance/registers/forms/WorkRegisterScreens.h"
#include "maintenance/registers/forms/UsageRegisterScreens.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/CodeListScreen.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QSettings>
#include <QUrl>
#include <QPointer>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// The area's code lists that need no form class of their own: each is its
// column table here and its registration line below.
const ui::forms::CodeListDialog::Definition TfrmCisTypyPrace{
    "TfrmCisTypyPrace",
    QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Číselník Typy práce"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Typ"), 5},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Název"), 40},
     {u"JeProduktiv"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Produktivní?"), 12},
     {u"HodSazba"_s, QT_TRANSLATE_NOOP("TfrmCisTypyPrace", "Hod.sazba"), 12}},
};

// Downtime types: edited here and picked by the downtime rows of the
// machine card, the repair-type tree and the parameters.
const ui::forms::CodeListDialog::Definition TfrmCisProstoje{
    "TfrmCisProstoje",
    QT_TRANSLATE_NOOP("TfrmCisProstoje", "Číselník typy prostojů"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("TfrmCisProstoje", "Typ"), 6},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisProstoje", "Název"), 40},
     {u"JePorucha"_s, QT_TRANSLATE_NOOP("TfrmCisProstoje", "Porucha"), 8},
     {u"Priorita"_s, QT_TRANSLATE_NOOP("TfrmCisProstoje", "Priorita"), 8}},
};

// QT_TRANSLATE_NOOP only marks a caption for extraction and leaves the Czech source text in the
// table, so the lookup has to happen where the caption is shown, under the same context string.
// The last member sets an extra grid option that the other three definitions leave at its default.
const ui::forms::CodeListDialog::Definition TfrmPracPriplatky{
    "TfrmPracPriplatky",
    QT_TRANSLATE_NOOP("TfrmPracPriplatky", "Číselník Pracovní příplatky"),
    u"Pripl"_s,
    {{u"Pripl"_s, QT_TRANSLATE_NOOP("TfrmPracPriplatky", "Příplatek"), 9},
     {u"NazevPripl"_s, QT_TRANSLATE_NOOP("TfrmPracPriplatky", "Název"), 40},
     {u"ProcNavic"_s, QT_TRANSLATE_NOOP("TfrmPracPriplatky", "Procento navíc"), 12},
     {u"JeVikend"_s, QT_TRANSLATE_NOOP("TfrmPracPriplatky", "Víkend?"), 8}},
    ui::forms::TSMDBGrid::ExOptions(ui::forms::TSMDBGrid::eoENTERlikeTAB),
};

// The lone field name before the column table must be a field of the dataset the registration
// hands over; here, as in the other definitions, it is also the first column. Static storage keeps
// the table alive for the whole run, however the registered screen holds on to it.
const ui::forms::CodeListDialog::Definition TfrmCisPrior{
    "TfrmCisPrior",
    QT_TRANSLATE_NOOP("TfrmCisPrior", "Priority"),
    u"Prior"_s,
    {{u"Prior"_s, QT_TRANSLATE_NOOP("TfrmCisPrior", "Priorita"), 8},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmCisPrior", "Název"), 40}},
};

// The machine card's plan and performed maintenance, built when their tabs
// first show.
void registerMachineCardTabs(shell::Shell &shell, core::AppContext &context)
{
    using machines::MachineTabs;
    using machines::TfrmStroje;
    // The tab registry may be absent; then the card gets neither tab from here, and the caller
    // goes on registering the screens.
    core::TabRegistry *tabs = core::contributedTabsOf(context);
    if (!tabs)
        return;
    tabs->add<TfrmStroje>(
        u"TfrmStroje"_s, MachineTabs::Plan,
        [&shell, &context](QWidget &page, TfrmStroje &card) -> QWidget * {
            // The callbacks below stay with the tab, so they hold the card weakly. Once the card
            // is destroyed the pointer is null, and they answer false or do nothing instead of
            // touching a dead object.
            QPointer<TfrmStroje> alive(&card);
            // The tab sees the card only through these callbacks. They ask the card afresh on each
            // call, so nothing about the subtree or the filter is remembered from the moment the
            // tab was made. The page is handed over as the parent.
            auto *tab = new machines::PlanTab(
                context, shell,
                {.subtreeShown = [alive] { return alive && alive->showsSubtree(); },
                 .filterLit =
                     [alive] { return alive && alive->filter() && alive->filter()->lit(); },
                 .dropFilter =
                     [alive, &context] {
                         // Whether the user is an administrator is looked up when the filter is
                         // dropped, not when the tab is made, so a later change of the logged user
                         // is respected.
                         if (alive && alive->filter())
                             alive->filter()->drop(ui::forms::dataModules(context)
                                                       .get<core::modules::TDM>()
                                                       .loggedUserIsAdministrator());
                     },
                 .selectInTree =
                     [alive](qint64 id) {
                         // The tree can only be searched while its dataset is open; with it closed
                         // the request is passed over without a message.
                         if (alive && alive->tblStrojeHier().isActive())
                             alive->LocateHier(id);
                     },
                 .leaveSubtree =
                     [alive](const QString &machine) {
                         // Leaving is asked for only while a subtree is shown, so the tab may call
                         // this at any time without disturbing a card that shows a single machine.
                         if (alive && alive->showsSubtree())
                             alive->DetailyUzluZrus(machine);
                     }},
                &page);
            // One tab object fills both parameters. The card learns of its plan only here, so
            // before the plan page is first shown it has received none from this factory.
            card.setPlan(*tab, *tab);
            return tab;
        });
    tabs->add<TfrmStroje>(
        u"TfrmStroje"_s, MachineTabs::Performed,
        [&shell, &context](QWidget &page, TfrmStroje &card) -> QWidget * {
            QPointer<TfrmStroje> alive(&card);
            // Unlike the plan tab, this one is not handed back to the card; the link runs only
            // from the tab to the card, through the callbacks.
            return new machines::PerformedTab(
                context, shell,
                {.subtreeShown = [alive] { return alive && alive->showsSubtree(); },
                 .members =
                     [alive] {
                         // An empty list can mean that the card is gone, that no subtree is shown
                         // or that the subtree has no members; subtreeShown tells the last case
                         // from the other two.
                         return alive && alive->showsSubtree() ? alive->subtreeView().members()
                                                               : QStringList();
                     },
                 .showParts =
                     [alive] {
                         if (alive)
                             alive->showTab(MachineTabs::Parts);
                     }},
                &page);
        });
}

} // namespace

// Almost everything here is only stored for later. The exception is the one-record helper, which
// is created during registration because its narrowing must be remembered from one command call to
// the next.
void registerMaintenanceScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    registerMachineCardTabs(shell, context);
    using core::data::DataModules;
    using core::modules::TDM2;
    using core::modules::TDMdiag;

    // The function picks the dataset out of the data modules it is given, so none is looked up
    // here. Its return type has to stay a reference: with a plain auto it would try to return a
    // copy of the dataset instead of the module's own.
    screens.add(ui::forms::codeListScreen(
        TfrmCisTypyPrace, u"selnkTypprce1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMdiag>().fftTypyPrace; }));
    screens.add(ui::forms::codeListScreen(
        TfrmPracPriplatky, QString(), context,
        [](DataModules & m) -> auto & { return m.get<TDMdiag>().nxPracPriplatky; }));
    screens.add(ui::forms::codeListScreen(
        TfrmCisPrior, u"Priority1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDM2>().nxCisPrior; }));
    screens.add(ui::forms::codeListScreen(
        TfrmCisProstoje, QString(), context,
        [](DataModules & m) -> auto & { return m.get<TDMdiag>().fftCisProstoj; }));
    // The task code list: edited, or a picker whose caller may ask for ticks.
    screens.add({u"TfrmCisUkony"_s,
                 core::ScreenKind::CodeList,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *list = new TfrmCisUkony(context, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     // Progress is shown through another screen, opened by name with the
                     // percentage as its argument. The check comes on each report, so where no
                     // such panel is registered the list still works, just without showing
                     // progress.
                     list->setProgress([&screens](const QString &percent) {
                         if (screens.contains(u"ProgressPanel"_s))
                             screens.open(u"ProgressPanel"_s, percent);
                     });
                     // The argument is the code to stand on when the list opens; without one the
                     // position is left alone.
                     if (!call.argument.isEmpty())
                         list->positionOn(call.argument);
                     // The pointer is both the request for ticks and the place for the answer;
                     // null means an ordinary list without tick boxes.
                     if (QStringList *ticked = call.ticked) {
                         ui::forms::DatasetGrid *grid = list->grid();
                         grid->setTickable(true);
                         // The caller's list is written only on acceptance, so after a cancel it
                         // holds what it held before. On OK it is replaced, not extended. The list
                         // is held by a raw pointer and must live until the dialog is closed.
                         // Naming the grid as the context object ends the connection together with
                         // the grid.
                         QObject::connect(list, &QDialog::accepted, grid, [grid, ticked] {
                             *ticked = grid->tickedValues(u"KodUkon"_s);
                         });
                     }
                     return list;
                 },
                 {}});
    // The BRC checklists; a caller hands "view\t<worker row>" or
    // "fill\t<worker row>" (maintenance::performed::BrcChecklist::Key).
    // From the main menu: all checklists.
    screens.add({u"TfrmDotazBRC"_s,
                 core::ScreenKind::Dialog,
                 u"VechnydotaznkyBRC1"_s,
                 [&context, &screens](const core::ScreenCall &call) -> QWidget * {
                     // The argument goes to the form unparsed. Besides the two keyed forms
                     // described above it can be "own", which the TfrmDotazBRCvlastni command
                     // below sends through this same screen.
                     auto *form = new TfrmDotazBRC(context, screens, call.argument, call.owner);
                     form->setProgress([&screens](const QString &percent) {
                         if (screens.contains(u"ProgressPanel"_s))
                             screens.open(u"ProgressPanel"_s, percent);
                     });
                     return form;
                 },
                 {}});
    // The logged user's own checklists still to fill.
    screens.add(
        {u"TfrmDotazBRCvlastni"_s,
         core::ScreenKind::Command,
         u"MojenevyplnndotaznkyBRC1"_s,
         {},
         [&screens](const QString &) { return screens.open(u"TfrmDotazBRC"_s, u"own"_s); }});
    // A blank BRC checklist of the installation's page, to fill by hand.
    screens.add(
        {BrcChecklistPrints::blankCommand,
         core::ScreenKind::Command,
         u"TiskprzdnhodotaznkuBRC1"_s,
         {},
         [&context](const QString &) {
             // Without print services the command answers false and nothing is attempted.
             // Otherwise the answer is that of runShowingErrors, inside which the print runs. The
             // checklist variant is worked out at each print from the diagnostic data module, not
             // fixed at registration.
             reporting::ReportingServices *services = reporting::printsOf(context);
             return services && core::data::runShowingErrors(&context.prompt, [&] {
                        BrcChecklistPrints(
                            *services,
                            BrcChecklistPrints::Variant::installed(
                                ui::forms::dataModules(context).get<core::modules::TDMdiag>()))
                            .printBlank();
                    });
         }});
    screens.add({u"TfrmCisZavPrVyk"_s,
                 core::ScreenKind::CodeList,
                 u"selnkzvad1"_s,
                 [&context](const core::ScreenCall &call) {
                     DataModules &m = ui::forms::dataModules(context);
                     auto *list =
                         new TfrmCisZavPrVyk(m.get<TDM2>().fftCisZavPrVyk, context, call.owner);
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
    // From the menu the six levels are edited; a screen picks one level by
    // handing a core::requests::RepairTypeRequest as the call's argument.
    screens.add({u"TfrmTypyOprav"_s,
                 core::ScreenKind::CodeList,
                 u"Typyoprav1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     // The factory does not choose between editing and picking: it hands over both
                     // the menu flag and the request read from the argument, and the form sorts
                     // them out.
                     return new TfrmTypyOprav(
                         context, &screens, call.fromMenu,
                         core::requests::RepairTypeRequest::fromArgument(call.argument),
                         call.owner);
                 },
                 {}});
    screens.add({u"TfrmTypOprVazba"_s,
                 core::ScreenKind::CodeList,
                 u"TypOpr1v2"_s,
                 [&context](const core::ScreenCall &call) {
                     // One form class serves two registered screens. Only this number tells them
                     // apart, 2 here and 3 for TfrmTypOprVazba2, so both names are needed to open
                     // both views.
                     return new TfrmTypOprVazba(context, 2, call.owner);
                 },
                 {}});
    screens.add({u"TfrmTypOprVazba2"_s,
                 core::ScreenKind::CodeList,
                 u"TypOpr1v2v3"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmTypOprVazba(context, 3, call.owner);
                 },
                 {}});
    // No menu item: the machine card edits the tree, the record screens pick
    // a group from it (a Request as the call's argument).
    screens.add({u"TfrmVyberHierTypOpr7"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmVyberHierTypOpr7(
                         context, TfrmVyberHierTypOpr7::Request::fromArgument(call.argument),
                         call.fromMenu, call.owner);
                 },
                 {}});
    // Always modal: from the menu a register, from a screen a picker whose
    // request travels as the call's argument.
    screens.add({u"TfrmStupneUdrzby"_s,
                 core::ScreenKind::Picker,
                 u"Stupndrby1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     // Static, so that the opener is made on the first opening and then lasts for
                     // the rest of the run. The picker may keep referring to it after this factory
                     // has returned, which a local object would not allow.
                     static core::services::DesktopServicesOpener opener;
                     auto *picker = new forms::TfrmStupneUdrzby(
                         context, shell, opener,
                         core::requests::KindPickerRequest::fromArgument(call.argument),
                         call.fromMenu, call.owner);
                     // A caller asking for ticks gets the ticked kinds' names on OK.
                     if (QStringList *ticked = call.ticked) {
                         // The answer is made of names, where the task list above returns codes. A
                         // caller therefore cannot tell apart two ticked kinds that bear the same
                         // name.
                         ui::forms::DatasetGrid *grid = picker->kindsGrid();
                         grid->setTickable(true);
                         QObject::connect(picker, &QDialog::accepted, grid, [grid, ticked] {
                             *ticked = grid->tickedValues(u"Nazev"_s);
                         });
                     }
                     return picker;
                 },
                 {}});
    // A finished repair on one screen, for a failure report (its number) or
    // a machine ("machine:<number>").
    screens.add(
        {u"TfrmZkrOprava"_s,
         core::ScreenKind::Dialog,
         {},
         [&context, &screens](const core::ScreenCall &call) -> QWidget * {
             // The last function of this registration decides whether the screen may be opened. It
             // asks a static method of the form, so the question can be answered without building
             // a window.
             return new forms::TfrmZkrOprava(context, call.argument, call.owner, &screens);
         },
         {},
         [&context](const core::ScreenCall &) { return forms::TfrmZkrOprava::mayOpen(context); }});
    // The register of performed maintenance: made by the start-up, kept
    // hidden between showings.
    screens.add({u"TfrmUdrzby"_s,
                 core::ScreenKind::EntityRegister,
                 u"PrUdrzby"_s,
                 [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmUdrzby(context, shell, call.owner);
                 },
                 {}});
    // Another screen's correction of one record by a read-only user: the
    // register narrowed to it, or the user's list back (OneRecordRequest).
    const QPointer<forms::OneRecordEdit> oneRecord =
        new forms::OneRecordEdit(context, shell, &shell);
    // All calls share the one helper object, which is what lets a later restore undo an earlier
    // narrowing: the restoring call needs to bring no memory of the user's list.
    screens.add({core::requests::OneRecordRequest::commandName,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [oneRecord](const QString &argument) {
                     const auto request = core::requests::OneRecordRequest::fromArgument(argument);
                     // The helper is held weakly, so a call that comes after its destruction
                     // reports failure instead of using it.
                     if (!oneRecord)
                         return false;
                     // A restore reports success without checking whether the register was
                     // narrowed before, so a caller may send it unconditionally when it finishes.
                     if (request.restore) {
                         oneRecord->restore();
                         return true;
                     }
                     oneRecord->narrow(request.machine, request.kind, request.pc);
                     // narrow gives no result that is used here; success is read from the state it
                     // leaves, so false tells the caller that the register does not stand narrowed
                     // to the record.
                     return oneRecord->narrowed();
                 }});
    // The archive of performed maintenance: one instance, kept hidden
    // between showings; the machine card opens it on its machines.
    screens.add({TfrmUdrzbyA::formName,
                 core::ScreenKind::EntityRegister,
                 TfrmUdrzbyA::menuItem,
                 [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmUdrzbyA(context, shell, call.owner);
                 },
                 {}});
    // The unfinished multi-day records with the shop-floor work panel.
    screens.add({u"TfrmVicedenniUdr"_s,
                 core::ScreenKind::EntityRegister,
                 u"VicedenniUdr"_s,
                 [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmVicedenniUdr(context, shell, call.owner);
                 },
                 {}});
    // The whole plan: one instance, kept hidden between showings; the plan
    // tab's "Celkový plán" and the personal plan open it ("machine\tkind\tPC"
    // stands on that row).
    auto plan = std::make_shared<QPointer<TfrmPlan>>();
    // The factory, the closing command and the two permit commands share this pointer beyond the
    // end of the function, hence the shared_ptr. The QPointer inside turns null when the window is
    // destroyed, so the next use makes a new one instead of reaching for the old.
    screens.add({planview::planViewName,
                 core::ScreenKind::EntityRegister,
                 {},
                 [&context, &shell, plan](const core::ScreenCall &call) -> QWidget * {
                     static core::services::DesktopServicesOpener opener;
                     // The new window is recorded before it is returned. Without that the commands
                     // below would not find it and would ask for another.
                     auto *window = new TfrmPlan(context, shell, opener, call.owner);
                     *plan = window;
                     return window;
                 },
                 {}});
    screens.add(
        {machines::closePlanViewName, core::ScreenKind::Command, {}, {}, [plan](const QString &) {
             // A plan that was never made or is hidden already counts as closed: the command does
             // not create one just to close it, and it reports success either way.
             if (*plan && (*plan)->isVisible())
                 (*plan)->close();
             return true;
         }});
    // The plan's one instance, made hidden when it is not made yet.
    const auto madePlan = [&screens, plan]() -> TfrmPlan * {
        // The result of create is not used: the factory above sets the shared pointer as it runs.
        // If no window comes of it, the pointer stays null, and so each user of madePlan has to
        // check for null.
        if (!*plan)
            screens.create(planview::planViewName);
        return plan->data();
    };
    // The work permit's plan rows: the plan lets the user tick them, standing
    // first on the row of the argument; each ticked key is such a row too.
    core::Screen permitRows{planview::planPermitRowsName, core::ScreenKind::Command, {}, {}, {}};
    // This command is given through pick, not through the plain command function, because it needs
    // the whole call: a function that receives only the argument text has no list to return the
    // ticked rows in.
    permitRows.pick = [madePlan](const core::ScreenCall &call) {
        TfrmPlan *window = madePlan();
        if (!window)
            return false;
        // A key that cannot be read from the argument is not refused here, as it is in the
        // write-off below; it is passed on as a missing starting row, and the user can still tick.
        const auto keys = window->pickPermitRows(planview::PlanKey::fromArgument(call.argument));
        // Only a missing result means that the choice was not made. A result with no keys in it
        // passes this check and counts as success.
        if (!keys)
            return false;
        // The keys are appended, so whatever the caller's list held stays in front of them,
        // whereas the code list pickers above replace the content. A call without a list still
        // succeeds, but its choice is dropped.
        if (call.ticked)
            for (const planview::PlanKey &key : *keys)
                call.ticked->append(key.toArgument());
        return true;
    };
    screens.add(std::move(permitRows));
    // A work permit's plan row written off on the plan.
    screens.add({planview::planRowWriteOffName,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [madePlan](const QString &argument) {
                     const std::optional<planview::PlanKey> row =
                         planview::PlanKey::fromArgument(argument);
                     // The argument is read first, so one without a valid row fails before a plan
                     // window is made for nothing. The row may be dereferenced below because a
                     // window exists only when the row does.
                     TfrmPlan *window = row ? madePlan() : nullptr;
                     if (!window)
                         return false;
                     // The answer true says only that the row was handed to the plan; the outcome
                     // of the write-off itself is not returned.
                     window->writeOffRow(*row);
                     return true;
                 }});
    // "Denní přehled práce": the workers of the current shift's team today,
    // one non-modal instance.
    screens.add({u"TfrmSchedulerPlanPrac"_s,
                 core::ScreenKind::EntityRegister,
                 u"DenniPrehledPrace"_s,
                 [&context, &shell](const core::ScreenCall &call) -> QWidget * {
                     auto *overview = new forms::TfrmSchedulerPlanPrac(context, shell, call.owner);
                     // The mode is set before the window is handed out, so it is never shown
                     // without it.
                     overview->setOverview();
                     return overview;
                 },
                 {}});
    screens.add({u"TfrmVyberRok"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return TfrmVyberRok::forLoggedUser(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmKalVyj"_s,
                 core::ScreenKind::Dialog,
                 u"Kalendvjimekplnu1"_s,
                 [&context](const core::ScreenCall &call) {
                     DataModules &m = ui::forms::dataModules(context);
                     // This form gets the dataset, the connection and the prompt one by one, so it
                     // depends on no other part of the context.
                     auto *days = new TfrmKalVyj(m.get<TDM2>().fftKalVyj, context.connection,
                                                 context.prompt, call.owner);
                     days->setOpenedFromMenu(call.fromMenu);
                     return days;
                 },
                 {}});
    screens.add({u"TfrmPlanOdstavLin"_s,
                 core::ScreenKind::Dialog,
                 u"Plnodstveklinek1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *periods = new TfrmPlanOdstavLin(context, call.owner);
                     periods->setOpenedFromMenu(call.fromMenu);
                     return periods;
                 },
                 {}});
    TfrmDialogPlan::registerScreen(shell, context);
    // The machine card's "Stupňovité" and the menu's "Evidence druhů údržeb".
    forms::TfrmEvidUdrStroje::registerScreen(screens, context);
    forms::TfrmDruhyUdrA::registerScreen(shell, context);
    registerPlanPrintScreens(shell, context);
    registers::registerWorkRegisters(shell, context);
    registers::registerUsageRegisters(shell, context);
    // The diary's replanning of the card's machine after a reading, without
    // a window: a failed run keeps the plan as it was.
    screens.add({machines::TfrmDenikDg::replanCommand,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&shell, &context](const QString &) {
                     DataModules &modules = ui::forms::dataModules(context);
                     core::modules::TDM &m = modules.get<core::modules::TDM>();
                     // A plan row still being edited is posted first, so that planning does not
                     // start over an unfinished edit and the refresh at the end finds none open.
                     // This happens before the save scope begins, so the edit is not part of what
                     // the scope guards.
                     if (m.fftPlanDetail.isActive() && m.fftPlanDetail.isEditing())
                         m.fftPlanDetail.post();
                     using planning::PlanRunStart;
                     planning::PlanningRun run(modules);
                     // The scope has to be open before the run writes anything. Both refusals
                     // below leave the function without a commit, and that is how the plan stays
                     // as it was.
                     core::db::SaveScope scope(context.connection);
                     // The command ignores its argument: the machine is the one on which the
                     // machine dataset currently stands. The caller must therefore be on the right
                     // row before it sends the command.
                     planning::PlanningRun::Request request =
                         PlanRunStart::forMachine(modules, PlanRunStart::read(modules),
                                                  m.fftStroje[u"EvidCislo"_s].asString());
                     request.markOwnerConnected = shell.planRecalculation.ownerConnected;
                     const auto outcome = run.run(request);
                     // Only these two results give up the changes; any other is committed. A new
                     // kind of failure added to the enumeration has to be listed here too, or its
                     // half-done work would be saved.
                     if (outcome.result == planning::PlanningRun::Result::Failed
                         || outcome.result == planning::PlanningRun::Result::Refused)
                         return false;
                     // The commit comes before the refreshes, so the rows reread afterwards show
                     // the saved plan. The machine row is always reread, the plan rows only when
                     // their dataset is open.
                     scope.commit();
                     m.fftStroje.refresh();
                     if (m.fftPlanDetail.isActive())
                         m.fftPlanDetail.refresh();
                     return true;
                 }});
    // The toolbar's "Osobní oprava".
    screens.add(
        {u"tbOsobniOprava"_s,
         core::ScreenKind::Command,
         u"tbOsobniOprava"_s,
         {},
         [&shell, &context](const QString &) {
             // The repair procedure itself opens no screen; it reaches the shell through these
             // three functions, which turn its questions into screen calls and their answers back
             // into plain values.
             personal::PersonalRepair::Hooks hooks;
             hooks.pickMachine = [&shell](const QString &caption) -> std::optional<QString> {
                 core::requests::MachinePickerRequest request;
                 request.caption = caption;
                 QStringList chosen;
                 // The picker returns its choice through the list. If it does not succeed, no
                 // value is returned, which keeps a cancelled choice apart from an answer.
                 if (!shell.screens.open(core::requests::machinePickerName, request.toArgument(),
                                         &chosen))
                     return std::nullopt;
                 return core::requests::MachinePickerAnswer::fromList(chosen).current;
             };
             hooks.writeRepair = [&shell](const QString &machine, const QString &kind,
                                          bool marked) {
                 // The fields are joined by tabs and their order matters. Machine "12" with kind
                 // "A" gives "12", a tab and "A"; a marked repair gets another tab and the mark as
                 // a third field, while an unmarked one has no third field at all.
                 QString argument = machine + u'\t' + kind;
                 if (marked)
                     argument += u'\t' + machines::personalRepairMark;
                 return shell.screens.open(machines::personalRepairName, argument);
             };
             hooks.openHelp = [&context] {
                 // The address is read at each request for help, so a changed setting takes effect
                 // without a restart. With none set, the request does nothing.
                 const QString address = context.registry.value(u"PersonalRepairHelp"_s).toString();
                 if (!address.isEmpty())
                     core::services::DesktopServicesOpener().openUrl(QUrl(address));
             };
             // The procedure is a temporary that ends with this statement, so its work must be
             // finished when run returns; nothing may call the hooks through it later.
             return personal::PersonalRepair(context, std::move(hooks)).run();
         }});
}

// Nothing is planned by this call; it only returns a function for the caller to run when planning
// is due. That function refers to the shell and the context and must not be kept longer than they
// are.
std::function<void()> automaticPlanning(shell::Shell &shell, core::AppContext &context)
{
    return [&shell, &context] {
        // The owner check and the mail service are taken from the shell at each run, so what is
        // set there after this function was handed out still takes effect.
        planning::AutomaticPlanning::run(ui::forms::dataModules(context),
                                         shell.planRecalculation.ownerConnected, shell.generalMail);
    };
}

} // namespace maintenance
