#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSettings;

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::login {

// The login form's choice of database ("Databáze :"): the aliases the server
// offers, sorted. A chosen alias is stored in the connection settings and the
// program reconnects; the form then refills its user box from the new database.
class LoginAliasBox
{
    Q_DECLARE_TR_FUNCTIONS(TRxnxLoginForm)

public:
    // `commandLineDatabase`: the first program argument; a database named there
    // cannot be changed. `reconnect` closes the connection and opens the stored
    // one; without it the alias cannot be changed either.
    LoginAliasBox(db::Connection &connection, QSettings &store, Prompt &prompt, QStringList aliases,
                  QString commandLineDatabase, std::function<bool()> reconnect);

    const QStringList &aliases() const { return m_aliases; }

    // Whether the alias may change at all; a click, the opening of the list or
    // a key in the box first asks `refuseChange`.
    bool changeable() const { return m_reconnect && m_commandLineDatabase.isEmpty(); }
    // True (after telling the user) when the database came from the command line.
    bool refuseChange();
    // Typing picks aliases only from five aliases on.
    bool acceptsTyping() const { return changeable() && m_aliases.size() >= 5; }
    // Leaving the box with the typed text: the alias to choose (the first equal
    // one ignoring case, else the first of the list), or none with four aliases or fewer.
    std::optional<QString> aliasOnLeave(const QString &typed) const;

    // The user box and the installation code as the new database has them.
    struct Reloaded
    {
        QStringList userList; // every user, blocked ones too; empty for a plain edit
        QString installationCode;
    };
    // Only while `changeable()`: stores the alias and reconnects; none when
    // reconnecting failed and the program is to end.
    std::optional<Reloaded> choose(const QString &alias);

private:
    db::Connection &m_connection;
    QSettings &m_store;
    Prompt &m_prompt;
    QStringList m_aliases;
    QString m_commandLineDatabase;
    std::function<bool()> m_reconnect;
};

} // namespace core::login
