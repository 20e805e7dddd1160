#include "core/services/forms/DesktopServicesOpener.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace core::services {

DesktopOpener::Result DesktopServicesOpener::openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return Result::FileNotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? Result::Opened
                                                                : Result::NoAssociatedProgram;
}

bool DesktopServicesOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace core::services
