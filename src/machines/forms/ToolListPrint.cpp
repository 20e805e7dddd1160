/*
 * Prints a dataset through a report that it adjusts only for the duration of the call. Handlers
 * set the texts of named elements, the rows are attached as the report's data, and a scope guard
 * undoes both once printing ends.
 */
#include "machines/forms/ToolListPrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"

#include <QScopeGuard>

namespace machines {

void printToolList(core::AppContext &context, reporting::Report &report, core::data::Dataset &rows,
                   const QMap<QString, QString> &texts, const QStringList &hiddenWhenEmpty)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return;
    auto &events = report.events.beforeElement;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QString text = it.value();
        const bool hideEmpty = hiddenWhenEmpty.contains(it.key());
        // Text and flag are captured by value, so the handler does not depend on the loop's
        // variables. With an empty text, an element listed in hiddenWhenEmpty is hidden, while any
        // other keeps its visibility and prints blank.
        events.insert(it.key(),
                      [text, hideEmpty](reporting::BandPrint &, reporting::ElementPrint &e) {
                          e.text = text;
                          if (hideEmpty)
                              e.visible = !text.isEmpty();
                      });
    }
    reporting::DatasetReportData data(rows);
    report.setData(&data);
    // Declared after data, so it runs first on leaving, even by an exception: the report lets go
    // of data before that local object is destroyed.
    const auto putBack = qScopeGuard([&report, &events, &texts] {
        for (auto it = texts.begin(); it != texts.end(); ++it)
            events.remove(it.key());
        report.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &report;
    job.wholeTime = true;
    job.lists = {&rows};
    services->print(job);
}

} // namespace machines
