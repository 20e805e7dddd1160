/*
 * Runs one print job from the dialog to the output and puts the surroundings back afterwards. The
 * lists are captured first, then the period is applied, either silently from the job or through
 * the dialog window. Index, stored layout and print time follow, and the output gets the report
 * last. A scope guard does the cleaning up, so it also covers a cancelled dialog and an exception.
 */
#include "reporting/reports/PrintSequence.h"

#include "core/app/Clock.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/DatasetSnapshot.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/ReportOutput.h"
#include "reporting/reports/TemplateStore.h"

#include <QScopeGuard>

#include <memory>

namespace reporting {

using namespace Qt::StringLiterals;

PrintSequence::PrintSequence(ParamTisk &dialog, ParamTiskUi &dialogUi, TemplateStore &templates,
                             ReportOutput &output, core::data::FilterCompiler base,
                             const core::Clock &clock)
    : m_dialog(dialog)
    , m_dialogUi(dialogUi)
    , m_templates(templates)
    , m_output(&output)
    , m_base(std::move(base))
    , m_clock(clock)
{
}

bool PrintSequence::print(const PrintJob &job)
{
    Report &report = *job.report;
    // Taken before any filter or index changes, so they hold the lists as the user left them.
    std::vector<std::unique_ptr<DatasetSnapshot>> snapshots;
    for (core::data::Dataset *list : job.lists)
        snapshots.push_back(std::make_unique<DatasetSnapshot>(*list, m_base));
    bool cancelled = false;
    // The guard reads cancelled when it runs, so job.restore is skipped after a cancelled dialog.
    // Otherwise it runs before the snapshots are destroyed.
    const auto putBack = qScopeGuard([&] {
        if (!job.title.isEmpty())
            report.events.beforeElement.remove(u"lblTitulek"_s);
        if (job.restore && !cancelled)
            job.restore();
        snapshots.clear();
        m_dialog.timesVisible = false;
        m_dialog.vyberObdobiEnabled = true;
    });

    if (!job.title.isEmpty()) {
        // Through the element's event, so a stored layout gets the title too.
        report.events.beforeElement.insert(
            u"lblTitulek"_s, [title = job.title](BandPrint &, ElementPrint &e) { e.text = title; });
    }
    if (job.wholeTime)
        m_dialog.clearPeriod();
    // A period given by the job needs no window: the button is shown and clicked in code.
    if (!job.action.isEmpty() && job.period) {
        const QDateTime from = m_dialog.DatumOD();
        const QDateTime to = m_dialog.DatumDO();
        const int choice = m_dialog.vyberObdobi();
        m_dialog.ParamTiskTlacFalse();
        m_dialog.showButton(job.action);
        // Without this the click would take the "vše" way and ignore the job's dates.
        m_dialog.rgVyberObdobiChange(1);
        m_dialog.setDatumOD(job.period->first);
        m_dialog.setDatumDO(job.period->second);
        m_dialog.click(job.action);
        m_dialog.rgVyberObdobiChange(choice);
        // The setters also write the user's stored period, so the old dates are set again to undo
        // both; invalid ones are not written.
        if (from.isValid() && to.isValid()) {
            m_dialog.setDatumOD(from);
            m_dialog.setDatumDO(to);
        }
    } else if (!job.action.isEmpty()) {
        m_dialog.ParamTiskTlacFalse();
        m_dialog.showButton(job.action);
        if (job.forcePeriod) {
            m_dialog.rgVyberObdobiChange(1);
            m_dialog.vyberObdobiEnabled = false;
        }
        m_dialog.timesVisible = job.withTimes;
        // A job that is not cancelable goes on to print even when the window was closed without a
        // button.
        m_dialogUi.showModal(m_dialog);
        // A dialog with no button to offer closes by itself; the print goes on.
        cancelled = job.cancelable && !m_dialog.visibleButtons().isEmpty() && !m_dialog.pressed();
        if (cancelled)
            return false;
    }
    // After the dialog, because the button's action may set an index of its own and the job's must
    // win.
    if (job.setIndex)
        job.setIndex();
    if (job.storedLayouts)
        m_templates.loadTemplate(report);
    report.setPrintTime(m_clock.now());
    m_output->preview(report);
    return true;
}

} // namespace reporting
