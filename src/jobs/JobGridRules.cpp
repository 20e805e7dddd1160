/*
 * Derives one field of the edited row from another after a grid editor changed it; the two time
 * handlers share hoursFromTime and differ only in the dataset they pass. Nothing is posted here,
 * so the derived value is still pending together with the typed one.
 */
#include "jobs/JobGridRules.h"

#include "core/modules/TDMzak.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace jobs {

JobGridRules::JobGridRules(core::modules::TDMzak &dm)
    : m_dm(dm)
{
}

void JobGridRules::rowDueDateChanged()
{
    core::data::TableDataset &row = m_dm.fftZakR;
    if (!row.isEditing())
        return;
    const QDateTime job = m_dm.fftZakH[u"AktTermin"_s].value().toDateTime();
    const QDateTime due = row[u"AktTermin"_s].value().toDateTime();
    if (!job.isValid() || !due.isValid())
        return;
    // A job due on the 20th at 00:00 and a row due on the 17th at 00:00 give 3 days; a row due a
    // day after the job gives -1, which is clamped to 0.
    const double days = double(due.msecsTo(job)) / (24.0 * 3600.0 * 1000.0);
    // The lead is a byte; a due date after the job's has none.
    const int lead = int(std::clamp(std::lround(days), 0L, 255L));
    if (row[u"RelPredstih"_s].isNull() || row[u"RelPredstih"_s].asInt() != lead)
        row[u"RelPredstih"_s] = lead;
}

void JobGridRules::operationTimeChanged()
{
    hoursFromTime(m_dm.fftZakOp);
}

void JobGridRules::normOperationTimeChanged()
{
    hoursFromTime(m_dm.fftTypyZakOp);
}

void JobGridRules::hoursFromTime(core::data::TableDataset &operation)
{
    if (!operation.isActive() || (operation.isEmpty() && !operation.isEditing()))
        return;
    const QVariant time = operation[u"PlanHodinMin"_s].value();
    if (!operation.isEditing())
        operation.edit();
    const QTime t = time.typeId() == QMetaType::QDateTime ? time.toDateTime().time() : time.toTime();
    // 02:30 is 9000000 ms and gives 2.5 hours; an empty or invalid time gives 0.
    operation[u"PlanHodin"_s] = t.isValid() ? t.msecsSinceStartOfDay() / 3600000.0 : 0.0;
}

} // namespace jobs
