#pragma once

#include "core/modules/tdm2/IssueForm.h"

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

// The material of a record leaving the stores. Every question (the store,
// the several-stores summary, the stock-taking refusal) is asked by
// prepare() before the save's transaction; post() then files one issue
// document per store inside it, without a dialog, through the automatic
// issue of TDM2 with a form-less issue (stock::StockPosting) plugged.
class RecordIssue
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    struct Run
    {
        QString documentStore; // the store issued from
        QString lineStore;     // with byStore, only the lines of this store
        bool byStore = false;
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

    // The store summary ("Výdej materiálu z více skladů:" …) of lines still
    // to issue, by store number.
    struct StoreCount
    {
        QString store;
        int lines = 0;
    };
    std::vector<StoreCount> storesToIssue() const;
    static QString summary(const std::vector<StoreCount> &stores);

private:
    bool stockWorkRunning();
    bool chooseStore(const QString &remembered, QString &chosen);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

// The issue of the record's unissued lines (only those of ShellValues'
// VydejSklad in its store mode) from the store DMsklad.fftCisSklad stands
// on, filed and fixed at once; DMsklad.fftSklDokR is left on its rows.
class FormlessIssue : public core::modules::tdm2::IssueForm
{
public:
    explicit FormlessIssue(core::data::DataModules &modules);
    bool run() override;
    qint64 lastNumber() const { return m_number; }

private:
    core::data::DataModules &m_modules;
    qint64 m_number = 0;
};

} // namespace maintenance::entry
