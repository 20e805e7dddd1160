#pragma once

#include "core/modules/tdm/LookupSources.h"

#include <QDateTime>
#include <QVariantList>

#include <optional>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The tool shop's daily work reports: row numbers, the tool numbers checked
// against the machine register, each row's working time and the report's
// total. The rules act on the row being written and that row's report,
// through whichever row cursor writes it.
class ToolShopReportRules
{
public:
    explicit ToolShopReportRules(TDMdiag &dm);

    // The working time of a row from its report day, start, end and end date
    // (a fraction of a day); empty when the times give none, so the row keeps
    // its value.
    static std::optional<double> workingTime(const QDateTime &reportDay, const QVariant &start,
                                             const QVariant &end, const QDateTime &endDay);

private:
    void attach(data::TableDataset &rows);
    static void setUpTotal(TDMdiag &dm);
    void newRow(data::Dataset &row);
    void checkTool(data::Field &number, const QString &index, const QString &refusal);
    static std::optional<double> workingTimeOf(const data::Dataset &row);
    void updateWorkingTime(data::Dataset &row);
    void sumReport(const QVariantList &report);
    static QVariantList reportOf(const data::Dataset &row);
    int rowsOf(const QVariantList &report);

    TDMdiag &m_dm;
    tdm::LookupSources m_sources;
    QVariantList m_deletedReport;
};

} // namespace core::modules::tdmdiag
