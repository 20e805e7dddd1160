#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

class EntryState;
class EntryWorkers;

// Worker rows filled without typing them: the signed-in user's pattern of
// work times ("Naplnit dle vzoru") and the user as the worker of the whole
// record ("Naplnit mne jako pracovníka"). Each fill is one transaction.
class WorkerPatterns
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    WorkerPatterns(core::data::DataModules &modules, core::Prompt &prompt, EntryWorkers &workers);

    // "Naplnit dle vzoru": each unlocked worker of the current profession
    // gets the pattern's rows it lacks (by day and start): the first into its
    // own row when that row is unfinished or of the pattern's day, the others
    // as new rows. False when there was nothing to fill.
    bool fillFromPattern();
    // "Naplnit mne jako pracovníka": the user's rows under the user's
    // profession replaced by the record's work (one row a day), a
    // responsible-person flag kept, then the professions' sums. False when
    // nothing was written.
    bool fillMe(const EntryState &state, const QString &startCaption);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    EntryWorkers &m_workers;
};

} // namespace maintenance::entry
