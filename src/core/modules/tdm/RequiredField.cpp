/*
 * Decides by the type name, matched exactly and with case, which value counts as empty; null is
 * empty for every type it knows.
 */
#include "core/modules/tdm/RequiredField.h"

#include "core/data/Field.h"

#include <QSet>
#include <QTime>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;

bool requiredFieldMissing(const data::Field &field, const QString &dataType)
{
    static const QSet<QString> texts{u"ShortString"_s, u"BLOB Memo"_s};
    static const QSet<QString> times{u"DateTime"_s, u"SysTools Time"_s};
    static const QSet<QString> numbers{u"Double"_s, u"Word16"_s, u"Word32"_s,  u"Byte"_s,
                                       u"Int16"_s,  u"Int32"_s,  u"Currency"_s};
    if (texts.contains(dataType))
        return field.isNull() || field.asString().isEmpty();
    if (times.contains(dataType)) {
        const QVariant value = field.value();
        // A plain time of 00:00 counts as missing, while a date with time 00:00 counts as filled.
        if (value.typeId() == QMetaType::QTime)
            return !value.toTime().isValid() || value.toTime() == QTime(0, 0);
        return !value.toDateTime().isValid();
    }
    // A typed 0 is missing just like null, so 0.0 fails and -1 passes.
    if (numbers.contains(dataType))
        return field.isNull() || field.asFloat() == 0;
    if (dataType == u"Boolean"_s)
        return field.isNull() || !field.asBool();
    return false;
}

} // namespace core::modules::tdm
