#pragma once

#include "core/services/DesktopOpener.h"

namespace core::services {

// Opens files and addresses with the desktop's associated programs (xdg-open on
// Linux desktops).
class DesktopServicesOpener final : public DesktopOpener
{
public:
    // NoAssociatedProgram also when xdg-open ran and failed.
    Result openFile(const QString &path) override;
    bool openUrl(const QUrl &url) override;

private:
    static constexpr int waitMs = 3000;
};

} // namespace core::services
