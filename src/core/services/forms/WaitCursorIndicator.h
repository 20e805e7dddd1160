#pragma once

#include "core/services/BusyIndicator.h"
#include "core/services/forms/WaitCursor.h"

#include <optional>

namespace core::services {

// Shows the program's "wait" cursor while busy.
class WaitCursorIndicator final : public BusyIndicator
{
public:
    void setBusy(bool busy) override;

private:
    std::optional<WaitCursor> m_cursor;
};

} // namespace core::services
