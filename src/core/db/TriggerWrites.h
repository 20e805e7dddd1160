#pragma once

#include <QString>
#include <QStringList>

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

    // Whether an UPDATE of the table may fire triggers that, directly or
    // through the triggers of the tables they write, write that table again.
    // A trigger whose text is not understood counts as one that does.
    bool updateMayRewrite(const QString &table) const;

private:
    struct Parsed
    {
        QString table;      // case-folded
        QString event;      // INSERT, UPDATE, DELETE; empty when not understood
        QStringList writes; // case-folded tables its body writes
        bool understood = false;
    };
    QList<Parsed> m_triggers;
};

} // namespace core::db
