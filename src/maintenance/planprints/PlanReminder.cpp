/*
 * Turns a reminder kind into a filter on DatumP or DatumHlasit and runs the window inside it.
 * run() sets the plan's filter, mirrors it to the report list, calls show() and lets two scope
 * guards undo both on the way out. condition(), colourPair(), dayCounts() and dayHint() are static
 * and leave the shared lists' filters alone, so a view can call them while the window is open.
 */
#include "maintenance/planprints/PlanReminder.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

const QString notSkipped = u"JeVynech = false"_s;

QString quoted(const QDate &date)
{
    return u"'"_s + date.toString(u"dd.MM.yyyy"_s) + u"'"_s;
}

} // namespace

PlanReminder::PlanReminder(core::modules::TDM &dm, core::modules::TDMrep &rep,
                           std::function<void(const QString &)> recordFilter)
    : m_dm(dm)
    , m_rep(rep)
    , m_recordFilter(std::move(recordFilter))
{
}

QString PlanReminder::condition(Kind kind, const QDate &today, int warningDays)
{
    // There is no lower bound, so overdue items match too. With today 10.05.2024 and 7 warning
    // days the text is DatumP <= '17.05.2024'; a negative number of days counts as 0.
    if (kind == Kind::Due)
        return u"DatumP <= "_s + quoted(today.addDays(qMax(0, warningDays))) + u" AND "_s
            + notSkipped;
    return u"DatumHlasit <= "_s + quoted(today) + u" AND "_s + notSkipped
        + u" AND DatumHlasit < DatumP"_s;
}

int PlanReminder::colourPair(int daysTo, const QDate &today, const QDate &toleranceEnd,
                             int warningDays)
{
    // With daysTo 0, a tolerance ending today gives 3, one that ended yesterday or an invalid date
    // gives 1. With 7 warning days, daysTo 7 gives 2 and 8 gives 0.
    if (daysTo <= 0)
        return toleranceEnd.isValid() && today <= toleranceEnd ? 3 : 1;
    return daysTo <= warningDays ? 2 : 0;
}

std::map<QDate, int> PlanReminder::dayCounts(core::data::Dataset &items, int year)
{
    std::map<QDate, int> counts;
    if (!items.isActive())
        items.open();
    const int planned = items.field(u"DatumP"_s).index();
    for (int row = 0; row < items.recordCount(); ++row) {
        // A row without a planned date yields an invalid date and is skipped; days without items
        // get no entry in the map.
        const QDate day = items.valueAt(row, planned).toDateTime().date();
        if (day.isValid() && day.year() == year)
            ++counts[day];
    }
    return counts;
}

QString PlanReminder::dayHint(const QDate &day, int count, const QString &shortDateFormat)
{
    return tr("Počet údržeb dne ") + day.toString(shortDateFormat) + u" : "_s
        + QString::number(count) + u' ';
}

bool PlanReminder::run(Kind kind, const QDate &today, const std::function<void()> &show)
{
    core::data::TableDataset &plan = m_dm.fftPlan;
    core::data::TableDataset &param = m_dm.fftParam;
    if (!param.isActive())
        param.open();
    const int warningDays = param.isEmpty() ? 0 : param[u"VarovatDniPred"_s].asInt();
    // The list's order goes back too: the plan view shares the cursor.
    const QString order = plan.indexName();
    // Set up before the filter changes, so the early return on an empty list restores the plan as
    // well.
    const auto back = qScopeGuard([this, &plan, order] {
        m_recordFilter(notSkipped);
        plan.setFiltered(true);
        if (plan.indexName() != order)
            plan.setIndexName(order);
    });
    if (!plan.isActive())
        plan.open();
    m_recordFilter(condition(kind, today, warningDays));
    plan.setFiltered(true);
    if (plan.isEmpty())
        return false;
    // The plan reports (the calendar, the prints) read the same items.
    core::data::TableDataset &reports = m_rep.fftPlanAll;
    const auto reportsBack = qScopeGuard([&reports] {
        reports.setFiltered(false);
        reports.setFilterText(notSkipped);
        reports.setFiltered(true);
    });
    reports.setFiltered(false);
    // Copied from the plan after m_recordFilter ran, so whatever that function added to the
    // condition holds for the reports too.
    reports.setFilterText(plan.filterText());
    reports.setFiltered(true);
    if (!reports.isActive())
        reports.open();
    if (kind == Kind::Due)
        plan.setIndexName(u"byDatumAsc"_s);
    // Both guards fire when run() returns, so show() has to block until the window is closed.
    show();
    return true;
}

} // namespace maintenance::planprints
