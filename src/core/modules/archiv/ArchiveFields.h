#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDMarchiv;
}

namespace core::modules::archiv {

// The calculated and looked-up columns of the archive browsers: archived
// maintenance (costs, date and reading differences, weekday, machine, failure
// report, kind, people, repair types, downtime type, cost centre, partner)
// with its professions, workers and material, the archived kinds' rows, and
// archived failure reports and breakdown analyses.
class ArchiveFields
{
public:
    explicit ArchiveFields(TDMarchiv &archive);

    // The looked-up and calculated columns of a list of failure reports
    // (live or archived, the archiving's selection too), read through sources.
    static void addReportFields(tdm::LookupSources &sources, data::Dataset &reports);

private:
    void setUpMaintenance();
    void setUpMaintenanceRows();
    void setUpKinds();
    void setUpReports();

    TDMarchiv &m_archive;
    tdm::LookupSources m_sources;
};

} // namespace core::modules::archiv
