#pragma once

#include "admin/directory/InstallationSettings.h"

#include <QString>

#include <array>

namespace core::db {
class Connection;
}

namespace failures::sync {

// The settings row of the customer synchronisation (`LUDROWparam`): the
// outside database, the automatic run and the users told of problems.
struct SyncSettings
{
    static constexpr int minInterval = 1;
    static constexpr int maxInterval = 1440;

    QString driver; // the Qt SQL driver of the outside database
    QString hostName;
    QString database;
    QString user;
    QString password;
    int port = 0; // 0: the driver's default
    bool autoStart = false;
    int autoInterval = 15; // minutes
    int autoUser = 0;      // the user on whose workstation the timer runs
    std::array<int, 3> recipients{};

    // Automatic runs are set: the button is off on every workstation.
    bool automatic() const { return autoStart && autoInterval > 0 && autoUser > 0; }
    // The timer runs on this user's workstation only.
    bool runsTimerFor(int userCode) const { return automatic() && userCode == autoUser; }
};

// Reads and writes the settings row. The outside password is sealed in the
// installation settings, never in the database; a clear password an older
// database holds is used and moved there at the next save.
class SyncSettingsStore
{
public:
    static inline const QString keyName = QStringLiteral("Synchronisation/Key");
    static inline const QString passwordName = QStringLiteral("Synchronisation/Password");

    SyncSettingsStore(core::db::Connection &connection,
                      admin::directory::InstallationSettings installation);

    SyncSettings load() const;
    void save(const SyncSettings &settings);

private:
    void ensureRow() const;

    core::db::Connection &m_connection;
    mutable admin::directory::InstallationSettings m_installation;
};

} // namespace failures::sync
