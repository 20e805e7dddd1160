/*
 * Reads a group's counter from CisSkupMat and has the group's MaterialCodeFormula build the code
 * from it and the day the supplied function returns. The counter is only read here, not advanced.
 */
#include "stock/catalogue/MaterialCodes.h"

#include "core/db/Connection.h"
#include "stock/catalogue/MaterialCodeFormula.h"

#include <QDate>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::catalogue {

MaterialCodes::MaterialCodes(const core::db::Connection &connection, std::function<QDate()> today)
    : m_connection(connection)
    , m_today(std::move(today))
{
}

QString MaterialCodes::PriradIntCisMat(const QString &group)
{
    QSqlQuery row = m_connection.exec(
        u"SELECT Vzorec, DalsiIntCis FROM CisSkupMat WHERE Skupina = ?"_s, {group});
    // An unknown group and an empty Vzorec both give an empty code.
    if (!row.next() || row.value(0).toString().isEmpty())
        return {};
    const std::optional<MaterialCodeFormula> formula =
        MaterialCodeFormula::read(m_connection, group);
    return formula ? formula->code(row.value(1).toInt(), m_today()) : QString();
}

} // namespace stock::catalogue
