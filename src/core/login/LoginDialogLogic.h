#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class QSettings;

namespace core {
class Prompt;
}

namespace core::login {

class UserAccounts;
class UserCheck;

// What the login form does with what was typed: the OK press with its
// attempt counter, card and scanned logins, the user box's stored form of a
// name, the last user kept in the settings, and the service entry.
class LoginDialogLogic
{
    Q_DECLARE_TR_FUNCTIONS(TRxnxLoginForm)

public:
    enum class Outcome { LoggedIn, Retry, EndProgram };

    static constexpr int defaultAttemptNumber = 3;

    LoginDialogLogic(UserAccounts &accounts, UserCheck &check, Prompt &prompt, bool rfid,
                     int attemptNumber = defaultAttemptNumber);

    // OK pressed with the two boxes. Wrong names and passwords show the
    // failure message; the last allowed failure and a blocked user end the
    // program.
    Outcome pressOk(const QString &userBox, const QString &passwordBox);

    // After LoggedIn: the stored login name of the user who came in.
    const QString &loggedInName() const { return m_loggedInName; }
    int attempts() const { return m_attempts; }
    // Whether the password box may take long card numbers.
    bool cardActive() const { return m_rfid; }
    // Whether card login is on for this database at all.
    bool cardAvailable() const { return m_cardAvailable; }
    // A typed password; card numbers are longer.
    static constexpr int typedPasswordMaxLength = 15;
    int passwordMaxLength() const { return m_rfid ? 255 : typedPasswordMaxLength; }

    // A scanned "login name/password" in the password box: the two parts when
    // the name is a user's, so the form fills its boxes and presses OK.
    struct Scanned
    {
        QString userName;
        QString password;
    };
    std::optional<Scanned> scannedText(const QString &passwordBox) const;

    // A key released in the password box, as a card reader types a number
    // without Enter: a text without "/" makes card login active again; with
    // `okOnCard` a user's card number answers true (press OK), while any
    // other text turns card login off so that it reaches the check as a password.
    bool cardKeyReleased(const QString &passwordBox, bool okOnCard);

    // The user box after it was left: the stored form of a known name.
    QString leaveUserBox(const QString &userBox) const;

    // The user box when the form shows: the command line's name, else the last
    // user kept in the settings, else the caller's name, else the default name.
    static QString initialUserName(const QSettings &registry, const QString &callerName,
                                   const QString &defaultName, const QString &commandLineName);
    static void rememberLastUser(QSettings &registry, const QString &loginName,
                                 const QString &alias);

    // The service entry: with the service password accepted, proposes an
    // administrator (the start-up lock's owner when he is one) whose own
    // password must then be typed. Nothing when no unblocked administrator exists.
    std::optional<QString> serviceEntry(const QString &lockOwner);
    bool serviceEntryUsed() const { return m_serviceEntry; }

    // The name part of a user box, before an "@".
    static QString GetUserName(const QString &userBox);

private:
    Outcome fail();

    UserAccounts &m_accounts;
    UserCheck &m_check;
    Prompt &m_prompt;
    bool m_cardAvailable;
    bool m_rfid; // card login active
    int m_attemptNumber;
    int m_attempts = 0;
    bool m_serviceEntry = false;
    QString m_loggedInName;
};

} // namespace core::login
