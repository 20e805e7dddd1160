/*
 * Keeps the rows of a named statement together with a current row, and tells views about changes
 * by signals. load(), refresh() and close() all end in setRows(), which puts the current row on
 * the first one, or -1 when empty.
 */
#include "handheld/maintenance/RemoteList.h"

#include "handheld/remote/RemoteDatabase.h"

namespace handheld::maintenance {

RemoteList::RemoteList(remote::RemoteDatabase &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

void RemoteList::load(const QString &statement, const QJsonObject &parameters)
{
    // The query may throw, so it runs before the members change.
    remote::RemoteRows rows = m_database.query(statement, parameters);
    m_statement = statement;
    m_parameters = parameters;
    setRows(std::move(rows));
}

void RemoteList::refresh(const QString &keyField)
{
    if (!isOpen())
        return;
    // Read before the load, which replaces the rows and moves the current row.
    const QVariant key = keyField.isEmpty() ? QVariant() : currentValue(keyField);
    load(m_statement, m_parameters);
    if (key.isValid())
        if (const int row = find(keyField, key); row >= 0)
            setCurrent(row);
}

void RemoteList::close()
{
    m_statement.clear();
    m_parameters = {};
    setRows({});
}

void RemoteList::setRows(remote::RemoteRows rows)
{
    m_rows = std::move(rows);
    m_current = m_rows.isEmpty() ? -1 : 0;
    Q_EMIT rowsReset();
    // Sent even when the index stays 0, because the row behind it may be another.
    Q_EMIT currentChanged(m_current);
}

void RemoteList::setCurrent(int row)
{
    if (row < 0 || row >= count() || row == m_current)
        return;
    m_current = row;
    Q_EMIT currentChanged(row);
}

int RemoteList::find(const QString &field, const QVariant &value) const
{
    const int column = m_rows.column(field);
    if (column < 0)
        return -1;
    for (int row = 0; row < count(); ++row) {
        // The first match wins when several rows hold the value.
        if (m_rows.value(row, column) == value)
            return row;
    }
    return -1;
}

} // namespace handheld::maintenance
