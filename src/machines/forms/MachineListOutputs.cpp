/*
 * Builds the Export and Tisk buttons of the machine list and carries out their commands. Opening
 * either menu first adapts the captions and visible items to the list or tree on screen. Exports
 * go through one path that asks for a file, writes it and shows failures as a warning. Prints
 * fetch the reporting services first and end quietly without them; the card, the list and the
 * labels read datasets of TDMrep, so the print moves those and not the grid's own cursor. The
 * hierarchy is instead taken from the tree's expanded nodes.
 */
#include "machines/forms/MachineListOutputs.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "machines/ListFilterFollow.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/MachineListPrint.h"
#include "machines/forms/MachineReports.h"
#include "machines/forms/MachineTreeSide.h"
#include "machines/forms/WeeklyOverviewPrint.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LabelRows.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/MachinePrints.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Installations whose weekly overview carries their own caption.
const QStringList harnikInstallations{u"Machines/HarnikOverviewInstallation"_s,
                                      u"Machines/HarnikOverviewInstallation2"_s};

// The object name is more than a label: PopupMenuExportPopup finds the actions again by it, so a
// name changed here must be changed there too. The menu owns the action.
QAction *item(QMenu *menu, const QString &name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

// The bar must already have a layout, since the button is added to it at once. InstantPopup opens
// the menu on a press, as the button has no action of its own.
QToolButton *menuButton(const QString &name, const QString &text, QMenu *menu, QWidget *bar)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(text);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->layout()->addWidget(button);
    return button;
}

// The rows of the tree as it shows them: expanded nodes' children under
// their parent, indented by their depth.
void treeRows(const QTreeView &tree, const MachineTreeModel &model, const QModelIndex &parent,
              int depth, QList<QStringList> &rows)
{
    // Walks depth first, so a parent comes directly before its children. Each level indents the
    // number by three spaces: a node at depth 2 gets six. A collapsed node is listed itself but
    // its children are left out, which makes the result match the screen.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex node = model.index(row, 0, parent);
        rows.append({QString(depth * 3, u' ') + model.numberAt(node),
                     model.data(node.siblingAtColumn(1)).toString()});
        if (tree.isExpanded(node))
            treeRows(tree, model, node, depth + 1, rows);
    }
}

} // namespace

// The bar is the parent of this object and of both menus, so they go together with it. The weekly
// print is created in the initializer list because the menu items below capture its pointer.
MachineListOutputs::MachineListOutputs(core::AppContext &context, shell::Shell &shell,
                                       ui::forms::RegisterWindow &machines, MachineTreeSide &side,
                                       ui::forms::DatasetGrid &list, QWidget *bar)
    : QObject(bar)
    , m_context(context)
    , m_shell(shell)
    , m_machines(machines)
    , m_side(side)
    , m_list(list)
    , m_weekly(std::make_unique<WeeklyOverviewPrint>(context, shell, list))
{
    m_exportMenu = new QMenu(bar);
    m_exportMenu->setObjectName(u"PopupMenuExport"_s);
    connect(item(m_exportMenu, u"New1"_s, tr("Seznam")), &QAction::triggered, this,
            &MachineListOutputs::New1Click);
    connect(item(m_exportMenu, u"abulku1"_s, tr("Soubor")), &QAction::triggered, this,
            &MachineListOutputs::abulku1Click);

    m_printMenu = new QMenu(bar);
    m_printMenu->setObjectName(u"pmTisk"_s);
    connect(item(m_printMenu, u"KartaStroje1"_s, tr("Karta Stroje")), &QAction::triggered, this,
            &MachineListOutputs::KartaStroje1Click);
    connect(item(m_printMenu, u"Seznamstroj1"_s, tr("Seznam strojů")), &QAction::triggered, this,
            &MachineListOutputs::Seznamstroj1Click);
    connect(item(m_printMenu, u"Etikety1"_s, tr("Etikety")), &QAction::triggered, this,
            &MachineListOutputs::Etikety1Click);
    connect(item(m_printMenu, u"Hierarchie1"_s, tr("Hierarchie")), &QAction::triggered, this,
            &MachineListOutputs::Hierarchie1Click);
    m_weeklyMenu = m_printMenu->addMenu(tr("Týdenní přehled"));
    m_weeklyMenu->setObjectName(u"Tdennpehled1"_s);
    // The lambdas hold a plain pointer; the object stays owned by m_weekly, which is not
    // reassigned here, and the connections end with this object.
    WeeklyOverviewPrint *weekly = m_weekly.get();
    connect(item(m_weeklyMenu, u"aktulnstroj1"_s, tr("pro aktuální stroj")), &QAction::triggered,
            this, [weekly] { weekly->aktulnstroj1Click(); });
    connect(item(m_weeklyMenu, u"vechnystroje1"_s, tr("pro všechny stroje")), &QAction::triggered,
            this, [weekly] { weekly->vechnystroje1Click(); });
    connect(item(m_weeklyMenu, u"vbrstrojpro1pehledl1"_s,
                 tr("výběr strojů pro hromadný přehled (linka)")),
            &QAction::triggered, this, [weekly] { weekly->vbrstrojpro1pehledl1Click(); });
    // Both menus share one preparation, so opening either of them refreshes the items of both.
    for (QMenu *menu : {m_exportMenu, m_printMenu})
        connect(menu, &QMenu::aboutToShow, this, &MachineListOutputs::PopupMenuExportPopup);

    menuButton(u"btnExport"_s, tr("Export"), m_exportMenu, bar);
    menuButton(u"btnTisk"_s, tr("Tisk"), m_printMenu, bar);
}

// Defined here, where WeeklyOverviewPrint is a complete type; the header just declares it, and
// unique_ptr needs the full type to delete it.
MachineListOutputs::~MachineListOutputs() = default;

// Two levels must agree: the register is on its list tab and the side control is on page 0. Page 1
// is the tree, so listShown and treeShown are never both true, and both are false on another
// register tab.
bool MachineListOutputs::listShown() const
{
    return m_machines.tabs()->currentWidget() == m_machines.page(MachineTabs::List)
        && m_side.PageControl7()->currentIndex() == 0;
}

bool MachineListOutputs::treeShown() const
{
    return m_machines.tabs()->currentWidget() == m_machines.page(MachineTabs::List)
        && m_side.PageControl7()->currentIndex() == 1;
}

// Runs before a menu appears. The lookups by name must succeed, as their results are used without
// a test.
void MachineListOutputs::PopupMenuExportPopup()
{
    m_exportMenu->findChild<QAction *>(u"New1"_s)->setVisible(listShown());
    m_printMenu->findChild<QAction *>(u"Hierarchie1"_s)->setVisible(treeShown());
    core::data::Dataset &list = m_list.dataset();
    // The current record can be read just when the dataset is open and has rows; otherwise the
    // caption ends after "č. " with no number.
    const bool any = list.isActive() && !list.isEmpty();
    m_weeklyMenu->findChild<QAction *>(u"aktulnstroj1"_s)
        ->setText(tr("pro aktuální stroj č. ")
                  + (any ? list[u"EvidCislo"_s].asString() : QString()));
    // An open list of 12 machines gives "pro všechny stroje [celkem 12]"; a closed one counts as 0
    // and is not asked for its count.
    m_weeklyMenu->findChild<QAction *>(u"vechnystroje1"_s)
        ->setText(tr("pro všechny stroje [celkem ")
                  + QString::number(list.isActive() ? list.recordCount() : 0) + u']');
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    bool harnik = false;
    // One matching setting is enough. Once harnik is true, the || skips the remaining rule
    // lookups.
    for (const QString &setting : harnikInstallations)
        harnik = harnik || core::modules::tdm2::installationRule(dm, setting);
    m_weeklyMenu->setTitle(harnik ? tr("Harnik týdenní přehled") : tr("Týdenní přehled"));
}

// A chooser that has been set replaces the dialog entirely. Either way an empty path means that
// the user gave up, which exportWith relies on.
QString MachineListOutputs::exportFile()
{
    if (m_choose)
        return m_choose();
    return QFileDialog::getSaveFileName(&m_list, tr("Export"), u"Export.xlsx"_s,
                                        tr("Sešit Excelu (*.xlsx)"));
}

// Shared by both exports: write is called just with a non-empty path. A std::exception it throws
// becomes a warning with its text read as UTF-8; other exception types would pass through.
void MachineListOutputs::exportWith(const std::function<void(const QString &)> &write)
{
    const QString path = exportFile();
    if (path.isEmpty())
        return;
    try {
        write(path);
    } catch (const std::exception &error) {
        m_context.prompt.warning(QString::fromUtf8(error.what()));
    }
}

// Leaves the work to the grid, so the columns follow what the grid has set up, unlike
// abulku1Click, which derives them from the dataset.
void MachineListOutputs::New1Click()
{
    exportWith([this](const QString &path) { m_list.ExportToExcel(path); });
}

// Builds the columns from the dataset itself, so fields that the grid does not display are written
// as well. The currency decimals still come from the grid's context.
void MachineListOutputs::abulku1Click()
{
    exportWith([this](const QString &path) {
        ui::grid::GridExcelExport::Options options;
        options.currencyDecimals = m_list.context().currencyDecimals;
        core::data::Dataset &machines = m_list.dataset();
        ui::grid::GridExcelExport(options).exportDataset(
            path, machines, ui::grid::GridColumns::forDataset(machines));
    });
}

void MachineListOutputs::KartaStroje1Click()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    // The tree's current node decides while the tree is shown; if it has none, or the list is
    // shown, the current record of the list is used. With neither the number stays empty and
    // nothing is printed.
    QString number;
    if (treeShown() && m_side.tree()->currentIndex().isValid())
        number = m_side.treeModel()->numberAt(m_side.tree()->currentIndex());
    else if (m_list.dataset().isActive() && !m_list.dataset().isEmpty())
        number = m_list.dataset()[u"EvidCislo"_s].asString();
    if (number.isEmpty())
        return;
    core::data::TableDataset &card =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStroje;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The guard closes the card dataset on each way out, including a failed locate and an
        // exception. It is declared before data and sections, so these are destroyed first, while
        // the dataset is still open.
        card.open();
        const auto close = qScopeGuard([&card] { card.close(); });
        if (!card.locate(u"EvidCislo"_s, {number}))
            return;
        reporting::CurrentReportData data(card);
        // The levels, partners, documents and extended data, as the report
        // menu's cards print them.
        const reporting::MachineCardSources sections(
            MachineReports::report(prints->frmTisky(), MachineReports::card), data,
            ui::forms::dataModules(m_context).context());
        MachineReports::print(*prints, MachineReports::card, data);
    });
}

// The callback gets the reporting services and fftStrojeAll, a dataset separate from the one in
// the grid.
void MachineListOutputs::printFollowingList(
    const std::function<void(reporting::ReportingServices &, core::data::TableDataset &)> &print)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    // The cast is unchecked, so the grid must be showing a TableDataset.
    auto &list = static_cast<core::data::TableDataset &>(m_list.dataset());
    core::data::TableDataset &rows =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The name keeps follow alive to the end of the block. As an unnamed temporary it would be
        // gone before print reads the rows.
        const ListFilterFollow follow(list, rows, true);
        print(*prints, rows);
    });
}

// Each column entry starts with a dataset field name, which has to match a field of fftStrojeAll;
// the text beside it is the translated heading.
void MachineListOutputs::Seznamstroj1Click()
{
    printFollowingList([](reporting::ReportingServices &prints, core::data::TableDataset &rows) {
        prints.printList(rows, u"SeznamS"_s, tr("Seznam strojů"),
                         {{u"EvidCislo"_s, tr("Evid. číslo"), 30},
                          {u"Nazev"_s, tr("Název"), 90},
                          {u"NaklStredisko"_s, tr("Nákl. středisko"), 25},
                          {u"VyrCislo"_s, tr("Výr. číslo"), 30},
                          {u"Vyrobce"_s, tr("Výrobce"), 50}},
                         {QPageLayout::Landscape, false, true});
    });
}

void MachineListOutputs::Etikety1Click()
{
    printFollowingList([](reporting::ReportingServices &prints, core::data::TableDataset &rows) {
        // The sheet reads through data, and data reads rows, so they are declared in this order
        // and both last until the print returns.
        reporting::DatasetReportData data(rows);
        reporting::LabelRows sheet(data, MachineReports::labelsAcross);
        MachineReports::print(prints, MachineReports::labels, sheet);
    });
}

void MachineListOutputs::Hierarchie1Click()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    // The tree model may be null, and it is dereferenced below, so it is tested together with the
    // services.
    if (!prints || !m_side.treeModel())
        return;
    // The rows are copied out of the tree before printing starts, so a node opened or closed later
    // does not alter the report. The title is the caption of the tree's own tab.
    QList<QStringList> rows;
    treeRows(*m_side.tree(), *m_side.treeModel(), {}, 0, rows);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        MachineListPrint(*prints).printTitled(m_side.PageControl7()->tabText(1), rows);
    });
}

} // namespace machines
