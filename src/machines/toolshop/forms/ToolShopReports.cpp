/*
 * Finds a print report by key or registers it on first use, and hooks yes/no texts into a report's
 * elements. The hooks stay in the report's events until a caller removes them by the returned
 * names.
 */
#include "machines/toolshop/forms/ToolShopReports.h"

#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TfrmTisky.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

reporting::Report *toolShopReport(core::AppContext &context, const QString &key,
                                  const std::function<reporting::ReportLayout()> &builtIn)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return nullptr;
    reporting::TfrmTisky &tisky = services->frmTisky();
    // The catalogue may know the key by name only, with an empty layout.
    if (reporting::Report *known = tisky.reportForKey(key);
        known && known->builtInLayout().detail.exists())
        return known;
    // builtIn runs only on this path, so a known report that has a detail band costs no layout
    // building.
    return &tisky.registerReport(u"r"_s + key, builtIn());
}

QStringList printYesNo(reporting::Report &report, const QStringList &fields)
{
    QStringList elements;
    for (const QString &field : fields) {
        const QString element = u"ppDB"_s + field;
        // The field name is captured by value because the handler runs at print time, after this
        // loop has ended. A field "JeFix" is hooked to the element "ppDBJeFix".
        report.events.beforeElement.insert(
            element, [field](reporting::BandPrint &band, reporting::ElementPrint &e) {
                e.text = band.value(field).toBool() ? u"Yes"_s : u"No"_s;
            });
        elements << element;
    }
    return elements;
}

} // namespace machines::toolshop::forms
