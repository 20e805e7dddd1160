/*
 * Registers the purchasing screens and commands with the shell's screen registry and decides which
 * order series is active before an order is written. One OrderContext and one guarded pointer to
 * the order form are created at registration and captured by the callbacks, which is how separate
 * screens work on the same series and the same window. Commands that start an order follow a fixed
 * path: choose a series, open the form, refuse if the order dataset is read-only, then tell the
 * form that the series was taken. The series is settled by chooseSeries, either directly when one
 * is offered or through the series dialog. Datasets are looked up in the data modules when a
 * callback runs, not when it is registered.
 */
#include "purchasing/forms/OrderScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/ApprovalMailer.h"
#include "purchasing/forms/ApprovalScreens.h"
#include "purchasing/forms/FollowUpScreens.h"
#include "purchasing/forms/PurchasingCodeLists.h"
#include "purchasing/forms/RequestScreens.h"
#include "purchasing/forms/TfrmKatalogy.h"
#include "purchasing/forms/TfrmKurzy.h"
#include "purchasing/forms/TfrmObjParam.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/forms/TfrmVyberRadyObj.h"
#include "purchasing/orders/OrderContext.h"
#include "purchasing/orders/OrderSeriesChoice.h"
#include "shell/Shell.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// These names serve both for registering the screens and for opening them from the callbacks, so
// keeping them as constants stops the two from drifting apart.
const QString orderForm = QStringLiteral("TfrmObjednavky");
const QString seriesChoice = QStringLiteral("TfrmVyberRadyObj");

using Orders = std::shared_ptr<orders::OrderContext>;
using Instance = std::shared_ptr<QPointer<TfrmObjednavky>>;

// The menu's way into the orders: the headers read again, then a series
// taken (at once when the user is offered exactly one), else nothing opens.
// With a range (a document made into an order) only its series are offered,
// and a user offered none is told so.
bool chooseSeries(core::AppContext &context, const core::ScreenRegistry &screens,
                  orders::OrderContext &values, bool refuseNone = false,
                  std::optional<orders::OrderContext::OfferedRange> range = std::nullopt)
{
    // The range travels in the shared context because the series dialog receives that same object
    // and has no other way to learn of the restriction.
    values.offeredRange = std::move(range);
    // Clears the range on each way out, including the early returns, so that the next choice from
    // the menu is not limited by it. The guard runs after the return expression is evaluated, so
    // the range is still set during the screens.open call below.
    const auto everySeries = qScopeGuard([&values] { values.offeredRange.reset(); });
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto &dm = modules.get<core::modules::TDMobj>();
    const auto &user = modules.get<core::modules::TDM>();
    orders::OrderSeriesChoice choice(dm, values, context.prompt, user.loggedUserCode(),
                                     user.loggedUserReadOnly());
    int offered = 0;
    // Headers are refreshed if already open and opened otherwise, then the offered series are
    // counted. An error is shown and makes the result false, which ends the choice before the
    // count is used.
    const bool read = core::data::runShowingErrors(&context.prompt, [&] {
        if (dm.fftObjH.isActive())
            dm.fftObjH.refresh();
        else
            dm.fftObjH.open();
        choice.open();
        offered = choice.series().recordCount();
    });
    if (!read)
        return false;
    // The wording depends on whether a range was set, which can still be tested because the guard
    // has not run yet. Callers that leave refuseNone false get the series dialog even when nothing
    // is offered.
    if (offered == 0 && refuseNone) {
        context.prompt.warning(values.offeredRange ? QCoreApplication::translate(
                                   "TfrmPoptavky", "Žádná řada objednávek s daným nákl.střediskem!")
                                                   : QCoreApplication::translate(
                                                       "TfrmPozadavky", "Žádná řada objednávek!"));
        return false;
    }
    // A count of 1 skips the dialog and takes the series directly; 2 or more, or an unrefused 0,
    // opens it. The outcome is then whatever the dialog's opening reports.
    if (offered != 1)
        return screens.open(seriesChoice);
    // Stays false when take() fails with an error, so the caller does not go on to open the form
    // without a series.
    bool taken = false;
    core::data::runShowingErrors(&context.prompt, [&] { taken = choice.take(); });
    return taken;
}

// The series of an order written for a failure report: the user's own
// (UisParam.IDradyObjzHlas) when he may use it, else the series choice.
bool chooseReportSeries(core::AppContext &context, const core::ScreenRegistry &screens,
                        orders::OrderContext &values)
{
    // Tries the user's preset series first and falls back to the normal choice, so a missing or
    // unusable preset costs the user just an extra dialog.
    core::data::DataModules &modules = ui::forms::dataModules(context);
    const auto &user = modules.get<core::modules::TDM>();
    // A value that does not convert to a number becomes 0, and the test below treats 0 as no
    // preset.
    const int own = context.connection
                        .scalar(u"SELECT IDradyObjzHlas FROM UisParam WHERE KodUIS = ?"_s,
                                {user.loggedUserCode()})
                        .toInt();
    bool taken = false;
    if (own > 0)
        core::data::runShowingErrors(&context.prompt, [&] {
            orders::OrderSeriesChoice choice(modules.get<core::modules::TDMobj>(), values,
                                             context.prompt, user.loggedUserCode(),
                                             user.loggedUserReadOnly());
            taken = choice.takeSeries(own);
        });
    // The fallback is reached when there is no preset, when takeSeries refuses it and when it
    // fails with a shown error. It offers the series without a range.
    return taken || chooseSeries(context, screens, values);
}

// Each registration pairs a list definition with a small function that finds its dataset. That
// function runs when the list is needed, so registering does not touch the datasets.
void registerCodeLists(core::ScreenRegistry &screens, core::AppContext &context)
{
    using core::data::DataModules;
    using core::modules::TDMobj;
    // Three lists have menu items; all six serve the order form's pickers.
    screens.add(ui::forms::codeListScreen(
        transportList(), u"selnkzpsobydopravy1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMobj>().nxCisDoprava; }));
    screens.add(ui::forms::codeListScreen(
        phaseList(), u"selnkfzeeenobjednvky1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMobj>().nxFazeReseniObj; }));
    screens.add(ui::forms::codeListScreen(
        decisionTypeList(), u"selnktyprozhodnutoobjednvce1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMobj>().fftCisTypRozh; }));
    // The accounts orders are booked to, each of a cost centre.
    static const ui::forms::CodeListDialog::Definition accounts{
        "TfrmObjUcty",
        QT_TRANSLATE_NOOP("TfrmObjUcty", "Číselník účtů"),
        u"Ucet"_s,
        {{u"Ucet"_s, QT_TRANSLATE_NOOP("TfrmObjUcty", "Účet"), 10},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("TfrmObjUcty", "Název"), 40},
         {u"Stredisko"_s, QT_TRANSLATE_NOOP("TfrmObjUcty", "Středisko"), 10}}};
    screens.add(ui::forms::codeListScreen(
        accounts, u"selnkt1"_s, context,
        [](DataModules & m) -> auto & { return m.get<TDMobj>().nxObjUcty; }));
    // Builds the screen entry for lists shown in a DescribedCodeList, which have no menu item. The
    // definition is captured by reference, so it has to live as long as the registry entry. The
    // list parameter is a plain function pointer, so the lambdas passed in below must not capture
    // anything.
    const auto described = [&context](const ui::forms::CodeListDialog::Definition &definition,
                                      core::data::TableDataset &(*list)(DataModules &)) {
        return core::Screen{QString::fromLatin1(definition.formName),
                            core::ScreenKind::CodeList,
                            {},
                            [&context, &definition, list](const core::ScreenCall &call) {
                                auto *dialog =
                                    new DescribedCodeList(list(ui::forms::dataModules(context)),
                                                          definition, context.prompt, call.owner);
                                // Tells the dialog whether it was reached from a menu or from
                                // another screen, as the call states.
                                dialog->setOpenedFromMenu(call.fromMenu);
                                return dialog;
                            },
                            {}};
    };
    screens.add(described(projectList(), [](DataModules &m) -> core::data::TableDataset & {
        return m.get<TDMobj>().nxCisObjProjekty;
    }));
    screens.add(described(priorityList(), [](DataModules &m) -> core::data::TableDataset & {
        return m.get<TDMobj>().nxCisObjPriority;
    }));
    screens.add(described(groupList(), [](DataModules &m) -> core::data::TableDataset & {
        return m.get<TDMobj>().nxCisObjSkupiny;
    }));
}

} // namespace

// Wires everything up once for the shell. Nothing is opened here; the screens are built later by
// the factories stored in the registry, so context and shell have to outlive those entries.
void registerOrderScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    // Held by shared pointer because the callbacks outlive this function. The screens themselves
    // get a plain reference, which stays valid while a registered callback still holds its copy.
    auto values = std::make_shared<orders::OrderContext>(context.shellValues);
    // Empty until the form's factory runs, and it becomes null again by itself when the window is
    // deleted. Callbacks therefore test it before each use.
    auto instance = std::make_shared<QPointer<TfrmObjednavky>>();
    std::shared_ptr<approval::ApprovalMail> mail = std::make_shared<ApprovalMailer>(context);
    // One non-modal instance; from the menu the series is chosen first.
    screens.add(
        {orderForm,
         core::ScreenKind::EntityRegister,
         u"Objednvky1"_s,
         [&context, &shell, values, instance, mail](const core::ScreenCall &call) -> QWidget * {
             // The shared pointer is updated here, so commands find the window no matter which of
             // them caused it to be created.
             auto *window = new TfrmObjednavky(context, shell, *values, *mail, call.owner);
             *instance = window;
             return window;
         },
         {},
         [&context, &screens, values](const core::ScreenCall &call) {
             // Calls from code pass straight through, since the order-starting commands below have
             // chosen the series before they open the form. Asking here as well would show the
             // choice twice.
             return !call.fromMenu || chooseSeries(context, screens, *values);
         }});
    // Picking mode for the screens that choose an order (the stock receipt):
    // on OK the order is the current one of TDMobj.fftObjH.
    screens.add({u"TfrmObjednavkyVyber"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, instance](const QString &) {
                     // Uses the existing window or has the registry create one without opening it.
                     // The pointer is tested again afterwards, because creating may not have
                     // produced a window.
                     if (!*instance && !screens.create(orderForm))
                         return false;
                     return *instance && (*instance)->pick();
                 }});
    // An order for a failure report (its PorHlas as the argument), written in
    // failure-report mode.
    screens.add({u"TfrmObjednavkyZHlaseni"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, &screens, values, instance](const QString &argument) {
                     // The conditions are tested from left to right, so an argument such as "12a"
                     // or an empty one fails before the user is asked anything. With "1234" the
                     // series is chosen, then the form is opened, and then the window is checked.
                     bool number = false;
                     const qint64 report = argument.toLongLong(&number);
                     if (!number || !chooseReportSeries(context, screens, *values)
                         || !screens.open(orderForm) || !*instance)
                         return false;
                     // Can be judged only now, when a series is in effect. On refusal the form has
                     // already been opened and is not closed here, but it is not told about the
                     // series and no order is started.
                     if (core::modules::TDMobj &dm =
                             ui::forms::dataModules(context).get<core::modules::TDMobj>();
                         dm.fftObjH.isReadOnly()) {
                         context.prompt.warning(QCoreApplication::translate(
                             "purchasing::TfrmObjednavky",
                             "V této řadě nemůžete vystavovat objednávky!"));
                         return false;
                     }
                     (*instance)->seriesTaken();
                     (*instance)->startFromFailureReport(report);
                     return true;
                 }});
    // A new order another screen fills (the material card's supplier panel):
    // the series chosen as from the menu and the register shown on it; refused
    // where the user may not issue in that series. The caller appends the
    // order to TDMobj.fftObjH.
    screens.add({u"TfrmObjednavkyNova"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, &screens, values, instance](const QString &) {
                     // Passes true so that a user without a series gets a warning instead of an
                     // empty dialog. No range is given, so the choice is not narrowed.
                     if (!chooseSeries(context, screens, *values, true) || !screens.open(orderForm)
                         || !*instance)
                         return false;
                     // A false result tells the calling screen not to append its order.
                     if (ui::forms::dataModules(context)
                             .get<core::modules::TDMobj>()
                             .fftObjH.isReadOnly()) {
                         context.prompt.warning(QCoreApplication::translate(
                             "purchasing::TfrmObjednavky",
                             "Nemáte právo vystavovat v dané řadě objednávek!!"));
                         return false;
                     }
                     (*instance)->seriesTaken();
                     // The form has been told about the series by this point, so the caller can
                     // append straight away.
                     return true;
                 }});
    // Shares the order context with the form and with chooseSeries, so it sees the range set there
    // and its choice reaches them.
    screens.add({seriesChoice,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &shell, values](const core::ScreenCall &call) {
                     return new TfrmVyberRadyObj(context, *values, shell.state, call.owner);
                 },
                 {}});
    screens.add({u"TfrmKatalogy"_s,
                 core::ScreenKind::CodeList,
                 u"Katalogy1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmKatalogy(context, screens, call.fromMenu, call.owner);
                 },
                 {}});
    screens.add(
        {u"TfrmObjParam"_s,
         core::ScreenKind::Dialog,
         u"Parametry1"_s,
         [&context](const core::ScreenCall &call) { return new TfrmObjParam(context, call.owner); },
         {}});
    // Gets its dataset directly, looked up at the moment the screen is opened.
    screens.add({u"TfrmKurzy"_s,
                 core::ScreenKind::CodeList,
                 u"selnkkurzycizchmn1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmKurzy(
                         ui::forms::dataModules(context).get<core::modules::TDMobj>().nxKurzy,
                         context.prompt, call.owner);
                 },
                 {}});
    registerCodeLists(screens, context);
    // The mail object is handed over with std::move, which is fine because the order form's
    // factory already holds its own copy of the pointer. Code added after this call must not use
    // the local variable.
    registerApprovalScreens(screens, context, std::move(mail));
    // The callback reports whether an order form exists at the time of asking, so follow-up
    // screens need not keep a pointer to it.
    registerFollowUpScreens(screens, context,
                            {*values, [instance] { return !instance->isNull(); }});
    // Two steps for turning a document into an order: the first settles the series, limited to the
    // given range if there is one, and the second opens the form and returns it. They belong in
    // that order because seriesTaken is called as part of the second. A null result means that the
    // form could not be opened.
    registerRequestScreens(
        screens, context,
        {[&context, &screens, values](std::optional<orders::OrderContext::OfferedRange> range) {
             return chooseSeries(context, screens, *values, true, std::move(range));
         },
         [&screens, instance]() -> TfrmObjednavky * {
             if (!screens.open(orderForm) || !*instance)
                 return nullptr;
             (*instance)->seriesTaken();
             return *instance;
         }});
}

} // namespace purchasing
