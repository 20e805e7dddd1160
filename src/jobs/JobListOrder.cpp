/*
 * Turns a clicked column into an index name and direction, matching field names without regard to
 * case.
 */
#include "jobs/JobListOrder.h"

using namespace Qt::StringLiterals;

namespace jobs {

std::optional<JobListOrder> JobListOrder::afterClick(const QString &field, bool wasMarked,
                                                     bool wasDescending)
{
    const auto is = [&field](const QString &name) {
        return field.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (is(u"CisZak"_s)) {
        // Descending needs the column to be marked and ascending already, so repeated clicks give
        // ascending, descending, ascending.
        const bool descending = wasMarked && !wasDescending;
        return JobListOrder{descending ? u"byCisZakDes"_s : u"byDefault"_s, descending};
    }
    if (is(u"AktTermin"_s))
        return JobListOrder{u"byDatum"_s, false};
    if (is(u"CisVykres"_s))
        return JobListOrder{u"byCisVykres"_s, false};
    return std::nullopt;
}

} // namespace jobs
