/*
 * Replaces the Today macros in a filter text with days as LiteralReader::dayText writes them.
 * resolve() first brings the word to one spelling, then handles one distinct macro per round until
 * no "(Today" is left.
 */
#include "core/filter/TodayMacros.h"

#include "core/filter/FilterError.h"
#include "core/filter/LiteralReader.h"

#include <QCoreApplication>

namespace core::filter {

namespace {

const QString word = QStringLiteral("Today");

} // namespace

bool TodayMacros::contains(const QString &text)
{
    return text.contains(word, Qt::CaseInsensitive);
}

QString TodayMacros::resolve(const QString &text, QDate today)
{
    QString result = text;
    // Replacing the word with itself turns "TODAY" or "today" into "Today", which the
    // case-sensitive indexOf() below depends on.
    result.replace(word, word, Qt::CaseInsensitive);
    const QString opening = u'(' + word;
    while (true) {
        const qsizetype start = result.indexOf(opening);
        if (start < 0)
            break;
        const qsizetype after = start + opening.size();
        // A text that ends right after the word gives a null character, which matches no form and
        // leads to the fallback.
        const QChar form = after < result.size() ? result.at(after) : QChar();
        qint64 offset = 0;
        qsizetype close = -1;
        if (form == u')') {
            close = after;
        } else if (form == u'-' || form == u'+') {
            close = result.indexOf(u')', after + 1);
            const QString digits = close < 0 ? QString() : result.mid(after + 1, close - after - 1);
            if (digits.isEmpty()) {
                // "(Today-)" has no number, so it is handled like an unknown form, not as an
                // error.
                close = -1;
            } else {
                bool ok = false;
                offset = digits.toLongLong(&ok);
                if (!ok)
                    throw FilterError(
                        QCoreApplication::translate("Filter", "\"%1\" není celé číslo.")
                            .arg(digits),
                        int(after + 1));
                if (form == u'-')
                    offset = -offset;
            }
        }
        if (close < 0) {
            // This form cannot be resolved as a macro, so searching again would find it forever;
            // every remaining Today becomes the day, the brackets stay, and the loop ends.
            result.replace(word, LiteralReader::dayText(today));
            break;
        }
        const QString macro = result.mid(start, close - start + 1);
        // Replaces the macro with its brackets wherever it occurs: on 10 May, each "(Today-7)"
        // becomes 3 May.
        result.replace(macro, LiteralReader::dayText(today.addDays(offset)), Qt::CaseInsensitive);
    }
    return result;
}

} // namespace core::filter
