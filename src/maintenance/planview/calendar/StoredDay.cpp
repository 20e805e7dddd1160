/*
 * Converts a stored time through the schema's own value conversion, by describing it as a Time
 * field; a null or a value that does not convert gives an invalid time.
 */
#include "maintenance/planview/calendar/StoredDay.h"

#include "core/schema/TableDef.h"
#include "core/schema/ValueConversion.h"

namespace maintenance::planview::calendar {

QTime storedClock(const QVariant &value)
{
    if (value.isNull())
        return {};
    core::schema::FieldDef clock;
    clock.type = core::schema::FieldType::Time;
    const std::optional<QVariant> converted = core::schema::convertValue(value, nullptr, clock);
    return converted ? converted->toTime() : QTime();
}

} // namespace maintenance::planview::calendar
