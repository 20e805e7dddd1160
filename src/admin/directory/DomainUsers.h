#pragma once

#include "admin/directory/DirectoryAccount.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace core::login {
class PasswordHash;
}

namespace admin::directory {

// Takes accounts of a directory or of the local computer over as users
// (`Uis`): links a same-name user without a domain, or creates a new user
// with the next code, a random first password and the template user's role,
// flags and settings.
class DomainUsers
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDomena)

public:
    static constexpr int nameLength = 15;
    static constexpr int fullNameLength = 30;

    enum class Outcome { Added, Linked, Refused };
    struct Result
    {
        Outcome outcome = Outcome::Refused;
        int code = 0;
        // The new user took role and flags from the template user, whose
        // settings the start-up still has to copy.
        bool fromTemplate = false;
    };

    DomainUsers(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
                const core::login::PasswordHash &hasher);

    // Whether a user has this login name and domain (letter case ignored).
    bool isUser(const QString &name, const QString &domain) const;

    // "Přidat": a same-name user without a domain is linked once the
    // administrator confirms; a new user gets the template's settings in its
    // own transaction.
    Result add(const DirectoryAccount &account, const QString &domain);
    // The start-up's take-over of the logged-in account: never links, and
    // leaves the template's settings to the completion at the first showing.
    Result addLoggedUser(const DirectoryAccount &account, const QString &domain);

    // The first password of a new user; tests fix it.
    std::function<QString()> firstPassword = randomPassword;
    static QString randomPassword();

private:
    Result link(int code, const DirectoryAccount &account, const QString &domain);
    Result create(const DirectoryAccount &account, const QString &domain, bool copyTemplate);
    // A same-name user in some domain, refused with a message; none when the
    // name is free or its user has no domain.
    bool refusedByDomain(const QString &name, const QString &itsDomain);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    const core::login::PasswordHash &m_hasher;
};

} // namespace admin::directory
