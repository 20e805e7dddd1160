#include "core/login/LoginDialogLogic.h"

#include "core/app/Prompt.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

const QString lastUserGroup = u"frmMain/TRxnxLoginForm"_s;

} // namespace

LoginDialogLogic::LoginDialogLogic(UserAccounts &accounts, UserCheck &check, Prompt &prompt,
                                   bool rfid, int attemptNumber)
    : m_accounts(accounts)
    , m_check(check)
    , m_prompt(prompt)
    , m_cardAvailable(rfid)
    , m_rfid(rfid)
    , m_attemptNumber(attemptNumber)
{
}

QString LoginDialogLogic::GetUserName(const QString &userBox)
{
    const qsizetype at = userBox.indexOf(u'@');
    return at < 0 ? userBox : userBox.left(at);
}

LoginDialogLogic::Outcome LoginDialogLogic::fail()
{
    m_prompt.error(tr("Chybné uživatelské jméno nebo heslo", "strSInvalidUserName"));
    return m_attempts >= m_attemptNumber ? Outcome::EndProgram : Outcome::Retry;
}

LoginDialogLogic::Outcome LoginDialogLogic::pressOk(const QString &userBox,
                                                    const QString &passwordBox)
{
    ++m_attempts;
    std::optional<UserRow> user;
    UserCheck::Result result = UserCheck::Result::Wrong;
    if (m_rfid && !passwordBox.isEmpty())
        user = m_accounts.findByCard(passwordBox);
    if (user) {
        result = m_check.checkCard(*user);
    } else {
        user = m_accounts.findByName(GetUserName(userBox));
        if (user)
            result = m_check.checkPassword(*user, passwordBox);
    }
    if (m_serviceEntry && user && user->TypUIS != 1)
        result = UserCheck::Result::Wrong;
    switch (result) {
    case UserCheck::Result::Right: m_loggedInName = user->JMENOUIS; return Outcome::LoggedIn;
    case UserCheck::Result::Blocked: fail(); return Outcome::EndProgram;
    case UserCheck::Result::Wrong: break;
    }
    return fail();
}

std::optional<LoginDialogLogic::Scanned>
LoginDialogLogic::scannedText(const QString &passwordBox) const
{
    if (!passwordBox.contains(u'/'))
        return std::nullopt;
    QString text = passwordBox.trimmed();
    text.remove(u'\r');
    text.remove(u'\n');
    const qsizetype slash = text.indexOf(u'/');
    const QString name = text.left(slash).trimmed();
    if (name.isEmpty() || !m_accounts.findByName(name))
        return std::nullopt;
    return Scanned{name, text.mid(slash + 1)};
}

bool LoginDialogLogic::cardKeyReleased(const QString &passwordBox, bool okOnCard)
{
    if (passwordBox.contains(u'/'))
        return false;
    if (m_cardAvailable)
        m_rfid = true;
    const QString text = passwordBox.trimmed();
    if (!okOnCard || !m_rfid || text.isEmpty())
        return false;
    if (m_accounts.findByCard(text))
        return true;
    m_rfid = false;
    return false;
}

QString LoginDialogLogic::leaveUserBox(const QString &userBox) const
{
    if (userBox.isEmpty())
        return userBox;
    const auto user = m_accounts.findByName(userBox);
    return user ? user->JMENOUIS : userBox;
}

QString LoginDialogLogic::initialUserName(const QSettings &registry, const QString &callerName,
                                          const QString &defaultName,
                                          const QString &commandLineName)
{
    if (!commandLineName.isEmpty())
        return commandLineName;
    QString name = registry.value(lastUserGroup + u"/LastUser"_s, callerName).toString();
    return name.isEmpty() ? defaultName : name;
}

void LoginDialogLogic::rememberLastUser(QSettings &registry, const QString &loginName,
                                        const QString &alias)
{
    registry.setValue(lastUserGroup + u"/LastUser"_s, loginName);
    registry.setValue(lastUserGroup + u"/LastAlias"_s, alias);
}

std::optional<QString> LoginDialogLogic::serviceEntry(const QString &lockOwner)
{
    std::optional<QString> chosen;
    const auto isOpenAdministrator = [](const UserRow &row) {
        return row.TypUIS == 1 && !row.Blokace;
    };
    if (!lockOwner.isEmpty()) {
        if (const auto owner = m_accounts.findByName(lockOwner);
            owner && isOpenAdministrator(*owner))
            chosen = owner->JMENOUIS;
    }
    if (!chosen) {
        for (const UserRow &row : m_accounts.all()) {
            if (isOpenAdministrator(row)) {
                chosen = row.JMENOUIS;
                break;
            }
        }
    }
    m_serviceEntry = chosen.has_value();
    return chosen;
}

} // namespace core::login
