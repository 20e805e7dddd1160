#pragma once

#include "core/schema/TableDef.h"

#include <QVariant>

#include <optional>

namespace core::schema {

// A stored value carried into a field of a new type during a restructure.
// `oldField` is the value's field in the stored definition (null when the table
// was not created by this program). Empty when the value does not fit the new
// field: too long, out of range, not a number, a fraction into an integer.
std::optional<QVariant> convertValue(const QVariant &value, const FieldDef *oldField,
                                     const FieldDef &newField);

// A value as the log shows it.
QString valueText(const QVariant &value);

} // namespace core::schema
