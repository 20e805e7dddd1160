/*
 * Builds a page whose three steps follow each other: picking a module group for the current
 * machine, reading that group's tree, and reading the parts of the module selected in it. The
 * machine is the current row of TDM's fftStroje, which this page does not own, so the group and
 * the machine number are looked up afresh at each use. The tree and the parts have cursors of
 * their own, narrowed by required conditions. Moving in the tree or hiding the page closes the
 * parts again.
 */
#include "machines/forms/MachineModulesTab.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/MachineTreeModel.h"
#include "machines/SubtreeMembers.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// One key for the button's enabled state, the check in the click and the opening of the screen, so
// the three cannot drift apart.
const QString groupScreen = u"TfrmSkMod"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// "field is the value" as a bound condition.
std::shared_ptr<SubtreeMembers> equals(const core::db::Dialect &dialect, const QString &field,
                                       const QString &value)
{
    // Membership in a list of one value comes to the same as equality.
    return std::make_shared<SubtreeMembers>(dialect, field, QStringList{value});
}

} // namespace

MachineModulesTab::MachineModulesTab(core::AppContext &context, shell::Shell &shell,
                                     QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(MachineTabs::Modules);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    m_modules = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"Moduly"_s), u"tblModulyStroje"_s);
    m_modules->setIndexName(u"byID"_s);
    m_modules->setReadOnly(true);
    m_parts = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"Soucasti"_s), u"tblSoucasti"_s);
    m_parts->setIndexName(u"byEvidCislo"_s);

    auto *column = new QVBoxLayout(this);
    auto *groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(tr("Skupina modulu"), this));
    core::data::TableDataset &machines = tdm(context).fftStroje;
    auto *groupEditor = new ui::forms::FieldEditor(machines[u"SkMod"_s], context.prompt, this);
    groupEditor->setObjectName(u"JvDBComboEdit3"_s);
    // Typing is shut off here; the group changes through the button beside it, which also posts
    // the machine's record.
    groupEditor->setEnabled(false);
    groupRow->addWidget(groupEditor);
    auto *pick = new QPushButton(u"…"_s, this);
    pick->setObjectName(u"JvDBComboEdit3Button"_s);
    connect(pick, &QPushButton::clicked, this, &MachineModulesTab::JvDBComboEdit3ButtonClick);
    // Looked up once, while the page is built, so the screen has to be registered before that for
    // the button to be enabled.
    pick->setEnabled(shell.screens.contains(groupScreen));
    groupRow->addWidget(pick);
    m_showTree = new QPushButton(tr("Zobrazit hierarchii "), this);
    m_showTree->setObjectName(u"LMDButton59"_s);
    connect(m_showTree, &QPushButton::clicked, this, &MachineModulesTab::LMDButton59Click);
    groupRow->addWidget(m_showTree);
    groupRow->addStretch(1);
    column->addLayout(groupRow);

    auto *body = new QHBoxLayout;
    m_model = new MachineTreeModel(
        *m_modules, MachineTreeModel::codeList(u"KodModul"_s, u"NazevModul"_s), this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(u"DBTreeView1"_s);
    m_tree->setModel(m_model);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Stays hidden until LMDButton59Click has read a group into the model.
    m_tree->setVisible(false);
    // Another module closes the parts until they are asked for again.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_parts->close(); });
    body->addWidget(m_tree, 1);
    auto *partsColumn = new QVBoxLayout;
    m_showParts = new QPushButton(tr("Díly modulu"), this);
    m_showParts->setObjectName(u"BitBtn3"_s);
    connect(m_showParts, &QPushButton::clicked, this, &MachineModulesTab::BitBtn3Click);
    partsColumn->addWidget(m_showParts);
    m_grid = new ui::forms::DatasetGrid(*m_parts, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid16"_s);
    // The class name passed last is the translation context under which QT_TR_NOOP files the
    // marked captions; the two have to agree.
    m_grid->setColumns(
        {{u"EvidCislo"_s, QT_TR_NOOP("Kód materiálu"), 20}, {u"Nazev"_s, QT_TR_NOOP("Název"), 30}},
        "machines::MachineModulesTab");
    partsColumn->addWidget(m_grid, 1);
    partsColumn->addWidget(new ui::forms::DatasetNavigator(*m_parts, context.prompt, this));
    body->addLayout(partsColumn, 1);
    column->addLayout(body, 1);
}

MachineModulesTab::~MachineModulesTab() = default;

// Empty when the machines are closed or have no row, which is tested before the field is read.
// Trimming makes a value of blanks count as no group, so the tree button stays hidden for it too.
QString MachineModulesTab::group() const
{
    const core::data::TableDataset &machines = tdm(m_context).fftStroje;
    return machines.isActive() && !machines.isEmpty() ? machines[u"SkMod"_s].asString().trimmed()
                                                      : QString();
}

// Unlike the group, the number is not trimmed: it goes into the parts' condition as stored.
QString MachineModulesTab::machine() const
{
    const core::data::TableDataset &machines = tdm(m_context).fftStroje;
    return machines.isActive() && !machines.isEmpty() ? machines[u"EvidCislo"_s].asString()
                                                      : QString();
}

void MachineModulesTab::showEvent(QShowEvent *event)
{
    // Only a machine with a module group has a tree to show.
    m_showTree->setVisible(!group().isEmpty());
    QWidget::showEvent(event);
}

void MachineModulesTab::hideEvent(QHideEvent *event)
{
    // The modules' cursor stays open; the next reading of a tree refreshes it instead of opening
    // it.
    hideTree();
    QWidget::hideEvent(event);
}

void MachineModulesTab::hideTree()
{
    m_tree->setVisible(false);
    m_parts->close();
}

void MachineModulesTab::JvDBComboEdit3ButtonClick()
{
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    core::data::TableDataset &groups = tdm(m_context).nxSkMod;
    if (!machines.isActive() || machines.isEmpty() || !m_shell.screens.contains(groupScreen))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!groups.isActive())
            groups.open();
        // Starts the screen at the machine's present group; with no group, or one that is not in
        // the list, it starts at the first row.
        if (group().isEmpty() || !groups.locate(u"SkMod"_s, {group()}))
            groups.first();
    });
    // The choice comes back as the current row of nxSkMod, not as a return value. A false result
    // leaves the machine as it was.
    if (!m_shell.screens.open(groupScreen) || groups.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        machines.edit();
        machines[u"SkMod"_s].setValue(groups[u"SkMod"_s].value());
        machines.post();
    });
    // Brings the button back even while an earlier tree is showing, so that the new group's tree
    // can be read in its place.
    m_showTree->setVisible(!group().isEmpty());
}

void MachineModulesTab::LMDButton59Click()
{
    const QString shown = group();
    if (shown.isEmpty())
        return;
    // The condition is set before the read. A cursor still open from an earlier group is
    // refreshed, a closed one is opened. After an error the method leaves with the button and the
    // tree's visibility untouched.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            m_modules->setRequiredCondition(
                equals(m_context.connection.dialect(), u"SkMod"_s, shown));
            m_modules->setFiltered(true);
            if (m_modules->isActive())
                m_modules->refresh();
            else
                m_modules->open();
        }))
        return;
    m_showTree->setVisible(false);
    // Comes after the read because the model is built over m_modules and has to find the new
    // group's rows there.
    m_model->reload();
    m_tree->collapseAll();
    m_tree->setVisible(true);
}

void MachineModulesTab::BitBtn3Click()
{
    // A negative id is taken as no module selected. Locating by Bod_ID moves the m_modules cursor
    // to the selected node, because KodModul is read from the cursor's row, which the tree's
    // selection alone does not set.
    const qint64 id = m_model->idAt(m_tree->currentIndex());
    if (id < 0 || machine().isEmpty() || !m_modules->locate(u"Bod_ID"_s, {id}))
        return;
    const QString module = (*m_modules)[u"KodModul"_s].asString();
    const core::db::Dialect &dialect = m_context.connection.dialect();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Closed first, so the previous module's parts do not remain if the new read fails.
        m_parts->close();
        // Both conditions must hold: for machine S10 and module M2 the parts are those with
        // EvidCisloStroje S10 and KodModul M2. The same module's parts on another machine stay
        // out.
        m_parts->setRequiredCondition(std::make_shared<core::data::AllOfFilter>(
            std::vector<std::shared_ptr<const core::data::FilterExpression>>{
                equals(dialect, u"EvidCisloStroje"_s, machine()),
                equals(dialect, u"KodModul"_s, module)}));
        m_parts->setFiltered(true);
        m_parts->open();
    });
}

} // namespace machines
