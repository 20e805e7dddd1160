/*
 * Walks the rich text once and collects what is readable. Braces open and close groups on a stack
 * that says whether text is skipped, a backslash starts an escape or a control word, and the rest
 * is text. "{\rtf1 Ab\par}" gives "Ab": the word rtf is dropped with its 1 and its space, and the
 * line break from \par is cut at the end.
 */
#include "ui/grid/RtfPlainText.h"

#include "core/text/CodePage1250.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace ui::grid {

std::optional<QString> rtfToPlainText(const QString &text)
{
    if (!text.startsWith(u"{\\rtf"_s))
        return std::nullopt;
    QString plain;
    // Per group: whether its text is skipped (font tables, "\*" destinations).
    std::vector<bool> skipped{false};
    int skipAfterUnicode = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            // A group inherits the skipping of the one around it, and closing it restores the
            // outer state. The bottom entry is never popped, so back() stays valid even with
            // surplus closing braces.
            skipped.push_back(skipped.back());
        } else if (c == u'}') {
            if (skipped.size() > 1)
                skipped.pop_back();
        } else if (c == u'\\' && i + 1 < n) {
            const QChar next = text[i + 1];
            if (next == u'\\' || next == u'{' || next == u'}') {
                if (!skipped.back())
                    plain += next;
                ++i;
            } else if (next == u'\'' && i + 3 < n) {
                if (skipAfterUnicode > 0)
                    --skipAfterUnicode;
                else if (!skipped.back())
                    plain += core::text::decodeCp1250(
                        QByteArray(1, char(text.mid(i + 2, 2).toInt(nullptr, 16))));
                i += 3;
            } else if (next == u'*') {
                skipped.back() = true;
                ++i;
            } else {
                qsizetype j = i + 1;
                while (j < n && text[j].isLetter())
                    ++j;
                const QString word = text.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < n && (text[k] == u'-' || text[k].isDigit())) {
                    ++k;
                    while (k < n && text[k].isDigit())
                        ++k;
                }
                const QString argument = text.mid(j, k - j);
                if (k < n && text[k] == u' ')
                    ++k;
                // The loop's own ++i then lands on k, past the word, its number and the one space
                // that ends it.
                i = k - 1;
                if (word == u"fonttbl"_s || word == u"colortbl"_s || word == u"stylesheet"_s
                    || word == u"info"_s || word == u"pict"_s)
                    skipped.back() = true;
                if (skipped.back())
                    continue;
                if (word == u"par"_s || word == u"line"_s)
                    plain += u'\n';
                else if (word == u"tab"_s)
                    plain += u'\t';
                else if (word == u"u"_s) {
                    int code = argument.toInt();
                    // RTF writes code units above 32767 as negative numbers: -10179 becomes 55357.
                    if (code < 0)
                        code += 65536;
                    plain += QChar(char16_t(code));
                    skipAfterUnicode = 1;
                }
            }
        } else if (c != u'\r' && c != u'\n') {
            if (skipAfterUnicode > 0)
                --skipAfterUnicode;
            else if (!skipped.back())
                plain += c;
        }
    }
    while (plain.endsWith(u'\n'))
        plain.chop(1);
    return plain;
}

} // namespace ui::grid
