/*
 * Finds and removes a marker written in double square brackets inside a material's description.
 */
#include "stock/catalogue/DescriptionMarker.h"

using namespace Qt::StringLiterals;

namespace stock::catalogue {

QString descriptionMarker(const QString &description)
{
    const qsizetype open = description.indexOf(u"[["_s);
    const qsizetype close = description.indexOf(u"]]"_s);
    if (open < 0 || close < open + 2)
        return {};
    // In "ab[[X1]]c" open is 2 and close is 6, so mid(4, 2) gives "X1".
    return description.mid(open + 2, close - open - 2);
}

QString withoutMarker(const QString &description, const QString &marker)
{
    QString text = description;
    return text.remove(u"[["_s + marker + u"]]"_s);
}

} // namespace stock::catalogue
