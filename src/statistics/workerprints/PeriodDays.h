#pragma once

#include <QDate>
#include <QString>

#include <utility>

namespace statistics::workerprints {

// The filter condition of the worker rows whose day lies in the period, both
// days included, in the form the print period has on the other lists.
QString periodDays(const std::pair<QDate, QDate> &period);

} // namespace statistics::workerprints
