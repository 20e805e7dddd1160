#include "core/services/BusyScope.h"

#include "core/services/BusyIndicator.h"

namespace core::services {

BusyScope::BusyScope(BusyIndicator *busy)
    : m_busy(busy)
{
    if (m_busy)
        m_busy->setBusy(true);
}

BusyScope::~BusyScope()
{
    if (m_busy)
        m_busy->setBusy(false);
}

} // namespace core::services
