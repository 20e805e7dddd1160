/*
 * Matches a text against a LIKE pattern by first compiling the pattern into items and then walking
 * both with a greedy scan. Both are expanded to UCS-4, so a character stored as a surrogate pair
 * counts as one for '_'.
 */
#include "core/filter/LikeMatcher.h"

#include <QList>

namespace core::filter {

namespace {

struct PatternItem
{
    enum class Kind { Literal, One, Any } kind;
    char32_t codePoint = 0;
};

QList<PatternItem> compile(const QString &pattern)
{
    const QList<uint> points = pattern.toUcs4();
    QList<PatternItem> items;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points.at(i);
        // A backslash at the very end has nothing to escape and stands for itself.
        if (c == U'\\' && i + 1 < points.size())
            items.append({PatternItem::Kind::Literal, points.at(++i)});
        else if (c == U'%')
            items.append({PatternItem::Kind::Any});
        else if (c == U'_')
            items.append({PatternItem::Kind::One});
        else
            items.append({PatternItem::Kind::Literal, c});
    }
    return items;
}

} // namespace

bool LikeMatcher::matches(const QString &text, const QString &pattern)
{
    const QList<uint> points = text.toUcs4();
    const QList<PatternItem> items = compile(pattern);
    // Greedy with one back-track point: the last '%' seen.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starItem = -1;
    qsizetype starText = 0;
    while (t < points.size()) {
        if (p < items.size() && items.at(p).kind == PatternItem::Kind::Any) {
            starItem = p++;
            starText = t;
        } else if (p < items.size()
                   && (items.at(p).kind == PatternItem::Kind::One
                       || items.at(p).codePoint == points.at(t))) {
            ++p;
            ++t;
        } else if (starItem >= 0) {
            // On a mismatch the last '%' swallows one more character and the rest is retried. For
            // "aab" and "%ab" the try at 0 fails on the second a, and the one at 1 matches.
            // Earlier '%' items need no retry, as their shortest match leaves the most text.
            p = starItem + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains may only be '%' items, which match nothing: "abc" fits
    // "abc%".
    while (p < items.size() && items.at(p).kind == PatternItem::Kind::Any)
        ++p;
    return p == items.size();
}

QString LikeMatcher::escaped(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    return pattern;
}

} // namespace core::filter
