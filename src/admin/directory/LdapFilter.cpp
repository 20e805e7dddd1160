/*
 * Replaces the characters that have a meaning in a search filter by their hexadecimal escapes.
 */
#include "admin/directory/LdapFilter.h"

using namespace Qt::StringLiterals;

namespace admin::directory {

QString escapeFilterValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        // One pass over the input, so the backslashes added here are not escaped again.
        switch (c.unicode()) {
        case u'*': escaped += u"\\2a"_s; break;
        case u'(': escaped += u"\\28"_s; break;
        case u')': escaped += u"\\29"_s; break;
        case u'\\': escaped += u"\\5c"_s; break;
        case 0: escaped += u"\\00"_s; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace admin::directory
