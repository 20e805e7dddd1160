/*
 * Quotes a text for a comma-separated line: a,"b" becomes "a,""b""", and plain text passes
 * unchanged.
 */
#include "ui/grid/QuotedText.h"

using namespace Qt::StringLiterals;

namespace ui::grid {

QString quotedIfNeeded(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"'))
        return text;
    QString doubled = text;
    return u'"' + doubled.replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace ui::grid
