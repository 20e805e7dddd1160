#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>

namespace core::services {

// Where the installer of new versions is published. The login's password is
// not kept here: libcurl reads it from the user's ~/.netrc, so no secret sits
// in the settings.
struct UpdateCheckSettings
{
    QString host;
    int port = 21;
    QString user;
    QString folder = QStringLiteral("wwwroot/podklady");
    QString fileName = QStringLiteral("Upg2.03.exe");
    // Scheme and host of the web server; the download path is "/podklady/" + fileName.
    QUrl downloadServer;
    // The login travels only over TLS unless an installation turns this off.
    bool requireTls = true;

    // The settings of group "UpdateCheck" of the settings store: Host, Port,
    // User, Folder, FileName, DownloadServer, RequireTls.
    static UpdateCheckSettings read(QSettings &store);
};

} // namespace core::services
