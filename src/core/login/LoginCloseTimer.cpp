#include "core/login/LoginCloseTimer.h"

#include "core/app/Clock.h"

#include <algorithm>

namespace core::login {

LoginCloseTimer::LoginCloseTimer(const Clock &clock)
    : m_clock(clock)
    , m_created(clock.now())
{
}

qint64 LoginCloseTimer::msLeft() const
{
    const qint64 elapsed = m_created.msecsTo(m_clock.now());
    return std::clamp<qint64>(intervalMs - elapsed, 0, intervalMs);
}

} // namespace core::login
