#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// What the kinds register shows beside a maintenance kind (the responsible
// worker's surname, the partner's name, the captions of the kind's required
// fields) and the kind's documents.
class MaintenanceKindFields
{
public:
    explicit MaintenanceKindFields(TDM &dm);

private:
    // "Caption;" of each required field of the kind, in their order.
    QString requiredFields(const QVariant &kind);

    LookupSources m_sources;
};

} // namespace core::modules::tdm
