#pragma once

#include "core/services/DesktopOpener.h"

namespace core::services {

// Opens files and addresses with the desktop's associated programs (xdg-open on
// Linux desktops).
class DesktopServicesOpener final : public DesktopOpener
{
public:
    Result openFile(const QString &path) override;
    bool openUrl(const QUrl &url) override;
};

} // namespace core::services
