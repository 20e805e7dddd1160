#pragma once

#include "core/login/PasswordHash.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace admin::users {

// The passwords of a user account's operators (people working under one login
// who name themselves when they enter a failure report). A password keeps its
// first ten characters and is stored only as the login's salted hash.
class OperatorPasswords
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmOperatori)

public:
    static constexpr int maxLength = 10;
    // Asks for a password with its characters masked; none when cancelled.
    using AskSecret =
        std::function<std::optional<QString>(const QString &caption, const QString &label)>;

    OperatorPasswords(core::Prompt &prompt, AskSecret ask, const core::login::PasswordHash &hasher);

    void setAsk(AskSecret ask) { m_ask = std::move(ask); }

    // "Nastavit/změnit Heslo" on the current operator: a password set asks the
    // old one first; a wrong one or any cancel changes nothing.
    void setOrChange(core::data::Dataset &operators) const;

    // The administration types a new password into the operator's row: the
    // row is posted with its hash, never with the typed text.
    void hashTypedOnPost(core::data::Dataset &operators) const;

    // What is stored for a typed password: its hash; empty stays empty.
    QString stored(const QString &typed) const;
    // Whether typed is the operator's password.
    static bool matches(const QString &typed, const QString &stored);

private:
    void store(core::data::Dataset &operators, const QString &password) const;

    core::Prompt &m_prompt;
    AskSecret m_ask;
    const core::login::PasswordHash &m_hasher;
};

} // namespace admin::users
