#pragma once

#include <QString>

#include <functional>

namespace core::services {
class DesktopOpener;
class HttpClient;
class SmtpSender;
} // namespace core::services
namespace reporting {
class TemplateStore;
class TfrmTisky;
} // namespace reporting
namespace ui::widgets {
class ProcessRunner;
}

namespace failures::notify {

// What the notification channels use beyond the application context; the
// composition root fills it with the real senders and the desktop.
struct NotifyPlatform
{
    core::services::SmtpSender &smtp;
    core::services::HttpClient &http;
    core::services::DesktopOpener &opener;
    ui::widgets::ProcessRunner &mailClient; // runs the desktop's mail program
    // The print services of the logged user (null while they are rebuilt).
    std::function<reporting::TemplateStore *()> templates;
    std::function<reporting::TfrmTisky *()> reports;
    // The user-files ("Gridy") folder, ending with a separator.
    std::function<QString()> userFilesFolder;
    // NezapisovatPrijemce: the mail routines write no delivery lines.
    std::function<bool()> noDeliveryLines;
    // Where refused filters and other quiet findings are written.
    std::function<void(const QString &)> log;
    // The program's last print file: where the last print of a failure
    // report or of their list went (empty when none went to a file).
    std::function<QString()> lastPrintFile;
};

} // namespace failures::notify
