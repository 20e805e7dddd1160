#pragma once

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"

namespace core::modules {
class TDMdiag;
}

namespace failures {

// What the tabs of the failure-report register read about the current report
// (DMdiag.fftHlaseniAll) beside the data module's own details: the
// maintenance written from it, its breakdown analysis, the handheld photos
// and the costs of its maintenance. Each follows the report by PorHlas and is
// opened only while a tab needs it.
class ReportDetailData
{
public:
    explicit ReportDetailData(core::modules::TDMdiag &diag);

    core::data::TableDataset tblUdrzby;
    core::data::TableDataset tblUkonyUdrzby;
    core::data::TableDataset tblEWOhlas;
    core::data::TableDataset tblEWO;
    core::data::TableDataset tblPocketa;
    // Sums of the costs, downtime and duration of the report's maintenance,
    // with CelkemNaklady the four costs together.
    core::data::QueryDataset ffqNaklady;

    // Keeps the report's JeOpr (a repair was written) true exactly when a
    // maintenance record of type "Oprava" hangs on it; posts at once, and
    // only when the flag differs. A report being edited is left alone.
    void keepRepairFlag();
    // Maintenance records written from the current report.
    int maintenanceCount() const;

private:
    core::modules::TDMdiag &m_diag;
};

} // namespace failures
