#include "core/login/OsAccount.h"

#include <QHostInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace core::login {

namespace {

QString accountName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may answer -1 for no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    // An unknown id returns 0 but leaves result null.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
        return {};
    return QString::fromLocal8Bit(result->pw_name);
}

} // namespace

QString SystemOsAccount::userName() const
{
    const QString name = accountName();
    return name.section(u'@', 0, 0);
}

QString SystemOsAccount::domain() const
{
    const QString name = accountName();
    if (name.contains(u'@'))
        return name.section(u'@', 1);
    return QHostInfo::localDomainName();
}

} // namespace core::login
