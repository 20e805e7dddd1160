#pragma once

#include <memory>

class QProcess;

namespace stock::taking {

// Keeps the computer from sleeping and the display from blanking while it
// lives (a long count at the stores): a systemd inhibitor lock where the
// system has one, else nothing.
class StayAwake
{
public:
    StayAwake();
    ~StayAwake();
    StayAwake(const StayAwake &) = delete;
    StayAwake &operator=(const StayAwake &) = delete;

private:
    std::unique_ptr<QProcess> m_inhibitor;
};

} // namespace stock::taking
