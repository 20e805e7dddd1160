#pragma once

#include "maintenance/register/ServiceRuns.h"

#include <QString>

namespace core::data {
class DataModules;
}

namespace maintenance::performed {

// "Hromadný přepočet nákladů": the costs of every listed record recalculated
// from its rows by the rules of core::modules::MaintenanceCosts with the
// downtime priced at its machine's hourly downtime cost, written a chunk of
// records at a time (core::modules::MaintenanceCostBatch), each chunk saved
// on its own, so a stop keeps the chunks done; a record a rule must see is
// recalculated through the rules themselves. Locked records keep their
// costs and are counted.
class MassRecalculation
{
public:
    struct Outcome
    {
        int recalculated = 0;
        int locked = 0;
        bool stopped = false;
    };

    static inline const QString action = QStringLiteral("frmUdrzby.Hromadnpepoetnklad1");

    explicit MassRecalculation(core::data::DataModules &modules);

    Outcome run(const RunPace &pace);

private:
    core::data::DataModules &m_modules;
};

} // namespace maintenance::performed
