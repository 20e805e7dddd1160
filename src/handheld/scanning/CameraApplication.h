#pragma once

#include <QProcess>
#include <QString>

namespace handheld::scanning {

// The device's own camera program, which saves each photo into the watched
// photo folder. It is a command of the settings, none by default: without one
// the user takes photos with whatever program he likes.
class CameraApplication
{
public:
    ~CameraApplication();

    void setCommand(const QString &command) { m_command = command; }
    const QString &command() const { return m_command; }
    // Starts the program (program and arguments, no shell); false without a
    // command or when it cannot be started.
    bool open();
    // Closes the program once its photo arrived, waiting at most waitMs.
    void close(int waitMs = 500);

private:
    QString m_command;
    QProcess m_process;
};

} // namespace handheld::scanning
