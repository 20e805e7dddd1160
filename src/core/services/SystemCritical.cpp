/*
 * The destructor uses the same setter, so the platform must outlive this object.
 */
#include "core/services/SystemCritical.h"

namespace core::services {

SystemCritical::~SystemCritical()
{
    setIsCritical(false);
}

void SystemCritical::setIsCritical(bool critical)
{
    if (critical == m_isCritical)
        return;
    m_isCritical = critical;
    m_platform.setKeepAwake(critical);
}

} // namespace core::services
