#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// Worker rows of performed maintenance and their check questionnaires: the
// module's own maintenance records with professions and workers, and the
// names, rates and record times shown beside the rows.
class WorkerRowFields
{
public:
    explicit WorkerRowFields(TDMdiag &dm);

private:
    tdm::LookupSources m_sources;
};

} // namespace core::modules::tdmdiag
