/*
 * Copies the text from left to right, taking quoted or bracketed parts and words whole and other
 * characters singly. The login is written to the result only, so nothing in it is scanned for the
 * macro.
 */
#include "core/filter/CurrentUserMacro.h"

#include "core/filter/LiteralReader.h"

using namespace Qt::StringLiterals;

namespace core::filter {

namespace {

const QString macro = u"CurrUis"_s;

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The index after a quoted or bracketed part starting at i (its closing
// character included; a doubled quote stays inside).
qsizetype skipQuoted(const QString &text, qsizetype i)
{
    const QChar open = text.at(i);
    const QChar close = open == u'[' ? u']' : open;
    for (qsizetype j = i + 1; j < text.size(); ++j) {
        if (text.at(j) != close)
            continue;
        // In 'a''b' the quotes at 2 and 3 are passed over as a pair, and the one at 5 ends the
        // part, giving 6. Brackets have no such pair: the first ']' closes.
        if (close != u']' && j + 1 < text.size() && text.at(j + 1) == close) {
            ++j;
            continue;
        }
        return j + 1;
    }
    // An unclosed part reaches to the end of the text and is copied unchanged.
    return text.size();
}

} // namespace

QString CurrentUserMacro::resolve(const QString &text, const QString &login)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"' || c == u'[') {
            const qsizetype end = skipQuoted(text, i);
            result += QStringView(text).mid(i, end - i);
            i = end;
            continue;
        }
        if (isWordChar(c)) {
            // The word is read to its end before the comparison, so CurrUis2 stays as it is.
            qsizetype end = i;
            while (end < text.size() && isWordChar(text.at(end)))
                ++end;
            const QStringView word = QStringView(text).mid(i, end - i);
            if (word.compare(macro, Qt::CaseInsensitive) == 0)
                result += LiteralReader::quotedText(login);
            else
                result += word;
            i = end;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

} // namespace core::filter
