/*
 * Turns a reply's "fields" and "rows" arrays into a table and looks cells up by row and column. A
 * field name is first resolved to its position in the field list, which then indexes the row's
 * values, so both must keep the reply's order.
 */
#include "handheld/remote/RemoteRows.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace handheld::remote {

RemoteRows RemoteRows::fromJson(const QJsonObject &reply)
{
    RemoteRows rows;
    for (const QJsonValue &field : reply.value(u"fields"_s).toArray())
        rows.m_fields << field.toString();
    for (const QJsonValue &row : reply.value(u"rows"_s).toArray())
        rows.m_rows << row.toArray().toVariantList();
    return rows;
}

QVariant RemoteRows::value(int row, const QString &field) const
{
    return value(row, column(field));
}

int RemoteRows::column(const QString &field) const
{
    const auto found = std::find_if(m_fields.cbegin(), m_fields.cend(), [&](const QString &name) {
        return name.compare(field, Qt::CaseInsensitive) == 0;
    });
    return found == m_fields.cend() ? -1 : int(found - m_fields.cbegin());
}

QVariant RemoteRows::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const QVariantList &values = m_rows.at(row);
    // A field that was not found arrives here as column -1 and gives a null.
    return column < 0 || column >= values.size() ? QVariant() : values.at(column);
}

} // namespace handheld::remote
