/*
 * Reads the settings of the update check from one group of the store into a struct that already
 * holds its defaults.
 */
#include "core/services/UpdateCheckSettings.h"

namespace core::services {

UpdateCheckSettings UpdateCheckSettings::read(QSettings &store)
{
    UpdateCheckSettings settings;
    // The group is state of the caller's store: without the matching endGroup() its later keys
    // would still be looked up under it.
    store.beginGroup(QStringLiteral("UpdateCheck"));
    settings.host = store.value(QStringLiteral("Host")).toString();
    settings.port = store.value(QStringLiteral("Port"), settings.port).toInt();
    settings.user = store.value(QStringLiteral("User")).toString();
    settings.folder = store.value(QStringLiteral("Folder"), settings.folder).toString();
    settings.fileName = store.value(QStringLiteral("FileName"), settings.fileName).toString();
    settings.downloadServer = QUrl(store.value(QStringLiteral("DownloadServer")).toString());
    settings.requireTls = store.value(QStringLiteral("RequireTls"), settings.requireTls).toBool();
    store.endGroup();
    return settings;
}

} // namespace core::services
