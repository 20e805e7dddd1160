/*
 * Counts the UdrzbyMat rows whose Mnozstvi is 0, has the user confirm that number and deletes
 * them; a refusal returns 0 before anything is written.
 */
#include "maintenance/registers/ZeroQuantityRows.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

ZeroQuantityRows::ZeroQuantityRows(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

int ZeroQuantityRows::remove(bool mayEdit)
{
    if (!mayEdit) {
        m_prompt.warning(tr("Nemáte právo!"));
        return 0;
    }
    // Both statements use the same condition, and a NULL Mnozstvi does not match it.
    const int count =
        m_connection.scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE Mnozstvi = 0"_s).toInt();
    if (count == 0
        || !m_prompt.confirm(tr("Chcete smazat celkem ") + QString::number(count) + tr(" vět?")))
        return 0;
    // Opened after the question, so no transaction waits for the user.
    core::db::SaveScope scope(m_connection);
    const int deleted =
        m_connection.exec(u"DELETE FROM UdrzbyMat WHERE Mnozstvi = 0"_s).numRowsAffected();
    scope.commit();
    return deleted;
}

} // namespace maintenance::registers
