/*
 * Keeps a user's logins and logouts as rows of Login and tells when he last came and whether his
 * last row is closed. The queries and both logouts start from the private last(), which picks one
 * row; setLogout() then finds that row again by user code and Od, since no other row key is read.
 * No state is kept besides the connection, so the caller passes in the user and the time.
 */
#include "core/lifecycle/LoginRecord.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::lifecycle {

namespace {

// "Do" is a reserved word in PostgreSQL.
QString logoutField(const db::Connection &connection)
{
    return connection.dialect().identifier(u"Do"_s);
}

} // namespace

LoginRecord::LoginRecord(db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<LoginRecord::Last> LoginRecord::last(int userCode) const
{
    // The descending CASE puts rows with an Od first, so a row without one is returned only when
    // the user has no dated row, wherever the database would sort NULL by itself.
    QSqlQuery query = m_connection.exec(
        u"SELECT Od, "_s + logoutField(m_connection)
            + u" FROM Login WHERE UIS = ? "
              "ORDER BY CASE WHEN Od IS NULL THEN 0 ELSE 1 END DESC, Od DESC LIMIT 1"_s,
        {userCode});
    if (!query.next())
        return std::nullopt;
    return Last{query.value(0), !query.value(1).isNull()};
}

std::optional<QDateTime> LoginRecord::lastLogin(int userCode) const
{
    const auto row = last(userCode);
    if (!row || row->od.isNull())
        return std::nullopt;
    return row->od.toDateTime();
}

std::optional<bool> LoginRecord::loggedOut(int userCode) const
{
    const auto row = last(userCode);
    if (!row)
        return std::nullopt;
    return row->closed;
}

void LoginRecord::open(int userCode, const QString &fullName, const QDateTime &now,
                       const QString &note)
{
    m_connection.exec(u"INSERT INTO Login (UIS, Jmeno, Od, Pozn) VALUES (?, ?, ?, ?)"_s,
                      {userCode, fullName, now, note.isEmpty() ? QVariant() : QVariant(note)});
}

void LoginRecord::setLogout(int userCode, const Last &row, const QDateTime &now)
{
    // In SQL the comparison Od = NULL matches no row, so a last row without Od needs its own IS
    // NULL condition.
    if (row.od.isNull())
        m_connection.exec(u"UPDATE Login SET "_s + logoutField(m_connection)
                              + u" = ? WHERE UIS = ? AND Od IS NULL AND "_s
                              + logoutField(m_connection) + u" IS NULL"_s,
                          {now, userCode});
    else
        m_connection.exec(u"UPDATE Login SET "_s + logoutField(m_connection)
                              + u" = ? WHERE UIS = ? AND Od = ?"_s,
                          {now, userCode, row.od});
}

void LoginRecord::close(int userCode, const QString &fullName, const QDateTime &now)
{
    const auto row = last(userCode);
    if (row && !row->closed) {
        setLogout(userCode, *row, now);
        return;
    }
    // Reached when the user has no row or his last one is closed. With no rows the count is 0 and
    // a row holding only the logout is added.
    const int withoutLogin =
        m_connection
            .scalar(u"SELECT COUNT(*) FROM Login WHERE UIS = ? AND Od IS NULL"_s, {userCode})
            .toInt();
    if (withoutLogin > 0)
        m_connection.exec(u"DELETE FROM Login WHERE UIS = ? AND Od IS NULL"_s, {userCode});
    else
        m_connection.exec(u"INSERT INTO Login (UIS, Jmeno, "_s + logoutField(m_connection)
                              + u") VALUES (?, ?, ?)"_s,
                          {userCode, fullName, now});
}

void LoginRecord::closeOpen(int userCode, const QDateTime &now)
{
    const auto row = last(userCode);
    if (row && !row->closed)
        setLogout(userCode, *row, now);
}

} // namespace core::lifecycle
