#pragma once

#include <QDate>
#include <QString>

namespace core::schema {

// The schema version this program brings a database to, stored in
// Param.Verze and Param.DatVer by a successful check.
struct SchemaVersion
{
    QString verze;
    QDate datVer;
};

inline SchemaVersion programSchemaVersion()
{
    return {QStringLiteral("24.01"), QDate(2024, 3, 26)};
}

} // namespace core::schema
