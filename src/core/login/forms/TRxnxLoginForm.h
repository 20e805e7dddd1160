#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace core::login {

class LoginDialogLogic;

// The login form: user name and password, card and scanned logins, and the
// service entry (a double-click on "Heslo:"). It binds its boxes to the
// login logic; every rule lives there.
class TRxnxLoginForm : public QDialog
{
    Q_OBJECT

public:
    struct ServiceEntry
    {
        std::function<bool()> PrgServis; // asks for the service password
        QString lockOwner;
    };

    TRxnxLoginForm(LoginDialogLogic &logic, const QString &initialUser, const QStringList &userList,
                   const QString &serverName, ServiceEntry serviceEntry, QWidget *parent = nullptr);

    QComboBox *UserNameEdit() const { return m_user; }
    QLineEdit *PasswordEdit() const { return m_password; }

    // OK pressed (button, Enter, or a scanned text). The program is to end
    // when the form closes rejected.
    void OkBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void passwordKeyReleased();
    void runServiceEntry();

    LoginDialogLogic &m_logic;
    ServiceEntry m_serviceEntry;
    QComboBox *m_user;
    QLineEdit *m_password;
    QLabel *m_passwordLabel;
};

} // namespace core::login
