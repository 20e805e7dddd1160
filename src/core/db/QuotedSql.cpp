#include "core/db/QuotedSql.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

namespace core::db {

namespace {

// A name's characters: ASCII letters, digits and the underscore.
bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
        || u == u'_';
}

} // namespace

QString quotedSql(const Connection &connection, const QString &sql)
{
    // Scanned by hand, left to right: a statement's text is mostly no name,
    // and long column lists made this a visible part of the writes that use it.
    QString result;
    result.reserve(sql.size() + sql.size() / 8);
    qsizetype from = 0;
    for (qsizetype open = sql.indexOf(u'{'); open >= 0; open = sql.indexOf(u'{', open + 1)) {
        qsizetype end = open + 1;
        while (end < sql.size() && isNameChar(sql[end]))
            ++end;
        if (end == open + 1 || end == sql.size() || sql[end] != u'}')
            continue;
        result += QStringView(sql).sliced(from, open - from);
        result += connection.dialect().identifier(sql.sliced(open + 1, end - open - 1));
        from = end + 1;
        open = end;
    }
    result += QStringView(sql).sliced(from);
    return result;
}

} // namespace core::db
