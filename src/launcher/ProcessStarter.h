#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace launcher {

// Starts a program without waiting for it.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;

    // The reason when the program could not be started; none once it runs.
    virtual std::optional<QString> start(const QString &program, const QStringList &arguments,
                                         const QString &workingFolder) = 0;
};

} // namespace launcher
