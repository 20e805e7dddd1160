/*
 * Goes through the three values in order and overwrites, so 255, null and 128 give 128; null and
 * empty text are skipped.
 */
#include "maintenance/register/ListRowColour.h"

namespace maintenance::performed {

std::optional<qint64> listRowColour(const QVariant &first, const QVariant &second,
                                    const QVariant &third)
{
    std::optional<qint64> colour;
    for (const QVariant *value : {&first, &second, &third})
        if (!value->isNull() && !value->toString().isEmpty())
            colour = value->toLongLong();
    return colour;
}

} // namespace maintenance::performed
