#pragma once

#include "core/services/KeepAwake.h"

#include <QProcess>
#include <QString>

namespace core::services {

// Keeps the session awake through the login manager's inhibitor lock: while on,
// `systemd-inhibit --what=idle:sleep` runs a child that waits on our pipe. The
// lock ends when we close the pipe, and also when this program dies, since the
// pipe closes with it. Without systemd-inhibit it does nothing and says so once
// in the log.
class InhibitKeepAwake final : public KeepAwake
{
public:
    // The program to run; empty means systemd-inhibit from PATH.
    explicit InhibitKeepAwake(QString inhibitProgram = {});
    ~InhibitKeepAwake() override;
    InhibitKeepAwake(const InhibitKeepAwake &) = delete;
    InhibitKeepAwake &operator=(const InhibitKeepAwake &) = delete;

    void setKeepAwake(bool on) override;
    bool isHoldingLock() const { return m_process.state() != QProcess::NotRunning; }

private:
    void start();
    void stop();

    QString m_program;
    QProcess m_process;
    bool m_warned = false;
};

} // namespace core::services
