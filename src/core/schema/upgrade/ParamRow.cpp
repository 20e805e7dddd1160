#include "core/schema/upgrade/ParamRow.h"

#include "core/schema/SqlNames.h"

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

QString firstRow()
{
    return u"%1 = (SELECT MIN(%1) FROM Param)"_s.arg(sqlnames::rowId);
}

} // namespace

ParamRow::ParamRow(db::Connection &connection)
    : m_connection(connection)
{
}

QVariant ParamRow::value(const QString &field) const
{
    // Qualified, because SQLite reads an unknown quoted name as a string
    // literal and would hand the field's name back as its value.
    return m_connection.scalar(
        u"SELECT Param.%1 FROM Param WHERE "_s.arg(m_connection.dialect().identifier(field))
        + firstRow());
}

void ParamRow::setValue(const QString &field, const QVariant &value)
{
    const QSqlQuery query = m_connection.exec(
        u"UPDATE Param SET %1 = ? WHERE "_s.arg(m_connection.dialect().identifier(field))
            + firstRow(),
        {value});
    if (query.numRowsAffected() != 1)
        throw db::DbError(db::DbError::Kind::Other, u"Param has no row"_s);
}

} // namespace core::schema
