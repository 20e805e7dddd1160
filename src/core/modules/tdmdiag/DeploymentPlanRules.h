#pragma once

#include "core/modules/tdm/LookupSources.h"

#include <QDate>

#include <memory>
#include <optional>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The tool deployment plan: who wrote a fixing, rows locked by the main plan
// or by recorded maintenance, moving a fixing's plan item with its day, and
// removing it with the fixing.
class DeploymentPlanRules
{
public:
    explicit DeploymentPlanRules(TDMdiag &dm);
    ~DeploymentPlanRules();

    // "OK" for equal rebuild types, "Přestavba" for a rebuild, else empty.
    static QString productMatch(const QString &type, const QString &previousType, bool rebuild);
    // "Zkontroluj" without a month, "OK" when it is the day's month written
    // without a leading zero, else "Překalibruj".
    static QString calibrationState(const QString &month, QDate day);

private:
    void setUpOrders(TDMdiag &dm);
    void newRow(data::Dataset &row);
    void beforePost(data::Dataset &row);
    void beforeDelete(data::Dataset &row);
    [[noreturn]] void refuseLockedByPlan(data::Dataset &row);
    void machineChanged(data::Field &machine);
    void toolChanged(data::Field &tool);
    void dayChanged(data::Field &day);
    // Moves the row's plan item and its profession and worker dates to day;
    // the old day when the item was found.
    std::optional<QDate> movePlanItem(data::Dataset &row, QDate day);
    void removePlanItem(data::Dataset &row);

    TDMdiag &m_dm;
    tdm::LookupSources m_sources;
    std::unique_ptr<data::TableDataset> m_sameDay;
    std::unique_ptr<data::TableDataset> m_fixings;
    std::unique_ptr<data::TableDataset> m_material;
};

} // namespace core::modules::tdmdiag
