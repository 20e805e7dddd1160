/*
 * Ties one report key to the print services. report() registers the built-in layout when it is
 * needed, print() lends the report its rows for one run of the print sequence, and the template
 * methods work on the user's layouts under the same key.
 */
#include "reporting/forms/StoredReport.h"

#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

namespace reporting {

StoredReport::StoredReport(reporting::ReportingServices &services, QString key,
                           std::function<reporting::ReportLayout()> builtIn, QString catalogueName)
    : m_services(services)
    , m_key(std::move(key))
    , m_catalogueName(std::move(catalogueName))
    , m_builtIn(std::move(builtIn))
{
}

reporting::Report &StoredReport::report()
{
    // A known report counts only when its built-in layout has a detail band. A bare frame is
    // registered again with the full layout.
    reporting::Report *known = m_services.frmTisky().reportForKey(m_key);
    if (known && known->builtInLayout().detail.exists())
        return *known;
    return m_services.frmTisky().registerReport(m_catalogueName.isEmpty() ? m_key : m_catalogueName,
                                                m_builtIn());
}

void StoredReport::print(core::data::Dataset &rows)
{
    Report &chosen = report();
    DatasetReportData data(rows);
    chosen.setData(&data);
    // Declared after data, so it runs before data is destroyed, also when the print throws.
    const auto putBack = qScopeGuard([&chosen] { chosen.setData(nullptr); });
    PrintJob job;
    job.report = &chosen;
    m_services.print(job);
}

void StoredReport::editTemplate(DesignerStart start)
{
    // Called for its registration alone: the key must have its full layout before the designer
    // opens it.
    report();
    m_services.frmTisky().editTemplate(m_key, start);
}

void StoredReport::resetTemplate()
{
    m_services.templates().resetTemplate(m_key);
}

} // namespace reporting
