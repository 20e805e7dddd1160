/*
 * Turns the log window's text into an in-memory dataset with one field and prints it through the
 * report "rHlaseni". The window receives two callbacks, one asking whether the print is offered
 * and one printing; each makes a new LogListingPrint when called, so neither holds services across
 * a rebuild of the data modules.
 */
#include "reporting/forms/LogListingPrint.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/log/forms/TfrmVypis.h"
#include "core/modules/TDM.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/layouts/CatalogueLayouts.h"

#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace reporting {

LogListingPrint::LogListingPrint(ReportingServices &prints, core::modules::TDM &dm)
    : m_prints(prints)
    , m_dm(dm)
{
}

void LogListingPrint::attach(core::log::TfrmVypis &window, core::AppContext &context)
{
    const auto listing = [&context]() -> std::optional<LogListingPrint> {
        ReportingServices *prints = printsOf(context);
        if (!prints || !context.modules)
            return std::nullopt;
        return LogListingPrint(*prints, context.modules->get<core::modules::TDM>());
    };
    // The callbacks copy the small lookup, which holds just a reference to the context; the
    // context must therefore outlive the window.
    window.setListingPrint({&context.prompt,
                            [listing] {
                                const auto print = listing();
                                return print && print->offered();
                            },
                            [listing](const QString &text) {
                                if (auto print = listing())
                                    print->print(text);
                            }});
}

bool LogListingPrint::offered() const
{
    const auto row = m_dm.context().connection.select(
        u"SELECT ZobrTiskSest FROM UisParam WHERE KodUIS = ?"_s, {m_dm.loggedUserCode()});
    return row->next() && row->value(0).toBool();
}

void LogListingPrint::print(const QString &text)
{
    core::data::MemDataset lines(u"Hlaseni"_s);
    lines.declareField(CatalogueLayouts::listingLine, core::data::FieldType::Memo);
    lines.open();
    // Empty lines are kept as rows: "a\n\nb" gives three rows, a closing line feed adds an empty
    // last one, and an empty text still gives one row.
    for (const QString &line : text.split(u'\n')) {
        lines.append();
        lines[CatalogueLayouts::listingLine] = line;
        lines.post();
    }
    Report &report = m_prints.frmTisky().report(u"rHlaseni"_s);
    DatasetReportData data(lines);
    report.setData(&data);
    // The report outlives this call while its data are locals. Being declared after them, the
    // guard unbinds the report before they are destroyed.
    const auto unbind = qScopeGuard([&report] { report.setData(nullptr); });
    PrintJob job;
    job.report = &report;
    m_prints.print(job);
}

} // namespace reporting
