#pragma once

#include <QStringList>

namespace ui::widgets {

// Starts a program with an argument list (no shell, no command line) and waits
// for it; answers its exit code, -1 when it could not be started.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;
    virtual int run(const QString &program, const QStringList &arguments) = 0;
};

class QProcessRunner final : public ProcessRunner
{
public:
    int run(const QString &program, const QStringList &arguments) override;
};

} // namespace ui::widgets
