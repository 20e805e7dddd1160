#pragma once

#include <QCoreApplication>
#include <QVariantList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

class EntryState;

// "Zrušit zápis": the record not yet saved goes with everything hanging on
// it, a repair's own series row leaves the plan when the rules allow, the
// plan row's mark is taken back, the report's repair flag follows what is
// left and the login note says so. The questions come first; the deletions
// are one transaction. A re-login cancels without questions except the one
// about the repair's plan row.
class EntryCancel
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    enum class Trigger { Button, Relogin };
    enum class Outcome {
        StaysOpen, // declined or refused: nothing changed, the form stays
        Closes,    // no unsaved record of the entry: nothing deleted
        Cancelled,
    };
    struct Hooks
    {
        // The machine register shows "Opravy" once a repair left the plan.
        std::function<void()> showRepairs;
        // Runs inside the transaction just before the commit (tests).
        std::function<void()> beforeCommit;
    };

    EntryCancel(core::data::DataModules &modules, core::Prompt &prompt, const EntryState &state,
                Hooks hooks = {});

    Outcome run(Trigger trigger);

private:
    // The record's key; empty when the entry's record is gone or saved.
    QVariantList unsavedRecord();
    bool hasRequisitions(const QVariantList &key) const;
    // Whether the repair's own series row goes too (asks or tells first).
    bool seriesRowGoes(const QVariantList &key, Trigger trigger);
    void removeSeriesRow(const QVariantList &key);
    void clearPlanMark(const QVariantList &key);
    void updateReport(int report);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const EntryState &m_state;
    Hooks m_hooks;
};

} // namespace maintenance::entry
