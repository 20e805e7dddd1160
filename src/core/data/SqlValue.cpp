#include "core/data/SqlValue.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"

namespace core::data {

QVariant toSqlValue(const Field &field, const QVariant &value)
{
    if (value.isNull())
        return {};
    // Money is stored as a whole number of ten-thousandths.
    if (field.type() == FieldType::Currency)
        return QVariant(value.value<services::Money>().units());
    return value;
}

QVariant fromSqlValue(const Field &field, const QVariant &value)
{
    if (value.isNull())
        return {};
    if (field.type() == FieldType::Currency && value.typeId() != QMetaType::QString
        && value.typeId() != QMetaType::Double) {
        bool ok = false;
        const qint64 units = value.toLongLong(&ok);
        if (ok)
            return QVariant::fromValue(services::Money::fromUnits(units));
    }
    try {
        return field.convert(value);
    } catch (const DatasetError &) {
        return value;
    }
}

} // namespace core::data
