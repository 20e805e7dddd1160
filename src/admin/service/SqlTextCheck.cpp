/*
 * Examines typed SQL as text, before it reaches the database. The keyword and password-renaming
 * tests search the raw text with patterns, while the tests for secrets and secret tables go
 * through identifiers, a small scanner that drops comments and string literals and returns the
 * remaining names. Nothing here parses the grammar: a name counts wherever it stands, be it a
 * table, a column or an alias.
 */
#include "admin/service/SqlTextCheck.h"

#include "admin/service/SecretColumns.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Skips a literal or quoted name opened at i by its quote; answers the
// position after it and its text.
qsizetype closeQuoted(const QString &text, qsizetype i, QChar close, QString *content,
                      bool backslashEscapes = false)
{
    // A doubled closing quote stands for one quote inside the text, so "a""b" yields a"b; a
    // bracketed name ends at its first ]. An unclosed literal runs to the end of the text.
    for (++i; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The character after a backslash is stepped over, so in E'a\'b' the middle quote does not
        // close the literal.
        if (backslashEscapes && c == u'\\' && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (c == close) {
            if (i + 1 < text.size() && text.at(i + 1) == close && close != u']') {
                ++i;
                if (content)
                    content->append(c);
                continue;
            }
            return i + 1;
        }
        if (content)
            content->append(c);
    }
    return i;
}

} // namespace

const std::vector<SqlTextCheck::Keyword> &SqlTextCheck::keywords()
{
    // Built once and never changed, which keeps the pointers handed out by changingKeywords valid.
    // DELETE, for example, gets the question "Are you sure to use SQL DELETE?" and the key
    // PrgServis.SQLdelete.
    static const std::vector<Keyword> list = [] {
        std::vector<Keyword> words;
        for (const QString &word : {u"UPDATE"_s, u"DELETE"_s, u"INSERT"_s, u"CREATE"_s, u"MERGE"_s,
                                    u"ALTER"_s, u"DROP"_s}) {
            const QString lower = word.toLower();
            words.push_back({word, u"SQL "_s + word + u" is not allowed!"_s,
                             u"Are you sure to use SQL "_s + word + u"?"_s,
                             u"PrgServis.SQL"_s + lower, u"SQL "_s + word + u" OK!"_s});
        }
        return words;
    }();
    return list;
}

bool SqlTextCheck::startsWithSelect(const QString &text)
{
    // Leading blanks and letter case do not matter, but a text that opens with a comment or with
    // WITH is not taken for a SELECT.
    return text.trimmed().left(6).toUpper() == u"SELECT"_s;
}

std::vector<const SqlTextCheck::Keyword *> SqlTextCheck::changingKeywords(const QString &text)
{
    std::vector<const Keyword *> found;
    for (const Keyword &keyword : keywords()) {
        // Whole words only: "update" is found, "updated" and "last_update" are not. Since the raw
        // text is searched, a keyword inside a literal or comment counts as well.
        const QRegularExpression word(u"\\b"_s + keyword.word + u"\\b"_s,
                                      QRegularExpression::CaseInsensitiveOption);
        if (word.match(text).hasMatch())
            found.push_back(&keyword);
    }
    return found;
}

bool SqlTextCheck::renamesPassword(const QString &text)
{
    // Finds heslo or heslokon, bare or in double quotes, directly followed by AS: both u.heslo AS
    // x and "HesloKon" as x match.
    static const QRegularExpression renamed(u"(\\bheslo(kon)?|\"heslo(kon)?\")\\s+as\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return renamed.match(text).hasMatch();
}

QStringList SqlTextCheck::identifiers(const QString &text)
{
    // Each branch moves the position past what it recognised. The order matters: comments, quotes
    // and dollar signs are tested before plain names, so that words inside comments and literals
    // are not reported. Keywords and numbers do come back among the names.
    QStringList names;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'-' && next == u'-') {
            const qsizetype end = text.indexOf(u'\n', i);
            // A comment that is never closed takes the rest of the text with it; the same holds
            // for the block comment below.
            i = end < 0 ? text.size() : end + 1;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = text.indexOf(u"*/"_s, i + 2);
            i = end < 0 ? text.size() : end + 2;
        } else if (c == u'\'') {
            i = closeQuoted(text, i, u'\'', nullptr);
        } else if (c == u'"' || c == u'`' || c == u'[') {
            // Quoted names are returned without their quotes, so "HESLO", [HESLO] and HESLO all
            // compare alike.
            QString name;
            i = closeQuoted(text, i, c == u'[' ? u']' : c, &name);
            names.append(name);
        } else if (c == u'$' && (i == 0 || !isNameChar(text.at(i - 1)))) {
            // A dollar-quoted text: $tag$ ... $tag$.
            const qsizetype tagEnd = text.indexOf(u'$', i + 1);
            const QString tag = tagEnd < 0 ? QString() : text.mid(i, tagEnd - i + 1);
            // The test on tagEnd comes first because without a second dollar sign the tag is empty
            // and has no inner range to check. $$ has an empty inner range and passes as a tag.
            const bool isTag = tagEnd > 0
                && std::all_of(tag.begin() + 1, tag.end() - 1,
                               [](QChar t) { return isNameChar(t) && t != u'$'; });
            // A lone dollar sign, as in the parameter $1, is stepped over and scanning resumes at
            // the next character.
            if (!isTag) {
                ++i;
                continue;
            }
            const qsizetype end = text.indexOf(tag, tagEnd + 1);
            i = end < 0 ? text.size() : end + tag.size();
        } else if (isNameChar(c)) {
            qsizetype end = i;
            while (end < text.size() && isNameChar(text.at(end)))
                ++end;
            const QString name = text.mid(i, end - i);
            // E'...' keeps backslash escapes.
            if ((name == u"E"_s || name == u"e"_s) && end < text.size() && text.at(end) == u'\'') {
                i = closeQuoted(text, end, u'\'', nullptr, true);
                continue;
            }
            names.append(name);
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

bool SqlTextCheck::reachesSecrets(const QString &text)
{
    // The U& form can spell a name through character codes, which the scanner would not recognise,
    // so any text that uses it is refused.
    static const QRegularExpression escapedName(u"\\bu&[\"']"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    if (escapedName.match(text).hasMatch())
        return true;
    // Functions that run a text as a query or read the server's files, and
    // the catalogues of column statistics, which hold sample values.
    static const QStringList unsafePrefixes{
        u"query_to_"_s,  u"table_to_"_s,   u"schema_to_"_s,      u"database_to_"_s,
        u"cursor_to_"_s, u"dblink"_s,      u"pg_read"_s,         u"pg_ls_"_s,
        u"pg_stat"_s,    u"lo_"_s,         u"load_extension"_s,  u"readfile"_s,
        u"writefile"_s,  u"sqlite_stat"_s, u"current_setting"_s, u"pg_file"_s,
    };
    for (const QString &name : identifiers(text)) {
        if (SecretColumns::isSecretName(name))
            return true;
        // Compared as prefixes, so pg_read covers pg_read_file and pg_read_binary_file alike. A
        // user's own name that begins the same way, such as lo_code, is refused too.
        for (const QString &prefix : unsafePrefixes)
            if (name.startsWith(prefix, Qt::CaseInsensitive))
                return true;
    }
    return false;
}

bool SqlTextCheck::namesSecretTable(const QString &text)
{
    // Looks at names only, so a column or alias called Param is enough for a match even when that
    // table is not queried.
    for (const QString &name : identifiers(text))
        if (SecretColumns::holdsSecrets(name))
            return true;
    return false;
}

} // namespace admin::service
