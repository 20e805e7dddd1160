#pragma once

#include <QString>

namespace core::data {
class Dataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace people::workrows {

// The report of the list print of worker rows (and of the productivity print
// over the same layout): per worker his hours, shift sums, points reached of
// the most possible with their percentage; under the list the share of
// productive hours. The figures are computed while the report prints, so a
// user's own layout with the same element names shows them too.
reporting::Report &workerListReport(reporting::ReportingServices &services,
                                    core::data::Dataset &list, const QString &caption);

} // namespace people::workrows
