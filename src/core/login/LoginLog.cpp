#include "core/login/LoginLog.h"

#include "core/app/Clock.h"
#include "core/schema/SchemaCheck.h"
#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace core::login {

LoginLog::LoginLog(QString baseFolder, const Clock &clock)
    : m_baseFolder(std::move(baseFolder))
    , m_clock(clock)
{
}

QString LoginLog::path() const
{
    return QDir(m_baseFolder).filePath(u"Gridy/Login.log"_s);
}

void LoginLog::loggedIn(const QString &loginName)
{
    write(u' ' + loginName);
}

void LoginLog::wrongPassword(const QString &loginName)
{
    write(tr(" neúspěšný pokus o přihlášení : ", "IDS_133") + loginName);
}

void LoginLog::blockedUser(const QString &loginName)
{
    write(tr(" neúspěšný pokus o přihlášení : ", "IDS_133") + loginName
          + tr(" [ZABLOKOVANÝ UŽIVATEL!!!]", "IDS_134"));
}

void LoginLog::serviceEntry(const QString &loginName)
{
    write(tr(" servisní vstup : ") + loginName);
}

void LoginLog::write(const QString &line)
{
    QFile file(path());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw std::runtime_error("the login log cannot be opened");
    const QByteArray bytes =
        text::encodeCp1250(QString(schema::SchemaCheck::displayed(m_clock.now()) + line + u'\n'));
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error("the login log cannot be written");
}

} // namespace core::login
