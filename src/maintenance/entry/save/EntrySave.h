#pragma once

#include "maintenance/entry/save/SeriesUpdate.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>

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
    void completeHeader(qint64 issueNumber);
    void removePlanRow();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    shell::PlanRecalculation *m_recalculation;
    std::function<void(Step)> m_stepHook;
    SeriesUpdate::Result m_series;
};

} // namespace maintenance::entry
