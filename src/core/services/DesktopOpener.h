#pragma once

#include <QString>
#include <QUrl>

namespace core::services {

// Hands files and addresses to the desktop: a file to the program associated with
// its type, an address to the default browser.
class DesktopOpener
{
public:
    enum class Result { Opened, FileNotFound, NoAssociatedProgram };

    virtual ~DesktopOpener() = default;
    virtual Result openFile(const QString &path) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace core::services
