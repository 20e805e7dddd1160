/*
 * Sums hours in one pass over the reports, per worker and in total, and turns such sums into a
 * printed percentage. The percentage comes from the sums and is no average: 8 planned with 6
 * reported and 2 with 4 give 100.00 %.
 */
#include "jobs/registers/WorkerHours.h"

#include "core/data/Dataset.h"
#include "jobs/registers/WorkReportRegister.h"

using namespace Qt::StringLiterals;

namespace jobs {

WorkerHours::WorkerHours(core::data::Dataset &reports)
{
    for (reports.first(); !reports.eof(); reports.next()) {
        const double planned = reports[u"PlanHodin"_s].asFloat();
        const double hours = reports[u"Hodin"_s].asFloat();
        // A worker's first report creates an entry with zero sums, so the reports need no
        // particular order.
        Sums &worker = m_workers[reports[u"OsobniCislo"_s].value().toLongLong()];
        worker.planned += planned;
        worker.hours += hours;
        m_total.planned += planned;
        m_total.hours += hours;
    }
    reports.first();
}

QString WorkerHours::fulfilment(const Sums &sums)
{
    const QVariant percent = WorkReportRegister::fulfilment(sums.planned, sums.hours);
    return percent.isNull() ? u"0.00 %"_s : percent.toString();
}

} // namespace jobs
