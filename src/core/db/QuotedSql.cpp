#include "core/db/QuotedSql.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QRegularExpression>

namespace core::db {

using namespace Qt::StringLiterals;

QString quotedSql(const Connection &connection, const QString &sql)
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

} // namespace core::db
