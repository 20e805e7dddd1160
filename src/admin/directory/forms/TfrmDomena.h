#pragma once

#include "admin/directory/AccountDirectory.h"
#include "admin/directory/DomainAccountList.h"
#include "admin/directory/DomainUsers.h"
#include "core/login/PasswordHash.h"

#include <QDialog>

class QCheckBox;
class QTimer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

namespace core {
struct AppContext;
}
namespace core::login {
class OsAccount;
}
namespace ui::forms {
class DatasetGrid;
}

namespace admin::directory {

// "Uživatelé domény": the accounts of a domain or of this computer, which of
// them are users already, and adding the chosen or the logged-in account.
class TfrmDomena : public QDialog
{
    Q_OBJECT

public:
    TfrmDomena(core::AppContext &context, AccountDirectory directory,
               const core::login::OsAccount &loggedAccount, QWidget *owner = nullptr);
    ~TfrmDomena() override;

    QComboBox *cmbDomena() const { return m_domain; }
    QPushButton *btnGetUsers() const { return m_load; }
    QPushButton *btnAdd() const { return m_add; }
    QPushButton *btnAddLoggedUser() const { return m_addLogged; }
    QLineEdit *edtFind() const { return m_find; }
    QCheckBox *winLogin() const { return m_winLogin; }
    QCheckBox *loadDetails() const { return m_loadDetails; }
    QLineEdit *detailFullName() const { return m_detailFullName; }
    ui::forms::DatasetGrid *dbgUsers() const { return m_grid; }
    DomainAccountList &list() { return m_list; }
    DomainUsers &users() { return m_users; }

private:
    void showDetails();
    const DirectoryAccount *accountNamed(const QString &name) const;
    void btnGetUsersClick();
    void btnAddClick();
    void btnAddLoggedUserClick();
    // After an add: the account's row and the buttons follow the users.
    void showAdded(const QString &name);
    void currentRowChanged();
    void updateLoggedButton();

    core::AppContext &m_context;
    AccountDirectory m_directory;
    const core::login::OsAccount &m_loggedAccount;
    core::login::PasswordHash m_hasher;
    DomainUsers m_users;
    DomainAccountList m_list;
    QComboBox *m_domain;
    QPushButton *m_load;
    QPushButton *m_add;
    QPushButton *m_addLogged;
    QLineEdit *m_find;
    QCheckBox *m_winLogin;
    QCheckBox *m_loadDetails;
    // Fills the details of the row the user rests on.
    QTimer *m_detailTimer;
    std::vector<DirectoryAccount> m_accounts;
    QLabel *m_count;
    // The current account, read only.
    QLineEdit *m_detailName;
    QLineEdit *m_detailFullName;
    QLineEdit *m_detailDescription;
    QCheckBox *m_detailDisabled;
    ui::forms::DatasetGrid *m_grid;
    // The domain the list was loaded from.
    QString m_listDomain;
};

} // namespace admin::directory
