/*
 * Turns a pair of clock times into the hours of a window within one day, counted in whole seconds.
 */
#include "people/time/AvailableHours.h"

#include "core/data/DatasetError.h"

namespace people::time {

std::optional<double> AvailableHours::of(const QTime &from, const QTime &to)
{
    constexpr int secondsPerDay = 24 * 60 * 60;
    const int start = from.isValid() ? from.msecsSinceStartOfDay() / 1000 : 0;
    int end = to.isValid() ? to.msecsSinceStartOfDay() / 1000 : 0;
    // 22:00 to 00:00 gives 2 hours, and 00:00 to 00:00 (or two missing times) the full 24.
    if (end == 0)
        end = secondsPerDay;
    if (end < start)
        return std::nullopt;
    return (end - start) / 3600.0;
}

void AvailableHours::requireOneDay(const QTime &from, const QTime &to)
{
    if (!of(from, to))
        throw core::data::DatasetError(
            tr("Čas do je před časem od. Okno přes půlnoc zapište jako dva řádky: do 00:00 a od "
               "00:00."));
}

} // namespace people::time
