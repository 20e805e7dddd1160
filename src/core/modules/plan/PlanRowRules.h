#pragma once

#include "core/modules/plan/HeldReads.h"
#include "core/planitems/PlanItemRules.h"

#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
class DataModules;
class Field;
} // namespace core::data

namespace core::modules::plan {

// The rules that fill a plan row while the planning engine or a plan view
// writes it, the same on every plan cursor: scheduler start and finish from
// the planned date, the maintenance kind's defaults and the caption, the
// scheduler attributes saved before a replanning (TDMplan::RxMemPlan), the
// machine's classification, the repair colour and, when asked, the module of
// a linked failure report.
class PlanRowRules
{
public:
    struct Options
    {
        // PorHlas takes the failure report's module over.
        bool reportModule = false;
        // The machine is looked up by the row's number; otherwise it is the
        // current row of TDMplan::fftStroje, where the engine stands.
        bool machineByKey = false;
    };

    PlanRowRules(data::Dataset &plan, data::DataModules &modules, Options options);

    static constexpr int repairColour = core::planitems::PlanItemRules::repairColour;
    static constexpr int captionSize = core::planitems::PlanItemRules::captionSize;
    static constexpr int captionNameSize = core::planitems::PlanItemRules::captionNameSize;

private:
    void dateChanged(data::Dataset &row, const QVariant &before);
    void kindChanged(data::Dataset &row);
    void numberChanged(data::Dataset &row);
    void machineChanged(data::Dataset &row);
    void reportChanged(data::Dataset &row);
    // Start and finish of a kind with a usual duration (ImplHodin > 0).
    void scheduleByDuration(data::Dataset &row);
    static void writeSchedule(data::Dataset &row,
                              const core::planitems::PlanItemRules::Schedule &schedule);
    // The module's held reads, or reads of its own without the plan module.
    HeldReads &reads();
    bool param(const QString &name);

    data::DataModules &m_modules;
    Options m_options;
    HeldReads m_unheld;
    QVariant m_dateBefore;
};

} // namespace core::modules::plan
