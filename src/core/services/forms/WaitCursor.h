#pragma once

#include "core/services/BusyIndicator.h"

namespace core::services {

// Shows the program's "wait" cursor over the whole application while busy.
class WaitCursor final : public BusyIndicator
{
public:
    void setBusy(bool busy) override;
};

} // namespace core::services
