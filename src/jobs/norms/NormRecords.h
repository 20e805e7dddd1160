#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace core::db {
class Connection;
}
namespace core::schema {
struct TableDef;
}

namespace jobs::norms {

// The width of a norm's code (TypyZak.TypZak).
inline constexpr int codeWidth = 30;

// The rows a query finds, each a map by lower-cased column name (as both
// backends hand the names back alike); sql names identifiers in braces.
std::vector<QVariantMap> readRows(core::db::Connection &connection, const QString &sql,
                                  const QVariantList &values);
// The same for every stored field of a table, by the connection's fast
// forward read: "SELECT <the table's fields> FROM <table> " + tail.
std::vector<QVariantMap> readTable(core::db::Connection &connection,
                                   const core::schema::TableDef &table, const QString &tail,
                                   const QVariantList &values);
// A value of a row readRows or readTable made.
QVariant at(const QVariantMap &row, const QString &field);
// One bound insert of the values into the table, announced to its cursors.
void insertInto(core::db::Connection &connection, const QString &table,
                const QList<std::pair<QString, QVariant>> &values);
// The material of the job's sub-assembly (drawing) into the norm's
// sub-assembly of the same drawing number.
void copyMaterialIntoNorm(core::db::Connection &connection, const QVariant &job,
                          const QVariant &drawing, const QString &norm);
// The rows of a table matching the bound condition (identifiers in braces).
int countOf(core::db::Connection &connection, const QString &table, const QString &where,
            const QVariantList &values);

} // namespace jobs::norms
