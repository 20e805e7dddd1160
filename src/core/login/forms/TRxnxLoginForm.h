#pragma once

#include "core/login/LoginFormInstallations.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QTimer;

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace core::login {

class LoginAliasBox;
class LoginCloseTimer;
class LoginDialogLogic;
class UnlockDialogLogic;

// The login form: user name and password, the choice of database, card and
// scanned logins, the service entry (a double-click on "Heslo:") and the
// five-minute close timer. It binds its boxes to the login logic; every rule
// lives there. In unlock mode it asks the logged user for his password only.
// Its texts follow the program's language while it is open.
class TRxnxLoginForm : public QDialog
{
    Q_OBJECT

public:
    struct ServiceEntry
    {
        std::function<bool()> PrgServis; // asks for the service password
        QString lockOwner;
    };

    // What the form reaches around it. Parts left empty switch their feature
    // off: no connection, settings store or prompt, no alias box and no
    // installation rules.
    struct Environment
    {
        db::Connection *connection = nullptr;
        QSettings *registry = nullptr; // the workstation's "\Software\Velmaris" key
        Prompt *prompt = nullptr;
        const Clock *clock = nullptr; // the close timer and the Christmas animation
        QStringList aliases;          // the databases the server offers
        QString currentAlias;
        QString commandLineDatabase;                // the first program argument
        std::function<bool()> reconnect;            // closes and opens the stored connection
        std::function<QDate(int year)> adventStart; // the first Sunday of Advent
        std::function<bool()> closeSplash;          // true when a splash window was still open
        QString reloginInstallation;                // set by log out and in again before its dialog
        bool visibleMinimize = false;
        int language = 1; // the program's language number
    };

    TRxnxLoginForm(LoginDialogLogic &logic, const QString &initialUser, const QStringList &userList,
                   const QString &serverName, ServiceEntry serviceEntry, QWidget *parent = nullptr);
    TRxnxLoginForm(LoginDialogLogic &logic, const QString &initialUser, const QStringList &userList,
                   const QString &serverName, ServiceEntry serviceEntry, Environment environment,
                   QWidget *parent = nullptr);
    // Unlock mode: the logged user's name stays fixed (read only, grey), the
    // typed password goes to the unlock check, and a wrong one closes the
    // form at once; no database choice, card or service entry.
    TRxnxLoginForm(UnlockDialogLogic &unlock, const QString &loggedUser, const QString &serverName,
                   Environment environment, QWidget *parent = nullptr);
    ~TRxnxLoginForm() override;

    bool unlockMode() const { return m_unlock != nullptr; }

    QComboBox *UserNameEdit() const { return m_user; }
    QLineEdit *PasswordEdit() const { return m_password; }
    QComboBox *JvComboBox1() const { return m_alias; }
    QLabel *cbLanguage() const { return m_language; }
    QLabel *HintLabel() const { return m_hint; }
    QLabel *PasswordLabel() const { return m_passwordLabel; }
    QPushButton *CancelBtn() const { return m_cancel; }
    QLabel *keyboardIndicator() const { return m_keyboard; }
    QLabel *ImageVanoce() const { return m_christmas; }
    QPushButton *MinimizeButton() const { return m_minimize; }
    QTimer *closeTimer() const { return m_closeTimer; }
    bool backgroundShown() const { return m_backgroundShown; }

    // OK pressed (button, Enter, or a scanned text). The program is to end
    // when the form closes rejected.
    void OkBtnClick();
    void CancelBtnClick();
    // The close timer ran out.
    void closeTimerFired();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    TRxnxLoginForm(LoginDialogLogic *logic, UnlockDialogLogic *unlock, const QString &initialUser,
                   const QStringList &userList, const QString &serverName,
                   ServiceEntry serviceEntry, Environment environment, QWidget *parent);
    void retranslate();
    void passwordKeyReleased();
    void runServiceEntry();
    const Clock &clock() const;
    void fillUsers(const QStringList &userList);
    void userBoxLeft();
    void buildAliasBox();
    void chooseAlias(const QString &alias);
    void startChristmas();
    void updateKeyboardIndicator();
    void setBackgroundShown(bool shown);
    void minimizeProgram();
    void fadeOut();

    LoginDialogLogic *m_logic;   // login mode
    UnlockDialogLogic *m_unlock; // unlock mode
    QString m_serverName;
    ServiceEntry m_serviceEntry;
    Environment m_environment;
    LoginFormInstallations m_installations;
    QString m_installation;
    std::unique_ptr<LoginAliasBox> m_aliasBox;
    std::unique_ptr<Clock> m_ownClock;
    std::unique_ptr<LoginCloseTimer> m_closeCountdown;
    QLabel *m_title;
    QLabel *m_hint;
    QLabel *m_userLabel;
    QComboBox *m_user;
    QLineEdit *m_password;
    QLabel *m_passwordLabel;
    QLabel *m_aliasLabel;
    QComboBox *m_alias;
    QLabel *m_language;
    QLabel *m_keyboard;
    QLabel *m_christmas;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_minimize;
    QTimer *m_closeTimer;
    bool m_backgroundShown = true;
};

} // namespace core::login
