/*
 * Runs the whole save of a performed record in a fixed order: pending detail edits, checks, the
 * EntrySave transaction, follow-ups, refreshed lists. A refusal by the checks or by the
 * transaction ends the run early with false. Everything runs inside runShowingErrors, so the steps
 * report failures by throwing.
 */
#include "maintenance/entry/save/PerformedSave.h"

#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/followups/DiagnosticsOffer.h"
#include "maintenance/entry/save/SaveChecks.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

PerformedSave::PerformedSave(core::data::DataModules &modules, core::Prompt &prompt,
                             const EntryState &state, shell::PlanRecalculation *recalculation)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_state(state)
    , m_recalculation(recalculation)
{
}

bool PerformedSave::run()
{
    bool saved = false;
    // Cleared first so that a page or field refused in an earlier run is not reported again.
    m_refusedPage.clear();
    m_refusedField.clear();
    core::data::runShowingErrors(&m_prompt, [&] {
        // Comes before the checks and the transaction, so that values still being edited are part
        // of both.
        postDetailRows();
        if (!check())
            return;
        EntrySave save(m_modules, m_prompt, m_recalculation);
        save.setSapIssue(m_sapIssue);
        if (m_stepHook)
            save.setStepHook(m_stepHook);
        if (!save.run(m_state))
            return;
        // Set before the follow-ups: an error shown from here on no longer turns the result into
        // false, because the record is already committed.
        saved = true;
        if (m_committed)
            m_committed();
        // Works on a copy, so m_hooks stays as the form set it. The preventive offer is replaced
        // here even when the form supplied one.
        AfterCommit::Hooks hooks = m_hooks;
        hooks.offerPreventive = [this] { offerPreventive(); };
        AfterCommit(m_modules, m_prompt, m_state, std::move(hooks))
            .run(m_mtbf && m_mtbf(), save.seriesResult().notes, save.seriesResult().log);
        readListsAgain();
    });
    return saved;
}

void PerformedSave::postDetailRows()
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    for (core::data::TableDataset *rows :
         {&dm2.fftUdrzbyPrac, &dm2.fftUdrzbyProfs, &dm2.fftUdrzbyMat, &dm2.fftUkonyUdrzby})
        if (rows->isEditing())
            rows->post();
}

bool PerformedSave::check()
{
    SaveChecks checks(m_modules, m_prompt, m_state);
    checks.setOpenPage(m_openPage);
    if (!m_startCaption.isEmpty())
        checks.setStartCaption(m_startCaption);
    checks.setWorkerSums(m_workerSums);
    checks.setApprovedReports(m_approvedReports);
    if (checks.run())
        return true;
    // Copied out because the checks object ends with this method.
    m_refusedPage = checks.page();
    m_refusedField = checks.focusField();
    return false;
}

void PerformedSave::offerPreventive()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const auto family = DiagnosticsOffer::familyOf(record[u"JeUNNSLookUp"_s].asBool(),
                                                   record[u"JeBUNLookUp"_s].asBool());
    if (!family)
        return;
    // The key is taken before the offer, while the cursor still stands on the repair; it is needed
    // below to return there.
    const QVariantList repair{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                              record[u"ProfPC"_s].value()};
    if (!DiagnosticsOffer(m_modules, m_prompt).offer(*family))
        return;
    // The repair stays the current record.
    record.refresh();
    record.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, repair);
}

void PerformedSave::readListsAgain()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    // Lists that are closed stay closed; only those in use are read again.
    for (core::data::TableDataset *rows : {&dm.fftPlanDetail, &dm.fftPlan, &dm.fftStroje})
        if (rows->isActive())
            rows->refresh();
}

} // namespace maintenance::entry
