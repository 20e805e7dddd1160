#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

class EntryState;

// The follow-ups of a committed record, in their order and without a
// transaction. Each runs on its own: a failure is told as "record saved;
// … failed: …", never undoes the record, and the next follow-up still runs.
class AfterCommit
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // Follow-ups other screens bring; unset, each is skipped with a log line.
    struct Hooks
    {
        std::function<void()> print;             // the printed record ("ProvUdr")
        std::function<void()> exportConsumption; // ExportSpotrebyXls
        std::function<void()> offerPreventive;   // preventive maintenance by diagnostics
        std::function<void()> moveTool;          // PohybNastrojePoOprave
        std::function<void()> resolveReport;     // the reports of the record and its tasks
        std::function<void()> personalRepair;    // ZalozitHlaseniOsobniOpravy
        std::function<void()> returnToLists;     // the lists the entry was opened from
        std::function<void()> writeReading;      // ZapsatDgDoDenikuOdectu
    };

    AfterCommit(core::data::DataModules &modules, core::Prompt &prompt, const EntryState &state,
                Hooks hooks);

    // mtbf: the form's "naplnit do MTBF". Notes are shown first (what the
    // transaction could not show).
    void run(bool mtbf, const QStringList &notes, const QStringList &log);

private:
    void step(const QString &name, const std::function<void()> &work);
    void hook(const QString &name, const std::function<void()> &work);
    void writeLog(const QStringList &lines);
    void loginLine();
    void lock();
    int userSetting(const QString &field);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const EntryState &m_state;
    Hooks m_hooks;
};

} // namespace maintenance::entry
