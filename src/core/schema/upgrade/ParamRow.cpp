#include "core/schema/upgrade/ParamRow.h"

#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"

#include <memory>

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
    return values({field}).front();
}

QVariantList ParamRow::values(const QStringList &fields) const
{
    // Qualified, because SQLite reads an unknown quoted name as a string
    // literal and would hand the field's name back as its value.
    // Through the connection's kept selects: a save asks for a setting or
    // two each time, and parsing the statement again cost more than reading.
    QStringList columns;
    for (const QString &field : fields)
        columns.append(u"Param."_s + m_connection.dialect().identifier(field));
    const std::unique_ptr<db::ResultRows> rows = m_connection.select(
        u"SELECT %1 FROM Param WHERE "_s.arg(columns.join(u", "_s)) + firstRow());
    QVariantList read;
    const bool found = rows->next();
    for (qsizetype i = 0; i < fields.size(); ++i)
        read.append(found ? rows->value(int(i)) : QVariant());
    return read;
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
