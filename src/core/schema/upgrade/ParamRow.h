#pragma once

#include "core/db/Connection.h"

#include <QVariant>

namespace core::schema {

// The settings row: Param is used through its first row.
class ParamRow
{
public:
    explicit ParamRow(db::Connection &connection);

    // Throws DbError when Param has no such field.
    QVariant value(const QString &field) const;
    // Several fields in one read, in the order asked; throws as value().
    QVariantList values(const QStringList &fields) const;
    // Writes the field of the first row; throws DbError when Param has no row.
    void setValue(const QString &field, const QVariant &value);

private:
    db::Connection &m_connection;
};

} // namespace core::schema
