#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::data {
class Dataset;
}

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The rules of failure reports, whichever screen writes them: the author, the
// refused report without a machine number, the names and colours shown beside
// a report, and the captions a report type requires.
class FailureReportRules
{
public:
    explicit FailureReportRules(TDMdiag &dm);

    // The colour shown where a type or resolution has none: the pale yellow of
    // tooltip backgrounds, stored with red in the lowest byte.
    static constexpr int tooltipBackground = 0xE1FFFF;

    // "Caption;" of every required datum of the report type, in field order.
    QString requiredFields(const QString &reportType);

private:
    void setUpReports(TDMdiag &dm);
    void setUpCodeLists(TDMdiag &dm);
    void newReport(data::Dataset &report);
    void calculateReport(data::Dataset &report, bool allReports);
    void calculateColours(data::Dataset &report, bool allReports);
    QVariant value(const QString &table, const QString &index, const QVariant &key,
                   const QString &field);

    TDMdiag &m_dm;
    tdm::LookupSources m_sources;
};

} // namespace core::modules::tdmdiag
