#pragma once

#include "maintenance/kinds/KindPickerRequest.h"

namespace core::modules {
class TDM;
}

namespace maintenance::kinds {

// The kinds dataset restricted and positioned for one opening of the kinds
// picker, and set back (no range, order by name, no preset type) when the
// picker closes, also when it closes on an error, still on the kind it
// stood on.
class KindPickerScope
{
public:
    KindPickerScope(core::modules::TDM &dm, const KindPickerRequest &request);
    ~KindPickerScope();
    KindPickerScope(const KindPickerScope &) = delete;
    KindPickerScope &operator=(const KindPickerScope &) = delete;

private:
    core::modules::TDM &m_dm;
    bool m_ranged = false;
    bool m_filtered = false;
};

} // namespace maintenance::kinds
