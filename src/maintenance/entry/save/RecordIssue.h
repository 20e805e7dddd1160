#pragma once

#include "core/modules/tdm2/IssueForm.h"
#include "stock/RecordAutomaticIssue.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// The material of a record leaving the stores, or the user told at the save
// why it stays there. Every question (the store,
// the several-stores summary, the stock-taking refusal, the issue's checks
// with the negative-stock question) is asked by prepare() before the save's
// transaction; post() then files one issue document per store inside it,
// without a dialog, through the automatic issue of TDM2 with the record's
// issue (stock::RecordAutomaticIssue) plugged.
class RecordIssue
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    struct Run
    {
        QString documentStore; // the store issued from
        QString lineStore;     // with byStore, only the lines of this store
        bool byStore = false;
        stock::RecordAutomaticIssue::Draft draft; // the checked issue
    };
    struct Plan
    {
        std::vector<Run> runs;
    };

    RecordIssue(core::data::DataModules &modules, core::Prompt &prompt);

    // False when the save stops here (its message shown).
    bool prepare(Plan &plan);
    // Inside the transaction; throws SaveAbandoned when an issue fails. The
    // number of the last document filed, 0 when none.
    qint64 post(const Plan &plan);

    // What the filed issues left below their minimum, for the mail after
    // the commit.
    struct Filed
    {
        QString store;
        stock::PostingResult result;
    };
    const std::vector<Filed> &filed() const { return m_filed; }
    // After the save's commit: the under-limit mail of each filed issue.
    void mailUnderLimit();
    // The same for issues filed by another save of a record (the short
    // repair's), so every save mails by one rule.
    void mailUnderLimit(const std::vector<Filed> &filed);

    // The store summary ("Výdej materiálu z více skladů:" …) of lines still
    // to issue, by store number.
    struct StoreCount
    {
        QString store;
        int lines = 0;
    };
    std::vector<StoreCount> storesToIssue() const;
    static QString summary(const std::vector<StoreCount> &stores);
    // Why the record's material stays in the store: the automatic issue is
    // off, or it has no movement kind to issue with.
    static QString notIssuedText();
    static QString noMovementKindText();

    // The store of a slip: the remembered one, the only one, the user's own
    // or the one picked; false (the user told) when none was chosen.
    bool chooseStore(const QString &remembered, QString &chosen);
    // The run's issue built and checked with its questions; false when the
    // user stopped it.
    bool checkedIssue(Run &run);

private:
    bool stockWorkRunning();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    std::vector<Filed> m_filed;
};

// The checked issue of a run filed and fixed at once, inside the save's
// transaction; DMsklad.fftSklDokR is left on its rows.
class FormlessIssue : public core::modules::tdm2::IssueForm
{
public:
    FormlessIssue(core::data::DataModules &modules,
                  const stock::RecordAutomaticIssue::Draft &draft);
    bool run() override;
    const stock::PostingResult &result() const { return m_result; }

private:
    core::data::DataModules &m_modules;
    const stock::RecordAutomaticIssue::Draft &m_draft;
    stock::PostingResult m_result;
};

} // namespace maintenance::entry
