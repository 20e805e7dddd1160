#pragma once

#include "maintenance/plan/WriteOffGate.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
}

namespace maintenance::planview {

// A plan row as every plan dataset locates it.
struct PlanKey
{
    QString machine; // EvidCisloStroje
    QString kind;    // DruhUdrzby
    int pc = 0;      // PC

    static PlanKey of(const core::data::Dataset &plan);
    QVariantList values() const { return {machine, kind, pc}; }
    // As a screen's argument and a ticked row's key: "<machine>\t<kind>\t<pc>";
    // none for a text of another shape.
    QString toArgument() const;
    static std::optional<PlanKey> fromArgument(const QString &argument);
};

// What the plan list does on its current row through the machine register,
// which owns the machines, their plan rows and the write-off gate: it finds
// the row's machine there (asking to lift the register's filter when it hides
// it), stands on the row and writes it off, or shows it on the card.
class PlanRowActions
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    // The machine register as the plan list uses it.
    struct MachineRegister
    {
        // Drops the register's filter that hides the machine; false when no
        // filter was lit (the user's machine rights hide it).
        std::function<bool(const QString &machine)> dropFilter;
        std::function<void(qint64 id)> selectInTree; // LocateHier
        // The gate of the register's plan tab, the subtree view left first
        // unless it holds the machine (DetailyUzluZrus).
        std::function<machines::plan::WriteOffGate::Outcome(
            const machines::plan::WriteOffRequest &)>
            writeOff;
        std::function<void()> showPlanTab; // the card on its tab "Plán údržeb"
    };
    using Outcome = machines::plan::WriteOffGate::Outcome;

    PlanRowActions(core::modules::TDM &dm, core::Prompt &prompt);

    // btnZapsatClick: the row written off through the register's gate.
    Outcome writeOff(const PlanKey &row, const MachineRegister &machines,
                     const QString &bulkMarker = {});
    // LMDButton5Click: the row's machine on the card, its plan on the row.
    bool machineCard(const PlanKey &row, const MachineRegister &machines);

    // The job a plan message names between its first "[" and the first "]";
    // 0 for none (no brackets, nothing or no whole number between them).
    static int jobNumber(const QString &message);

private:
    bool findMachine(const QString &machine, bool ignoreCase);
    Outcome writeOffFound(const PlanKey &row, const MachineRegister &machines,
                          const QString &bulkMarker);

    core::modules::TDM &m_dm;
    core::Prompt &m_prompt;
};

} // namespace maintenance::planview
