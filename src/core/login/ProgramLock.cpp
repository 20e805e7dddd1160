/*
 * Reads and writes the lock rows in ZamekG. Lookups, password checks and deletion by login name
 * share one condition from byName(), so they agree on which row belongs to a name.
 */
#include "core/login/ProgramLock.h"

#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/login/PasswordHash.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

// rowFrom() reads these columns by position, so a change of their order must be made in both
// places.
const QString selectRows =
    u"SELECT KdoZamkKod, KdoZamkJmeno, KdoZamkCeleJmeno, KdyZamknuto, DoKdy FROM ZamekG"_s;

// Login names compare as the name index does: ignoring letter case.
QString byName()
{
    // Holds exactly one placeholder; each caller binds the login name to it.
    return u" WHERE KdoZamkJmeno = ? COLLATE "_s
        + db::collationName(db::Collation::CzechStringSort);
}

ProgramLock::Row rowFrom(const QSqlQuery &query)
{
    ProgramLock::Row row;
    row.KdoZamkKod = query.value(0).toInt();
    row.KdoZamkJmeno = query.value(1).toString();
    row.KdoZamkCeleJmeno = query.value(2).toString();
    row.KdyZamknuto = query.value(3).toDateTime();
    row.DoKdy = query.value(4).toString();
    return row;
}

} // namespace

ProgramLock::ProgramLock(db::Connection &connection)
    : m_connection(connection)
{
}

bool ProgramLock::isLocked() const
{
    return m_connection.scalar(u"SELECT COUNT(*) FROM ZamekG"_s).toInt() > 0;
}

std::optional<ProgramLock::Row> ProgramLock::first() const
{
    // The oldest lock comes first; the user code settles equal times so that the answer stays the
    // same between calls.
    QSqlQuery query = m_connection.exec(selectRows + u" ORDER BY KdyZamknuto, KdoZamkKod"_s);
    if (!query.next())
        return std::nullopt;
    return rowFrom(query);
}

std::optional<ProgramLock::Row> ProgramLock::findByName(const QString &loginName) const
{
    QSqlQuery query = m_connection.exec(selectRows + byName(), {loginName});
    if (!query.next())
        return std::nullopt;
    return rowFrom(query);
}

void ProgramLock::insert(const Row &row, const QString &passwordHash)
{
    // The values are bound by position and must follow the column list. The hash is a separate
    // argument because Row, which the reading methods return, does not carry it.
    m_connection.exec(
        u"INSERT INTO ZamekG (JeZamek, Heslo, KdoZamkKod, KdoZamkJmeno, KdoZamkCeleJmeno, "
        "KdyZamknuto, DoKdy) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {true, passwordHash, row.KdoZamkKod, row.KdoZamkJmeno, row.KdoZamkCeleJmeno,
         row.KdyZamknuto, row.DoKdy});
}

bool ProgramLock::checkPassword(const QString &loginName, const QString &password) const
{
    const QString stored =
        m_connection.scalar(u"SELECT Heslo FROM ZamekG"_s + byName(), {loginName}).toString();
    // Text that is not a valid hash, an empty one included, is refused here and never compared as
    // clear text.
    return PasswordHash::isHash(stored) && PasswordHash::verify(password, stored);
}

bool ProgramLock::remove(const QString &loginName)
{
    // Qt reports -1 when the count is unknown, which also answers false.
    return m_connection.exec(u"DELETE FROM ZamekG"_s + byName(), {loginName}).numRowsAffected() > 0;
}

} // namespace core::login
