/*
 * Ties the cursor guard's lifetime to the busy state; calls do not nest.
 */
#include "core/services/forms/WaitCursorIndicator.h"

namespace core::services {

void WaitCursorIndicator::setBusy(bool busy)
{
    if (busy)
        m_cursor.emplace();
    else
        m_cursor.reset();
}

} // namespace core::services
