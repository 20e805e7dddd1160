#include "admin/users/WorkerFilters.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

WorkerFilters::WorkerFilters(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString WorkerFilters::filterFor(int kodUis) const
{
    if (m_connection.scalar(u"SELECT TypUIS FROM Uis WHERE KODUIS = ?"_s, {kodUis}).toInt() == 1)
        return u"OsobniCislo IS NOT NULL"_s;
    QStringList numbers;
    QSqlQuery rights = m_connection.exec(
        u"SELECT OsobniCislo FROM PracRights WHERE KODUIS = ? ORDER BY OsobniCislo"_s, {kodUis});
    while (rights.next())
        numbers << u"OsobniCislo="_s + rights.value(0).toString();
    return numbers.isEmpty() ? u"OsobniCislo IS NULL"_s : numbers.join(u" OR "_s);
}

void WorkerFilters::rebuild(const QList<int> &users) const
{
    for (const int kodUis : users) {
        const QString filter = filterFor(kodUis);
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM UiStRightFiltry WHERE KODUIS = ?"_s, {kodUis})
                .toInt()
            > 0)
            m_connection.exec(u"UPDATE UiStRightFiltry SET FiltrPrac = ? WHERE KODUIS = ?"_s,
                              {filter, kodUis});
        else
            m_connection.exec(u"INSERT INTO UiStRightFiltry (KODUIS, FiltrPrac) VALUES (?, ?)"_s,
                              {kodUis, filter});
    }
}

bool WorkerFilters::switchedOn() const
{
    return m_connection.scalar(u"SELECT JeFiltrPrac FROM Param"_s).toBool();
}

void WorkerFilters::setSwitch(bool on, const QList<int> &users) const
{
    core::db::Transaction transaction(m_connection);
    m_connection.exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {on});
    if (on)
        rebuild(users);
    transaction.commit();
}

} // namespace admin::users
