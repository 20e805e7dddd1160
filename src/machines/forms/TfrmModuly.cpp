/*
 * Runs the module tree in two modes: opened from the menu it is a full editor with tools, a field
 * form and a list tab, otherwise a plain picker closed by OK or a double click. The tree panel and
 * the form work directly on the shared nxModuly dataset, while the list tab reads the same table
 * through a dataset of its own, and the two are synchronised by Bod_ID when the tab changes. The
 * pick commands all end in writeChoice(), which posts one field and reloads the tree. Maintenance
 * and copying go to helper classes, after which the tree is read again.
 */
#include "machines/forms/TfrmModuly.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "machines/MachineTreeModel.h"
#include "machines/SubtreeMembers.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM2.h"
#include "machines/codetrees/ModuleCopy.h"
#include "machines/codetrees/ModuleMaintenance.h"
#include "machines/forms/CodeTreePanel.h"
#include "machines/forms/ModuleCodeLists.h"
#include "machines/forms/TfrmSkMod.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TitleSort.h"

#include <QHash>
#include <QLabel>
#include <QTabWidget>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

// The group last entered for a copy. Being static, it outlives the dialog and is offered again at
// the next copy, also from another instance.
QString &TfrmModuly::copyGroup()
{
    static QString group;
    return group;
}

TfrmModuly::TfrmModuly(core::modules::TDM &dm, core::modules::TDM2 &dm2, StockPickers pickers,
                       core::Prompt &prompt, bool fromMenu, QWidget *owner)
    : QDialog(owner)
    , m_dm(dm)
    , m_dm2(dm2)
    , m_stock(pickers)
    , m_prompt(prompt)
    , m_fromMenu(fromMenu)
{
    setObjectName(u"TfrmModuly"_s);
    setWindowTitle(tr("Moduly"));
    core::data::TableDataset &modules = dm.nxModuly;
    // nxModuly is shared, and an earlier opening may have left it narrowed, for instance by
    // restrictToGroup(). The menu must show the whole tree, while a picker keeps the filter it was
    // given.
    if (fromMenu && (modules.isFiltered() || modules.addedFilter())) {
        modules.setFiltered(false);
        modules.setFilterText({});
        modules.setAddedFilter(nullptr);
    }
    m_panel = new CodeTreePanel(modules, codetrees::TreeTable::modules(), prompt, this);
    auto *copy = new QPushButton(tr("Kopírovat"), this);
    copy->setObjectName(u"btnCopy"_s);
    copy->setToolTip(tr("Umožní kopírovat položky  (Drag & Drop)"));
    auto *layout = new QVBoxLayout(this);
    QVBoxLayout *body = layout;
    if (fromMenu) {
        m_tabs = new QTabWidget(this);
        auto *detail = new QWidget(m_tabs);
        detail->setObjectName(u"tsDetail"_s);
        body = new QVBoxLayout(detail);
        m_tabs->addTab(detail, tr("Detail"));
        layout->addWidget(m_tabs, 1);
    }
    body->addWidget(m_panel, 1);
    if (fromMenu) {
        auto *tools = new QHBoxLayout;
        tools->addWidget(copy);
        tools->addStretch();
        const bool administrator = dm.loggedUserIsAdministrator();
        // These commands are disabled for other users, and each one also asks administratorOnly()
        // itself, so a direct call is refused as well.
        for (auto [name, text, command] :
             {std::tuple{u"mniKonzistence"_s, tr("Konzistenční procedura"),
                         &TfrmModuly::runConsistency},
              std::tuple{u"mniSetAutoInc"_s, tr("Nastavit AutoInc"), &TfrmModuly::setAutoInc},
              std::tuple{u"mniDelete"_s, tr("Smazat"), &TfrmModuly::deleteStray}}) {
            auto *button = new QPushButton(text, this);
            button->setObjectName(name);
            button->setEnabled(administrator);
            tools->addWidget(button);
            // The member pointers return bool, which a click has no use for; the lambda drops it.
            connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
        }
        for (auto [name, text, command] :
             {std::tuple{u"btnSkMod"_s, tr("Skupina modulu..."), &TfrmModuly::pickGroup},
              std::tuple{u"btnRiziko"_s, tr("Riziko..."), &TfrmModuly::pickRisk},
              std::tuple{u"btnTypMod1"_s, tr("Typ modulu..."), &TfrmModuly::pickType},
              std::tuple{u"btnSklDil"_s, tr("Skladový díl..."), &TfrmModuly::pickPart},
              std::tuple{u"btnSklUmist"_s, tr("Umístění..."), &TfrmModuly::pickLocation}}) {
            auto *button = new QPushButton(text, this);
            button->setObjectName(name);
            // Each button goes directly behind the copy button and pushes the earlier ones right,
            // so they appear in reverse of the table: location, part, type, risk, group.
            tools->insertWidget(tools->indexOf(copy) + 1, button);
            connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
        }
        body->addLayout(tools);
        // The handlers capture this but hang on the shared dataset, so their handles are kept in
        // m_checks and released in the destructor. They are attached only in the menu mode, where
        // the fields can be edited.
        m_checks.push_back(
            modules.field(u"RizikoMod"_s).onChange.attach([this](core::data::Field &f) {
                checkCode(f, u"RizikaUkony"_s, u"Kod"_s);
            }));
        m_checks.push_back(
            modules.field(u"TypMod1"_s).onChange.attach([this](core::data::Field &f) {
                checkCode(f, u"CisTypMod1"_s, u"TypMod1"_s);
            }));
        // Asked by the panel before it removes modules. The subtrees of all chosen nodes are
        // gathered first, because a child may be named in parts or materials even when its parent
        // is not. Without such rows the removal goes ahead unasked; otherwise the user decides,
        // knowing the count.
        m_panel->confirmRemoval = [this](const QList<qint64> &ids) {
            QList<qint64> all;
            for (qint64 id : ids)
                all += m_panel->tree().subtree(id);
            const int named =
                codetrees::ModuleMaintenance(m_dm.nxModuly.connection()).rowsNaming(all);
            return named == 0
                || m_prompt.confirm(
                    tr("Moduly jsou uvedeny v %1 řádcích dílů a materiálu, které si "
                       "kód ponechají. Přesto odstranit?")
                        .arg(named));
        };
        body->addWidget(new ui::forms::FieldForm(modules,
                                                 {{u"KodModul"_s, QT_TR_NOOP("Kód")},
                                                  {u"NazevModul"_s, QT_TR_NOOP("Název")},
                                                  {u"SkMod"_s, QT_TR_NOOP("Skupina modulu")},
                                                  {u"SklDil"_s, QT_TR_NOOP("Skladový díl")},
                                                  {u"SklUmist"_s, QT_TR_NOOP("Skladové umístění")},
                                                  {u"RizikoMod"_s, QT_TR_NOOP("Riziko modulu")},
                                                  {u"TypMod1"_s, QT_TR_NOOP("Typ modulu")}},
                                                 "machines::TfrmModuly", prompt, this));
        buildList();
    } else {
        // A picker changes nothing in the tree, so the copy button and the panel's own buttons are
        // hidden. The search covers only children of the panel, so OK and back are not affected.
        copy->hide();
        for (auto *button : m_panel->findChildren<QPushButton *>())
            button->hide();
    }
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    ok->setVisible(!fromMenu);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    resize(720, 560);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, m_panel, &CodeTreePanel::armCopy);
    connect(m_panel, &CodeTreePanel::copyRequested, this, &TfrmModuly::copyNodes);
    // In the menu mode a double click must not close the editor, hence the test.
    connect(m_panel->view(), &QTreeView::doubleClicked, this, [this] {
        if (!m_fromMenu)
            accept();
    });
}

// Leaves the shared dataset as others expect it: no handler pointing at this dialog and no edit in
// progress.
TfrmModuly::~TfrmModuly()
{
    // The handlers go before the cancel below, so that restoring field values cannot call into a
    // dialog being destroyed.
    m_checks.clear();
    if (m_list)
        m_list->close();
    if (m_dm.nxModuly.isEditing())
        m_dm.nxModuly.cancel();
}

// Narrows the tree to the modules of one group, or lifts that restriction when the group is empty,
// and keeps the current module where possible. The position is read before the filter changes,
// since filtering may move the dataset.
void TfrmModuly::restrictToGroup(const QString &group)
{
    // The group is a bound value: whatever the caller's record holds is never read as SQL.
    core::data::TableDataset &modules = m_dm.nxModuly;
    // The caller has put the list on the module to stand on.
    const qint64 standOn = modules.isActive() && !modules.isEmpty()
        ? modules.field(u"Bod_ID"_s).value().toLongLong()
        : m_panel->currentId();
    if (group.isEmpty()) {
        modules.setAddedFilter(nullptr);
        // Only the added filter is dropped. A text filter, if there is one, stays in force;
        // without it filtering is switched off altogether.
        modules.setFiltered(!modules.filterText().isEmpty());
    } else {
        modules.setAddedFilter(std::make_shared<SubtreeMembers>(modules.connection().dialect(),
                                                                u"SkMod"_s, QStringList{group}));
        modules.setFiltered(true);
    }
    m_panel->reload(standOn);
}

// Copies the given nodes with their children under the target and returns whether anything was
// created. A failure is shown as a warning and leaves the count at 0.
bool TfrmModuly::copyNodes(const QList<qint64> &ids, qint64 target)
{
    m_prompt.message(tr("Dojde ke zkopírování včetně podřízených položek."));
    const std::optional<QString> group = m_prompt.input(
        tr("Skupina modulu"), tr("pro celou nově zkopírovanou strukturu"), copyGroup());
    if (group)
        copyGroup() = *group;
    int created = 0;
    try {
        created = codetrees::ModuleCopy(m_dm).copy(ids, target, copyGroup());
    } catch (const std::exception &error) {
        m_prompt.warning(QString::fromUtf8(error.what()));
    }
    // Done after a failure as well, so the tree shows what the table really holds.
    m_panel->reload(target);
    return created > 0;
}

} // namespace machines

namespace machines {

void TfrmModuly::buildList()
{
    core::data::TableDataset &modules = m_dm.nxModuly;
    // A separate dataset over the same table: scrolling, sorting and searching in the list do not
    // move the tree's current module.
    m_list = std::make_unique<core::data::TableDataset>(
        modules.connection(), *core::schema::findTable(u"Moduly"_s), u"tblModulyGrid"_s);
    m_list->setIndexName(u"byDefault"_s);
    auto *page = new QWidget(m_tabs);
    page->setObjectName(u"tsSeznam"_s);
    m_listGrid = new ui::forms::DatasetGrid(*m_list, m_prompt, page);
    m_listGrid->setObjectName(u"SMDBGrid3"_s);
    m_listGrid->setColumns({{u"KodModul"_s, QT_TR_NOOP("Kód"), 12},
                            {u"NazevModul"_s, QT_TR_NOOP("Název"), 30},
                            {u"Bod_ID"_s, QT_TR_NOOP("ID"), 6},
                            {u"BodParent_ID"_s, QT_TR_NOOP("ID nadřazeného"), 6},
                            {u"SkMod"_s, QT_TR_NOOP("Skupina modulu"), 10},
                            {u"SklDil"_s, QT_TR_NOOP("Skladový díl"), 12},
                            {u"SklUmist"_s, QT_TR_NOOP("Skladové umístění"), 8},
                            {u"RizikoMod"_s, QT_TR_NOOP("Riziko modulu"), 8},
                            {u"TypMod1"_s, QT_TR_NOOP("Typ modulu"), 6}},
                           "machines::TfrmModuly");
    m_listGrid->setReadOnly(true);
    auto *label = new QLabel(tr("Kód"), page);
    auto *finder = new ui::forms::TDBFinderEdit(page);
    finder->setObjectName(u"DBFinderEdit"_s);
    finder->setDataSource(m_list.get());
    finder->setDataField(u"KodModul"_s);
    label->setBuddy(finder);
    auto *find = new QHBoxLayout;
    find->addWidget(label);
    find->addWidget(finder);
    find->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_listGrid, 1);
    layout->addLayout(find);
    m_tabs->addTab(page, tr("Seznam"));

    // Entering the list brings it to the tree's module; leaving it selects the list's row in the
    // tree. The checks skip the selection when the list was never opened or has no current row.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, page](int) {
        if (m_tabs->currentWidget() == page)
            showList();
        else if (m_list->isActive() && m_list->recNo() >= 0)
            m_panel->select(m_list->field(u"Bod_ID"_s).value().toLongLong());
    });
    // Switching the tab is enough: the handler above then selects the clicked module in the tree.
    connect(m_listGrid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { m_tabs->setCurrentIndex(0); });
    // Pairs sortable columns with indexes of the table. KodModul and SkMod share byDefault, and
    // columns not named here have no index assigned.
    m_sort = new ui::forms::TitleSort(*m_listGrid, *m_list,
                                      ui::kit::ListSort({{u"KodModul"_s, u"byDefault"_s},
                                                         {u"SkMod"_s, u"byDefault"_s},
                                                         {u"NazevModul"_s, u"byNazev"_s},
                                                         {u"Bod_ID"_s, u"byID"_s}}),
                                      m_prompt);
}

void TfrmModuly::showList()
{
    // Opened at the first visit only. Later visits refresh it, because modules may have been
    // changed on the other tab meanwhile.
    if (!m_list->isActive())
        m_list->open();
    else
        m_list->refresh();
    // An empty tree has no current module to show in the list.
    if (const int current = m_panel->currentId(); current >= 0)
        m_list->locate(u"Bod_ID"_s, {current});
}

void TfrmModuly::sortListBy(const QString &field)
{
    // The sorter exists only in the menu mode; in a picker the call does nothing.
    if (m_sort)
        m_sort->click(m_listGrid->columns().indexOfField(field));
}

bool TfrmModuly::administratorOnly()
{
    if (m_dm.loggedUserIsAdministrator())
        return true;
    m_prompt.warning(tr("Tuto akci smí spustit jen administrátor."));
    return false;
}

// Refuses a code missing from its code list: a risk with no row in RizikaUkony counts 0, the user
// is warned and the field is set to null. An empty code is allowed.
void TfrmModuly::checkCode(core::data::Field &field, const QString &list, const QString &key)
{
    const QString code = field.asString();
    if (code.isEmpty())
        return;
    // The table and column names come from the constants in the constructor; the code typed by the
    // user is a bound value.
    const int found = m_dm.nxModuly.connection()
                          .scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(list, key), {code})
                          .toInt();
    if (found > 0)
        return;
    m_prompt.warning(tr("Není v číselníku!"));
    // Should clearing the field raise its change handler again, the test for an empty code ends
    // that second call.
    field.setValue(QVariant());
}

// Fills the modules' groups when the maintenance helper reports them not filled yet. The check is
// repeated at each showing, but the work and the wait cursor come only when needed.
void TfrmModuly::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    codetrees::ModuleMaintenance maintenance(m_dm.nxModuly.connection());
    if (maintenance.groupsFilled())
        return;
    core::services::WaitCursor wait;
    try {
        maintenance.fillGroups();
    } catch (const std::exception &error) {
        // The normal cursor has to be back before the warning waits for the user.
        wait.restore();
        m_prompt.warning(QString::fromUtf8(error.what()));
        return;
    }
}

void TfrmModuly::keyPressEvent(QKeyEvent *event)
{
    // During the consistency run Escape asks the run to stop. Without this branch QDialog would
    // take the key and close the dialog under the running procedure.
    if (m_running && event->key() == Qt::Key_Escape) {
        m_stop = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

// Runs the consistency procedure and shows its log. The return value says only that the user was
// allowed to run it, not that it finished; an error becomes the last line of the log.
bool TfrmModuly::runConsistency()
{
    if (!administratorOnly())
        return false;
    m_running = true;
    m_stop = false;
    core::services::WaitCursor wait;
    QStringList log;
    try {
        // The callback serves two needs: handling events lets keyPressEvent() receive Escape while
        // this call blocks, and the returned flag tells the procedure to stop.
        log = codetrees::ModuleMaintenance(m_dm.nxModuly.connection()).consistency([this] {
            QCoreApplication::processEvents();
            return m_stop;
        });
    } catch (const std::exception &error) {
        log.append(QString::fromUtf8(error.what()));
    }
    wait.restore();
    m_running = false;
    m_prompt.message(tr("OK"));
    // The listing may be absent, and an empty log is not shown.
    if (core::log::VypisLog *listing = m_dm.context().listing; listing && !log.isEmpty()) {
        listing->clear();
        for (const QString &line : std::as_const(log))
            listing->append(line);
        listing->showModal();
    }
    m_panel->reload(m_panel->currentId());
    return true;
}

// Runs a picker over a code list and writes the key of the chosen row into a field of the current
// module. The picker must show the same dataset that is passed as the list, since the choice is
// read from that dataset's current row and not from the dialog. Returns false when no module is
// current, the user cancels or the list has no row.
bool TfrmModuly::takeChoice(QDialog &picker, core::data::Dataset &list, const QString &key,
                            const QString &field)
{
    core::data::TableDataset &modules = m_dm.nxModuly;
    if (m_panel->currentId() < 0)
        return false;
    const QVariant current = modules.field(field).value();
    if (!list.isActive())
        list.open();
    // The picker opens on the value the module already has; with no value, or one not in the list,
    // it opens on the first row.
    if (current.isNull() || !list.locate(key, {current}))
        list.first();
    if (picker.exec() != QDialog::Accepted || list.recNo() < 0)
        return false;
    return writeChoice(field, list.field(key).value());
}

// Writes one field of the module the shared dataset stands on and posts it at once. Callers check
// beforehand that the tree has a current module.
bool TfrmModuly::writeChoice(const QString &field, const QVariant &chosen)
{
    core::data::TableDataset &modules = m_dm.nxModuly;
    try {
        modules.edit();
        modules.field(field).setValue(chosen);
        modules.post();
    } catch (const std::exception &) {
        // The failure may come before or during the edit, so only an edit really begun is
        // cancelled; the dataset is then free for the next command.
        if (modules.isEditing())
            modules.cancel(); // the dataset has told the user why
        return false;
    }
    // Reloading on the same id makes the tree show the new value without losing its place.
    m_panel->reload(m_panel->currentId());
    return true;
}

bool TfrmModuly::pickGroup()
{
    TfrmSkMod picker(m_dm.nxSkMod, m_prompt, this);
    picker.setOpenedFromMenu(false);
    return takeChoice(picker, m_dm.nxSkMod, u"SkMod"_s, u"SkMod"_s);
}

bool TfrmModuly::pickRisk()
{
    ui::forms::CodeListDialog picker(m_dm2.nxRizikaUkony, TfrmRizikaUkony, m_prompt, this);
    picker.setOpenedFromMenu(false);
    // The key in the code list and the field of the module differ here: Kod is read and RizikoMod
    // is written.
    return takeChoice(picker, m_dm2.nxRizikaUkony, u"Kod"_s, u"RizikoMod"_s);
}

bool TfrmModuly::pickType()
{
    ui::forms::CodeListDialog picker(m_dm2.nxCisTypMod1, TfrmCisTypMod1, m_prompt, this);
    picker.setOpenedFromMenu(false);
    return takeChoice(picker, m_dm2.nxCisTypMod1, u"TypMod1"_s, u"TypMod1"_s);
}

// The material card as the program's picker; nothing while it is open already.
bool TfrmModuly::pickPart()
{
    // Tested first because the next step reads the part of the current module, which an empty tree
    // does not have.
    if (m_panel->currentId() < 0)
        return false;
    const core::MaterialPick pick = core::pickMaterials(
        m_stock.screens, m_stock.values, m_dm.nxModuly.field(u"SklDil"_s).asString());
    // The pick may return several materials; a module holds one part, so the first is taken.
    return !pick.chosen.isEmpty() && writeChoice(u"SklDil"_s, pick.chosen.first());
}

bool TfrmModuly::pickLocation()
{
    if (m_panel->currentId() < 0)
        return false;
    core::data::TableDataset &locations = m_stock.storeLocations;
    // The order matters: the location screen has to run first, as the user's choice is then read
    // from the current row of the shared locations dataset. If the screen returns false, or that
    // dataset is closed or has no row, the module keeps its location.
    return m_stock.screens.open(u"TfrmCisSklUmist"_s, m_dm.nxModuly.field(u"SklUmist"_s).asString())
        && locations.isActive() && locations.recNo() >= 0
        && writeChoice(u"SklUmist"_s, locations.field(u"Kod"_s).value());
}

bool TfrmModuly::setAutoInc()
{
    if (!administratorOnly())
        return false;
    // The helper returns a text only when it has something to report; true is returned either way,
    // once the rights are confirmed.
    if (const std::optional<QString> message =
            codetrees::ModuleMaintenance(m_dm.nxModuly.connection()).setAutoInc())
        m_prompt.message(*message);
    return true;
}

// Hands the tree's current id to the maintenance helper and reports success only if that removed
// something.
bool TfrmModuly::deleteStray()
{
    if (!administratorOnly())
        return false;
    if (!codetrees::ModuleMaintenance(m_dm.nxModuly.connection()).deleteStray(m_panel->currentId()))
        return false;
    // No id is passed, unlike after the other commands, because the module that was current may be
    // gone.
    m_panel->reload();
    m_prompt.message(tr("OK"));
    return true;
}

} // namespace machines
