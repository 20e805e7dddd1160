/*
 * Takes one resolution or postponement through checks, question and save, and stops at the first
 * step that does not pass. store() works on the report dataset's current row and answers which
 * step ended it. Notifications are a separate call, to be made after Stored, because they rely on
 * what the same ResolutionSave object remembers from its store.
 */
#include "failures/resolve/ResolutionCommit.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"

namespace failures::resolve {

ResolutionCommit::ResolutionCommit(core::AppContext &context, ResolveInstallations installations,
                                   entry::ReportEntryMarks &marks)
    : m_context(context)
    , m_installations(installations)
    , m_marks(marks)
    , m_save(context, installations)
{
}

ResolutionCommit::Result ResolutionCommit::store(Outcome outcome, const QString &note,
                                                 const entry::ResolveChanges &changes,
                                                 bool confirmed)
{
    // Cleared first, so a field named by an earlier refusal does not outlive this attempt.
    m_focus.clear();
    core::data::TableDataset &report =
        m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
    ResolveChecks checks(m_context.connection, m_context.prompt, m_marks, m_installations);
    if (!checks.check(report, outcome, note, false)) {
        m_focus = checks.focusField();
        return Result::Refused;
    }
    if (!confirmed && !this->confirmed(outcome))
        return Result::Declined;
    // The error is shown here and not passed on, so the caller learns of it from Failed alone.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { m_save.store(outcome, note, changes); }))
        return Result::Failed;
    return Result::Stored;
}

bool ResolutionCommit::confirmed(Outcome outcome)
{
    const QString question = outcome == Outcome::Resolved
        ? tr("Chcete opravdu vyřídit hlášení ke stroji?", "IDS_13")
        : tr("Chcete opravdu odsunout vyřízení hlášení ke stroji?", "IDS_14");
    return m_context.prompt.ask(question, core::Prompt::Buttons::YesNo,
                                core::Prompt::Icon::Question)
        == core::Prompt::Answer::Yes;
}

void ResolutionCommit::notifyAndFollowUp(const ResolutionSave::Printer &printer)
{
    // A false answer from notify() means the mail found no attachment folder, and it drops
    // printing and photos as well.
    if (m_save.notify())
        m_save.followUps(printer);
}

} // namespace failures::resolve
