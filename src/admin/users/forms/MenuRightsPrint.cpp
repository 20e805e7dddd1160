#include "admin/users/forms/MenuRightsPrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {


} // namespace

reporting::ReportLayout MenuRightsPrint::menuRightsLayout()
{
    return reporting::ListLayout::build(MenuRightsPrint::key,
                                        tr("Evidence MenuRights"),
                                        {{u"UIS"_s, tr("Uživatel"), 18, {}},
                                         {u"CeleJmenoCalc"_s, tr("Jméno"), 45, {}},
                                         {u"Item"_s, tr("Item"), 50, {}},
                                         {u"Caption"_s, tr("Caption"), 55, {}},
                                         {u"Enable"_s, tr("Enable"), 15, {}}},
                                        {QPageLayout::Portrait, false, true});
}

MenuRightsPrint::MenuRightsPrint(reporting::ReportingServices &services)
    : m_report(services, key, &MenuRightsPrint::menuRightsLayout)
{
}

void MenuRightsPrint::print(core::data::Dataset &rows)
{
    reporting::Report &list = m_report.report();
    reporting::DatasetReportData data(rows);
    list.setData(&data);
    reporting::PrintPatterns::filterMemo(
        list, [&rows] { return rows.isFiltered() ? rows.filterText() : QString(); });
    const auto putBack = qScopeGuard([&list] {
        list.events.beforeElement.remove(u"memFiltr"_s);
        list.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &list;
    job.lists = {&rows};
    m_report.services().print(job);
}

} // namespace admin::users
