#pragma once

#include "core/messaging/RegisteredClientList.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace core {
struct AppContext;
}

namespace admin::users {

// Where the logged users come from: the clients registered at the messaging
// server (none when it cannot be asked) and this database's alias.
struct RegisteredClientsSource
{
    std::function<std::optional<core::messaging::RegisteredClientList>()> clients;
    QString alias;
    // The main window's count of logged users, told after each filling.
    std::function<void(int count)> showCount;
};

// "Přihlášení uživatelé": the connections to this database and the state of
// the program lock; an administrator asks the other users to log out.
class TfrmPrihlaseniUIS : public QDialog
{
    Q_OBJECT

public:
    TfrmPrihlaseniUIS(core::AppContext &context, RegisteredClientsSource source,
                      QWidget *owner = nullptr);

    // The connections counted by the last filling.
    int LoggedClientCount() const { return m_count; }
    QListWidget *list() const { return m_list; }
    QLabel *lockLabel() const { return m_lock; }
    QAction *logOutOthersAction() const { return m_logOutOthers; }

    void fill();
    // "Odhlásit všechny uživatele mimo mě".
    void logOutOthers();

private:
    core::AppContext &m_context;
    RegisteredClientsSource m_source;
    QListWidget *m_list = nullptr;
    QLabel *m_lock = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_close = nullptr;
    QAction *m_logOutOthers = nullptr;
    QList<int> m_users;
    int m_count = 0;
};

} // namespace admin::users
