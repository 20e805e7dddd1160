#pragma once

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace admin::service {

// Who does a service action, and when.
struct ServiceActor
{
    int kodUis = 0;
    QString name;
    QDateTime when;
};

// The record of a service action that changed data past the screens (table
// ServisAudit): a changing SQL statement, a bulk deletion from a change
// journal, a row posted or deleted in the table editor. Written in the
// caller's transaction where it has one, so the action and its record stand
// or fall together.
class ServiceAudit
{
public:
    static inline const QString changeStatement = QStringLiteral("SQL");
    static inline const QString journalDeletion = QStringLiteral("JournalDelete");
    static inline const QString tablePost = QStringLiteral("TablePost");
    static inline const QString tableDelete = QStringLiteral("TableDelete");

    static void record(core::db::Connection &connection, const ServiceActor &actor,
                       const QString &action, const QString &table, const QString &text, int rows);
};

} // namespace admin::service
