#include "failures/forms/FailureScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/TabRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "failures/aftersave/ReportEntrySteps.h"
#include "failures/forms/TfrmBrentaScreens.h"
#include "failures/forms/TfrmDornfeld.h"
#include "failures/forms/TfrmHlasImpRuc.h"
#include "failures/forms/TfrmImportHlasPellar.h"
#include "failures/forms/TfrmImportMerrow.h"
#include "failures/forms/TfrmCisCin.h"
#include "failures/forms/TfrmCisEwoKdy.h"
#include "failures/forms/TfrmCisTypRes.h"
#include "failures/forms/TfrmCisZak.h"
#include "failures/forms/TfrmEvidUdrEWO.h"
#include "failures/forms/ReportPrints.h"
#include "failures/forms/ResolvePanel.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmHlaseniA.h"
#include "failures/forms/TfrmPovolenky.h"
#include "failures/permits/PermitAttachments.h"
#include "failures/forms/TfrmThumbnail.h"
#include "failures/forms/TfrmTypHlas.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/SubtreeMembers.h"
#include "failures/forms/MachineReportsTab.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/entry/save/EntrySteps.h"
#include "maintenance/plan/ReportRequests.h"
#include "maintenance/planview/PlanRowActions.h"
#include "maintenance/planview/PlanViewDeclaration.h"
#include "shell/Shell.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/RegisterFilter.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString reportRegister = QStringLiteral("TfrmHlaseni");
// The picker's argument that starts it from the user's input filter.
const QString pickFromInputFilter = QStringLiteral("VstupniFiltr");

// The one instance of a register while the host keeps it (frmHlaseni,
// frmEvidUdrEWO), made hidden when another screen asks for it first.
template<typename Window>
struct KeptRegister
{
    QString formName;
    std::shared_ptr<QPointer<Window>> window = std::make_shared<QPointer<Window>>();

    Window *get(const core::ScreenRegistry &screens) const
    {
        if (!*window)
            screens.create(formName);
        return window->data();
    }
};

template<typename Window>
KeptRegister<Window> addKeptRegister(shell::Shell &shell, core::AppContext &context,
                                     const QString &formName, const QString &menuItem)
{
    KeptRegister<Window> kept{formName};
    shell.screens.add(
        {formName,
         core::ScreenKind::EntityRegister,
         menuItem,
         [&shell, &context, window = kept.window](const core::ScreenCall &call) -> QWidget * {
             auto *made = new Window(context, shell, call.owner);
             *window = made;
             return made;
         },
         {}});
    return kept;
}

using Instance = KeptRegister<TfrmHlaseni>;

TfrmHlaseni *kept(const Instance &instance, const core::ScreenRegistry &screens)
{
    return instance.get(screens);
}

Instance registerReportRegister(shell::Shell &shell, core::AppContext &context)
{
    const Instance instance =
        addKeptRegister<TfrmHlaseni>(shell, context, reportRegister, u"Hlen1"_s);
    core::ScreenRegistry &screens = shell.screens;
    // The start-up with "show the reports at start": the user's input filter.
    screens.add({u"TfrmHlaseniStart"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, instance](const QString &) {
                     TfrmHlaseni *window = kept(instance, screens);
                     if (!window)
                         return false;
                     window->startFilter();
                     return screens.open(reportRegister);
                 }});
    // The management overview's click on a slice of its report chart: the
    // register with the slice's reports.
    screens.add({u"TfrmHlaseniManazPrehled"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, instance](const QString &argument) {
                     TfrmHlaseni *window = kept(instance, screens);
                     if (!window)
                         return false;
                     window->ManazPrehledFiltr(argument);
                     return screens.open(reportRegister);
                 }});
    screens.add({u"TfrmHlaseniVyber"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, instance](const QString &argument) {
                     TfrmHlaseni *window = kept(instance, screens);
                     if (window && argument == pickFromInputFilter)
                         core::data::runShowingErrors(&window->appContext().prompt,
                                                      [window] { window->applyInputFilter(); });
                     return window && window->pick();
                 }});
    // A plan row's report: the register lists the machine's reports beside
    // the user's own filter, on that report; the condition goes with the
    // register's window.
    screens.add(
        {machines::plan::machineReportsName,
         core::ScreenKind::Command,
         {},
         {},
         [&context, &screens, window = instance.window](const QString &argument) {
             const qsizetype tab = argument.lastIndexOf(u'\t');
             const QString machine = argument.left(tab);
             const int report = tab < 0 ? 0 : argument.mid(tab + 1).toInt();
             core::data::TableDataset &reports =
                 ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
             if (!reports.isActive())
                 reports.open();
             // The machine is a bound value.
             const auto condition = std::make_shared<machines::SubtreeMembers>(
                 context.connection.dialect(), u"EvidCislo"_s, QStringList{machine});
             const bool wasFiltered = reports.isFiltered();
             reports.setRequiredCondition(condition);
             reports.setFiltered(true);
             if (reports.isEmpty()) {
                 reports.setRequiredCondition(nullptr);
                 reports.setFiltered(wasFiltered);
             }
             reports.locate(u"PorHlas"_s, {report});
             const bool shown = screens.open(reportRegister);
             if (TfrmHlaseni *made = window->data()) {
                 const auto drop = [&reports, condition, wasFiltered] {
                     if (reports.requiredCondition() == condition) {
                         reports.setRequiredCondition(nullptr);
                         reports.setFiltered(wasFiltered);
                     }
                 };
                 QObject::connect(made, &QDialog::finished, &reports, drop,
                                  Qt::SingleShotConnection);
                 QObject::connect(made, &QObject::destroyed, &reports, drop,
                                  Qt::SingleShotConnection);
             }
             return shown;
         }});
    screens.add({machines::plan::closeReportRegisterName,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [window = instance.window](const QString &) {
                     if (*window && (*window)->isVisible())
                         (*window)->close();
                     return true;
                 }});
    // The maintenance entry's check of one installation: the machine's
    // approved unresolved reports (argument: the machine) shown modally.
    screens.add({u"TfrmHlaseniSchvalena"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, instance](const QString &machine) {
                     TfrmHlaseni *window = kept(instance, screens);
                     return window && window->showApprovedOf(machine);
                 }});
    // "Převzít" of another screen (the machine card's "Hlášení"): the
    // register shown on the report (PorHlas) with its take-over started.
    screens.add({u"TfrmHlaseniPrevzit"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, instance](const QString &argument) {
                     bool number = false;
                     const int porHlas = argument.toInt(&number);
                     TfrmHlaseni *window = number ? kept(instance, screens) : nullptr;
                     return window && screens.open(reportRegister)
                         && window->takeOverReport(porHlas);
                 }});
    // Another screen's "Nové hlášení" (the maintenance entry's): a new report
    // for the machine (the argument), without the register's OK. Over a
    // modal screen the register comes modal too, so the user can write the
    // report; nothing waits for it.
    screens.add({u"TfrmHlaseniNove"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&shell, &screens, instance](const QString &machine) {
                     TfrmHlaseni *window = kept(instance, screens);
                     if (!window)
                         return false;
                     const auto preset =
                         qScopeGuard([&shell] { shell.state.PredvolenyStroj.clear(); });
                     shell.state.PredvolenyStroj = machine;
                     if (QPushButton *ok = window->okButton())
                         ok->hide();
                     if (QApplication::activeModalWidget() && !window->isModal()) {
                         window->hide();
                         window->setWindowModality(Qt::ApplicationModal);
                         QObject::connect(
                             window, &QDialog::finished, window,
                             [window] { window->setWindowModality(Qt::NonModal); },
                             Qt::SingleShotConnection);
                     }
                     if (!screens.open(reportRegister))
                         return false;
                     window->btnNoveHlaseniClick();
                     return true;
                 }});
    // A screen outside the register resolves the report it worked on (the
    // maintenance entry's saved record): the resolve panel alone, its note
    // started with the caller's lines, shown modally; leaving the panel
    // closes the register. Argument: {"report", "postpone", "memo"}.
    screens.add(
        {u"TfrmHlaseniVyridit"_s,
         core::ScreenKind::Command,
         {},
         {},
         [&context, &screens, instance](const QString &argument) {
             const QJsonObject call = QJsonDocument::fromJson(argument.toUtf8()).object();
             const int report = call.value(u"report"_s).toInt();
             TfrmHlaseni *window = report > 0 ? kept(instance, screens) : nullptr;
             if (!window)
                 return false;
             core::data::TableDataset &reports =
                 ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
             if (!reports.isActive())
                 reports.open();
             if (!reports.locate(u"PorHlas"_s, {report})) {
                 reports.refresh();
                 if (!reports.locate(u"PorHlas"_s, {report})) {
                     context.prompt.warning(
                         TfrmHlaseni::tr("Hlášení č. %1 nenalezeno").arg(report));
                     return false;
                 }
             }
             ResolvePanel &panel = window->resolvePanel();
             panel.ZavritPoVyrizeni = true;
             panel.btnVyriditClick({.VyrizeniZvenku = true,
                                    .memo = call.value(u"memo"_s).toString(),
                                    .confirmed = false});
             if (!panel.isOpen()) {
                 panel.ZavritPoVyrizeni = false;
                 return false;
             }
             panel.setOutcome(call.value(u"postpone"_s).toBool() ? resolve::Outcome::Postponed
                                                                 : resolve::Outcome::Resolved);
             if (auto *takeOver = window->findChild<QWidget *>(u"btnPrevzit"_s))
                 takeOver->hide();
             if (window->isMinimized())
                 window->close();
             window->hide();
             window->exec();
             return true;
         }});
    // The report timer's offer and the tray item "Nové hlášení": the list,
    // read again, and a new report started on it.
    // The report timer's picture of the list, once the register is made.
    shell.reportListPicture = [instance] {
        if (TfrmHlaseni *window = instance.window->data())
            window->GridHlaseniNahled();
    };
    shell.tray.openNewReports = [&screens, instance] {
        screens.openMenuItem(u"Hlen1"_s);
        TfrmHlaseni *window = instance.window->data();
        if (!window)
            return;
        window->refreshFromTimer();
        window->btnNoveHlaseniClick();
    };
    return instance;
}

void registerPermitRegister(shell::Shell &shell, core::AppContext &context,
                            const Instance &reportRegister)
{
    core::ScreenRegistry &screens = shell.screens;
    // The failure-report register as the permits' report picker.
    const TfrmPovolenky::ReportPicker pickReports =
        [&screens, &context, reportRegister]() -> std::optional<QList<qint64>> {
        TfrmHlaseni *window = kept(reportRegister, screens);
        if (!window)
            return std::nullopt;
        ui::kit::RegisterFilter *filter = window->filter();
        if (!filter)
            return window->pickSeveral();
        // The user's input filter of the reports, else the list's own, narrowed
        // to the reports on no permit and not resolved; the list's own again
        // after the pick.
        const bool wasLit = filter->lit();
        const QString own = filter->userFilter();
        const ui::filters::ListFilter::Target target = filter->target();
        const auto narrowed = [&target](ui::filters::FilterResult result) {
            result.Filter = permits::PermitAttachments::reportPickerFilter(result.Filter);
            return target(result);
        };
        if (!window->filterDialog() || !window->filterDialog()->applyInputFilter(narrowed))
            narrowed({wasLit ? own : QString(), {}, true, false});
        const std::optional<QList<qint64>> chosen = window->pickSeveral();
        if (wasLit)
            filter->apply({own, {}, true, false});
        else
            filter->drop(ui::forms::dataModules(context)
                             .get<core::modules::TDM>()
                             .loggedUserIsAdministrator());
        return chosen;
    };
    // The plan view lets the user tick the permit's rows and writes them off.
    using Row = TfrmPovolenky::PlanRows::Row;
    using maintenance::planview::PlanKey;
    TfrmPovolenky::PlanRows planRows;
    planRows.pick = [&screens](const QString &standOn) -> std::optional<QList<Row>> {
        QStringList ticked;
        if (!screens.contains(maintenance::planview::planPermitRowsName)
            || !screens.open(maintenance::planview::planPermitRowsName, standOn, &ticked))
            return std::nullopt;
        QList<Row> rows;
        for (const QString &key : std::as_const(ticked))
            if (const std::optional<PlanKey> row = PlanKey::fromArgument(key))
                rows.append({row->machine, row->kind, row->pc});
        return rows;
    };
    planRows.writeOff = [&screens](const Row &row) {
        if (screens.contains(maintenance::planview::planRowWriteOffName))
            screens.open(maintenance::planview::planRowWriteOffName,
                         PlanKey{row.machine, row.kind, row.pc}.toArgument());
    };
    // Modal; the argument is a permit to stand on.
    screens.add(
        {u"TfrmPovolenky"_s,
         core::ScreenKind::Dialog,
         u"Hromadnpovolenkyhlen1"_s,
         [&shell, &context, pickReports, planRows](const core::ScreenCall &call) -> QWidget * {
             auto *window = new TfrmPovolenky(context, shell, pickReports, planRows, call.owner);
             window->standOn(call.argument);
             return window;
         },
         {}});
    // "Založit opravu": "Nový příkaz" first, then the register shown modally.
    screens.add({u"TfrmPovolenkyNovyPrikaz"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&shell, &context, pickReports, planRows](const QString &) {
                     TfrmPovolenky window(context, shell, pickReports, planRows,
                                          QApplication::activeWindow());
                     window.btnNovaPovolenkaClick();
                     return window.exec() == QDialog::Accepted;
                 }});
    // One installation's "Vystavení povolenky" of a report on no permit: the
    // register shows and starts "Nový příkaz" at once.
    screens.add({u"TfrmPovolenkyStart"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&shell, &context, pickReports, planRows](const QString &) {
                     TfrmPovolenky window(context, shell, pickReports, planRows,
                                          QApplication::activeWindow());
                     window.startWithNewPermit();
                     return window.exec() == QDialog::Accepted;
                 }});
    // The plan view's "Povolenka": the register made without showing it runs
    // "Nový příkaz z plánu prevencí" on the row named ("machine\tkind\tPC").
    screens.add({maintenance::planview::permitsFromPlanName,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&shell, &context, pickReports, planRows](const QString &row) {
                     TfrmPovolenky window(context, shell, pickReports, planRows,
                                          QApplication::activeWindow());
                     return window.btnNovaPovolenkaPlanClick(row);
                 }});
}

const QString ewoRegister = QStringLiteral("TfrmEvidUdrEWO");

// The analysis register (frmEvidUdrEWO) and what other screens ask of it by
// name: a sheet's detail and the recolouring after a report's take-over or
// resolve. The instance lives while the host keeps it.
void registerEwoRegister(shell::Shell &shell, core::AppContext &context)
{
    const auto instance =
        addKeptRegister<TfrmEvidUdrEWO>(shell, context, ewoRegister, u"EWOformul1"_s);
    core::ScreenRegistry &screens = shell.screens;
    const auto kept = [&screens, instance] { return instance.get(screens); };
    // Argument: the report number (PorHlas) of the sheet to show in detail.
    screens.add({u"TfrmEvidUdrEWODetail"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&screens, kept](const QString &argument) {
                     TfrmEvidUdrEWO *window = kept();
                     return window && screens.open(ewoRegister)
                         && window->openSheet(argument.toInt());
                 }});
    // After a report's take-over or resolve has been committed (argument: its
    // number): the first sheet linking it gets its colours and letter again,
    // where the installation follows the reports' states.
    screens.add({u"TfrmEvidUdrEWONastavBarvyHlas"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, kept](const QString &argument) {
                     if (!core::modules::tdm2::installationRule(
                             ui::forms::dataModules(context).get<core::modules::TDM>(),
                             TfrmEvidUdrEWO::stateFollowSetting))
                         return false;
                     TfrmEvidUdrEWO *window = kept();
                     return window && window->followReport(argument.toInt());
                 }});
}

} // namespace

void registerFailureScreens(shell::Shell &shell, core::AppContext &context)
{
    using core::modules::TDMdiag;
    core::ScreenRegistry &screens = shell.screens;
    // The machine card's failure reports, built when the tab first shows.
    if (core::TabRegistry *tabs = core::contributedTabsOf(context))
        tabs->add<machines::TfrmStroje>(
            u"TfrmStroje"_s, machines::MachineTabs::Reports,
            [&shell, &context](QWidget &page, machines::TfrmStroje &) -> QWidget * {
                return new machines::MachineReportsTab(context, shell, &page);
            });
    if (maintenance::entry::EntrySteps *steps = maintenance::entry::EntrySteps::of(context))
        aftersave::fillEntrySteps(*steps);
    registerPermitRegister(shell, context, registerReportRegister(shell, context));
    registerEwoRegister(shell, context);
    addKeptRegister<TfrmHlaseniA>(shell, context, TfrmHlaseniA::formName, TfrmHlaseniA::menuItem);
    registerReportPrints(screens, context);
    registerSynchronisation(shell, context);
    registerTerminalEvents(shell, context);
    registerAlarmImports(shell, context);
    registerAlarmFileStaging(shell, context);
    registerAlarmDatabaseImport(shell, context);
    // The picture store, non-modal; the start-up shows it for a user with a
    // webcam folder.
    screens.add({u"TfrmThumbnail"_s,
                 core::ScreenKind::EntityRegister,
                 {},
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmThumbnail(context, call.owner);
                 },
                 {}});
    // The analysis's "when" answers: an editor from its menu item, a picker
    // from the analysis pages.
    screens.add(ui::forms::codeListScreen(
        TfrmCisEwoKdy::definition, u"Ewodefinovnproblmukdy1"_s, context,
        [](core::data::DataModules & modules) -> auto & {
            return modules.get<TDMdiag>().nxCisEwoKdy;
        }));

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
    // One customer's jobs and activities.
    screens.add({u"TfrmCisZak"_s,
                 core::ScreenKind::CodeList,
                 u"ZakLudrow"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmCisZak(context, screens, call.fromMenu, call.owner);
                 },
                 {}});
    screens.add(ui::forms::codeListScreen(
        TfrmCisCin::definition, u"ZakCinLudrow"_s, context,
        [](core::data::DataModules & modules) -> auto & {
            return modules.get<TDMdiag>().nxCisCin;
        }));
}

} // namespace failures
