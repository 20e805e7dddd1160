#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "core/planitems/RepairSequence.h"

#include <functional>
#include <optional>
#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data
namespace core::db {
class SaveScope;
}

namespace machines::nonstepped {

// The plan row a repair became.
struct PlannedRepair
{
    QString machine;   // EvidCisloStroje
    QString kind;      // DruhUdrzby
    int pc = 0;        // PC
    QDateTime planned; // DatumP
    int report = 0;    // PorHlas
};

// A machine's repair row (StrojeProf of TypUdr "Oprava") put into the plan:
// the repair kind's next sequence number on the machine, the plan row of type
// "Oprava" with the machine's and the kind's data, and copies of the kind's
// professions, workers and material. The counter of the repair row, the plan
// row and its resources are written in one transaction, so a refusal or a
// failure leaves all of them as they were; the repair row is locked while it
// runs, so two workstations planning the same repair get one plan row.
class RepairPlanning
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    // OpravaDoPlanu's steps in their order: the repair rows locked, the
    // repair's number counted on its row, the plan row, the kind's resources.
    enum Step { LockRepairRows = 1, CountRepair, PlanRow, KindResources, Commit };

    RepairPlanning(core::data::DataModules &modules, core::Prompt &prompt);

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The number the repair comes after (PoradiOpravy), as the planning run
    // gives it (RepairSequence): from the repair's own counter and mark, the
    // kind's other repair rows on the machine, the plan's highest not skipped
    // number of the kind and the performed and archived maintenance. The
    // repair row keeps it as its counter; its plan row gets it + 1.
    int PoradiOpravy(const QString &machine, const QString &kind,
                     const core::planitems::RepairSequence::Row &repair,
                     const std::vector<core::planitems::RepairSequence::Row> &rows) const;

    // The plan holds a not skipped row of the kind on the machine.
    bool kindPlanned(const QString &machine, const QString &kind) const;

    // Plans the current row of repairs (OpravaDoPlanu); posts a pending edit
    // first. Nothing, after telling the user, when the repair after the last
    // one is already in the plan (IDS_29).
    std::optional<PlannedRepair> OpravaDoPlanu(core::data::Dataset &repairs);

private:
    void enter(Step step);
    std::vector<core::planitems::RepairSequence::Row>
    lockRepairRows(core::db::SaveScope &scope, const QString &machine, const QString &kind);
    // The repair row read again and given its number; none when the repair
    // after it is in the plan already.
    std::optional<int> countRepair(core::data::Dataset &repairs, const QString &machine,
                                   const QString &kind,
                                   const std::vector<core::planitems::RepairSequence::Row> &rows);
    // True when the kind is there to give its resources.
    bool appendPlanRow(const core::data::Dataset &repairs, const QString &machine,
                       const QString &kind, int number);
    void refreshShownPlan();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    std::function<void(Step)> m_stepHook;
};

} // namespace machines::nonstepped
