/*
 * Hooks a handler onto Hodiny that rewrites Minuty in the same row; null hours give null minutes,
 * not 0.
 */
#include "core/modules/plan/HoursToMinutes.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <cfenv>
#include <cmath>

namespace core::modules::plan {

using namespace Qt::StringLiterals;

void addHoursToMinutes(data::Dataset &resources)
{
    resources[u"Hodiny"_s].onChange += [](data::Field &hours) {
        data::Field &minutes = hours.dataset()[u"Minuty"_s];
        if (hours.isNull()) {
            minutes.clear();
            return;
        }
        // nearbyint rounds halves to even in the default rounding mode.
        Q_ASSERT(std::fegetround() == FE_TONEAREST);
        // 0.125 hours is 7.5 minutes and becomes 8, while 0.375 hours is 22.5 and becomes 22.
        minutes = qint64(std::nearbyint(hours.asFloat() * 60.0));
    };
}

} // namespace core::modules::plan
