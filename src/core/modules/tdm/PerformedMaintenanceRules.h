#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm/MaintenanceRecordFields.h"

#include <optional>

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

class MtbfRegister;

// The rules of the maintenance record (TDM::fftUdrzbyAll): durations and
// downtime costs, the edit stamp, the kind right, the lock, the job number
// from the repair type, and the record's date and repair types carried to
// its rows in the record's save; its documents stay as they are while the
// record is locked.
class PerformedMaintenanceRules
{
public:
    explicit PerformedMaintenanceRules(TDM &dm);

    void setMtbfRegister(MtbfRegister *source) { m_mtbf = source; }

private:
    void setUpFields();
    void setUpWorkTimes();
    void setUpDocuments();
    // CisZak from the fixed job prefix, TypOpr2 and the cost centre's number.
    void repairTypeChanged(data::Dataset &record);
    void beforePost(data::Dataset &record);
    // Carries the record's changed date and these changed repair types to
    // its rows.
    void carryToRows(data::Dataset &record, bool dateChanged, const QStringList &changedTypes);
    bool isBreakdown(const data::Dataset &record);

    TDM &m_dm;
    MtbfRegister *m_mtbf = nullptr;
    // The downtime before the running change, when it asks for an MTBF row.
    std::optional<double> m_mtbfPending;
    data::TableDataset m_professions;
    data::TableDataset m_workers;
    data::TableDataset m_material;
    data::TableDataset m_tasks;
    data::TableDataset m_downtimeTypes;
    data::PostScope m_save;
    MaintenanceRecordFields m_fields;
};

} // namespace core::modules::tdm
