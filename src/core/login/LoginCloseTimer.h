#pragma once

#include <QDateTime>

namespace core {
class Clock;
}

namespace core::login {

// The login form ends the program five idle minutes after it was created, so
// that a workstation is not left at an open login. The form's QTimer waits
// `msLeft()` and asks `expired()` when it fires.
class LoginCloseTimer
{
public:
    static constexpr qint64 intervalMs = 300000;

    explicit LoginCloseTimer(const Clock &clock);

    qint64 msLeft() const;
    bool expired() const { return msLeft() == 0; }

private:
    const Clock &m_clock;
    QDateTime m_created;
};

} // namespace core::login
