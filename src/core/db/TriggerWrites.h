#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;

namespace core::db {

// What the triggers of a database write, read from their SQL text, to tell
// whether an UPDATE's RETURNING can stand for the stored row on SQLite, where
// it shows the row before the AFTER triggers ran.
class TriggerWrites
{
public:
    // One entry per trigger: the table it is on and its CREATE TRIGGER text.
    struct Trigger
    {
        QString table;
        QString sql;
    };

    explicit TriggerWrites(const QList<Trigger> &triggers);
    // The triggers of an SQLite database; empty when they cannot be read.
    static std::optional<TriggerWrites> ofSqlite(const QSqlDatabase &db);

    // Whether an UPDATE of the table may fire triggers that, directly or
    // through the triggers of the tables they write, write that table again.
    // A trigger whose text is not understood counts as one that does.
    bool updateMayRewrite(const QString &table) const;
    // Whether an INSERT into the table may fire triggers that write the table
    // again, leaving aside the writes into the table itself of the trigger
    // whose text is `fillTrigger` (one that finds nothing to do for the rows
    // the caller inserts), though not the writes into other tables.
    bool insertMayRewrite(const QString &table, const QString &fillTrigger) const;
    // Whether the table has a trigger of exactly that CREATE text.
    bool has(const QString &table, const QString &sql) const;

private:
    // Whether triggers reached from a statement of `event` on the table write
    // it again, leaving aside the own writes of the trigger `trusted`.
    bool mayRewrite(const QString &table, QStringView event, const QString &trusted) const;

    struct Parsed
    {
        QString table;      // case-folded
        QString sql;
        QString event;      // INSERT, UPDATE, DELETE; empty when not understood
        QStringList writes; // case-folded tables its body writes
        bool understood = false;
    };
    QList<Parsed> m_triggers;
};

} // namespace core::db
