#pragma once

#include "maintenance/planning/PlanningRun.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}

namespace maintenance::planning {

// What the planning dialog reads before a run: the user's settings and the
// choice between all machines and the machines of the register's filter.
class PlanRunStart
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDialogPlan)

public:
    // The logged user's UisParam switches of planning.
    struct Settings
    {
        bool consistencyCheck = false; // KontrKonzPlan
        bool showLog = true;           // ZobrHlaseniPlan
        bool keepDialog = true;        // DialogPlan
        bool closeDialog = false;      // ZavritDialogPlan
        bool shutdownsForOne = false;  // PlanOdstavek
        bool machineRights = false;    // StrojeRights
        int horizon = 365;             // Param.PlanovatDnu
        bool logDuplicates = false;    // the installation lists removed duplicates

        // After a run for all machines the dialog closes by itself.
        bool closesAfterRun(bool automatic) const
        {
            return closeDialog || automatic || !keepDialog;
        }
    };

    static Settings read(core::data::DataModules &modules);

    // btnPlanovatAllnewClick: a non-administrator with machine rights, or a
    // register filter, is asked IDS_80 (never in an automatic run); Yes runs
    // the machines of the register's machine list in its order.
    static PlanningRun::Request forAll(core::data::DataModules &modules, core::Prompt &prompt,
                                       const Settings &settings, bool automatic);
    static PlanningRun::Request forMachine(core::data::DataModules &modules,
                                           const Settings &settings, const QString &machine);

    // "Plán na <n> dní"; a horizon of no days says where it is set.
    static QString horizonText(int days);
    // The plan items a finished run left for its machines (every machine's
    // for a run over all or the filtered ones).
    static qint64 plannedItems(core::db::Connection &connection,
                               const PlanningRun::Request &request);
    // What the dialog says of a run that planned nothing.
    static QString nothingPlannedText(int horizon);

private:
    static PlanningRun::Request base(core::data::DataModules &modules, const Settings &settings);
};

} // namespace maintenance::planning
