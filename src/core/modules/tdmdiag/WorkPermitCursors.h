#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// Work permits with their journals, workers, partners and value lists; the
// workers' names, professions and rates and the partners' names.
class WorkPermitCursors
{
public:
    explicit WorkPermitCursors(TDMdiag &dm);

private:
    tdm::LookupSources m_sources;
};

} // namespace core::modules::tdmdiag
