#pragma once

#include "statistics/topten/TopTenTally.h"

#include <QString>

namespace statistics::topten {

// The maintenance register's filter that lists exactly the records behind a
// bar of the top ten: the report view's filter (its period and the user's
// filter) and the bar's machine or machine type with the criterion's
// condition. The key goes in as a quoted literal the filter language reads
// back as one bound value, so a number holding a quote stays one value.
class TopTenDrillDown
{
public:
    static QString conditionOf(Criterion criterion, const QString &key, bool perType);
    static QString filterOf(const QString &viewFilter, Criterion criterion, const QString &key,
                            bool perType);
};

} // namespace statistics::topten
