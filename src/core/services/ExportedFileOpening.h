#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}

namespace core::services {

class DesktopOpener;

// An exported file opened for the user right after the export, through the
// desktop's opener; a file that is gone or that no program opens is told.
class ExportedFileOpening
{
    Q_DECLARE_TR_FUNCTIONS(core::services::ExportedFileOpening)

public:
    static void open(Prompt &prompt, DesktopOpener &opener, const QString &path);
    // "Chcete otevřít soubor<path>?" first; No leaves it.
    static void offer(Prompt &prompt, DesktopOpener &opener, const QString &path);
};

} // namespace core::services
