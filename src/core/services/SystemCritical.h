#pragma once

#include "core/services/KeepAwake.h"

namespace core::services {

// Keeps the computer and the display awake while a long job runs: the job sets
// IsCritical at its start and resets it at its end. Only a change reaches the
// platform; destroying the object (at program end) resets it.
class SystemCritical
{
public:
    explicit SystemCritical(KeepAwake &platform)
        : m_platform(platform)
    {
    }
    ~SystemCritical();
    SystemCritical(const SystemCritical &) = delete;
    SystemCritical &operator=(const SystemCritical &) = delete;

    bool IsCritical() const { return m_isCritical; }
    void setIsCritical(bool critical);

private:
    KeepAwake &m_platform;
    bool m_isCritical = false;
};

} // namespace core::services
