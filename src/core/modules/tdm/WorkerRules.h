#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The rules of the workers (TDM::fftPracovnici): the entry time, a known cost
// centre, the full name with the names of the profession and the cost
// centre, and the right a non-administrator gets to the worker
// he enters (stored with the worker).
class WorkerRules
{
public:
    explicit WorkerRules(TDM &dm);

private:
    void beforePost(data::Dataset &worker);

    TDM &m_dm;
    data::TableDataset m_costCentres;
    data::TableDataset m_rights;
    data::PostScope m_save;
    LookupSources m_names;
};

} // namespace core::modules::tdm
