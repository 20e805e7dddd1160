#pragma once

#include "maintenance/planning/MachineSettings.h"

#include <QCoreApplication>
#include <QString>

namespace maintenance::planning {

// The check of a machine's maintenance settings before it is planned: the
// stepped series in the machine's own slots, the diagnostic slots and every
// further series. The first finding ends the check.
class MachinePlanCheck
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::MachinePlanCheck)

public:
    struct Options
    {
        // Param.JePlanDleCIP: higher levels need tolerances above half the
        // level-1 interval.
        bool planByCip = false;
        // The installation lists machines without maintenance with their
        // location, shutdown point and cost centre.
        bool detailedNoMaintenance = false;
    };

    struct Verdict
    {
        bool ok = true;                  // JeOK
        bool withoutMaintenance = false; // JeBezUdrzby
        QString information;             // a line of the information list
        QString message;                 // a line of the message list
    };

    static Verdict check(const MachineSettings &machine, const Options &options);

private:
    static QString seriesFinding(const StepSeries &series, const Options &options);
};

} // namespace maintenance::planning
