#pragma once

#include "maintenance/entry/save/RecordIssue.h"
#include "maintenance/entry/save/SeriesUpdate.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::modules {
class TDM;
}
namespace shell {
class PlanRecalculation;
}

namespace maintenance::entry {

class EntryState;

// The save of a checked record as one transaction: the user's login row
// marked, the material issued, the header completed, the machine and its
// kinds carried on, the plan row removed (a repair keeps its own), commit.
// The issue's questions come before it begins; a failure anywhere rolls all
// of it back and leaves the form on the record as it was.
class EntrySave
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    enum Step { LoginMark = 1, Issue, Header, Series, PlanRow, Commit };

    EntrySave(core::data::DataModules &modules, core::Prompt &prompt,
              shell::PlanRecalculation *recalculation);

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The ERP goods issue of the record's material (Param.JeVydejSAP), asked
    // before the transaction begins: the ERP document number, none when the
    // user gave up, which ends the save.
    using SapIssue = std::function<std::optional<QString>()>;
    void setSapIssue(SapIssue issue) { m_sapIssue = std::move(issue); }

    // True when the record was committed.
    bool run(const EntryState &state);

    // DatumZapisu of a record written now; two installations keep the day
    // without its time.
    static QDateTime writtenAt(core::modules::TDM &dm, const QDateTime &now);

    // What the machine's update left to say after the commit.
    const SeriesUpdate::Result &seriesResult() const { return m_series; }

private:
    void enter(Step step);
    void markLogin();
    void completeHeader(qint64 issueNumber, const QString &sapDocument);
    bool wantsSapIssue(const RecordIssue::Plan &plan);
    void tellUnsavedSapIssue(const QString &document);
    void markReportRepaired();
    void removePlanRow();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    shell::PlanRecalculation *m_recalculation;
    std::function<void(Step)> m_stepHook;
    SapIssue m_sapIssue;
    SeriesUpdate::Result m_series;
};

} // namespace maintenance::entry
