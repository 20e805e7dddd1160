#include "core/data/SqlValue.h"

#include "core/data/DatasetError.h"
#include "core/data/Field.h"

#include <cmath>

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
    // The database holds money only as its count of ten-thousandths; a sum or
    // an average of it may come as a decimal number or text (PostgreSQL's numeric).
    if (field.type() == FieldType::Currency) {
        bool ok = false;
        const qint64 units = value.toLongLong(&ok);
        if (ok)
            return QVariant::fromValue(services::Money::fromUnits(units));
        const double approximate = value.toDouble(&ok);
        if (ok)
            return QVariant::fromValue(services::Money::fromUnits(std::llround(approximate)));
    }
    try {
        return field.convert(value);
    } catch (const DatasetError &) {
        return value;
    }
}

} // namespace core::data
