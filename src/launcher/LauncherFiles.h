#pragma once

#include <QString>

namespace launcher {

// Names of the files the launcher handles. The program and its two OpenSSL
// libraries lie beside the launcher in the shared folder; the settings file
// beside the launcher, the log beside the local copy.
struct LauncherFiles
{
    static inline const QString program = QStringLiteral("velmaris");
    // Refreshed in this order; the first is the SSL library, the second its crypto library.
    static inline const QString sslLibrary = QStringLiteral("libssl.so.3");
    static inline const QString cryptoLibrary = QStringLiteral("libcrypto.so.3");
    static inline const QString settings = QStringLiteral("Fetchlet.ini");
    static inline const QString log = QStringLiteral("Fetchlet.log");
    // The settings line that stands for the product folder in the user's profile.
    static inline const QString profileKeyword = QStringLiteral("USERPROFILE");
    static inline const QString profileSubfolder = QStringLiteral("Velmaris");
};

} // namespace launcher
