#pragma once

#include "admin/renumbering/KeyReferences.h"
#include "admin/renumbering/RenumberRun.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace admin::renumbering {

// Strips the Czech diacritics from every key of a kind wherever it is held
// (links and archives included, also values no main record holds any more),
// in one transaction. The check runs first: a stripped key may fall neither
// on a key that exists nor on another stripped key (Čep 1 and Cěp 1), the
// comparison without regard to case.
class DiacriticsRemoval
{
public:
    DiacriticsRemoval(core::db::Connection &connection, KeyKind kind);

    struct Check
    {
        // The main records whose key changes.
        int affected = 0;
        // The first key in the way: the key that would change and the key
        // (as stored) it would fall on.
        std::optional<std::pair<QString, QString>> collision;
    };
    // keys: every key of the main table.
    static Check check(const QStringList &keys);

    // The command's texts are fixed Czech texts, the same in every interface
    // language.
    static QString question(KeyKind kind);
    static QString nothingToDo(KeyKind kind);
    static QString collisionText(KeyKind kind, const std::pair<QString, QString> &collision);

    std::function<void(const RunProgress &)> onProgress;

    // Strips every registered field; throws the database's error after
    // rolling back.
    void run(const QDateTime &now);

private:
    void stripField(const QString &table, const QString &field, bool mainKey, const QDateTime &now);

    core::db::Connection &m_connection;
    KeyKind m_kind;
};

} // namespace admin::renumbering
