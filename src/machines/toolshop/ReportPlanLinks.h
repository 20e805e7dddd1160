#pragma once

#include "core/data/TableDataset.h"
#include "machines/toolshop/ReportKeys.h"

#include <optional>
#include <vector>

namespace core::data {
class DataModules;
}

namespace machines::toolshop {

// The links of a daily report's rows to plan items of their tools (NapojDenVyk)
// while they are gathered, before anything is charged: at most one link a row,
// made from the row's own key, tool code and working time.
class ReportPlanLinks
{
public:
    explicit ReportPlanLinks(core::data::DataModules &modules);

    // The plan items of a tool that are not skipped, in the order of their dates.
    std::vector<PlanItemKey> planItemsOf(const QString &tool);
    std::optional<PlanItemKey> linkOf(const ReportKey &report, int row);
    // A link of the row to the item (the row has none).
    void make(const ReportKey &report, int row, const PlanItemKey &item);
    void remove(const ReportKey &report, int row);
    // Links every row without one whose tool has exactly one plan item.
    void collect(const ReportKey &report);
    // The link button: the row's link stays when it names the item's kind,
    // otherwise it is replaced by one to the item.
    void choose(const ReportKey &report, int row, const PlanItemKey &item);
    // Every link of the report deleted.
    void removeAll(const ReportKey &report);
    bool allLinked(const ReportKey &report);
    // The row numbers of the report, in order.
    std::vector<int> rowsOf(const ReportKey &report);

private:
    QVariantList rowKey(const ReportKey &report, int row) const;

    core::data::TableDataset m_rows;
    core::data::TableDataset m_links;
    core::data::TableDataset m_plan;
};

} // namespace machines::toolshop
