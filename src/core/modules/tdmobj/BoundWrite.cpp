#include "core/modules/tdmobj/BoundWrite.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"

#include <QRegularExpression>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

QString quotedSql(const db::Connection &connection, const QString &sql)
{
    static const QRegularExpression name(u"\\{(\\w+)\\}"_s);
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : name.globalMatch(sql)) {
        result += sql.mid(from, m.capturedStart() - from);
        result += connection.dialect().identifier(m.captured(1));
        from = m.capturedEnd();
    }
    return result + sql.mid(from);
}

int boundWrite(db::Connection &connection, const QString &table, const QString &sql,
               const QVariantList &values)
{
    const int changed = connection.exec(quotedSql(connection, sql), values).numRowsAffected();
    data::TableWrites::of(connection, table).announce(nullptr);
    return changed;
}

int nextRowNumber(db::Connection &connection, const QString &table, const QString &documentField,
                  const QVariant &document)
{
    const QString sql = u"SELECT MAX({Por}) FROM {%1} WHERE {%2} = ?"_s.arg(table, documentField);
    return connection.scalar(quotedSql(connection, sql), {document}).toInt() + 1;
}

} // namespace core::modules::tdmobj
