#pragma once

#include "machines/tools/RepairFromMovement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace machines::tools {

class ToolMovementLog;

// "Uložit" of the tool movement journal for the movement being inserted:
// the question, the checks, then one transaction that writes the tool's new
// state, the movement, the movement's number on the tool and the repair the
// movement plans. Any failure rolls all of it back and leaves the entry open
// with what the user typed; the step log shows the steps reached. Messages of
// the planning and of the store-return rules come after the commit.
class ToolMovementSave
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmPohNastr)

public:
    enum Step { ToolState = 1, Movement, MovementNumber, Repair, Commit };
    enum class Result {
        Saved,
        Declined,       // "No" to the question
        DocumentNumber, // the store movement's document number is not 1-12
        Refused,        // a check refused, or the tool's card is missing
        Failed,         // the writes failed and were rolled back
    };

    // Workstation setting naming the installation whose store movements need
    // a document number 1-12 and whose store returns follow their own rules.
    static inline const QString documentNumberInstallation =
        QStringLiteral("ToolShop/StoreDocumentNumberInstallation");

    ToolMovementSave(core::data::DataModules &modules, core::Prompt &prompt,
                     const ToolMovementLog &log);

    // Told each step as it starts inside the transaction (tests make one fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    Result run(core::data::TableDataset &movement);

    // Trvani: the hours from the previous movement to this one, two places;
    // none without a previous movement.
    static std::optional<double> hoursSince(const QDateTime &previous, const QDate &day,
                                            const QTime &time);

private:
    struct Tool
    {
        bool found = false;
        QString state;
        QDateTime lastMove;
    };

    Tool readTool(const QString &number) const;
    bool passesChecks(const core::data::TableDataset &movement, const Tool &tool);
    RepairFromMovement::Outcome write(core::data::TableDataset &movement,
                                      RepairFromMovement &planning,
                                      RepairFromMovement::Movement &stored);
    void enter(Step step) const;
    void refreshLists() const;

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const ToolMovementLog &m_log;
    std::function<void(Step)> m_stepHook;
};

} // namespace machines::tools
