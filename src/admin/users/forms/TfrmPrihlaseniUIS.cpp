/*
 * Lists the users connected to this database, shows whether the program lock is set and lets role
 * 1 ask the others to log out. The constructor builds the widgets and calls fill, which combines
 * the clients supplied by m_source with the database through LoggedClients. fill also keeps the
 * listed user codes in m_users, and logOutOthers later works from that list.
 */
#include "admin/users/forms/TfrmPrihlaseniUIS.h"

#include "core/services/forms/WaitCursor.h"
#include "admin/users/LoggedClients.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TfrmPrihlaseniUIS::TfrmPrihlaseniUIS(core::AppContext &context, RegisteredClientsSource source,
                                     QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_source(std::move(source))
{
    setObjectName(u"TfrmPrihlaseniUIS"_s);
    setWindowTitle(tr("Přihlášení uživatelé"));
    setStyleSheet(u"QDialog { background: white; }"_s);
    auto *layout = new QVBoxLayout(this);
    m_lock = new QLabel(this);
    m_lock->setObjectName(u"lblZamek"_s);
    layout->addWidget(m_lock);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"ListBox1"_s);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_logOutOthers = new QAction(tr("Odhlásit všechny uživatele mimo mě"), m_list);
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    // Role 1 alone sees the action; logOutOthers tests the role again because it is public and can
    // be called without the menu.
    m_logOutOthers->setVisible(dm.loggedUserRole() == 1);
    m_list->addAction(m_logOutOthers);
    layout->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    m_refresh = new QPushButton(tr("Obnovit"), this);
    m_close = new QPushButton(tr("Zavřít"), this);
    buttons->addWidget(m_refresh);
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_refresh, &QPushButton::clicked, this, &TfrmPrihlaseniUIS::fill);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_logOutOthers, &QAction::triggered, this, &TfrmPrihlaseniUIS::logOutOthers);

    // Needs m_refresh and m_list to exist. It disables the button for a while, so the focus is set
    // after it.
    fill();
    // One row in ZamekG is enough to count as locked; an empty table means unlocked.
    const bool locked = context.connection.scalar(u"SELECT COUNT(*) FROM ZamekG"_s).toInt() > 0;
    m_lock->setText(locked ? tr("Velmaris je uzamčen", "IDS_1")
                           : tr("Velmaris není uzamčen!", "IDS_0"));
    m_lock->setStyleSheet(locked ? u"color: green"_s : u"color: red"_s);
    m_refresh->setFocus();
}

void TfrmPrihlaseniUIS::fill()
{
    core::services::WaitCursor wait;
    m_refresh->setEnabled(false);
    std::optional<core::messaging::RegisteredClientList> clients;
    try {
        // clients stays empty without a callback, after an exception or when the callback returns
        // nothing. In each case the listing below receives a null pointer in place of a client
        // list.
        if (m_source.clients)
            clients = m_source.clients();
    } catch (const std::exception &) {
        // A server that cannot be asked lists nobody; the frame still shows.
    }
    const LoggedClients::Listing listing =
        LoggedClients::list(m_context.connection, clients ? &*clients : nullptr, m_source.alias);
    m_list->clear();
    m_list->addItems(listing.lines);
    // Codes and lines come from the same listing, so a log out request concerns the users shown,
    // not those who connected since the last refresh.
    m_users = listing.users;
    m_count = listing.count;
    if (m_source.showCount)
        m_source.showCount(m_count);
    m_refresh->setEnabled(true);
}

void TfrmPrihlaseniUIS::logOutOthers()
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (dm.loggedUserRole() != 1)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        LoggedClients::logOutOthers(m_context.connection, m_users, dm.loggedUserCode());
    });
}

} // namespace admin::users
