#include "admin/directory/forms/TfrmDomena.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/directory/LocalAccounts.h"
#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/login/OsAccount.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TitleSort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

const QString domainKey = u"TfrmDomena/cmbDomena"_s;
const QString orderKey = u"TfrmDomena/OrderField"_s;

} // namespace

TfrmDomena::TfrmDomena(core::AppContext &context, AccountDirectory directory,
                       const core::login::OsAccount &loggedAccount, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_directory(std::move(directory))
    , m_loggedAccount(loggedAccount)
    , m_users(context.connection, context.prompt, context.clock, m_hasher)
    , m_domain(new QComboBox(this))
    , m_load(new QPushButton(tr("Načíst"), this))
    , m_add(new QPushButton(tr("Přidat"), this))
    , m_addLogged(new QPushButton(tr("Přidat přihlášeného"), this))
    , m_find(new QLineEdit(this))
    , m_winLogin(new QCheckBox(
          tr("Povolit přihlašování a přidávání uživatelů  podle aktuálně přihlášeného uživatele do "
             "windows (vzorového uživatele pro kopírování práv zvolte přes popupmenu na seznamu "
             "uživatelů)"),
          this))
    , m_loadDetails(new QCheckBox(tr("Načíst detaily o uživatelích"), this))
    , m_detailTimer(new QTimer(this))
    , m_count(new QLabel(this))
    , m_detailName(new QLineEdit(this))
    , m_detailFullName(new QLineEdit(this))
    , m_detailDescription(new QLineEdit(this))
    , m_detailDisabled(new QCheckBox(tr("Účet zakázán"), this))
    , m_grid(new ui::forms::DatasetGrid(m_list.mdtUsers(), context.prompt, this))
{
    setObjectName(u"TfrmDomena"_s);
    setWindowTitle(tr("Uživatelé domény"));
    m_domain->setObjectName(u"cmbDomena"_s);
    m_domain->setEditable(true);
    m_domain->addItems(m_directory.domains());
    m_domain->setCurrentText(
        m_context.registry.value(domainKey, AccountDirectory::localComputer()).toString());
    m_load->setToolTip(tr("Načte seznam uživatelů ze zvolené domény"));
    m_add->setToolTip(tr("Přidat aktuálního uživatele domény do Velmarisu"));
    m_addLogged->setToolTip(tr("Přidat uživatele právě přihlášeného do windows do Velmarisu"));
    m_find->setPlaceholderText(tr("Vyhledávání"));
    m_loadDetails->setObjectName(u"chbDetail"_s);
    m_loadDetails->setToolTip(tr("Načíst detailní informace o uživatelích - při velkém počtu "
                                 "uživatelů časově náročná akce"));
    m_detailTimer->setInterval(500);
    m_detailTimer->setSingleShot(true);
    connect(m_detailTimer, &QTimer::timeout, this, &TfrmDomena::showDetails);
    m_winLogin->setChecked(m_context.connection.scalar(u"SELECT JeWinLogin FROM Param"_s).toBool());

    m_grid->setObjectName(u"dbgUsers"_s);
    m_grid->setColumns({{u"UserName"_s, QT_TR_NOOP("Uživatelské jméno"), 20},
                        {u"FullName"_s, QT_TR_NOOP("Celé jméno"), 30},
                        {u"Description"_s, QT_TR_NOOP("Popis"), 30},
                        {u"AccountDisabled"_s, QT_TR_NOOP("Zakázáno"), 8}},
                       "admin::directory::TfrmDomena");
    m_grid->setDesignReadOnly(true);
    core::data::MemDataset &users = m_list.mdtUsers();
    m_grid->setCellStyle([&users](int row, int, int role) -> QVariant {
        if (!users.valueAt(row, users.field(u"IsInQVX"_s).index()).toBool())
            return {};
        if (role == Qt::BackgroundRole)
            return QColor(Qt::yellow);
        return role == Qt::ForegroundRole ? QColor(Qt::black) : QVariant();
    });
    m_list.sortBy(m_context.registry.value(orderKey, DomainAccountList::defaultOrder).toString());
    m_grid->columns().setSortField(m_list.orderField(), ui::grid::SortType::Ascending);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Doména"), this));
    top->addWidget(m_domain, 1);
    top->addWidget(m_load);
    top->addWidget(m_loadDetails);
    top->addWidget(m_find);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    auto *detail = new QGroupBox(tr(" Detail uživatele "), this);
    auto *detailLayout = new QFormLayout(detail);
    detailLayout->addRow(tr("Uživatelské jméno"), m_detailName);
    detailLayout->addRow(tr("Celé jméno"), m_detailFullName);
    detailLayout->addRow(tr("Popis"), m_detailDescription);
    detailLayout->addRow(m_detailDisabled);
    for (QLineEdit *edit : {m_detailName, m_detailFullName, m_detailDescription})
        edit->setReadOnly(true);
    m_detailDisabled->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_detailDisabled->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(detail);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_addLogged);
    buttons->addStretch();
    buttons->addWidget(m_count);
    auto *close = new QPushButton(tr("&Zavřít"), this);
    buttons->addWidget(close);
    layout->addWidget(m_winLogin);
    layout->addLayout(buttons);

    connect(m_load, &QPushButton::clicked, this, &TfrmDomena::btnGetUsersClick);
    connect(m_add, &QPushButton::clicked, this, &TfrmDomena::btnAddClick);
    connect(m_addLogged, &QPushButton::clicked, this, &TfrmDomena::btnAddLoggedUserClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(&users, &core::data::Dataset::currentChanged, this, &TfrmDomena::currentRowChanged);
    connect(m_find, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_list.find(text); });
    new ui::forms::TitleSort(
        *m_grid, users, ui::kit::ListSort::byFields(DomainAccountList::orderFields()),
        m_context.prompt, [this](const QString &field) { m_list.sortBy(field); });
    connect(m_winLogin, &QCheckBox::clicked, this, [this](bool on) {
        if (!core::data::runShowingErrors(&m_context.prompt, [&] {
                m_context.connection.exec(u"UPDATE Param SET JeWinLogin = ?"_s, {on});
            }))
            m_winLogin->setChecked(!on);
    });
    currentRowChanged();
    updateLoggedButton();
}

TfrmDomena::~TfrmDomena()
{
    m_context.registry.setValue(domainKey, m_domain->currentText());
    m_context.registry.setValue(orderKey, m_list.orderField());
}

void TfrmDomena::btnGetUsersClick()
{
    const QString choice = m_domain->currentText();
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QString domain = m_directory.domainOf(choice);
        const std::vector<DirectoryAccount> accounts = m_directory.accounts(choice);
        m_listDomain = domain;
        m_accounts = accounts;
        m_list.fill(
            accounts, [&](const QString &name) { return m_users.isUser(name, domain); },
            m_loadDetails->isChecked());
    });
    currentRowChanged();
}

void TfrmDomena::btnAddClick()
{
    showDetails(); // a user is added with his full name
    const auto account = m_list.current();
    if (!account)
        return;
    m_users.add(*account, m_listDomain);
    showAdded(account->userName);
}

void TfrmDomena::btnAddLoggedUserClick()
{
    const DirectoryAccount account = LocalAccounts::named(m_loggedAccount.userName());
    m_users.add(account, m_loggedAccount.domain());
    showAdded(account.userName);
}

void TfrmDomena::showAdded(const QString &name)
{
    // Marked as the list marks its rows: a user of the listed domain. The
    // logged-in account may have been added to another one.
    if (m_users.isUser(name, m_listDomain))
        m_list.markUser(name);
    currentRowChanged();
    updateLoggedButton();
}

const DirectoryAccount *TfrmDomena::accountNamed(const QString &name) const
{
    for (const DirectoryAccount &account : m_accounts)
        if (account.userName.left(20) == name)
            return &account;
    return nullptr;
}

void TfrmDomena::showDetails()
{
    const auto current = m_list.current();
    if (!current || m_list.hasDetails())
        return;
    if (const DirectoryAccount *account = accountNamed(current->userName))
        m_list.setDetails(*account);
    currentRowChanged();
}

void TfrmDomena::currentRowChanged()
{
    m_detailTimer->start();
    const auto account = m_list.current();
    m_add->setEnabled(account && !m_users.isUser(account->userName, m_listDomain));
    const DirectoryAccount shown = account.value_or(DirectoryAccount{});
    m_detailName->setText(shown.userName);
    m_detailFullName->setText(shown.fullName);
    m_detailDescription->setText(shown.description);
    m_detailDisabled->setChecked(shown.disabled);
    core::data::MemDataset &users = m_list.mdtUsers();
    m_count->setText(tr("Uživatelé") + u": "_s + QString::number(users.recNo() + 1) + u" / "_s
                     + QString::number(users.recordCount()));
}

void TfrmDomena::updateLoggedButton()
{
    m_addLogged->setEnabled(!m_users.isUser(m_loggedAccount.userName(), m_loggedAccount.domain()));
}

} // namespace admin::directory
