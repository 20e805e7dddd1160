#pragma once

#include "core/modules/tdm/LookupSources.h"

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The smaller areas of the module: the machines' maintenance kinds with the
// cursors that check them, free data fields, documents, the job and activity
// code lists, and one installation's exchange documents.
class FurtherCursors
{
public:
    explicit FurtherCursors(TDMdiag &dm);

private:
    tdm::LookupSources m_sources;
};

} // namespace core::modules::tdmdiag
