#pragma once

#include "maintenance/plan/WriteOffGate.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDM;
}

namespace machines::plan {

// The job register's "Zapsat údržbu": the plan row a job's work report or
// operation was planned as, written off through the machine register's gate.
// The machine is sought in the register; when the register's filter or the
// user's machine rights hide it, the user may lift the filter.
class JobRowWriteOff
{
    Q_DECLARE_TR_FUNCTIONS(machines::plan::JobRowWriteOff)

public:
    // The plan row's key as the job rows carry it (IDstroje, IDprof, ProfPC),
    // the job (CisZak) the entry is started for, and whether for a work
    // report (the entry takes its times) or an operation.
    struct Row
    {
        QString machine;
        QString kind;
        int pc = 0;
        int job = 0;
        bool workReport = true;

        QString toArgument() const;
        // None for an argument that does not name a row.
        static std::optional<Row> fromArgument(const QString &argument);
    };
    // The machine register as the write-off uses it.
    struct Hooks
    {
        std::function<bool()> filterLit;
        std::function<void()> dropFilter;
        std::function<void(qint64 id)> selectInTree; // LocateHier
        // The gate on the row; the entry it opens is told the job.
        std::function<WriteOffGate::Outcome(const WriteOffRequest &, const Row &)> writeOff;
    };
    using Outcome = WriteOffGate::Outcome;

    JobRowWriteOff(core::modules::TDM &dm, core::Prompt &prompt, Hooks hooks);

    Outcome run(const Row &row);

private:
    bool findMachine(const QString &machine, bool ignoreCase);
    Outcome writeOffFound(const Row &row);

    core::modules::TDM &m_dm;
    core::Prompt &m_prompt;
    Hooks m_hooks;
};

} // namespace machines::plan
