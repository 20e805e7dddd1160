#pragma once

#include "maintenance/entry/save/AfterCommit.h"
#include "maintenance/entry/save/EntrySave.h"

#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace shell {
class PlanRecalculation;
}

namespace maintenance::entry {

class EntryState;

// "Uložit jako provedenou" of the entry's record: the detail rows still in
// edit posted, the checks in their order, the save's transaction, then the
// follow-ups and the lists read again. The entry form only says what its
// pages show and brings the follow-ups that need other screens; a failure is
// shown and leaves the record as it was.
class PerformedSave
{
public:
    PerformedSave(core::data::DataModules &modules, core::Prompt &prompt, const EntryState &state,
                  shell::PlanRecalculation *recalculation);

    // What the checks read from the form (SaveChecks); unset, the checks
    // keep the caption "Začátek" and no page.
    void setOpenPage(const QString &page) { m_openPage = page; }
    void setStartCaption(const QString &caption) { m_startCaption = caption; }
    void setWorkerSums(std::function<void()> sums) { m_workerSums = std::move(sums); }
    void setApprovedReports(std::function<void(const QString &machine)> show)
    {
        m_approvedReports = std::move(show);
    }
    // The ERP goods issue and the step hook of the transaction (EntrySave).
    void setSapIssue(EntrySave::SapIssue issue) { m_sapIssue = std::move(issue); }
    void setStepHook(std::function<void(EntrySave::Step)> hook) { m_stepHook = std::move(hook); }
    // Told once the record is committed, before the follow-ups.
    void setCommitted(std::function<void()> committed) { m_committed = std::move(committed); }
    // The follow-ups other screens bring; the preventive maintenance by
    // diagnostics is the save's own.
    void setFollowUps(AfterCommit::Hooks hooks) { m_hooks = std::move(hooks); }
    // The form's "naplnit do MTBF", read once the record is committed (the
    // checks may change the record's downtime type, which the box follows).
    void setMtbf(std::function<bool()> mtbf) { m_mtbf = std::move(mtbf); }

    // True when the record was saved as performed.
    bool run();

    // After a refusal of the checks: the tab the form turns to (empty: stay)
    // and the field whose editor it marks.
    const QString &refusedPage() const { return m_refusedPage; }
    const QString &refusedField() const { return m_refusedField; }

private:
    bool check();
    void postDetailRows();
    void offerPreventive();
    void readListsAgain();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const EntryState &m_state;
    shell::PlanRecalculation *m_recalculation;
    QString m_openPage;
    QString m_startCaption;
    std::function<void()> m_workerSums;
    std::function<void(const QString &machine)> m_approvedReports;
    EntrySave::SapIssue m_sapIssue;
    std::function<void(EntrySave::Step)> m_stepHook;
    std::function<void()> m_committed;
    AfterCommit::Hooks m_hooks;
    std::function<bool()> m_mtbf;
    QString m_refusedPage;
    QString m_refusedField;
};

} // namespace maintenance::entry
