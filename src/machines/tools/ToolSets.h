#pragma once

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace machines::tools {

// Tool-set membership (Stroje.SestavaNastroju) and its journal
// (SestavyNastrojuZmeny): every change of a tool's set writes one journal row
// with the set before and after ("NULL" for none), together with the change
// itself in one transaction (a savepoint inside the caller's).
class ToolSets
{
public:
    static inline const QString none = QStringLiteral("NULL");

    ToolSets(core::db::Connection &connection, QDateTime now, int user);

    // The tool moves into the set, from its former one or from none.
    void add(const QString &set, const QString &tool);
    // The tool leaves its set.
    void remove(const QString &tool);
    // Every tool of the set leaves it (before the set is deleted).
    void releaseAll(const QString &set);
    // Every tool of the set moves to the set's new code.
    void rename(const QString &from, const QString &to);
    int toolCount(const QString &set) const;

    // A set is drawn red when its tools are not as many as defined.
    static bool differs(int defined, int actual) { return defined != actual; }

private:
    // Moves the tool from `from` (null for none) to `to` (null for none).
    void move(const QString &tool, const QString &from, const QString &to);
    QString setOf(const QString &tool) const;

    core::db::Connection &m_connection;
    QDateTime m_now;
    int m_user;
};

} // namespace machines::tools
