#pragma once

#include "core/schema/TableDef.h"

#include <QString>
#include <QVariant>

namespace core::data {

// Formats a field value for display by a format string in the program's
// notation: numbers "0.00", ",0.000", ",#.00" (',' groups thousands, '0' a
// digit always shown, '#' a digit shown when not a leading or trailing zero),
// dates and times "dd.mm.yy hh:mm" ('mm' after an hour is minutes, 'nn' is
// minutes). Separators come from the default locale. An empty format shows the
// value plainly.
QString formatValue(const QVariant &value, schema::FieldType type, const QString &format);

} // namespace core::data
