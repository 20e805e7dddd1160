/*
 * Builds lower-case ASCII object names from a table name and a suffix.
 */
#include "core/schema/SqlNames.h"

#include <QCryptographicHash>

namespace core::schema::sqlnames {

QString objectName(const QString &table, const QString &suffix)
{
    QString name = table.toLower() + u"__" + suffix.toLower();
    for (QChar &c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = u'_';
    }
    constexpr int maxLength = 63;
    if (name.size() <= maxLength)
        return name;
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    // 54 characters, an underscore and 8 hex digits make 63; the hash tells apart long names that
    // share a beginning.
    return name.left(maxLength - hash.size() - 1) + u'_' + hash;
}

} // namespace core::schema::sqlnames
