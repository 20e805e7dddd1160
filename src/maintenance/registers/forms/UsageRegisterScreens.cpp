/*
 * Registers the screens of the material, downtime and parts registers and builds their windows. A
 * builder creates the dataset, keeps a plain pointer to it, hands the ownership on with the
 * window's creation and adds commands that work through that pointer. The handlers are connected
 * with the window as context, so they end with it. Exports read the downtime rows of a chosen
 * period into a sheet in memory and then save it, while service runs first pass the user's rights
 * and a confirmation, and refresh the list where its rows may have changed.
 */
#include "maintenance/registers/forms/UsageRegisterScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/ExportedFileOpening.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/registers/MachineCardJump.h"
#include "maintenance/registers/DowntimeExportSettings.h"
#include "maintenance/registers/DowntimeRefreshes.h"
#include "maintenance/registers/DowntimeRegister.h"
#include "maintenance/registers/DowntimeRows.h"
#include "maintenance/registers/DowntimeSummary.h"
#include "maintenance/registers/DowntimeUnification.h"
#include "maintenance/registers/HybridStoreExport.h"
#include "maintenance/registers/MaintenanceRecordJump.h"
#include "maintenance/registers/MaterialRegister.h"
#include "maintenance/registers/MaterialRowRefresh.h"
#include "maintenance/registers/PartsFromMaterial.h"
#include "maintenance/registers/ZeroQuantityRows.h"
#include "maintenance/registers/forms/MaterialPrints.h"
#include "maintenance/registers/forms/TfrmEvidSoucastiAll.h"
#include "maintenance/registers/forms/TfrmEvidUdrMat.h"
#include "maintenance/registers/forms/TfrmEvidUdrProstoj.h"
#include "maintenance/registers/forms/TfrmExpProstoj.h"
#include "reporting/forms/RegisterFramePrints.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "shell/ServiceRunPace.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"
#include "ui/kit/RegisterFilter.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

// Covers the commands and messages here; the window titles are translated under the contexts of
// their register classes instead.
QString tr(const char *text)
{
    return QCoreApplication::translate("maintenance::registers", text);
}

core::modules::TDM &mainModule(core::AppContext &context)
{
    return context.modules->get<core::modules::TDM>();
}

// A service run over many rows: the service confirmation first, then the
// wait cursor and the progress panel, Esc stopping it between rows.
bool runService(shell::Shell &shell, core::AppContext &context, const QString &action,
                const std::function<performed::RunOutcome(const performed::RunPace &)> &body)
{
    // Asked again although the menu item is disabled for other users, since that state dates from
    // the opening of the menu. The caller gets false and reports nothing.
    if (!mainModule(context).loggedUserIsAdministrator()
        || mainModule(context).loggedUserReadOnly())
        return false;
    if (!shell.gates.ServisniProcedura(action))
        return false;
    // Set after the confirmation, so the question is not asked under a wait cursor.
    core::services::WaitCursor wait;
    shell::ServiceRunPace pace(shell.progress);
    // Adapts the progress panel to what the run expects: a check asked between rows, the opposite
    // of what poll() answers, and a receiver for the percentage. Both refer to the local pace, so
    // the run must not keep them.
    const performed::RunPace runPace{[&pace] { return !pace.poll(); },
                                     [&pace](int percent) { pace(percent); }};
    // The outcome returned by body is not passed on; the result tells only whether it ran without
    // a reported error.
    return core::data::runShowingErrors(&context.prompt, [&] { body(runPace); });
}

// The sheet written where the user chooses (the default name offered),
// with the export's header lines above the field names; then offered to open.
void writeSheet(core::AppContext &context, QWidget *parent, core::data::MemDataset &sheet,
                const QStringList &header, const QString &defaultName)
{
    // The first header line also serves as the title of the dialog; value(0) gives an empty one
    // for an empty list.
    QString path = QFileDialog::getSaveFileName(
        parent, header.value(0), QDir::home().filePath(defaultName), u"Excel (*.xlsx)"_s);
    if (path.isEmpty())
        return;
    // "prostoje" becomes "prostoje.xlsx", while "Prostoje.XLSX" stays as typed.
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    // Each column is titled with its field name, so the heading row of the sheet shows the names
    // of the fields.
    ui::grid::GridColumns columns;
    for (int i = 0; i < sheet.fieldCount(); ++i)
        columns.append(sheet.fieldAt(i).name()).title = sheet.fieldAt(i).name();
    const bool written = core::data::runShowingErrors(&context.prompt, [&] {
        ui::grid::GridExcelExport({.fieldMask = false, .headerLines = header})
            .exportDataset(path, sheet, columns);
    });
    static core::services::DesktopServicesOpener opener;
    // A file that failed to be written is not offered for opening.
    if (written)
        core::services::ExportedFileOpening::offer(context.prompt, opener, path);
}

// The period of an export from the print dialog: none for the whole time.
std::pair<QDate, QDate> exportPeriod(core::AppContext &context)
{
    // Without print services, or with no period answered, the result is two null dates, which
    // stand for no limit.
    if (reporting::ReportingServices *prints = reporting::printsOf(context))
        if (const auto days = prints->choosePeriod(u"btnObecnyVyber"_s))
            return *days;
    return {};
}

// The stored filters of a register without input filters show no input column.
void withoutInputFilters(ui::forms::RegisterWindow &window)
{
    // Both lookups may find nothing, as a window need not have a filter bar or buttons on it; then
    // nothing changes.
    if (QWidget *bar = window.listFilterButtons())
        if (auto *buttons = bar->findChild<ui::forms::FilterButtons *>())
            buttons->setInputFiltersOffered(false);
}

QAction *addItem(QMenu &menu, const QString &name, const QString &caption)
{
    // The material and the downtime menu both have an item named "Refreshuloenchdaj1", so a search
    // by name has to start from the menu of one window.
    QAction *action = menu.addAction(caption);
    action->setObjectName(name);
    return action;
}

void addMaterialCommands(shell::Shell &shell, core::AppContext &context,
                         ui::forms::RegisterWindow &window, core::data::TableDataset &rows)
{
    QPointer<ui::forms::RegisterWindow> shown(&window);
    auto *exports = new QToolButton(window.listBar());
    exports->setObjectName(u"btnExport"_s);
    exports->setText(tr("Export"));
    exports->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(exports);
    QAction *hybrid = addItem(*menu, u"ExporthybridnskladSAP1"_s, tr("Export hybridní sklad SAP"));
    exports->setMenu(menu);
    window.listBarRow()->addWidget(exports);
    // The parameter is read at each opening of the menu, so a changed setting takes effect without
    // reopening the window.
    QObject::connect(menu, &QMenu::aboutToShow, &window, [&context, hybrid] {
        hybrid->setEnabled(
            core::schema::ParamRow(context.connection).value(u"JeHybrSklad"_s).toBool());
    });
    QObject::connect(hybrid, &QAction::triggered, &window, [&context, &rows] {
        core::data::runShowingErrors(&context.prompt, [&] {
            // Read afresh for the run: the switch is tested again, and the folder comes from the
            // same row as the switch.
            const core::schema::ParamRow param(context.connection);
            if (!param.value(u"JeHybrSklad"_s).toBool())
                return;
            const QString folder = param.value(u"HybrPath"_s).toString();
            const HybridStoreExport::Outcome outcome =
                HybridStoreExport(context.connection, context.prompt).run(folder);
            // The list is read again only when the export reports that it marked something.
            if (outcome.marked)
                rows.refresh();
        });
    });

    // The grid's own menu is extended, so the commands follow the items it already has.
    QMenu &popup = *window.masterGrid()->popupMenu();
    popup.addSeparator();
    QAction *refresh = addItem(popup, u"Refreshuloenchdaj1"_s, tr("Refresh uložených údajů"));
    QAction *parts =
        addItem(popup, u"NaplnnselnkuDlyustroje1"_s, tr("Naplnění číselníku Díly u stroje"));
    // Captures the context by reference and is itself copied into the handler below, which runs
    // long after this function has returned.
    const auto administrator = [&context] {
        return mainModule(context).loggedUserIsAdministrator()
            && !mainModule(context).loggedUserReadOnly();
    };
    QAction *zero = addItem(popup, u"Ravella"_s, tr("Smazat řádky s Množstvím=0"));
    // Rights disable the two service items but leave them visible, whereas the deletion is hidden
    // unless the installation rule grants it. The item pointers are captured by value, because the
    // local variables are gone when the menu opens.
    QObject::connect(&popup, &QMenu::aboutToShow, &window, [=, &context] {
        refresh->setEnabled(administrator());
        parts->setEnabled(administrator());
        zero->setVisible(core::modules::tdm2::installationRule(mainModule(context),
                                                               ZeroQuantityRows::installation));
    });
    QObject::connect(zero, &QAction::triggered, &window, [&context, &rows] {
        core::data::runShowingErrors(&context.prompt, [&] {
            const core::modules::TDM &dm = mainModule(context);
            // A read-only user is refused before the role is loaded. Otherwise the right is read
            // from the database at the click, so a change of role rights counts at once. The
            // answer goes into remove(), which gives the warning itself.
            const bool mayEdit = !dm.loggedUserReadOnly()
                && core::login::RoleRights::load(context.connection, dm.loggedUserRole())
                       .right(u"EditUdrMat"_s);
            // A refusal, a cancelled question and an empty result all give 0 and leave the list as
            // it is.
            if (ZeroQuantityRows(context.connection, context.prompt).remove(mayEdit) > 0)
                rows.refresh();
        });
    });
    QObject::connect(refresh, &QAction::triggered, &window, [&shell, &context, &rows] {
        if (runService(shell, context, MaterialRowRefresh::action,
                       [&](const performed::RunPace &pace) {
                           return MaterialRowRefresh(context.connection).run(pace);
                       })) {
            // Guarded separately, because the error display of runService() ended with the run.
            core::data::runShowingErrors(&context.prompt, [&] { rows.refresh(); });
            context.prompt.message(tr("Hotovo"));
        }
    });
    QObject::connect(parts, &QAction::triggered, &window, [&shell, &context, &rows] {
        // Filled by the run through a reference and needed after it, hence declared outside the
        // lambda.
        QStringList added;
        if (!runService(shell, context, PartsFromMaterial::action,
                        [&](const performed::RunPace &pace) {
                            return PartsFromMaterial(context.connection).run(rows, added, pace);
                        }))
            return;
        context.prompt.message(tr("OK"));
        // There may be no listing, and without added parts there is nothing to show; the run has
        // then ended with the message alone.
        core::log::VypisLog *log = context.modules->context().listing;
        if (log && !added.isEmpty()) {
            for (const QString &line : added)
                log->append(line);
            log->showModal();
        }
    });
}

QWidget *material(shell::Shell &shell, core::AppContext &context, QWidget *owner)
{
    std::unique_ptr<core::data::TableDataset> rows = MaterialRegister::rows(context);
    // Taken before the unique_ptr is moved away. The move leaves the dataset at its address, so
    // the pointer stays good for the handlers, while rows is null from then on.
    core::data::TableDataset *shown = rows.get();
    const MaintenanceRecordJump jump(context, shell.screens,
                                     {u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s});
    // The jump is copied into the callback, as the local one ends with this function.
    ui::kit::RegisterDeclaration declaration =
        MaterialRegister::declaration(*rows, [jump, shown] { jump.run(*shown); });
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidUdrMat>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("maintenance::registers::MaterialRegister",
                                    "Evidence provedených údržeb - MATERIÁL"),
        context, owner);
    // Called before the other commands, which puts "Tisky" ahead of "Export" on the bar, since
    // both append their button.
    MaterialPrints::add(*window, context, *shown);
    addMaterialCommands(shell, context, *window, *shown);
    window->setMinimumSize(702, 486);
    window->resize(1100, 600);
    return window;
}

void unify(shell::Shell &shell, core::AppContext &context, QWidget *parent,
           core::data::TableDataset &rows)
{
    // The machines are not chosen here: the filter set on the main module's machine dataset
    // decides which ones count. Without a filter the command only explains that one is needed,
    // before it asks for a period.
    core::data::TableDataset &machines = mainModule(context).fftStroje;
    if (!machines.isFiltered() || machines.filterText().isEmpty()) {
        context.prompt.message(DowntimeUnification::noMachineFilter());
        return;
    }
    const auto [first, last] = exportPeriod(context);
    core::data::MemDataset sheet(u"rxMem4"_s);
    QStringList reported;
    bool done = core::data::runShowingErrors(&context.prompt, [&] {
        // Lives inside the guarded block, so the normal cursor is back before the listing and the
        // file dialog appear.
        const core::services::WaitCursor wait;
        // The filter can be set while the dataset is closed, but its values can only be read from
        // an open one.
        if (!machines.isActive())
            machines.open();
        // A set, so a machine number that occurs twice counts once. If no values can be had, it
        // stays empty.
        QSet<QString> selected;
        if (const auto numbers = machines.shownValues(u"EvidCislo"_s))
            for (const QVariant &number : *numbers)
                selected.insert(number.toString());
        const DowntimeUnification unification(selected, shell.storedFilterNames.name(u"Stroje"_s));
        // run() works through the rows read for the period and gathers the lines to report; fill()
        // then puts its result into the sheet.
        DowntimeUnification::fill(
            sheet,
            unification.run(DowntimeRows::read(context.connection, &rows, first, last, false),
                            reported));
    });
    if (!done)
        return;
    // Shown before the file dialog, so the user sees the reported lines before choosing where to
    // save.
    if (core::log::VypisLog *log = context.modules->context().listing; log && !reported.isEmpty()) {
        for (const QString &line : reported)
            log->append(line);
        log->showModal();
    }
    // The machine register's own description of its filter, else the filter.
    QString description = reporting::printsOf(context)
        ? reporting::printsOf(context)->filterCaptions().AktFiltrStroje
        : QString();
    if (description.isEmpty())
        description = machines.filterText();
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // With a format of dd.MM.yyyy, March 2024 reads [od '01.03.2024' do '31.03.2024']. Without a
    // period the text is empty, but it still takes its place as the third header line.
    const QString period = DowntimeRows::hasPeriod(first, last)
        ? u"[od '"_s + first.toString(format) + u"' do '"_s + last.toString(format) + u"']"_s
        : QString();
    writeSheet(context, parent, sheet,
               {DowntimeUnification::title(), u"[Filtr : "_s + description + u']', period},
               u"SjedProstoj.xlsx"_s);
}

void addDowntimeCommands(shell::Shell &shell, core::AppContext &context,
                         ui::forms::RegisterWindow &window, core::data::TableDataset &rows)
{
    QMenu &popup = *window.masterGrid()->popupMenu();
    popup.addSeparator();
    // Copied into the handlers as the parent of their dialogs.
    QWidget *parent = &window;
    QObject::connect(
        addItem(popup, u"Exportprostojestrojedletypuprostoje1"_s,
                tr("Export - prostoje stroje dle typu prostoje sumář")),
        &QAction::triggered, &window, [&context, &rows, parent] {
            // The period is asked first, outside the guarded block. The sheet is then filled from
            // the register's rows within it, and the file dialog appears only if that succeeded.
            const auto [first, last] = exportPeriod(context);
            core::data::MemDataset sheet(u"rxMem"_s);
            if (core::data::runShowingErrors(&context.prompt, [&] {
                    DowntimeSummary::fill(
                        sheet, DowntimeSummary::types(context.connection),
                        DowntimeRows::read(context.connection, &rows, first, last));
                }))
                writeSheet(context, parent, sheet,
                           {DowntimeSummary::title(), DowntimeRows::filterLine(&rows, first, last)},
                           u"ProstojeQVX.xlsx"_s);
        });
    QObject::connect(
        addItem(popup, u"Exportprostoj1vtaDornfeld1"_s, tr("Export - prostoj 1 věta (Dornfeld)")),
        &QAction::triggered, &window, [&context, &rows, parent] {
            // Takes the same path as the summary above, with another sheet layout.
            const auto [first, last] = exportPeriod(context);
            core::data::MemDataset sheet(u"rxMem2"_s);
            if (core::data::runShowingErrors(&context.prompt, [&] {
                    DowntimeOneLine::fill(
                        sheet, DowntimeRows::read(context.connection, &rows, first, last));
                }))
                writeSheet(context, parent, sheet,
                           {DowntimeOneLine::title(), DowntimeRows::filterLine(&rows, first, last)},
                           u"Prostoj1vetaQVX.xlsx"_s);
        });
    QObject::connect(addItem(popup, u"Exportsjednocenprostojdlepriority1"_s,
                             tr("Export - sjednocení prostojů dle priority")),
                     &QAction::triggered, &window,
                     [&shell, &context, &rows, parent] { unify(shell, context, parent, rows); });
    QObject::connect(addItem(popup, u"Exportautomatick1"_s, tr("Export - automatický")),
                     &QAction::triggered, &window, [&context, parent] {
                         // Made for the user logged in at the click. It is declared before the
                         // dialog, which keeps a reference to it, and is therefore destroyed after
                         // it.
                         DowntimeExportSettings settings(context.connection,
                                                         mainModule(context).loggedUserCode());
                         TfrmExpProstoj dialog(settings, context.prompt, parent);
                         dialog.exec();
                     });
    popup.addSeparator();
    QAction *risks = addItem(popup, u"Refreshuloenchdaj1"_s, tr("Refresh uložených údajů"));
    QAction *failures = addItem(popup, u"RefreshJePoruchadleselnkuprostoj1"_s,
                                tr("Refresh JePorucha dle číselníku prostojů"));
    QObject::connect(&popup, &QMenu::aboutToShow, &window, [&context, risks, failures] {
        const bool administrator = mainModule(context).loggedUserIsAdministrator()
            && !mainModule(context).loggedUserReadOnly();
        risks->setEnabled(administrator);
        failures->setEnabled(administrator);
    });
    // Shared by the two refreshes below and copied into their handlers. Unlike runService() it
    // shows no progress and asks one more question after the service confirmation; the tests stop
    // at the first refusal, so later questions are not asked.
    const auto service = [&shell, &context, &rows](const QString &action,
                                                   const std::function<void()> &body) {
        if (!mainModule(context).loggedUserIsAdministrator()
            || !shell.gates.ServisniProcedura(action)
            || !context.prompt.confirm(tr("Chcete opravdu provést?")))
            return;
        // The refresh belongs to the guarded block: if body fails, the list is not read again and
        // no "Hotovo" appears.
        const bool done = core::data::runShowingErrors(&context.prompt, [&] {
            const core::services::WaitCursor wait;
            body();
            rows.refresh();
        });
        if (done)
            context.prompt.message(tr("Hotovo"));
    };
    QObject::connect(risks, &QAction::triggered, &window, [&context, service] {
        service(DowntimeRefreshes::riskAction,
                [&] { DowntimeRefreshes(context.connection).risksFromMachines(); });
    });
    QObject::connect(failures, &QAction::triggered, &window, [&context, &rows, &window, service] {
        // This refresh works on the rows of the filtered list, so it demands a lit filter and a
        // filtered dataset; otherwise it would run over the whole register. The window may also
        // have no filter object, which counts as no filter.
        if (!window.filter() || !window.filter()->lit() || !rows.isFiltered()) {
            context.prompt.message(tr("Nastavte filtr."));
            return;
        }
        service(DowntimeRefreshes::failureAction,
                [&] { DowntimeRefreshes(context.connection).failureFlagsFromTypes(rows); });
    });
}

QWidget *downtimes(shell::Shell &shell, core::AppContext &context, QWidget *owner)
{
    std::unique_ptr<core::data::TableDataset> rows = DowntimeRegister::rows(context);
    core::data::TableDataset *shown = rows.get();
    // The field with the machine number is EvidCisStroje in these rows, where the material rows
    // have IDstroje; the other two names are the same.
    const MaintenanceRecordJump jump(context, shell.screens,
                                     {u"EvidCisStroje"_s, u"IDprof"_s, u"ProfPC"_s});
    ui::kit::RegisterDeclaration declaration =
        DowntimeRegister::declaration(*rows, [jump, shown] { jump.run(*shown); });
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidUdrProstoj>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("maintenance::registers::DowntimeRegister",
                                    "Evidence provedených údržeb - PROSTOJE"),
        context, owner);
    window->masterGrid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    withoutInputFilters(*window);
    addDowntimeCommands(shell, context, *window, *shown);
    window->setMinimumSize(702, 486);
    window->resize(1100, 600);
    return window;
}

QWidget *parts(shell::Shell &shell, core::AppContext &context, QWidget *owner)
{
    std::unique_ptr<core::data::TableDataset> rows = PartsRegister::rows(context);
    core::data::TableDataset *shown = rows.get();
    // A part leads to the card of its machine, not to a maintenance record, so one field with the
    // machine number is enough.
    const machines::registers::MachineCardJump jump(context, shell.screens);
    ui::kit::RegisterDeclaration declaration = PartsRegister::declaration(
        *rows, [jump, shown] { jump.runToMachine(*shown, u"EvidCisloStroje"_s); });
    ui::forms::RegisterWindow *window = reporting::RegisterFramePrints::window<TfrmEvidSoucastiAll>(
        std::move(declaration), std::move(rows),
        QCoreApplication::translate("maintenance::registers::PartsRegister",
                                    "Evidence Stroje - Díly"),
        context, owner);
    withoutInputFilters(*window);
    window->masterGrid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    window->setMinimumSize(702, 486);
    window->resize(1100, 600);
    return window;
}

} // namespace

void registerUsageRegisters(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    // One row per screen: the names it is registered under and the function that builds it. A new
    // register needs a builder of this signature and a row here.
    const struct
    {
        const QString &form;
        const QString &item;
        QWidget *(*make)(shell::Shell &, core::AppContext &, QWidget *);
    } registers[] = {{MaterialRegister::formName, MaterialRegister::menuItem, material},
                     {DowntimeRegister::formName, DowntimeRegister::menuItem, downtimes},
                     {PartsRegister::formName, PartsRegister::menuItem, parts}};
    // The builder is captured by value, because the table is gone when a screen is opened. The
    // shell and the context are held by reference and have to live as long as the registered
    // screens can be called.
    for (const auto &r : registers)
        screens.add({r.form,
                     core::ScreenKind::EntityRegister,
                     r.item,
                     [&shell, &context, make = r.make](const core::ScreenCall &call) -> QWidget * {
                         return make(shell, context, call.owner);
                     },
                     {}});
}

} // namespace maintenance::registers
