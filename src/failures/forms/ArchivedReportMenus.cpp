/*
 * Fills a button bar with three drop-down menus that act on the current row of the archived
 * reports dataset. Each jump first makes sure there is a row, then hands ReportNavigation the kind
 * of jump, the report number and a callback that opens the target screen. Exports and prints work
 * on the same dataset, fetched anew for each action. Errors raised by jumps, exports and prints
 * are shown through the context's prompt.
 */
#include "failures/forms/ArchivedReportMenus.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "failures/actions/ReportNavigation.h"
#include "failures/forms/ReportPrints.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"

#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Jump = actions::ReportNavigation::Jump;

// The same names serve to enable a menu item and to open its screen, so both have to use these
// constants.
const QString planScreen = u"TfrmPlan"_s;
const QString maintenanceScreen = u"TfrmUdrzby"_s;
const QString orderScreen = u"TfrmObjednavky"_s;
const QString jobScreen = u"TfrmZakazky"_s;

// Looked up at each use instead of being held as a member, so the constructor doesn't touch the
// archive module.
core::data::TableDataset &archived(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMarchiv>().nxHlaseniA;
}

} // namespace

// The form is the QObject parent and so owns this object, while the buttons belong to bar. The
// context and the screen registry are only referenced and must outlive it.
ArchivedReportMenus::ArchivedReportMenus(core::AppContext &context, core::ScreenRegistry &screens,
                                         QWidget &form, QWidget *bar)
    : QObject(&form)
    , m_context(context)
    , m_screens(screens)
    , m_form(form)
{
    m_exports = menuButton(bar, u"btnExport"_s, tr("Export"));
    QMenu *exportMenu = m_exports->menu();
    QAction *list = exportMenu->addAction(tr("Seznam"));
    list->setObjectName(u"Seznam2"_s);
    connect(list, &QAction::triggered, this, [this] { exportList(false); });
    QAction *file = exportMenu->addAction(tr("Soubor"));
    file->setObjectName(u"Soubor2"_s);
    connect(file, &QAction::triggered, this, [this] { exportList(true); });

    m_navigation = menuButton(bar, u"LMDButton10"_s, tr("Navigace"));
    // The object name given here is more than a label: the handler for aboutToShow finds the
    // action again by it.
    const auto jump = [this](const QString &name, const QString &caption,
                             void (ArchivedReportMenus::*run)()) {
        QAction *action = m_navigation->menu()->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    jump(u"Odskoknakartustrojehlen1"_s, tr("do Stroje - hlášení"),
         &ArchivedReportMenus::Odskoknakartustrojehlen1Click);
    jump(u"doPlnu1"_s, tr("do Plánu"), &ArchivedReportMenus::doPlnu1Click);
    jump(u"doHotovchdreb1"_s, tr("do Hotových údržeb"), &ArchivedReportMenus::doHotovchdreb1Click);
    jump(u"doObjednvek1"_s, tr("do Objednávek"), &ArchivedReportMenus::doObjednvek1Click);
    jump(u"doZakzek1"_s, tr("do Zakázek"), &ArchivedReportMenus::doZakzek1Click);
    // Availability is worked out each time the menu opens, so a screen registered after
    // construction still counts. A name that matches no action is skipped silently, so renaming an
    // action above means renaming it here too.
    connect(m_navigation->menu(), &QMenu::aboutToShow, this, [this] {
        const auto enable = [this](const QString &name, const QString &screen) {
            if (auto *action = m_navigation->menu()->findChild<QAction *>(name))
                action->setEnabled(m_screens.contains(screen));
        };
        enable(u"Odskoknakartustrojehlen1"_s, machines::machineRegisterName);
        enable(u"doPlnu1"_s, planScreen);
        enable(u"doHotovchdreb1"_s, maintenanceScreen);
        enable(u"doObjednvek1"_s, orderScreen);
        enable(u"doZakzek1"_s, jobScreen);
    });

    m_prints = menuButton(bar, u"btnTisk"_s, tr("Tisk"));
    // run is captured by value because the action fires long after this local helper is gone. When
    // the context has no printing services, the click does nothing.
    const auto print = [this](const QString &name, const QString &caption, auto run) {
        QAction *action = m_prints->menu()->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, run] {
            // The services are fetched on the click, not while the menu is built, so they need not
            // exist yet when the form is made.
            if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                core::data::runShowingErrors(
                    &m_context.prompt, [&] { run(ReportPrints(*services), archived(m_context)); });
        });
    };
    print(u"Skladovkarta1"_s, tr("Seznam hlášení"),
          [](ReportPrints prints, core::data::TableDataset &reports) {
              prints.Skladovkarta1Click(reports);
          });
    print(u"selnkmaterilu1"_s, tr("Aktuální hlášení"),
          [](ReportPrints prints, core::data::TableDataset &reports) {
              prints.selnkmaterilu1Click(reports, {});
          });
}

QToolButton *ArchivedReportMenus::menuButton(QWidget *bar, const QString &name,
                                             const QString &caption)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    // InstantPopup opens the menu on a plain click, as the button has no action of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    // setMenu() does not take ownership, so the menu gets the button as its parent and is
    // destroyed with it.
    button->setMenu(new QMenu(button));
    return button;
}

void ArchivedReportMenus::exportList(bool allFields)
{
    core::data::TableDataset &reports = archived(m_context);
    // The grid belongs to the form and is found by its object name. If it is not there, the export
    // falls back to every field of the dataset, even when the list as shown was asked for.
    auto *grid = m_form.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid8"_s);
    // The file in the user's documents folder is only a preset handed to the wizard, together with
    // the format.
    const ui::forms::ExportWizard::Setup setup{
        .caption = tr("ARCHIV Hlášení"),
        .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                   .path = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(u"Export.xlsx"_s),
                   .fields = {},
                   .headerLines = {}},
        .openAfter = true};
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // grid->columns() follows what the grid shows, while forDataset() builds its columns from
        // the dataset itself.
        ui::forms::ExportWizard::run(reports,
                                     allFields || !grid ? ui::grid::GridColumns::forDataset(reports)
                                                        : grid->columns(),
                                     setup, m_context.prompt, &m_form);
    });
}

void ArchivedReportMenus::Odskoknakartustrojehlen1Click()
{
    core::data::TableDataset &reports = archived(m_context);
    // The fields below are read from the current row, so a closed or empty archive ends the jump
    // quietly. The other jumps start with the same test.
    if (!reports.isActive() || reports.isEmpty())
        return;
    // The machine is needed twice: as an argument for the navigation and as the key on which the
    // machine register opens, at its reports tab.
    const QVariant machine = reports[u"EvidCislo"_s].value();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        actions::ReportNavigation(m_context).goFrom(
            Jump::MachineReports, reports[u"PorHlas"_s].asInt(), machine, [&] {
                return m_screens.jump(
                    machines::machineRegisterName,
                    {.key = machine, .tab = machines::MachineTabs::Reports, .asMenuItem = true});
            });
    });
}

void ArchivedReportMenus::doPlnu1Click()
{
    core::data::TableDataset &reports = archived(m_context);
    if (!reports.isActive() || reports.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        actions::ReportNavigation(m_context).goFrom(Jump::Plan, reports[u"PorHlas"_s].asInt(), {},
                                                    [this] {
                                                        // The browser closes before the plan opens. This
                                                        // object is a child of that form and still reads
                                                        // m_screens afterwards, so the form must not be
                                                        // destroyed inside close() itself.
                                                        m_form.close();
                                                        return m_screens.open(planScreen);
                                                    });
    });
}

void ArchivedReportMenus::doHotovchdreb1Click()
{
    core::data::TableDataset &reports = archived(m_context);
    if (!reports.isActive() || reports.isEmpty())
        return;
    // Taken before the callback because it is used twice: to start the navigation and as the last
    // part of the screen's key.
    const int number = reports[u"PorHlas"_s].asInt();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        actions::ReportNavigation(m_context).goFrom(Jump::Maintenance, number, {}, [&] {
            // This is the live maintenance dataset, not the archive. Its current row is read
            // inside the callback, so the key reflects where the dataset stands when the
            // navigation calls back, not where it stood at the click.
            const core::data::TableDataset &records =
                m_context.modules->get<core::modules::TDM>().fftUdrzbyAll;
            // The order of the parts is fixed: the three fields of the maintenance record, then
            // the report number. Values S12, 3 and 7 with report 45 become one string, S12, 3, 7,
            // 45, with tabs between the parts.
            const QStringList key{records[u"EvidCisloStroje"_s].asString(),
                                  records[u"DruhUdrzby"_s].asString(),
                                  records[u"ProfPC"_s].asString(), QString::number(number)};
            // The key is complete by now, so nothing more is read from the records after the form
            // closes.
            m_form.close();
            return m_screens.open(maintenanceScreen, key.join(u'\t'));
        });
    });
}

void ArchivedReportMenus::doObjednvek1Click()
{
    core::data::TableDataset &reports = archived(m_context);
    if (!reports.isActive() || reports.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Unlike the jumps to the plan and to maintenance, this one leaves the archive browser
        // open. The callback's result goes back to the navigation and is not looked at here.
        actions::ReportNavigation(m_context).goFrom(Jump::Orders, reports[u"PorHlas"_s].asInt(), {},
                                                    [this] { return m_screens.open(orderScreen); });
    });
}

void ArchivedReportMenus::doZakzek1Click()
{
    core::data::TableDataset &reports = archived(m_context);
    if (!reports.isActive() || reports.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Works like the jump to orders: the number of the archived report is the only value
        // passed on, and the screen opens without a key.
        actions::ReportNavigation(m_context).goFrom(Jump::Jobs, reports[u"PorHlas"_s].asInt(), {},
                                                    [this] { return m_screens.open(jobScreen); });
    });
}

} // namespace failures
