/*
 * Runs a statement and copies the leading values of its first row into a list, which firstValue()
 * narrows down to one value.
 */
#include "failures/terminal/FirstRow.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

namespace failures::terminal {

QVariantList firstRow(const core::db::Connection &connection, const QString &sql,
                      const QVariantList &values, int columns)
{
    const std::unique_ptr<core::db::ResultRows> rows = connection.select(sql, values);
    QVariantList row;
    if (rows->next())
        for (int i = 0; i < columns; ++i)
            row.append(rows->value(i));
    return row;
}

QVariant firstValue(const core::db::Connection &connection, const QString &sql,
                    const QVariantList &values)
{
    const QVariantList row = firstRow(connection, sql, values, 1);
    // front() must not be called on an empty list, so a missing row is answered first.
    return row.isEmpty() ? QVariant() : row.front();
}

} // namespace failures::terminal
