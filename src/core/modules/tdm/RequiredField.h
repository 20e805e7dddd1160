#pragma once

#include <QString>

namespace core::data {
class Field;
}

namespace core::modules::tdm {

// Whether a field that a required-fields row (PovUdaje) names is left empty,
// judged by the row's DataType: texts empty, dates and numbers null or 0,
// Booleans not set. Rows of other types (the built-in entries have none)
// require nothing.
bool requiredFieldMissing(const data::Field &field, const QString &dataType);

} // namespace core::modules::tdm
