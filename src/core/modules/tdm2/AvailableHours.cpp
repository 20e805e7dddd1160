/*
 * Works in whole seconds of the day and treats midnight as 0 at a start and as 86400 at an end.
 * The arithmetic is in of; ofShift, requireOneDay and the handlers of attachTo build on its empty
 * result.
 */
#include "core/modules/tdm2/AvailableHours.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/Field.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

std::optional<double> AvailableHours::of(const QTime &from, const QTime &to)
{
    constexpr int secondsPerDay = 24 * 60 * 60;
    const int start = from.isValid() ? from.msecsSinceStartOfDay() / 1000 : 0;
    int end = to.isValid() ? to.msecsSinceStartOfDay() / 1000 : 0;
    // 00:00 to 00:00, or both empty, is a full day of 24 hours.
    if (end == 0)
        end = secondsPerDay;
    if (end < start)
        return std::nullopt;
    return (end - start) / 3600.0;
}

double AvailableHours::ofShift(const QTime &from, const QTime &to)
{
    if (const std::optional<double> oneRow = of(from, to))
        return *oneRow;
    const QTime midnight(0, 0);
    // 22:00 to 06:00 gives 2 hours before midnight and 6 after, 8 in all.
    return of(from, midnight).value_or(0.0) + of(midnight, to).value_or(0.0);
}

void AvailableHours::requireOneDay(const QTime &from, const QTime &to)
{
    if (!of(from, to))
        throw data::DatasetError(
            tr("Čas do je před časem od. Okno přes půlnoc zapište jako dva řádky: do 00:00 a od "
               "00:00."));
}

void AvailableHours::attachTo(data::Dataset &rows)
{
    for (const QString &bound : {u"CasOd"_s, u"CasDo"_s}) {
        rows[bound].onChange += [](data::Field &field) {
            data::Dataset &row = field.dataset();
            const std::optional<double> hours =
                of(row[u"CasOd"_s].value().toTime(), row[u"CasDo"_s].value().toTime());
            // A window that ends before it starts empties the hours while typing and is refused
            // only at the post, so the bounds can be changed one after the other.
            row[u"DispCas"_s] = hours ? QVariant(*hours) : QVariant();
        };
    }
    rows.events.beforePost += [](data::Dataset &row) {
        requireOneDay(row[u"CasOd"_s].value().toTime(), row[u"CasDo"_s].value().toTime());
    };
}

} // namespace core::modules::tdm2
