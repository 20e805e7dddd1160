/*
 * Turns entries of the system's user database into directory accounts. The listing walks the
 * database and drops system entries through account(), while the lookup by name skips that filter.
 * Both fill the result with described(), which copies the strings out of the shared buffer before
 * the next entry overwrites them.
 */
#include "admin/directory/LocalAccounts.h"

#include <QStringList>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

constexpr uid_t firstUserId = 1000;
constexpr uid_t nobody = 65534;

std::vector<char> entryBuffer()
{
    // sysconf answers -1 when the system names no size; 16384 bytes are used then.
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    return std::vector<char>(size > 0 ? size_t(size) : 16384);
}

DirectoryAccount described(const passwd &entry)
{
    DirectoryAccount account;
    account.userName = QString::fromLocal8Bit(entry.pw_name);
    // GECOS: full name, room, work phone, home phone, other.
    const QStringList gecos =
        QString::fromLocal8Bit(entry.pw_gecos ? entry.pw_gecos : "").split(u',');
    // value() gives an empty string for a missing part: "A B,12" yields the full name "A B" and no
    // description.
    account.fullName = gecos.value(0).trimmed();
    account.description = gecos.value(4).trimmed();
    const QString shell = QString::fromLocal8Bit(entry.pw_shell ? entry.pw_shell : "");
    account.disabled = shell.endsWith(u"/nologin"_s) || shell.endsWith(u"/false"_s);
    return account;
}

} // namespace

std::optional<DirectoryAccount> LocalAccounts::account(const passwd &entry)
{
    if (entry.pw_uid < firstUserId || entry.pw_uid == nobody || !entry.pw_name)
        return std::nullopt;
    return described(entry);
}

DirectoryAccount LocalAccounts::named(const QString &name)
{
    std::vector<char> buffer = entryBuffer();
    passwd entry{};
    passwd *result = nullptr;
    if (getpwnam_r(name.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &result)
            != 0
        || !result)
        return DirectoryAccount{name, {}, {}, false};
    DirectoryAccount account = described(*result);
    // Keeps the name as the caller wrote it, not as the database returned it.
    account.userName = name;
    return account;
}

std::vector<DirectoryAccount> LocalAccounts::all()
{
    std::vector<DirectoryAccount> accounts;
    std::vector<char> buffer = entryBuffer();
    passwd entry{};
    passwd *result = nullptr;
    // The read position belongs to the process, so it is rewound first to start at the first
    // entry.
    setpwent();
    while (getpwent_r(&entry, buffer.data(), buffer.size(), &result) == 0 && result) {
        if (auto found = account(*result))
            accounts.push_back(std::move(*found));
    }
    endpwent();
    return accounts;
}

QString LocalAccounts::computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace admin::directory
