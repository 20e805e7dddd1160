#pragma once

#include <QVariant>

namespace core::data {

class Field;

// The value bound for a field in SQL (money as its count of ten-thousandths).
QVariant toSqlValue(const Field &field, const QVariant &value);
// A value read from SQL in the field's own type (a number read for money, also
// as text, is its count of ten-thousandths); what cannot be converted is kept as read, so
// a row of odd data still shows.
QVariant fromSqlValue(const Field &field, const QVariant &value);

} // namespace core::data
