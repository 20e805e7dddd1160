/*
 * Flips or sets the JeBezZapisu column of Stroje rows by ID; toggle() reads the value and hands
 * its opposite to setOn(), which does the writing inside one save scope.
 */
#include "machines/WithoutRecordsMark.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace machines {

WithoutRecordsMark::WithoutRecordsMark(core::db::Connection &connection)
    : m_connection(connection)
{
}

bool WithoutRecordsMark::toggle(qint64 id)
{
    // NULL converts to false, so it toggles to true.
    const bool marked =
        !m_connection.scalar(u"SELECT JeBezZapisu FROM Stroje WHERE ID = ?"_s, {id}).toBool();
    setOn({id}, marked);
    return marked;
}

void WithoutRecordsMark::setOn(const QList<qint64> &ids, bool marked)
{
    core::db::SaveScope scope(m_connection);
    for (qint64 id : ids)
        m_connection.exec(u"UPDATE Stroje SET JeBezZapisu = ? WHERE ID = ?"_s, {marked, id});
    scope.commit();
}

} // namespace machines
