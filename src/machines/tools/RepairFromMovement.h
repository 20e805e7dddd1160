#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace machines::tools {

class ToolMovementLog;

// The repair a tool movement plans: the tool gets the movement's repair kind
// as one of its maintenance kinds (a StrojeProf row) and the repair goes into
// the plan (a Plan row with the kind's professions, workers and material),
// numbered one above the last performed repair of the kind. Writes join the
// caller's transaction and ask nothing: the outcome is told by tell() once
// the caller has committed.
class RepairFromMovement
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmPohNastr)

public:
    // The values of the stored movement that the planning uses.
    struct Movement
    {
        QString tool;          // EvidCislo
        QDateTime date;        // DatPoh
        QVariant reading;      // StavDg
        QString repairKind;    // DruhOpravy
        QVariant number;       // PorPoh, as the database gave it
        QVariant report;       // PorHlas
        QString state;         // Stav
        QString previousState; // MinStav
    };

    enum class Outcome {
        Nothing,        // no new assignment, nothing planned
        Planned,        // IDS_11
        AlreadyPlanned, // IDS_14
        OutOfService,   // IDS_2, the assignment kept
    };

    // The kind a tool coming back from production to store gets in the
    // installation of the store-return rules.
    static inline const QString storeReturnKind = QStringLiteral("NS-běžUdr");

    RepairFromMovement(core::data::DataModules &modules, const ToolMovementLog &log);

    // Save step 13: a new assignment and its planning when the tool lacks the
    // kind and the movement is a repair, or carries a repair kind while
    // Param.ImpDiagPellar is on.
    Outcome assignAndPlan(const Movement &movement);
    // ZaplanovatOpravu: the repair of the tool's assignment of the kind put
    // into the plan.
    Outcome ZaplanovatOpravu(const QString &tool, const QString &kind);

    // The store-return rules of one installation, for a movement that put the
    // tool into store; their own transaction. From production the tool gets
    // "NS-běžUdr" planned once; from repair (and after the former) an open
    // plan item of the kind is pointed out. Answers that item's message.
    std::optional<QString> storeReturn(const Movement &movement, Outcome *planned = nullptr);

    void tell(Outcome outcome, core::Prompt &prompt) const;

private:
    bool hasAssignment(const QString &tool, const QString &kind) const;
    void addAssignment(const Movement &movement, const QString &kind);
    // "V plánu je neodepsaná oprava [...]" for an open plan item of the kind.
    std::optional<QString> openItemNotice(const QString &tool, const QString &kind) const;
    void log(const QString &line) const;

    core::data::DataModules &m_modules;
    const ToolMovementLog &m_log;
};

} // namespace machines::tools
