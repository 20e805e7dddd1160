#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace handheld::remote {

// The rows a named statement returned, read by field name (case-insensitive).
class RemoteRows
{
public:
    RemoteRows() = default;
    static RemoteRows fromJson(const QJsonObject &reply);

    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList &fields() const { return m_fields; }
    // A null QVariant for a null value or a field the statement does not return.
    QVariant value(int row, const QString &field) const;
    // The field's column (case-insensitive), -1 when the statement does not
    // return it; for readers that go through many rows.
    int column(const QString &field) const;
    QVariant value(int row, int column) const;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

} // namespace handheld::remote
