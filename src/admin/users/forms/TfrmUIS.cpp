/*
 * Shows the user accounts as a register: the list on the left, the selected account's fields on
 * the right, and a panel that copies an account under a new number. Parts owns the table and the
 * account rules, and it exists before the base window, which takes its declaration from it. Field
 * edits collect in the table until they are posted, while blocking, the list marks and the copies
 * go straight to the account rules and are followed by reloadOn, which re-reads the table and
 * returns to the user. showRecord answers the table's signals and brings the controls that are
 * bound to no field in line with the current row. The rights screens are opened by name through
 * the screen registry, with the user's number passed as text.
 */
#include "admin/users/forms/TfrmUIS.h"

#include "admin/users/HelpDeskHook.h"
#include "admin/users/MachineRightsFilters.h"
#include "admin/users/NewUserWorker.h"
#include "admin/users/RoleNames.h"
#include "admin/users/UserAccountTable.h"
#include "admin/users/UserAdministration.h"
#include "admin/users/UserCopy.h"
#include "admin/users/forms/ReportMenu.h"
#include "admin/users/forms/TfrmUISoddeleni.h"
#include "admin/users/forms/TfrmVyberUIS.h"
#include "admin/users/forms/UserListScreens.h"
#include "admin/users/forms/UserPrints.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/login/PasswordHash.h"
#include "core/login/PasswordStrength.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/kit/RegisterFind.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// Serves in two places that must agree: opened() applies this text as the filter, and showRecord
// compares the table's filter with it to tell the default list from one the administrator narrowed
// himself.
const QString noBlocked = u"[Blokace] = False"_s;
// The workstation setting naming the installation whose storekeepers confirm
// the issues on requisitions.
const QString requisitionInstallation = u"Users/RequisitionConfirmationInstallation"_s;

} // namespace

// What the form's dataset and rules need before the register piece is built on them.
struct TfrmUIS::Parts
{
    // The table reads from the same database table as the shared fftUISall2, but with a cursor of
    // its own, so moving or editing here does not move the shared one.
    explicit Parts(core::AppContext &context)
        : helpDesk(context.registry.value(u"Users/HelpDeskProgram"_s).toString())
        , accounts(context.connection, context.prompt, context.clock, hasher, &helpDesk)
        , copy(context.connection, context.prompt, context.clock, accounts, context.baseFolder)
        , table(context.connection,
                ui::forms::dataModules(context).get<core::modules::TDM>().fftUISall2.table(),
                accounts)
    {
        // Set here, before the window opens the table, so that a filter text can already be
        // compiled when opened() applies the first one.
        table.setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
        // The list names each user's type instead of its number.
        table.addCalculatedField(u"VlNazevTypUISLookUp"_s, core::data::FieldType::String, 40);
        // The language is read once and copied into the handler, so the type names in the list
        // keep the language the window was opened in.
        const bool czech = context.texts.language() == core::Texts::Czech;
        // The handler keeps the address of this Parts. That holds because the object lives behind
        // a unique_ptr: moving the pointer into the window does not move the object. The names in
        // roles are looked up at the time of the call, so the constructor can fill them after this
        // point, as long as it does so before opening the table.
        table.events.onCalcFields += [this, czech](core::data::Dataset &users) {
            users.field(u"VlNazevTypUISLookUp"_s)
                .setValue(roles.shown(users.field(u"TypUIS"_s).asInt(), czech));
        };
    }

    // Called while the base window is being constructed, when m_parts is not set yet, so it may
    // use what Parts holds but nothing of the window.
    ui::kit::RegisterDeclaration declaration()
    {
        // The declaration carries the address of table, not a copy, so Parts has to outlive the
        // base window's use of it.
        ui::kit::RegisterDeclaration d;
        d.formName = u"TfrmUIS"_s;
        d.master = &table;
        d.keyField = u"KODUIS"_s;
        d.tabs = {ui::kit::RegisterTab{
            .name = TfrmUIS::usersTab,
            .caption = QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Uživatelé")}};
        // The same context the captions are marked with in QT_TRANSLATE_NOOP. Qt looks a
        // translation up by context and text together, so the two have to be changed together.
        d.context = "admin::users::TfrmUIS";
        // TypUIS is listed but hidden; the calculated VlNazevTypUISLookUp shows the type by name
        // instead. The sort pairs join a column to the index that orders by it, for example
        // JMENOUIS to ByJmeno, and the constructor uses the same pairs to turn the remembered
        // column back into an index.
        d.list = {
            .page = TfrmUIS::usersTab,
            .grid = u"SMDBGrid1"_s,
            .columns = {{u"KODUIS"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Kód"), 5},
                        {u"JMENOUIS"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Jméno"), 15},
                        {u"CELEJMENO"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Celé jméno"),
                         25},
                        {u"Group"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Skupina"), 10},
                        {u"Tel"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Telefon"), 12},
                        {u"ReadOnly"_s,
                         QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "pouze právo na čtení souborů"),
                         0},
                        {.field = u"TypUIS"_s,
                         .title = QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Typ uživatele"),
                         .width = 4,
                         .visible = false},
                        {u"VlNazevTypUISLookUp"_s,
                         QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Typ uživatele název"), 16},
                        {u"Zapsano"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Zapsáno"), 16},
                        {u"JeMobi"_s, QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Handova"), 0}},
            .designReadOnly = true,
            // The order is kept for the next opening.
            .sort = {{u"KODUIS"_s, u"FF$PRIMARY"_s},
                     {u"JMENOUIS"_s, u"ByJmeno"_s},
                     {u"CELEJMENO"_s, u"byCeleJmeno"_s},
                     {u"Group"_s, u"byGroup"_s}},
            .locateField = u"KODUIS"_s,
            .locateTitle = QT_TRANSLATE_NOOP("admin::users::TfrmUIS", "Kód"),
            .findButton = u"btnFind"_s,
            .findKey = u"KODUIS"_s,
            .findFields = {u"JMENOUIS"_s, u"CELEJMENO"_s, u"Group"_s, u"Tel"_s},
            .count = u"JvDBStatusLabel1"_s,
            .filter = {.lamp = u"btnFiltr"_s},
        };
        using Button = ui::kit::NavigatorActions::Button;
        // There is no edit button among these. Typing a password, choosing a role or choosing a
        // group puts the table into editing by itself, and Post or Cancel ends it.
        d.detail = {.navigator = u"DBNavigator1"_s,
                    .buttons = {Button::First, Button::Prior, Button::Next, Button::Last,
                                Button::Insert, Button::Delete, Button::Post, Button::Cancel,
                                Button::Refresh}};
        return d;
    }

    // The order of these members matters, since C++ initialises them as declared: accounts takes
    // hasher and the address of helpDesk, and copy and table take accounts. Moving one above what
    // it uses would hand over an object that is not constructed yet.
    core::login::PasswordHash hasher;
    HelpDeskHook helpDesk;
    UserAdministration accounts;
    UserCopy copy;
    UserAccountTable table;
    RoleNames roles;
};

// Parts has to exist before the base class, but a base is initialised before the members. Creating
// it here and passing it on as an argument gets round that order.
TfrmUIS::TfrmUIS(core::AppContext &context, core::ScreenRegistry &screens, QWidget *owner)
    : TfrmUIS(std::make_unique<Parts>(context), context, screens, owner)
{
}

// The base reads the declaration through the argument, and the pointer moves into m_parts after
// the base is finished. The base initialiser therefore has to use parts, as m_parts is still unset
// there.
TfrmUIS::TfrmUIS(std::unique_ptr<Parts> parts, core::AppContext &context,
                 core::ScreenRegistry &screens, QWidget *owner)
    : RegisterWindow(parts->declaration(), context, owner)
    , m_parts(std::move(parts))
    , m_screens(screens)
{
    setWindowTitle(tr("Uživatelé"));
    setMinimumSize(659, 624);
    // The register has a single tab, so a tab bar would offer no choice.
    tabs()->tabBar()->hide();

    // Runs before the role names are read and before buildFields makes a radio button from each
    // suitable row of Rights, so rows added here already count. A failure is shown and the window
    // still opens.
    core::data::runShowingErrors(&context.prompt, [this] { m_parts->accounts.ensureRoleRows(); });
    m_parts->roles = RoleNames::read(context.connection);
    UserAccountTable &table = m_parts->table;
    // The registry holds a column name, not an index name. A kept JMENOUIS becomes ByJmeno; when
    // the lookup gives nothing, as on a first opening, the list is ordered by the primary key.
    const QString kept =
        behaviour().sort().indexOf(context.registry.value(u"frmUIS/OrderFieldUIS"_s).toString());
    table.setIndexName(kept.isEmpty() ? u"FF$PRIMARY"_s : kept);
    // The table is open before the list is built, because buildList asks it for the positions of
    // two fields, and buildListMenu reads the current row at once.
    table.open();

    auto *page = this->page(usersTab);
    auto *row = new QHBoxLayout;
    static_cast<QVBoxLayout *>(page->layout())->addLayout(row, 1);
    // The list gets a container of its own so that setPanelMode can disable the grid and its bar
    // in one step.
    m_listArea = new QWidget(page);
    new QVBoxLayout(m_listArea);
    row->addWidget(m_listArea, 3);
    buildList(m_listArea);
    auto *right = new QWidget(page);
    new QVBoxLayout(right);
    row->addWidget(right, 2);
    buildFields(right);
    buildCopyPanel(right);
    // Comes after buildList, since it looks the grid up by its object name to attach the menu
    // items to it.
    buildListMenu();

    // The form's own cursor: the rule lives as long as it.
    table.events.onNewRecord += [this](core::data::Dataset &users) {
        // A new record starts with the number, domain and type the account rules propose. When
        // they give no draft, it is left without these defaults.
        const auto draft = m_parts->accounts.proposeNew();
        if (!draft)
            return;
        users.field(u"KODUIS"_s).setValue(draft->koduis);
        // An empty proposal is skipped, so the field is not written with an empty text.
        if (!draft->domain.isEmpty())
            users.field(u"Domena"_s).setValue(draft->domain);
        users.field(u"TypUIS"_s).setValue(draft->typUis);
    };
    // The signals are connected once the widgets exist, because showRecord uses the check box, the
    // role buttons and the password edits. The table was opened earlier and its signals have gone
    // by, which is why showRecord is also called once by hand below.
    connect(&table, &core::data::Dataset::posted, this, &TfrmUIS::afterSave);
    connect(&table, &core::data::Dataset::currentChanged, this, &TfrmUIS::showRecord);
    connect(&table, &core::data::Dataset::rowChanged, this, &TfrmUIS::showRecord);
    connect(&table, &core::data::Dataset::resetDone, this, &TfrmUIS::showRecord);
    connect(&table, &core::data::Dataset::stateChanged, this, &TfrmUIS::showRecord);
    showRecord();
}

TfrmUIS::~TfrmUIS()
{
    // The widgets bound to the form's cursor go before it.
    m_parts->table.disconnect(this);
    // The signals were cut first, so releasing the widgets and closing the table no longer call
    // showRecord, which would use those widgets.
    releaseWidgets();
    m_parts->table.close();
}

UserAccountTable &TfrmUIS::tblUIS() const
{
    return m_parts->table;
}

// Zero stands for no user, when the table is closed or the list is empty. Callers test it as a
// condition before they read fields or pass the number on.
int TfrmUIS::currentUser() const
{
    const UserAccountTable &table = m_parts->table;
    return table.isActive() && !table.isEmpty() ? table.field(u"KODUIS"_s).asInt() : 0;
}

void TfrmUIS::buildList(QWidget *page)
{
    ui::forms::DatasetGrid *grid = masterGrid();
    page->layout()->addWidget(grid);
    page->layout()->addWidget(listBar());
    UserAccountTable &table = m_parts->table;
    // The positions are looked up once here and not by name in the style function, which runs
    // again and again while the grid is painted.
    const int sample = table.field(u"JeWinVzor"_s).index();
    const int blocked = table.field(u"Blokace"_s).index();
    // Blocked accounts red (winning over the sample's yellow).
    grid->setCellStyle([&table, sample, blocked](int row, int, int role) -> QVariant {
        // Asks for the painted row by its number, as the current record is usually another one. An
        // account that is both blocked and a sample gets a red background with white, bold,
        // struck-out text; a sample alone gets yellow with black text and the ordinary font.
        const bool isBlocked = table.valueAt(row, blocked).toBool();
        const bool isSample = table.valueAt(row, sample).toBool();
        if (role == Qt::BackgroundRole && (isBlocked || isSample))
            return QColor(isBlocked ? Qt::red : Qt::yellow);
        if (role == Qt::ForegroundRole && (isBlocked || isSample))
            return QColor(isBlocked ? Qt::white : Qt::black);
        if (role == Qt::FontRole && isBlocked) {
            QFont font;
            font.setBold(true);
            font.setStrikeOut(true);
            return font;
        }
        return {};
    });
    // Keeps the column name; the next opening of the window translates it to an index through the
    // declared sort pairs.
    connect(this, &RegisterWindow::listSorted, this, [this](const QString &field) {
        context().registry.setValue(u"frmUIS/OrderFieldUIS"_s, field);
    });
    m_finder = locateEdit();
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
}

// Everything goes into m_fields, so setPanelMode can disable the whole side while the copy panel,
// which lies beside it in the same page, stays usable.
void TfrmUIS::buildFields(QWidget *page)
{
    m_fields = new QWidget(page);
    auto *column = new QVBoxLayout(m_fields);
    column->setContentsMargins(0, 0, 0, 0);

    auto *buttons = new QHBoxLayout;
    m_menuButton = new QPushButton(tr("Hlavní menu"), m_fields);
    m_menuButton->setToolTip(tr("Nastavit práva na jednotlivé položky menu"));
    m_tabsButton = new QPushButton(tr("Záložky"), m_fields);
    m_tabsButton->setToolTip(tr("Nastavit práva na záložky"));
    // With this policy Qt builds the button's right-click menu from its own actions, so copying
    // the tab rights is reached by a right click on the tabs button.
    m_tabsButton->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_tabRightsCopy = new QAction(tr("Kopie práv na záložky"), m_tabsButton);
    m_tabsButton->addAction(m_tabRightsCopy);
    m_operatorsButton = new QPushButton(u"O"_s, m_fields);
    m_operatorsButton->setObjectName(u"btnOperatori"_s);
    m_operatorsButton->setToolTip(tr("Operátoři"));
    buttons->addWidget(m_menuButton);
    buttons->addWidget(m_tabsButton);
    buttons->addWidget(m_operatorsButton);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(m_menuButton, &QPushButton::clicked, this, [this] { openRights(u"TfrmMainMenu"_s); });
    connect(m_tabsButton, &QPushButton::clicked, this,
            [this] { openRights(u"TfrmZalozkyRights"_s); });
    connect(m_tabRightsCopy, &QAction::triggered, this, &TfrmUIS::spreadTabRights);
    connect(m_operatorsButton, &QPushButton::clicked, this, &TfrmUIS::openOperators);

    UserAccountTable &table = m_parts->table;
    using Entry = ui::forms::FieldForm::Entry;
    auto *identity = new ui::forms::FieldForm(
        table,
        {Entry{u"KODUIS"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Číslo uživatele")},
         Entry{u"JMENOUIS"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Přihlašovací uživatelské jméno")},
         Entry{u"CELEJMENO"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Celé jméno")}},
        "TfrmUIS", context().prompt, m_fields);
    column->addWidget(identity);
    // With the password policy on, a login name left empty is made from the full name.
    if (auto *fullName = qobject_cast<QLineEdit *>(identity->editor(u"CELEJMENO"_s)->editor()))
        connect(fullName, &QLineEdit::editingFinished, this, [this] {
            UserAccountTable &users = m_parts->table;
            // editingFinished also comes when the edit is merely left, so this first makes sure
            // that a record is being edited and that no login name would be overwritten. The query
            // stands last and runs when the other two conditions leave something to fill.
            if (!users.isEditing() || !users.field(u"JMENOUIS"_s).asString().isEmpty()
                || !context().connection.scalar(u"SELECT KontrHesla FROM Param"_s).toBool())
                return;
            users.field(u"JMENOUIS"_s)
                .setValue(
                    UserAdministration::loginNameFrom(users.field(u"CELEJMENO"_s).asString()));
        });
    // The two password edits are bound to no field. What is typed reaches the table through
    // passwordTyped, and showRecord empties them once the editing is over.
    auto *passwords = new QFormLayout;
    m_password = new QLineEdit(m_fields);
    m_password->setObjectName(u"edtHeslo"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_confirmation = new QLineEdit(m_fields);
    m_confirmation->setObjectName(u"edtHesloKon"_s);
    m_confirmation->setEchoMode(QLineEdit::Password);
    passwords->addRow(tr("Heslo"), m_password);
    passwords->addRow(tr("Pro kontrolu znovu"), m_confirmation);
    m_passwordLabel = qobject_cast<QLabel *>(passwords->labelForField(m_password));
    // The label is not a button, so its double click is caught in eventFilter, which shows the
    // strength of the typed password.
    m_passwordLabel->installEventFilter(this);
    column->addLayout(passwords);
    // textEdited reports typing by the user and not changes made by the program. With textChanged,
    // the clear() in showRecord would call passwordTyped and put the table into editing on a mere
    // move to another row.
    connect(m_password, &QLineEdit::textEdited, this, &TfrmUIS::passwordTyped);
    connect(m_confirmation, &QLineEdit::textEdited, this, &TfrmUIS::passwordTyped);

    auto *details = new ui::forms::FieldForm(
        table,
        {Entry{u"RFID"_s, QT_TRANSLATE_NOOP("TfrmUIS", "RFID")},
         Entry{u"Domena"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Doména")},
         Entry{u"Tel"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Telefon")},
         Entry{u"OsCis"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Pracovník")},
         Entry{u"Group"_s, QT_TRANSLATE_NOOP("TfrmUIS", "Skupina")},
         Entry{u"ReadOnly"_s, QT_TRANSLATE_NOOP("TfrmUIS", "pouze právo na čtení souborů")},
         Entry{u"VratitHlas"_s, QT_TRANSLATE_NOOP("TfrmUIS", "právo na vracení hlášení")}},
        "TfrmUIS", context().prompt, m_fields);
    ui::forms::FieldEditor *card = details->editor(u"RFID"_s);
    buildRfid(
        qobject_cast<QLabel *>(static_cast<QFormLayout *>(details->layout())->labelForField(card)),
        qobject_cast<QLineEdit *>(card->editor()));
    auto &lookUp = ui::forms::dataModules(context()).get<core::modules::TDMLookUp>();
    // Workers added since the list was last read are offered too.
    core::data::Dataset &workers = lookUp.fftPracovniciLU;
    // An open list is read again and a closed one is opened; either way the lookup set below
    // starts from current rows.
    workers.isActive() ? workers.refresh() : workers.open();
    details->editor(u"OsCis"_s)->setLookup(workers, u"OsobniCislo"_s, u"Prijmeni"_s);
    m_groupButton = addButton(*details, u"Group"_s, u"btnSkupina"_s);
    connect(m_groupButton, &QToolButton::clicked, this, &TfrmUIS::chooseGroup);
    // Where the installation keeps departments, the domain field holds the
    // user's department, chosen from his department list.
    m_departmentButton = addButton(*details, u"Domena"_s, u"TesvarOddeleni"_s);
    // The installation is recognised by its AdrKod, trimmed of surrounding spaces before it is
    // compared with the list kept in the registry.
    const bool departments = MachineRightsFilters::namesInstallation(
        context().registry.value(u"frmUIS/DepartmentInstallations"_s).toStringList(),
        context().connection.scalar(u"SELECT AdrKod FROM Param"_s).toString().trimmed());
    m_departmentButton->setVisible(departments);
    // addButton has put the editor into a box together with the button, and the form layout now
    // knows the box as the row's field. The label is therefore asked for by the button's parent;
    // asking by the editor would find none.
    if (departments)
        if (auto *label =
                qobject_cast<QLabel *>(static_cast<QFormLayout *>(details->layout())
                                           ->labelForField(m_departmentButton->parentWidget())))
            label->setText(tr("Oddělení"));
    connect(m_departmentButton, &QToolButton::clicked, this, &TfrmUIS::chooseDepartment);
    column->addWidget(details);

    m_blocked = new QCheckBox(tr("blokace (nepovolit přístup)"), m_fields);
    m_blocked->setObjectName(u"chbBlokace"_s);
    m_blocked->setStyleSheet(u"color: red"_s);
    column->addWidget(m_blocked);
    // clicked comes from the user and not from setChecked, so showRecord can set the box for every
    // row without blocking or unblocking anyone.
    connect(m_blocked, &QCheckBox::clicked, this, &TfrmUIS::blockClicked);

    auto *roles = new QGroupBox(tr("Typ uživatele"), m_fields);
    roles->setObjectName(u"rgTypUIS"_s);
    auto *roleColumn = new QVBoxLayout(roles);
    m_roles = new QButtonGroup(roles);
    // Each language its own word: a Czech window names the role as the
    // plant named it, another the role's own word.
    const bool czech = context().texts.language() == core::Texts::Czech;
    // The radio buttons follow the rows of Rights, in the order of their numbers, so the offer
    // depends on what ensureRoleRows left in the table.
    QSqlQuery rows = context().connection.exec(u"SELECT TYPUIS FROM Rights ORDER BY TYPUIS"_s);
    while (rows.next()) {
        const int typUis = rows.value(0).toInt();
        // A type number for which RoleNames has no word gets no button, so it cannot be chosen
        // here.
        if (RoleNames::word(typUis).isEmpty())
            continue;
        auto *button = new QRadioButton(m_parts->roles.shown(typUis, czech), roles);
        // The type number serves as the button's id. roleChosen receives it directly, and
        // showRecord finds the button by it.
        m_roles->addButton(button, typUis);
        roleColumn->addWidget(button);
    }
    column->addWidget(roles);
    connect(m_roles, &QButtonGroup::idClicked, this, &TfrmUIS::roleChosen);
    m_rolesButton = new QPushButton(tr("Práva typu uživatele"), m_fields);
    m_rolesButton->setToolTip(tr("Nastavit práva podle vzoru"));
    column->addWidget(m_rolesButton);
    connect(m_rolesButton, &QPushButton::clicked, this, [this] { openRights(u"TfrmPrava"_s); });

    ui::forms::DatasetNavigator *navigator = detailNavigator();
    // The account rules ask before a delete, after refusing user 1.
    navigator->setDeleteAsked(false);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    buildPrintButton(*bottom);
    column->addLayout(bottom);
    column->addStretch();
    page->layout()->addWidget(m_fields);
}

// The card number is masked like a password. Its label carries two actions: the right-click menu
// shows the number in clear, and a double click, caught in eventFilter, switches RFID login
// through toggleRfidLogin.
void TfrmUIS::buildRfid(QLabel *label, QLineEdit *card)
{
    m_rfidLabel = label;
    m_rfid = card;
    m_rfid->setEchoMode(QLineEdit::Password);
    // "Show RFID" shows the card in clear until the edit is left.
    m_rfidLabel->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_showRfid = new QAction(u"Show RFID"_s, m_rfidLabel);
    m_rfidLabel->addAction(m_showRfid);
    connect(m_showRfid, &QAction::triggered, this, [this] {
        m_rfid->deselect();
        m_rfid->setEchoMode(QLineEdit::Normal);
    });
    connect(m_rfid, &QLineEdit::editingFinished, this,
            [this] { m_rfid->setEchoMode(QLineEdit::Password); });
    m_rfidLabel->installEventFilter(this);
}

// Flips a setting of the program and not of the selected user: the RFID field of the settings row
// goes from false to true or back, and the message names the new state.
void TfrmUIS::toggleRfidLogin()
{
    core::data::runShowingErrors(&context().prompt, [this] {
        // Through the data module's settings row, which the program keeps open.
        core::data::Dataset &param =
            ui::forms::dataModules(context()).get<core::modules::TDM>().fftParam;
        // The row is normally open already; opening it here covers the case when it is not, since
        // edit() needs an open dataset.
        if (!param.isActive())
            param.open();
        param.edit();
        core::data::Field &rfid = param.field(u"RFID"_s);
        const bool on = !rfid.asBool();
        rfid.setValue(on);
        param.post();
        // Stands after post() inside the same guarded call, so when saving fails the error is
        // shown and not a state that was not stored.
        context().prompt.message(on ? u"RFID ON"_s : u"RFID OFF"_s);
    });
}

// Serves the two labels given this filter in buildRfid and buildFields. Returning true ends the
// handling of the double click; other events go on to the base window.
bool TfrmUIS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_rfidLabel) {
            toggleRfidLogin();
            return true;
        }
        if (watched == m_passwordLabel) {
            // Rates the text now standing in the edit, not the stored password, so after a move to
            // another user it rates an empty text. arg() replaces %1 and leaves the last sign
            // alone: a result of 60 reads "Password strength : 60 %".
            context().prompt.message(u"Password strength : %1 %"_s.arg(
                                         core::login::PasswordStrength(m_password->text())),
                                     core::Prompt::Icon::Information);
            return true;
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

void TfrmUIS::buildPrintButton(QHBoxLayout &row)
{
    m_print = new QToolButton(m_fields);
    m_print->setObjectName(u"btnTisk"_s);
    m_print->setText(tr("Tisk"));
    m_print->setPopupMode(QToolButton::InstantPopup);
    // The button is off where the program has no printing services. prints() relies on this, as it
    // uses the pointer from printsOf without testing it.
    m_print->setEnabled(reporting::printsOf(context()));
    auto *menu = new QMenu(m_print);
    // Gives both prints the same three entries: print, edit the template and reset it. The key is
    // copied into the actions because they run long after this function has returned.
    const auto reportMenu = [this, menu](const QString &caption, const QString &key,
                                         const QString &name) {
        addReportMenu(*menu->addMenu(caption), caption, name,
                      {[this, key] { print(key); }, [this, key] { prints().editTemplate(key); },
                       [this, key] { prints().resetTemplate(key); }});
    };
    reportMenu(tr("Uživatelé"), UserPrints::usersKey, u"mniUzivatele"_s);
    menu->addSeparator();
    reportMenu(u"QR Login"_s, UserPrints::labelsKey, u"mniQRLogin"_s);
    m_print->setMenu(menu);
    row.addWidget(m_print);
}

// Made anew for each action from the services of the moment. It may be called only where printsOf
// gives a service, which the disabled print button ensures.
UserPrints TfrmUIS::prints()
{
    return UserPrints(*reporting::printsOf(context()), context().connection, context().prompt,
                      context().clock);
}

void TfrmUIS::print(const QString &key)
{
    UserAccountTable &table = m_parts->table;
    // Nothing is printed during an edit, when the current row may hold values that are not saved.
    if (table.isEditing())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        UserPrints users = prints();
        // The labels are picked by their key; the other key used in the menu prints the list of
        // users.
        if (key == UserPrints::labelsKey)
            users.printLabels(table);
        else
            users.printUsers(table);
    });
}

void TfrmUIS::buildCopyPanel(QWidget *page)
{
    m_copyPanel = new QGroupBox(page);
    m_copyPanel->setObjectName(u"gpKopie"_s);
    // The selector names the panel itself, so the white background is not passed on to the edits
    // and buttons inside it.
    m_copyPanel->setStyleSheet(u"QGroupBox#gpKopie { background: white; }"_s);
    auto *form = new QFormLayout(m_copyPanel);
    // The order fixes the positions in m_copyEdits: 0 number, 1 login name, 2 full name, 3
    // password, 4 its confirmation. The rest of the panel's code uses these numbers, so a caption
    // added or moved here changes the meaning of the edits there.
    const char *captions[] = {
        QT_TR_NOOP("Číslo uživatele"), QT_TR_NOOP("Přihlašovací uživatelské jméno"),
        QT_TR_NOOP("Celé jméno"), QT_TR_NOOP("Heslo"), QT_TR_NOOP("Pro kontrolu znovu")};
    for (const char *caption : captions) {
        auto *edit = new QLineEdit(m_copyPanel);
        form->addRow(tr(caption), edit);
        m_copyEdits.append(edit);
    }
    m_copyEdits[3]->setEchoMode(QLineEdit::Password);
    m_copyEdits[4]->setEchoMode(QLineEdit::Password);
    // The same rule as for the full name in the fields: with KontrHesla on and no login name yet,
    // one is made from the full name. Here it works on the edits alone, since the copy has no
    // record until OK.
    connect(m_copyEdits[2], &QLineEdit::editingFinished, this, [this] {
        const bool policy = context().connection.scalar(u"SELECT KontrHesla FROM Param"_s).toBool();
        if (policy && m_copyEdits[1]->text().isEmpty())
            m_copyEdits[1]->setText(UserAdministration::loginNameFrom(m_copyEdits[2]->text()));
    });
    auto *buttons = new QHBoxLayout;
    auto *close = new QPushButton(u"X"_s, m_copyPanel);
    m_copyOk = new QPushButton(tr("OK"), m_copyPanel);
    buttons->addWidget(close);
    buttons->addStretch();
    buttons->addWidget(m_copyOk);
    form->addRow(buttons);
    connect(close, &QPushButton::clicked, this, &TfrmUIS::closeCopyPanel);
    connect(m_copyOk, &QPushButton::clicked, this, &TfrmUIS::copyPanelOk);
    m_copyPanel->hide();
    page->layout()->addWidget(m_copyPanel);
}

void TfrmUIS::buildListMenu()
{
    // The menu serves as the owner of the items and is not popped up here; the items are handed to
    // the grid at the end of this method.
    m_listMenu = new QMenu(this);
    QAction *mark = m_listMenu->addAction(
        tr("Označit jako 'Vzorový uživatel pro přidání nového uživatele z  windows'"));
    QAction *unmark = m_listMenu->addAction(
        tr("Zrušit označení jako 'Vzorový uživatel pro přidání nového uživatele z  windows'"));
    QAction *handheld = m_listMenu->addAction(tr("Handova"));
    handheld->setObjectName(u"Handova"_s);
    handheld->setCheckable(true);
    // Where requisitions come from the customer's system, the storekeepers
    // who confirm their issues are marked here.
    QAction *requisitions = m_listMenu->addAction(tr("Potvrzování výdeje na žádankách (Feltrona)"));
    requisitions->setObjectName(u"ZadankySklad"_s);
    requisitions->setCheckable(true);
    requisitions->setVisible(core::modules::tdm2::installationRule(
        ui::forms::dataModules(context()).get<core::modules::TDM>(), requisitionInstallation));
    m_listMenu->addSeparator();
    QMenu *copy = m_listMenu->addMenu(tr("Vytvořit kopii tohoto uživatele"));
    QAction *toNew = copy->addAction(tr("nový uživatel"));
    QAction *toExisting = copy->addAction(tr("existující uživatel"));
    m_listMenu->addSeparator();
    // The grid shows these items in its own popup, so they follow the
    // current user rather than the opening of a menu.
    const auto follow = [this, mark, unmark, handheld, requisitions] {
        // currentUser() is tested first, so no field is read when the list is empty. The mark and
        // unmark items take turns: one of them is visible, according to whether the user is the
        // sample.
        const bool isSample = currentUser() && m_parts->table.field(u"JeWinVzor"_s).asBool();
        mark->setVisible(!isSample);
        unmark->setVisible(isSample);
        handheld->setChecked(currentUser() && m_parts->table.field(u"JeMobi"_s).asBool());
        // Whether a user confirms requisitions is asked of the account rules at each change of
        // row, so the question is left out where the item is hidden.
        if (requisitions->isVisible())
            core::data::runShowingErrors(&context().prompt, [&] {
                requisitions->setChecked(currentUser()
                                         && m_parts->accounts.confirmsRequisitions(currentUser()));
            });
    };
    connect(&m_parts->table, &core::data::Dataset::currentChanged, this, follow);
    connect(&m_parts->table, &core::data::Dataset::rowChanged, this, follow);
    connect(&m_parts->table, &core::data::Dataset::resetDone, this, follow);
    // The table is already open and has sent its signals, so the items are set once by hand for
    // the row it stands on.
    follow();
    // Wraps an action on the current user. The user is taken when the item is triggered, not when
    // the menu is built; without one nothing happens, and the list is reloaded only when the
    // action went through without an error.
    const auto onUser = [this](std::function<void(int)> action) {
        return [this, action = std::move(action)] {
            const int user = currentUser();
            if (user && core::data::runShowingErrors(&context().prompt, [&] { action(user); }))
                reloadOn(user);
        };
    };
    connect(mark, &QAction::triggered, this,
            onUser([this](int user) { m_parts->accounts.markSample(user); }));
    connect(unmark, &QAction::triggered, this,
            onUser([this](int user) { m_parts->accounts.unmarkSample(user); }));
    // Qt has already flipped the item's tick by now, so the new value is taken from the stored
    // one: JeMobi false gives setHandheld(user, true). The reload that follows sets the tick again
    // from the table.
    connect(handheld, &QAction::triggered, this, onUser([this](int user) {
                m_parts->accounts.setHandheld(user, !m_parts->table.field(u"JeMobi"_s).asBool());
            }));
    connect(requisitions, &QAction::triggered, this, onUser([this](int user) {
                m_parts->accounts.setConfirmsRequisitions(
                    user, !m_parts->accounts.confirmsRequisitions(user));
                // find can come back empty, unlike the get used elsewhere here, so the pointer is
                // tested. An open fftUisParam is read again, so that it does not keep the value
                // from before the change.
                if (auto *shared = ui::forms::dataModules(context()).find<core::modules::TDM2>();
                    shared && shared->fftUisParam.isActive())
                    shared->fftUisParam.refresh();
            }));
    connect(toNew, &QAction::triggered, this, &TfrmUIS::showCopyPanel);
    connect(toExisting, &QAction::triggered, this, &TfrmUIS::copyToExisting);
    // The list's own popup (export, layout) stays; the accounts' items come first.
    QWidget *grid = findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
    // addActions lends the items to the grid and leaves their ownership with m_listMenu. They are
    // the same objects, so hiding or ticking one in follow shows in the grid's popup at once.
    grid->addActions(m_listMenu->actions());
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrmUIS::opened(const core::ScreenCall &call)
{
    // The base runs first, so whether a filter is lit is asked after its own work of opening is
    // done.
    RegisterWindow::opened(call);
    // Without an input filter of his own the administrator sees the accounts in use.
    if (filter() && !filter()->lit())
        filter()->applyText(noBlocked);
}

void TfrmUIS::showRecord()
{
    const UserAccountTable &table = m_parts->table;
    // During an insert the row counts as a record even if it has no number yet, so the box and the
    // role follow what is being entered.
    const bool has = currentUser() != 0 || table.isEditing();
    m_blocked->setChecked(has && table.field(u"Blokace"_s).asBool());
    const int typUis = has ? table.field(u"TypUIS"_s).asInt() : 0;
    // The group has no button for a type without a word, hence the test for null.
    if (QAbstractButton *button = m_roles->button(typUis))
        button->setChecked(true);
    // The number is the key by which reloadOn, the copies and the rights screens find the user, so
    // it can be typed for a new account and is locked for a stored one.
    if (auto *number = findChild<ui::forms::FieldEditor *>(u"KODUIS"_s))
        number->setEnabled(table.state() == core::data::Dataset::State::Insert);
    // Empties the passwords when an edit ends or the row changes, so one user's text does not stay
    // for the next. They must stay during an edit: the first letter typed puts the table into
    // editing, which leads back here through stateChanged and would otherwise wipe that letter.
    if (!table.isEditing()) {
        m_password->clear();
        m_confirmation->clear();
    }
    // The rights are spread to everyone listed, so the action asks for a deliberately narrowed
    // list. No filter leaves it off, and so does the default text from opened(); another filter
    // text turns it on.
    const QString filterText = table.filterText();
    m_tabRightsCopy->setEnabled(table.isFiltered() && !filterText.isEmpty()
                                && filterText != noBlocked);
}

// The first letter starts the edit; if that is refused, nothing is passed on. Afterwards both
// texts are handed over at every letter, so the table has the latest pair when it is posted.
void TfrmUIS::passwordTyped()
{
    UserAccountTable &table = m_parts->table;
    if (!table.isEditing()
        && !core::data::runShowingErrors(&context().prompt, [&] { table.edit(); }))
        return;
    table.setTypedPassword(m_password->text(), m_confirmation->text());
}

void TfrmUIS::roleChosen(int typUis)
{
    UserAccountTable &table = m_parts->table;
    core::data::runShowingErrors(&context().prompt, [&] {
        if (!table.isEditing())
            table.edit();
        table.field(u"TypUIS"_s).setValue(typUis);
    });
    // Brings the buttons back to the type in the table. When the edit was refused, the click has
    // already moved the selection and this undoes it.
    showRecord();
}

void TfrmUIS::blockClicked(bool checked)
{
    // The click has already changed the box. Without a user, or during an edit, the request is
    // dropped and showRecord restores the stored state: blocking is saved at once by the account
    // rules, and the reload after it would get in the way of an open edit.
    const int user = currentUser();
    if (!user || m_parts->table.isEditing()) {
        showRecord();
        return;
    }
    const bool czech = context().texts.language() == core::Texts::Czech;
    // The box alone decides nothing. When setBlocked returns false, the reload is skipped and the
    // last showRecord puts the box back to what the table holds.
    if (m_parts->accounts.setBlocked(user, checked, czech)) {
        auto &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
        if (dm.fftPracovnici.isActive())
            dm.fftPracovnici.refresh();
        reloadOn(user);
    }
    showRecord();
}

// Runs after every post of the table, including those made by chooseDepartment, and goes on only
// when the table reports that machine rights are wanted.
void TfrmUIS::afterSave()
{
    if (!m_parts->table.takeMachineRightsWanted())
        return;
    // The administrator decides at once which machines the new user may see.
    m_screens.open(u"TfrmStrojeRights"_s, QString::number(currentUser()));
}

// Puts a small button beside an editor that the form has already placed: the editor moves into a
// new box with the button, and the box takes its cell in the form. The button's parent is that
// box, which buildFields uses to find the row's label.
QToolButton *TfrmUIS::addButton(ui::forms::FieldForm &form, const QString &field,
                                const QString &name)
{
    auto *layout = static_cast<QFormLayout *>(form.layout());
    ui::forms::FieldEditor *editor = form.editor(field);
    int line = -1;
    QFormLayout::ItemRole role{};
    // The row and the label are read before the editor is taken out, because the layout can no
    // longer find either by the editor afterwards.
    layout->getWidgetPosition(editor, &line, &role);
    QWidget *label = layout->labelForField(editor);
    // removeWidget takes the editor out of the layout without deleting it, so it keeps its binding
    // to the field and can be placed again.
    layout->removeWidget(editor);
    auto *box = new QWidget(&form);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    editor->setParent(box);
    row->addWidget(editor, 1);
    auto *button = new QToolButton(box);
    button->setObjectName(name);
    button->setText(u"…"_s);
    row->addWidget(button);
    layout->setWidget(line, QFormLayout::FieldRole, box);
    // The label's buddy is set to the editor itself, so its shortcut leads to the edit and not to
    // the surrounding box.
    if (auto *caption = qobject_cast<QLabel *>(label))
        caption->setBuddy(editor);
    return button;
}

void TfrmUIS::chooseGroup()
{
    UserAccountTable &users = m_parts->table;
    // A record being entered is accepted even without a number, so a group can be chosen for a new
    // user before the first save.
    if (!currentUser() && !users.isEditing())
        return;
    core::data::Dataset &groups =
        ui::forms::dataModules(context()).get<core::modules::TDM>().nxCisUisGroup;
    ui::forms::CodeListDialog list(groups, TfrmCisUisGroup, context().prompt, this);
    list.positionOn(users.field(u"Group"_s).value());
    // An accepted dialog over an empty list has no row to take a group from, so it counts as
    // cancelled.
    if (list.exec() != QDialog::Accepted || groups.isEmpty())
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // The choice joins the open edit, or starts one, and is left unsaved; the navigator posts
        // or cancels it with the other fields.
        if (!users.isEditing())
            users.edit();
        users.field(u"Group"_s).setValue(groups.field(u"Typ"_s).value());
    });
}

void TfrmUIS::chooseDepartment()
{
    UserAccountTable &users = m_parts->table;
    const int user = currentUser();
    if (!user)
        return;
    core::data::runShowingErrors(&context().prompt, [&] {
        // An open edit is saved first, because the department list is addressed by the user's
        // number and reads the domain from the saved record. If saving fails, the error is shown
        // and the dialog does not open.
        if (users.isEditing())
            users.post();
        // The department the user has now is passed to include before the dialog is built on the
        // same user.
        TfrmUISoddeleni::include(context(), user, users.field(u"Domena"_s).asString());
        TfrmUISoddeleni list(context(), user, this);
        list.setWindowTitle(list.windowTitle() + u" ["_s + users.field(u"CELEJMENO"_s).asString()
                            + u']');
        if (list.exec() != QDialog::Accepted || list.department().isEmpty())
            return;
        // Unlike the group, the chosen department is saved at once, so the table is not left in
        // editing.
        users.edit();
        users.field(u"Domena"_s).setValue(list.department());
        users.post();
    });
}

void TfrmUIS::openOperators()
{
    if (const int user = currentUser())
        m_screens.open(u"TfrmOperatori"_s, QString::number(user));
}

// The common way to the main menu, tab and user type rights: they differ by the form name and get
// the same user number. An empty list opens nothing.
void TfrmUIS::openRights(const QString &formName)
{
    const int user = currentUser();
    if (!user)
        return;
    m_screens.open(formName, QString::number(user));
}

// refresh reads the rows again and need not stay on the same one, so the user is located anew. He
// may no longer pass the filter, for example just after being blocked under the default one;
// showRecord then shows the row the table stands on.
void TfrmUIS::reloadOn(int koduis)
{
    UserAccountTable &table = m_parts->table;
    table.refresh();
    table.locate(u"KODUIS"_s, {koduis});
    showRecord();
}

void TfrmUIS::spreadTabRights()
{
    const int source = currentUser();
    if (!source)
        return;
    UserAccountTable &table = m_parts->table;
    // Read before the walk below, which moves the cursor away from the source user.
    const QString login = table.field(u"JMENOUIS"_s).asString();
    const QString fullName = table.field(u"CELEJMENO"_s).asString();
    // Every user the filtered list shows, read to its end, not only the rows fetched so far.
    QList<int> targets;
    for (table.first(); !table.eof(); table.next())
        targets.append(table.field(u"KODUIS"_s).asInt());
    // Returns to the source after the walk, so the administrator sees the user he started from
    // while he answers the question.
    table.locate(u"KODUIS"_s, {source});
    // The source is not a target of its own: with five users listed, the question names four.
    targets.removeAll(source);
    const QString question = tr("Skutečně zkopírovat práva na záložky tohoto uživatele?") + u"\n["_s
        + QString::number(source) + u"] "_s + login + u" - "_s + fullName + u'\n'
        + tr("Počet vybraných uživatelů: ") + QString::number(targets.size());
    if (!context().prompt.confirm(question))
        return;
    m_parts->copy.spreadTabRights(source, targets);
}

void TfrmUIS::copyToExisting()
{
    const int source = currentUser();
    if (!source)
        return;
    TfrmVyberUIS picker(context(), this);
    picker.setOrder(u"FF$PRIMARY"_s);
    if (picker.exec() != QDialog::Accepted)
        return;
    const int target = picker.chosenUser();
    // Ends when no user was picked or when the account would be copied onto itself.
    if (!target || target == source)
        return;
    // Reads the names from the database and not from the list, since the target may be hidden by
    // its filter. User 12 is shown as "[12] login - full name", and a code without a row gives an
    // empty text.
    const auto label = [this](int code) {
        QSqlQuery row = context().connection.exec(
            u"SELECT JMENOUIS, CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {code});
        return row.next() ? u"["_s + QString::number(code) + u"] "_s + row.value(0).toString()
                + u" - "_s + row.value(1).toString()
                          : QString();
    };
    if (!context().prompt.confirm(tr("Skutečně zkopírovat?") + u'\n' + label(source) + u" -> "_s
                                  + label(target)))
        return;
    if (m_parts->copy.copyToExisting(source, target))
        reloadOn(target);
}

// With the panel open, the list and the fields are disabled, so the source user cannot change
// under it. copyPanelOk depends on this, as it asks for the current user only when OK is pressed.
void TfrmUIS::setPanelMode(bool panel)
{
    m_listArea->setEnabled(!panel);
    m_fields->setEnabled(!panel);
    m_copyPanel->setVisible(panel);
}

void TfrmUIS::showCopyPanel()
{
    // A copy is made from a stored account, so the panel does not open during an edit.
    if (!currentUser() || m_parts->table.isEditing())
        return;
    // Removes the texts and the colour marks left from the last use.
    for (QLineEdit *edit : std::as_const(m_copyEdits)) {
        edit->clear();
        edit->setStyleSheet({});
    }
    // Only the number is proposed; the names and the password are typed. Without a draft the
    // number stays empty as well, and OK will ask for it.
    if (const auto draft = m_parts->accounts.proposeNew())
        m_copyEdits[0]->setText(QString::number(draft->koduis));
    setPanelMode(true);
}

void TfrmUIS::copyPanelOk()
{
    bool complete = true;
    // Goes through all five edits without stopping at the first empty one, so every missing value
    // is coloured at once and the filled ones lose their colour.
    for (QLineEdit *edit : std::as_const(m_copyEdits)) {
        const bool empty = edit->text().isEmpty();
        edit->setStyleSheet(empty ? u"background: #E6E6FF"_s : QString());
        complete = complete && !empty;
    }
    if (!complete)
        return;
    UserAccountDraft target;
    bool numeric = false;
    target.koduis = m_copyEdits[0]->text().toInt(&numeric);
    // The text "12a", or a number too large for int, fails the conversion, while "0" and "-5"
    // convert but are not above zero. Either way the edit is coloured and the panel stays open.
    if (!numeric || target.koduis <= 0) {
        m_copyEdits[0]->setStyleSheet(u"background: #E6E6FF"_s);
        return;
    }
    target.loginName = m_copyEdits[1]->text();
    target.fullName = m_copyEdits[2]->text();
    target.password = m_copyEdits[3]->text();
    target.confirmation = m_copyEdits[4]->text();
    UserAccountTable &table = m_parts->table;
    const int source = currentUser();
    if (!context().prompt.confirm(tr("Skutečně vytvořit kopii tohoto uživatele?") + u"\n["_s
                                  + QString::number(source) + u"] "_s
                                  + table.field(u"JMENOUIS"_s).asString() + u" - "_s
                                  + table.field(u"CELEJMENO"_s).asString()))
        return;
    // A refused or failed copy leaves the panel open with its texts, so they can be corrected and
    // tried again.
    if (!m_parts->copy.copyToNew(source, target))
        return;
    setPanelMode(false);
    // The copy shows in the list whatever filter was on.
    if (filter() && filter()->lit())
        filter()->drop(true);
    reloadOn(target.koduis);
    // Comes last, when the copy is stored and is the current row, so giving up the worker does not
    // affect the new account.
    offerNewWorker(target.koduis);
}

void TfrmUIS::offerNewWorker(int koduis)
{
    // The offer needs the screen that enters a worker, so a program without it registered skips
    // the step.
    if (!m_screens.contains(u"TfrmPracNovy"_s))
        return;
    NewUserWorker worker(
        context().connection, context().prompt,
        [this] { return m_screens.open(u"TfrmPracNovy"_s); },
        ui::forms::dataModules(context()).get<core::modules::TDM>().fftPracovnici);
    // The list is read again only when offer returns true; the new user is then shown with what
    // was changed.
    core::data::runShowingErrors(&context().prompt, [&] {
        if (worker.offer(koduis))
            reloadOn(koduis);
    });
}

void TfrmUIS::closeCopyPanel()
{
    setPanelMode(false);
}

void TfrmUIS::closeEvent(QCloseEvent *event)
{
    // An open copy panel has to be finished with OK or left with X first; until then the request
    // to close the window is ignored.
    if (m_copyPanel->isVisible()) {
        event->ignore();
        return;
    }
    RegisterWindow::closeEvent(event);
}

} // namespace admin::users
