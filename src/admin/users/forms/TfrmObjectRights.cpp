/*
 * Lets the user grant and withdraw rights between objects, which are stores or workers by kind,
 * and user accounts. The constructor builds three columns from left to right: the objects, the
 * users with a right to the current object, and all users. The middle query takes the objects
 * dataset as its master, so that order has to stay. Changes go through the rights object for the
 * ticked rows, after which the middle list is refreshed. A switch swaps the first two lists for
 * the objects of the current user. Workers also get a filter row, a group button and a switch for
 * the rights as a whole.
 */
#include "admin/users/forms/TfrmObjectRights.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/users/RowFinder.h"
#include "admin/users/WorkerFilters.h"
#include "admin/users/forms/TickMarks.h"
#include "core/app/AppContext.h"
#include "core/data/DatasetFilter.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/FilterButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// Translation context for the column captions, which are marked with QT_TR_NOOP and handed over
// untranslated. It has to match the full class name, under which the marked texts are filed, or
// the captions are not found in the translations.
constexpr const char *context = "admin::users::TfrmObjectRights";

// There are only two cases here: whatever is not Stores is handled as workers.
bool stores(ObjectRights::Kind kind)
{
    return kind == ObjectRights::Kind::Stores;
}

// Changes a copy of the label's own font, so that family and size stay as the style set them and
// only the weight differs.
QLabel *title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

// m_rights is initialised before the body runs, because the build methods ask it for the kind and
// for their SQL.
TfrmObjectRights::TfrmObjectRights(core::AppContext &context, ObjectRights::Kind kind,
                                   QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_rights(context.connection, kind)
{
    setObjectName(stores(kind) ? u"TfrmSkladyRights"_s : u"TfrmPracRights"_s);
    setWindowTitle(stores(kind) ? tr("Práva přístupu ke skladům")
                                : tr("Práva přístupu k pracovníkům"));
    setMinimumSize(766, 396);
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    // The stretch factors share the width 3:2:3, so about 800 free pixels give 300, 200 and 300.
    columns->addWidget(buildObjects(), 3);
    columns->addWidget(buildRights(), 2);
    columns->addWidget(buildUsers(), 3);
    layout->addLayout(columns, 1);

    auto *bottom = new QHBoxLayout;
    m_ownSwitch = new QCheckBox(tr("Objekty uživatele"), this);
    m_ownSwitch->setObjectName(u"RxSwitch1"_s);
    m_ownSwitch->setToolTip(stores(kind)
                                ? tr("Zobrazit sklady s právem pro aktuálního uživatele")
                                : tr("Zobrazit pracovníky s právem pro aktuálního uživatele"));
    // Connected to toggled, so the view also follows the box when code sets it, not just when it
    // is clicked.
    connect(m_ownSwitch, &QCheckBox::toggled, this, &TfrmObjectRights::showOwnObjects);
    bottom->addWidget(m_ownSwitch);
    // For stores the box is not made, so m_filterSwitch stays null and filterSwitch() returns
    // null.
    if (!stores(kind)) {
        m_filterSwitch = new QCheckBox(
            tr("použít práva k pracovníkům (pokud ne, všichni uživatelé vidí všechny pracovníky)"),
            this);
        m_filterSwitch->setObjectName(u"DBCheckBox1"_s);
        m_filterSwitch->setChecked(WorkerFilters(context.connection).switchedOn());
        // clicked is not emitted by setChecked, so changeFilterSwitch can put the box back after a
        // failure without calling itself again.
        connect(m_filterSwitch, &QCheckBox::clicked, this, &TfrmObjectRights::changeFilterSwitch);
        bottom->addWidget(m_filterSwitch);
    }
    bottom->addStretch();
    auto *close = new QPushButton(tr("OK"), this);
    close->setObjectName(u"btnOK"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // The button follows currentChanged, but that signal is connected after the users were opened.
    // The caption for the first current user is therefore set here; for stores the call does
    // nothing.
    updateGroupButton();
}

// Defaulted here and not in the header, since destroying the unique_ptr members needs the complete
// dataset types.
TfrmObjectRights::~TfrmObjectRights() = default;

QWidget *TfrmObjectRights::buildObjects()
{
    const bool store = stores(m_rights.kind());
    m_objectsPanel = new QWidget(this);
    auto *layout = new QVBoxLayout(m_objectsPanel);
    layout->setContentsMargins({});
    layout->addWidget(title(store ? tr("Sklady") : tr("Pracovníci"), m_objectsPanel));
    m_objects = std::make_unique<core::data::TableDataset>(
        m_context.connection, *core::schema::findTable(store ? u"CisSklad"_s : u"Pracovnici"_s));
    m_objects->setIndexName(store ? u"byCislo"_s : u"byPrijmeni"_s);
    m_objects->setReadOnly(true);
    if (!store) {
        // Inactive workers are never listed; a filter the user chooses comes
        // on top, compiled apart.
        m_objects->setFilterCompiler(
            core::data::DatasetFilter::compiler(m_context.connection.dialect(), m_context.clock));
        // The compiler has to be set before this call, because the condition is compiled with it.
        // It is kept apart from the filter text, so that replacing the text does not remove it.
        m_objects->setRequiredCondition(
            m_objects->filterCompiler()(u"JeNeaktivni=false"_s, *m_objects, {}));
        // The required condition works only while filtering is on, so filtering starts switched on
        // even though no user filter is chosen.
        m_objects->setFiltered(true);
    }
    // Opened after the index, the read-only flag and the condition are set, and before the grid,
    // the finder and the rights query are attached.
    m_objects->open();
    m_objectsGrid = new ui::forms::DatasetGrid(*m_objects, m_context.prompt, m_objectsPanel);
    m_objectsGrid->setObjectName(u"SMDBGrid2"_s);
    if (store)
        m_objectsGrid->setColumns(
            {{u"Cislo"_s, QT_TR_NOOP("č."), 8}, {u"Nazev"_s, QT_TR_NOOP("Název"), 30}}, context);
    else
        m_objectsGrid->setColumns({{u"OsobniCislo"_s, QT_TR_NOOP("Os.č."), 8},
                                   {u"Prijmeni"_s, QT_TR_NOOP("Příjmení"), 20},
                                   {u"Jmeno"_s, QT_TR_NOOP("Jméno"), 15}},
                                  context);
    // The ticks made in this grid are what tickedObjects reads; the current row plays another
    // part, as it drives the list of users with a right.
    m_objectsGrid->setTickable(true);
    layout->addLayout(tickMarks(m_objectsGrid, m_objectsPanel, u"lblObjects"_s));
    layout->addWidget(m_objectsGrid, 1);
    auto *locate = new QHBoxLayout;
    m_locateLabel = new QLabel(store ? tr("č.") : tr("Os.č."), m_objectsPanel);
    m_locate = new ui::forms::TDBFinderEdit(m_objectsPanel);
    m_locate->setObjectName(u"DBFinderEdit1"_s);
    m_locate->setDataSource(m_objects.get());
    // The searched field has to agree with the label beside it: Cislo under "č." for stores,
    // OsobniCislo under "Os.č." for workers.
    m_locate->setDataField(store ? u"Cislo"_s : u"OsobniCislo"_s);
    locate->addWidget(m_locateLabel);
    locate->addWidget(m_locate, 1);
    layout->addLayout(locate);
    (new ui::forms::ListLocate(*m_locate, m_locateLabel, this))->follow(*m_objectsGrid);
    if (!store) {
        m_filters =
            new ui::forms::FilterButtons(m_context, m_objectsPanel,
                                         {.stored = u"btnFastFiltr"_s,
                                          .storedCaption = tr("Otevřít předdefinované filtry"),
                                          .inputFiltersOffered = false});
        // Dropped, the inactive workers stay away (the required condition
        // holds while the list is filtered).
        m_filters->setList(*m_objects, m_objectsGrid,
                           ui::filters::ListFilter::dataset(*m_objects, m_context.prompt), [this] {
                               // Dropping a filter clears its options and its text but leaves the
                               // filtered state on, which the required condition depends on.
                               m_objects->setFilterOptions({});
                               m_objects->setFilterText({});
                           });
        // The workers a filter shows come ticked.
        connect(m_filters, &ui::forms::FilterButtons::filterChosen, this, [this](bool lit) {
            // Both branches act on the whole grid, so ticks set by hand before a filter is chosen
            // or dropped are not kept apart from those set here.
            if (lit)
                m_objectsGrid->SelectAllClick();
            else
                m_objectsGrid->UnSelectAllClick();
        });
        layout->addLayout(m_filters->row());
    }
    return m_objectsPanel;
}

// Puts two alternatives into one column: the panel with the users of the current object, and a
// grid with the objects of the current user. showOwnObjects shows one and hides the other.
QWidget *TfrmObjectRights::buildRights()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins({});
    m_rightsPanel = new QWidget(box);
    auto *rightsLayout = new QVBoxLayout(m_rightsPanel);
    rightsLayout->setContentsMargins({});
    rightsLayout->addWidget(title(tr("Uživatelé s právem přístupu"), m_rightsPanel));
    m_withRight = std::make_unique<core::data::QueryDataset>(m_context.connection);
    m_withRight->setSql(m_rights.usersWithRightSql());
    // The query follows the current row of the objects by this field, so moving there changes the
    // listed users. m_objects must already exist, which is why buildObjects runs first.
    m_withRight->setMaster(m_objects.get(),
                           stores(m_rights.kind()) ? u"Cislo"_s : u"OsobniCislo"_s);
    m_withRight->open();
    m_rightsGrid = new ui::forms::DatasetGrid(*m_withRight, m_context.prompt, m_rightsPanel);
    m_rightsGrid->setObjectName(u"SMDBGrid1"_s);
    m_rightsGrid->setColumns(
        {{u"CELEJMENO"_s, QT_TR_NOOP("Celé jméno"), 20}, {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 12}},
        context);
    rightsLayout->addWidget(m_rightsGrid, 1);
    m_add = new QPushButton(tr("Přidat uživatele"), m_rightsPanel);
    m_add->setObjectName(u"LMDButton2"_s);
    connect(m_add, &QPushButton::clicked, this, &TfrmObjectRights::addUsers);
    m_remove = new QPushButton(tr("Odebrat uživatele"), m_rightsPanel);
    m_remove->setObjectName(u"LMDButton3"_s);
    connect(m_remove, &QPushButton::clicked, this, &TfrmObjectRights::removeUser);
    rightsLayout->addWidget(m_add);
    rightsLayout->addWidget(m_remove);
    layout->addWidget(m_rightsPanel, 1);

    // Gets its SQL here but neither a master nor an open call, because m_users is made later by
    // buildUsers. showOwnObjects supplies both when the switch is turned on.
    m_ownObjects = std::make_unique<core::data::QueryDataset>(m_context.connection);
    m_ownObjects->setSql(m_rights.objectsOfUserSql());
    m_ownGrid = new ui::forms::DatasetGrid(*m_ownObjects, m_context.prompt, box);
    m_ownGrid->setObjectName(u"SMDBGrid4"_s);
    if (stores(m_rights.kind()))
        m_ownGrid->setColumns(
            {{u"Cislo"_s, QT_TR_NOOP("č."), 8}, {u"NazevLookUp"_s, QT_TR_NOOP("Název"), 30}},
            context);
    else
        m_ownGrid->setColumns({{u"OsobniCislo"_s, QT_TR_NOOP("Os.č."), 8},
                               {u"PrijmeniLookUp"_s, QT_TR_NOOP("Příjmení"), 20},
                               {u"JmenoLookUp"_s, QT_TR_NOOP("Jméno"), 15}},
                              context);
    m_ownGrid->hide();
    layout->addWidget(m_ownGrid, 1);
    return box;
}

// Builds the list of all users with its tick marks, ordering menu and search, and for workers the
// button that marks a group.
QWidget *TfrmObjectRights::buildUsers()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(title(tr("Seznam uživatelů"), panel));
    m_users = std::make_unique<core::data::QueryDataset>(m_context.connection);
    m_users->setSql(m_rights.listedUsersSql());
    // The listing takes one parameter, set before opening. sortUsers replaces the SQL without
    // setting it again, so each ordering of the statement has to take the same single parameter.
    m_users->setParams({false});
    m_users->setReadOnly(true);
    m_users->open();
    m_usersGrid = new ui::forms::DatasetGrid(*m_users, m_context.prompt, panel);
    m_usersGrid->setObjectName(u"SMDBGrid3"_s);
    m_usersGrid->setColumns(
        {{u"CELEJMENO"_s, QT_TR_NOOP("Celé jméno"), 20}, {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 12}},
        context);
    m_usersGrid->setTickable(true);
    QHBoxLayout *marks = tickMarks(m_usersGrid, panel, u"lblUsers"_s);
    auto *sort = new QToolButton(panel);
    sort->setObjectName(u"btnSort"_s);
    sort->setText(tr("Sort"));
    sort->setPopupMode(QToolButton::InstantPopup);
    auto *orders = new QMenu(sort);
    // The name is captured by value, because the loop variable is gone when the menu entry is
    // chosen. It also gives the action its object name, so KODUIS becomes KODUIS1.
    for (const QString &field : {u"CELEJMENO"_s, u"JMENOUIS"_s, u"KODUIS"_s}) {
        QAction *order = orders->addAction(field);
        order->setObjectName(field + u'1');
        connect(order, &QAction::triggered, this, [this, field] { sortUsers(field); });
    }
    sort->setMenu(orders);
    marks->addWidget(sort);
    auto *find = new QToolButton(panel);
    find->setObjectName(u"LMDButton15"_s);
    find->setText(tr("Najít"));
    connect(find, &QToolButton::clicked, this, [this] {
        // The finder is a temporary made for each click, so nothing of a search is kept in the
        // dialog.
        RowFinder(*m_users, {u"CELEJMENO"_s, u"JMENOUIS"_s}, m_context.prompt).run();
    });
    marks->addWidget(find);
    layout->addLayout(marks);
    layout->addWidget(m_usersGrid, 1);
    if (!stores(m_rights.kind())) {
        m_group = new QPushButton(panel);
        m_group->setObjectName(u"Menu3"_s);
        m_group->setFlat(true);
        connect(m_group, &QPushButton::clicked, this, &TfrmObjectRights::markGroup);
        // Keeps the group name on the button in step with the current user.
        connect(m_users.get(), &core::data::Dataset::currentChanged, this,
                &TfrmObjectRights::updateGroupButton);
        layout->addWidget(m_group);
    }
    return panel;
}

// Returns the key values of the ticked rows, read by the same field that links the rights query to
// the objects. They are passed on as texts wrapped in QVariant.
QVariantList TfrmObjectRights::tickedObjects() const
{
    QVariantList objects;
    const QString key = stores(m_rights.kind()) ? u"Cislo"_s : u"OsobniCislo"_s;
    for (const QString &value : m_objectsGrid->tickedValues(key))
        objects.append(value);
    return objects;
}

// Keeps the order and any duplicates of the input. QString::toInt gives 0 for a text that is not a
// whole number, so the values are expected to be numeric codes.
QList<int> TfrmObjectRights::codes(const QStringList &values) const
{
    QList<int> result;
    for (const QString &value : values)
        result.append(value.toInt());
    return result;
}

// Collects the code of each row by walking the dataset the grid shows, so the walk moves the
// current row that other parts follow.
QList<int> TfrmObjectRights::listedUsers() const
{
    QList<int> result;
    core::data::QueryDataset &users = *m_users;
    const core::data::Bookmark back = users.bookmark();
    for (users.first(); !users.eof(); users.next())
        result.append(users.field(u"KODUIS"_s).value().toInt());
    // Puts the current row back where the user left it; otherwise the walk would end past the last
    // row.
    users.gotoBookmark(back);
    return result;
}

// Hands over the ticked objects and the ticked users together: with 2 objects and 3 users ticked,
// up to 6 rights are concerned. Both lists are read before the write starts.
void TfrmObjectRights::addUsers()
{
    const QVariantList objects = tickedObjects();
    const QList<int> users = codes(m_usersGrid->tickedValues(u"KODUIS"_s));
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_rights.add(objects, users); });
    wait.restore();
    // Runs after a failed write too, so the list shows what the database holds and not what was
    // asked for.
    m_withRight->refresh();
}

// Takes the current user of the middle list, not the ticks in the list of all users, and removes
// that user from the ticked objects. With objects 10 and 20 ticked and 30 current, the right to 30
// stays, and so does the user in the list.
void TfrmObjectRights::removeUser()
{
    // With no row there is no user code to read.
    if (m_withRight->isEmpty())
        return;
    const int user = m_withRight->field(u"KodUIS"_s).value().toInt();
    const QVariantList objects = tickedObjects();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_rights.remove(objects, user); });
    wait.restore();
    m_withRight->refresh();
}

// Turning the switch on links the query to the current user and opens it; turning it off closes
// it, so it does not stay open behind a hidden grid. The objects and rights panels get the
// opposite visibility.
void TfrmObjectRights::showOwnObjects(bool on)
{
    if (on) {
        m_ownObjects->setMaster(m_users.get(), u"KODUIS"_s);
        m_ownObjects->open();
    } else {
        m_ownObjects->close();
    }
    m_ownGrid->setVisible(on);
    m_objectsPanel->setVisible(!on);
    m_rightsPanel->setVisible(!on);
}

void TfrmObjectRights::changeFilterSwitch(bool on)
{
    // The codes are gathered before the change, as the switch is set together with the list of
    // users shown here.
    const QList<int> users = listedUsers();
    core::services::WaitCursor wait;
    const bool done = core::data::runShowingErrors(
        &m_context.prompt, [&] { WorkerFilters(m_context.connection).setSwitch(on, users); });
    wait.restore();
    // If the write failed, the box returns to its former state, so a tick that could not be stored
    // is taken off again.
    if (!done)
        m_filterSwitch->setChecked(!on);
}

void TfrmObjectRights::updateGroupButton()
{
    // The constructor calls this for both kinds, and for stores the button does not exist.
    if (!m_group)
        return;
    // An empty list has no current row to read, so the caption then ends after the colon.
    const QString group =
        m_users->isEmpty() ? QString() : m_users->field(u"GroupNazevLookUp"_s).asString();
    m_group->setText(tr("Označit všechny uživatele skupiny : ") + group);
}

// New SQL means the rows are read again and change position, so the ticks are carried over by
// KODUIS and not by row. The field should be one of the three names the menu offers.
void TfrmObjectRights::sortUsers(const QString &field)
{
    rereadKeepingTicks(*m_usersGrid, u"KODUIS"_s,
                       [&] { m_users->setSql(m_rights.listedUsersSql(field)); });
}

QPushButton *TfrmObjectRights::filterButton() const
{
    return m_filters ? m_filters->lamp() : nullptr;
}

QPushButton *TfrmObjectRights::storedFiltersButton() const
{
    return m_filters ? m_filters->storedButton() : nullptr;
}

// Marks by the field UisGroup, while the caption shows GroupNazevLookUp. The listing has to supply
// both fields for the button to do what it says.
void TfrmObjectRights::markGroup()
{
    markUsersOfGroup(*m_usersGrid, u"UisGroup"_s);
}

} // namespace admin::users
