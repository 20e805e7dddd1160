/*
 * Looks the description up as UTF-8 in the application's installed translations.
 */
#include "core/schema/FieldCaption.h"

#include <QCoreApplication>

namespace core::schema {

QString fieldCaption(const QString &description)
{
    return QCoreApplication::translate("schema", description.toUtf8().constData());
}

} // namespace core::schema
