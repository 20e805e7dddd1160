#include "jobs/norms/NormRecords.h"

#include "core/db/Connection.h"
#include "core/modules/tdmobj/BoundWrite.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace jobs::norms {

std::vector<QVariantMap> readRows(core::db::Connection &connection, const QString &sql,
                                  const QVariantList &values)
{
    QSqlQuery query = connection.exec(core::modules::tdmobj::quotedSql(connection, sql), values);
    std::vector<QVariantMap> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i).toLower(), record.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

QVariant at(const QVariantMap &row, const QString &field)
{
    return row.value(field.toLower());
}

void insertInto(core::db::Connection &connection, const QString &table,
                const QList<std::pair<QString, QVariant>> &values)
{
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    for (const auto &[field, value] : values) {
        columns.append(u'{' + field + u'}');
        marks.append(u"?"_s);
        bound.append(value);
    }
    core::modules::tdmobj::boundWrite(connection, table,
                                      u"INSERT INTO {"_s + table + u"} ("_s + columns.join(u", "_s)
                                          + u") VALUES ("_s + marks.join(u", "_s) + u')',
                                      bound);
}

int countOf(core::db::Connection &connection, const QString &table, const QString &where,
            const QVariantList &values)
{
    return connection
        .scalar(core::modules::tdmobj::quotedSql(
                    connection, u"SELECT COUNT(*) FROM {"_s + table + u"} WHERE "_s + where),
                values)
        .toInt();
}

} // namespace jobs::norms
