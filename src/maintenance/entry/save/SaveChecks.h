#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

class EntryState;

// The checks before a record is saved as performed, in their order: each
// passes, writes what it says, or refuses with its message. Steps kept for
// one installation are switched each by its own workstation setting. They end with
// the cost recalculation and the confirmation, so every question of the
// save is asked before its transaction begins.
class SaveChecks
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    SaveChecks(core::data::DataModules &modules, core::Prompt &prompt, const EntryState &state);

    // The caption of the start date's label, as the form shows it.
    void setStartCaption(const QString &caption) { m_startCaption = caption; }
    // The object name of the entry's page in front: the PM card is checked
    // when its tab is open.
    void setOpenPage(const QString &page) { m_openPage = page; }
    // The person-hour sums of the workers' tabs ("SUM 1"), which one
    // installation runs when the save is pressed there on an ERP record.
    void setWorkerSums(std::function<void()> sums) { m_workerSums = std::move(sums); }
    // Shows the machine's approved unresolved reports (the failure-report list).
    void setApprovedReports(std::function<void(const QString &machine)> show)
    {
        m_approvedReports = std::move(show);
    }

    // True when the save may go on. On a refusal, page() names the tab the
    // form turns to (empty: stay) and focusField() the editor it marks.
    bool run();

    const QString &page() const { return m_page; }
    const QString &focusField() const { return m_focus; }

private:
    // The installation named by the label takes this step (the workstation
    // setting "EntrySave<label>Installation" holds its code).
    bool installation(const QString &label);
    bool startDate();
    bool repairType4();
    void approvedReports();
    void workerSums();
    void endsNow();
    // S4: a personal repair without an end stays open and needs its note.
    bool personalRepairNote();
    bool repairNote();
    bool pmCard();
    bool repairType();
    void multiDayOffer();
    // UisParam.NaplnitMnePrac: the signed-in user without a worker row is
    // filled in as the worker of the whole record.
    void fillSignedInUser();
    bool tasks();
    bool requiredFields();
    bool times();
    bool downtime();
    // The analysis a linked report's type asks for (ReportEwoCheck).
    bool ewoForm();
    bool workAgainstDuration();
    bool material();
    bool workTimes();
    void recalculateCosts();
    bool confirmed();
    bool refuse(const QString &text, const QString &page = {}, const QString &focus = {});

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const EntryState &m_state;
    QString m_startCaption;
    QString m_openPage;
    QString m_page;
    QString m_focus;
    std::function<void()> m_workerSums;
    std::function<void(const QString &machine)> m_approvedReports;
};

} // namespace maintenance::entry
