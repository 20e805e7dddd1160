#pragma once

namespace core::services {

// The program's "wait" cursor over the whole application while the guard
// lives: the one place that sets and restores the override cursor, so a
// failure on the way can never leave it standing. restore() ends it early
// (before a message, say).
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void restore();

private:
    bool m_shown = true;
};

} // namespace core::services
