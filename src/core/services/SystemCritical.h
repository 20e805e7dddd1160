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

// IsCritical on for as long as a long job's window or run lives; without the
// program's switch (null) it holds nothing.
class CriticalScope
{
public:
    explicit CriticalScope(SystemCritical *critical)
        : m_critical(critical)
    {
        if (m_critical)
            m_critical->setIsCritical(true);
    }
    ~CriticalScope()
    {
        if (m_critical)
            m_critical->setIsCritical(false);
    }
    CriticalScope(const CriticalScope &) = delete;
    CriticalScope &operator=(const CriticalScope &) = delete;

private:
    SystemCritical *m_critical;
};

} // namespace core::services
