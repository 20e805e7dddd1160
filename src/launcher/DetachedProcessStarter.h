#pragma once

#include "launcher/ProcessStarter.h"

namespace launcher {

// Starts the program as a process of its own that outlives the launcher.
class DetachedProcessStarter final : public ProcessStarter
{
public:
    std::optional<QString> start(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder) override;
};

} // namespace launcher
