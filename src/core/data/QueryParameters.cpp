/*
 * Scans the query text once from left to right, copying it to m_sql and replacing each parameter
 * with '?'. The constructor passes quoted runs, comments and casts through whole, and
 * addPlaceholder records which parameter each '?' stands for. For "a = :X or b = :x or c = ?" the
 * names are X and an empty one, and the placeholders are 0, 0, 1.
 */
#include "core/data/QueryParameters.h"

#include "core/data/DatasetError.h"

#include <QCoreApplication>

namespace core::data {

namespace {

bool isNameStart(QChar c)
{
    // A digit cannot start a name, so the colon in "[1:2]" stays plain text.
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end of the quoted run starting at from (a doubled quote stays inside).
qsizetype endOfQuoted(const QString &sql, qsizetype from)
{
    const QChar quote = sql[from];
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            // In 'a''b' the pair at 2 and 3 is skipped as one step, and the quote at 5 ends the
            // run, giving 6.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // An unclosed quote runs to the end of the text; callers that need the closing quote must
    // check for it.
    return i;
}

} // namespace

QueryParameters::QueryParameters(const QString &sql)
{
    m_sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = endOfQuoted(sql, i);
            m_sql += QStringView(sql).sliced(i, end - i);
            i = end;
        } else if (c == u'-' && sql.mid(i, 2) == QStringLiteral("--")) {
            // The line break is not part of the run; the next step copies it as an ordinary
            // character.
            qsizetype end = sql.indexOf(u'\n', i);
            end = end < 0 ? sql.size() : end;
            m_sql += QStringView(sql).sliced(i, end - i);
            i = end;
        } else if (c == u'/' && sql.mid(i, 2) == QStringLiteral("/*")) {
            qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? sql.size() : end + 2;
            m_sql += QStringView(sql).sliced(i, end - i);
            i = end;
        } else if (c == u'?') {
            addPlaceholder({});
            ++i;
        } else if (c == u':' && i + 1 < sql.size() && sql[i + 1] == u':') {
            // Both colons are consumed together; otherwise the second one in "::int" would begin a
            // parameter named int.
            m_sql += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < sql.size() && sql[i + 1] == u'"') {
            // The end lies one past the closing quote, so the colon and two quotes account for the
            // 3: for :"A b" at 0 the end is 6 and the name has 3 characters.
            const qsizetype end = endOfQuoted(sql, i + 1);
            const QString name =
                sql.mid(i + 2, end - i - 3).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            // An empty name is refused because it would mean an unnamed '?' parameter.
            if (name.isEmpty() || sql[end - 1] != u'"')
                throw DatasetError(QCoreApplication::translate("core::data::QueryParameters",
                                                               "Neukončený název parametru v: %1")
                                       .arg(sql));
            addPlaceholder(name);
            i = end;
        } else if (c == u':' && i + 1 < sql.size() && isNameStart(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNamePart(sql[end]))
                ++end;
            addPlaceholder(sql.mid(i + 1, end - i - 1));
            i = end;
        } else {
            m_sql += c;
            ++i;
        }
    }
}

void QueryParameters::addPlaceholder(const QString &name)
{
    m_sql += u'?';
    // An empty name skips the lookup, so each '?' becomes a new parameter, while a repeated name
    // reuses its first index and spelling.
    int index = name.isEmpty() ? -1 : indexOf(name);
    if (index < 0) {
        index = int(m_names.size());
        m_names.append(name);
    }
    m_placeholders.append(index);
}

int QueryParameters::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (!m_names[i].isEmpty() && m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace core::data
