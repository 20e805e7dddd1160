#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace machines::deployment {

// "Plán údržeb" of the deployment plan: a row becomes a planned maintenance
// of its tool ("vložit do plánu") with the deployment kind's professions and
// the responsible worker, or leaves the plan again ("odstranit z plánu").
// Each command is one transaction; the tool's machine row is held while the
// next number is taken, so two workstations planning the same tool get
// different numbers.
class DeploymentIntoPlan
{
    Q_DECLARE_TR_FUNCTIONS(machines::deployment::DeploymentIntoPlan)

public:
    // The plan item's type.
    static inline const QString itemType = QStringLiteral("Nasazovani");

    DeploymentIntoPlan(core::data::DataModules &modules, core::Prompt &prompt);

    // The number after the last used for the tool and kind: above both the
    // last plan item not skipped and the highest performed maintenance.
    int nextNumber(const QString &tool, const QString &kind) const;

    // "vložit do plánu" on the current row of the plan; true when planned.
    bool putIntoPlan(core::data::TableDataset &plan);
    // "odstranit z plánu"; true when the row was in the plan.
    bool removeFromPlan(core::data::TableDataset &plan);

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace machines::deployment
