#pragma once

#include "core/data/QueryDataset.h"
#include "reporting/engine/DatasetReportData.h"

namespace core::db {
class Connection;
}
namespace reporting {
class Report;
}

namespace failures::permits {

// The rows a permit's prints walk, read once for one print: the permit with
// the printing user's full name (CELEJMENO), its failure reports with every
// field, its workers with their names and professions, its partners with
// their names. Gives them to a report as its data and sources.
class PermitPrintData
{
public:
    PermitPrintData(core::db::Connection &connection, qint64 permit, int user);

    bool fixed() const;
    // The report prints these rows until they are taken back (before this
    // object goes: the report outlives the print).
    void attachTo(reporting::Report &report);
    void detachFrom(reporting::Report &report) const;

private:
    core::data::QueryDataset m_permit;
    core::data::QueryDataset m_reports;
    core::data::QueryDataset m_workers;
    core::data::QueryDataset m_partners;
    reporting::DatasetReportData m_permitData;
    reporting::DatasetReportData m_reportsData;
    reporting::DatasetReportData m_workersData;
    reporting::DatasetReportData m_partnersData;
};

} // namespace failures::permits
