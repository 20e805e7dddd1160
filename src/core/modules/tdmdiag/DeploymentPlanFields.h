#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The names and notes shown beside products, tools, machines and the
// deployment plan: the tool's and machine's name, note, state and flags, the
// responsible worker and the products.
class DeploymentPlanFields
{
public:
    explicit DeploymentPlanFields(TDMdiag &dm);

private:
    tdm::LookupSources m_sources;
};

} // namespace core::modules::tdmdiag
