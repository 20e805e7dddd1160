#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm2/RecordGuards.h"

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The professions of a maintenance record: the record's lock and the kind
// right (not during a stock closing's edits), minutes from hours, the
// record's responsible profession, and a profession deleted together with
// its workers.
class RecordProfessionRules
{
public:
    RecordProfessionRules(TDM2 &dm, tdm::LookupSources &lookUps);

private:
    void beforeEdit();
    void responsibleChanged(data::Field &flag);
    void beforePost(data::Dataset &profession);
    void deleteWithWorkers(data::Dataset &profession);

    TDM2 &m_dm;
    TDM &m_main;
    RecordGuards m_guards;
    // The record's profession rows, to clear a previous responsible one.
    data::TableDataset m_rows;
    data::PostScope m_save;
};

} // namespace core::modules::tdm2
