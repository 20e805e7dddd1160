/*
 * Changes which set a tool belongs to and journals each change. The public operations all end in
 * move(), which writes the journal row and the tool's row and relies on its caller for the
 * SaveScope that holds the two together. An empty set code stands for no set throughout.
 */
#include "machines/tools/ToolSets.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace machines::tools {

namespace {

QString toolKey()
{
    return core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
}

QString setKey()
{
    return core::schema::keyEquals(u"Stroje"_s, u"bySestavaNastroju"_s, 0);
}

} // namespace

ToolSets::ToolSets(core::db::Connection &connection, QDateTime now, int user)
    : m_connection(connection)
    , m_now(std::move(now))
    , m_user(user)
{
}

// A tool without a set gives an empty string, which move() journals as none.
QString ToolSets::setOf(const QString &tool) const
{
    return m_connection.scalar(u"SELECT SestavaNastroju FROM Stroje WHERE "_s + toolKey(), {tool})
        .toString();
}

void ToolSets::move(const QString &tool, const QString &from, const QString &to)
{
    m_connection.exec(
        u"INSERT INTO SestavyNastrojuZmeny (EvidCislo, KdyZmena, Uis,"
        " SestavaNastrojuOld, SestavaNastrojuNew) VALUES (?, ?, ?, ?, ?)"_s,
        {tool, m_now, m_user, from.isEmpty() ? none : from, to.isEmpty() ? none : to});
    // The journal holds the text "NULL" for no set, but the tool's column gets a real null:
    // leaving set A is journalled as A to "NULL".
    m_connection.exec(u"UPDATE Stroje SET SestavaNastroju = ? WHERE "_s + toolKey(),
                      {to.isEmpty() ? QVariant() : QVariant(to), tool});
}

void ToolSets::add(const QString &set, const QString &tool)
{
    core::db::SaveScope scope(m_connection);
    move(tool, setOf(tool), set);
    scope.commit();
}

void ToolSets::remove(const QString &tool)
{
    core::db::SaveScope scope(m_connection);
    move(tool, setOf(tool), {});
    scope.commit();
}

void ToolSets::releaseAll(const QString &set)
{
    // Renaming to the empty code takes each tool out of the set and journals it.
    rename(set, {});
}

void ToolSets::rename(const QString &from, const QString &to)
{
    QStringList tools;
    {
        // The numbers are collected and the result is closed before the first write, since move()
        // changes the very column this query filters on.
        const auto rows = m_connection.select(
            u"SELECT EvidCislo FROM Stroje WHERE "_s + setKey() + u" ORDER BY EvidCislo"_s, {from});
        while (rows->next())
            tools << rows->value(0).toString();
    }
    core::db::SaveScope scope(m_connection);
    for (const QString &tool : tools)
        move(tool, from, to);
    scope.commit();
}

int ToolSets::toolCount(const QString &set) const
{
    return m_connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE "_s + setKey(), {set}).toInt();
}

} // namespace machines::tools
