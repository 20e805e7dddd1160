#include "admin/users/forms/MenuRightsPrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace admin::users {

MenuRightsPrint::MenuRightsPrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

reporting::Report &MenuRightsPrint::report()
{
    if (reporting::Report *known = m_services.frmTisky().reportForKey(key))
        return *known;
    return m_services.frmTisky().registerReport(
        key,
        reporting::ListLayout::build(key, tr("Evidence MenuRights"),
                                     {{u"UIS"_s, tr("Uživatel"), 18, {}},
                                      {u"CeleJmenoCalc"_s, tr("Jméno"), 45, {}},
                                      {u"Item"_s, tr("Item"), 50, {}},
                                      {u"Caption"_s, tr("Caption"), 55, {}},
                                      {u"Enable"_s, tr("Enable"), 15, {}}},
                                     {QPageLayout::Portrait, false, true}));
}

void MenuRightsPrint::print(core::data::Dataset &rows)
{
    reporting::Report &list = report();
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
    m_services.print(job);
}

void MenuRightsPrint::editTemplate()
{
    report();
    m_services.frmTisky().editTemplate(key);
}

void MenuRightsPrint::resetTemplate()
{
    m_services.templates().resetTemplate(key);
}

} // namespace admin::users
