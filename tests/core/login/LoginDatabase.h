#pragma once

#include "DatabaseTest.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginSession.h"
#include "core/login/LoginUi.h"
#include "core/login/PasswordHash.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace logintest {

// The login's windows, scripted: the login dialog presses OK with each pair of
// user box and password box in turn.
class ScriptedLoginUi : public core::login::LoginUi
{
public:
    std::vector<std::pair<QString, QString>> presses;
    std::function<bool(core::login::FirstAdministrator &)> firstAdministrator;
    int dialogs = 0;
    int firstAdministratorAsks = 0;
    QString initialUser;
    QStringList userList;
    // Runs as the dialog opens (the form's own doings, such as a database change).
    // Runs as the dialog opens, e.g. to switch databases or use the service entry.
    std::function<void(core::login::LoginDialogLogic &)> onDialog;

    bool askFirstAdministrator(core::login::FirstAdministrator &administrator) override
    {
        ++firstAdministratorAsks;
        return firstAdministrator && firstAdministrator(administrator);
    }

    bool showLoginDialog(core::login::LoginDialogLogic &logic, const QString &initial,
                         const QStringList &users) override
    {
        ++dialogs;
        if (onDialog)
            onDialog(logic);
        initialUser = initial;
        userList = users;
        for (const auto &[user, password] : presses) {
            switch (logic.pressOk(user, password)) {
            case core::login::LoginDialogLogic::Outcome::LoggedIn: return true;
            case core::login::LoginDialogLogic::Outcome::EndProgram: return false;
            case core::login::LoginDialogLogic::Outcome::Retry: break;
            }
        }
        return false;
    }
};

// A database with the tables of the login, a base folder, a settings store
// and a scripted prompt: what the login needs around it.
class LoginDatabaseTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;

    struct User
    {
        int code;
        QString name;
        QString stored; // HESLO as stored: a hash or, for an older database, clear text
        int role = 2;
        bool blocked = false;
        QString card = {};
        QString domain = {};
    };
    void addUser(const User &user);
    QString hashOf(const QString &password) const { return hasher.hash(password); }
    QString storedPassword(int code);
    void setParam(const QString &field, bool value);
    // Creates "Gridy/Login.log" so that the login writes to it.
    void enableLoginLog();
    QString loginLog() const;
    QString loginLogPath() const;

    const core::login::PasswordHash hasher{1000};
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 5))};
    core::ScriptedPrompt prompt;
    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    std::unique_ptr<core::Texts> texts;
    std::unique_ptr<core::AppContext> context;
    core::login::LoginSession session;
};

} // namespace logintest
