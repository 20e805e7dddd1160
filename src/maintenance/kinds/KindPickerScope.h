#pragma once

#include "core/requests/KindPickerRequest.h"

namespace core::modules {
class TDM;
}

namespace maintenance::kinds {

// The kinds dataset restricted and positioned for one opening of the kinds
// picker, and set back (no range, order by name, no preset type) when the
// picker closes, also when it closes on an error, still on the kind it
// stood on. Whatever filter the list carries then goes with it, the
// request's or the user's, and no interval change is left pending.
class KindPickerScope
{
public:
    KindPickerScope(core::modules::TDM &dm, const core::requests::KindPickerRequest &request);
    ~KindPickerScope();
    KindPickerScope(const KindPickerScope &) = delete;
    KindPickerScope &operator=(const KindPickerScope &) = delete;

private:
    void restoreKinds();

    core::modules::TDM &m_dm;
    bool m_ranged = false;
};

} // namespace maintenance::kinds
