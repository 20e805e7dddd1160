#pragma once

#include "HandheldServer.h"

#include "../support/DatabaseTest.h"

#include "handheld/remote/RemoteDatabase.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

#include <memory>

namespace handheldtest {

// The text of the RemoteError the call throws, empty when it throws none.
QString errorOf(const std::function<void()> &call);
// A machine's state, as the tool connection writes it: a write every role
// with the stock right may do on his machines.
QJsonObject machineState(const QString &machine, const QString &state);
// A trigger that makes every operation ("INSERT", "UPDATE") on the table
// fail, and its removal.
void forceFailure(core::db::Connection &c, core::db::Backend backend, const QString &table,
                  const QString &operation);
void allowAgain(core::db::Connection &c, core::db::Backend backend, const QString &table);

// A seeded database served by a running velmaris-server, and a device folder
// for the settings file.
class HandheldServiceFixture : public testsupport::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    virtual int idleTransactionMs() const { return 30000; }
    virtual int lockWaitMs() const { return 1000; }
    virtual int idleConnectionMs() const { return 300000; }
    // Further settings of the service (group RemoteDb).
    virtual QVariantMap serviceSettings() const { return {}; }
    // The server process's descriptor limit, 0 for the inherited one.
    virtual int descriptorLimit() const { return 0; }

    // A client that trusts the test certificate, not yet connected.
    std::unique_ptr<handheld::remote::RemoteDatabase> client() const;
    // A client logged in as the user.
    std::unique_ptr<handheld::remote::RemoteDatabase> loggedIn(const QString &name,
                                                               const QString &password) const;
    QString settingsFile() const { return m_device.filePath(QStringLiteral("Pocketa.ini")); }
    // Writes a settings file that points at the server and trusts its certificate.
    void writeDeviceSettings(const QString &extraLines = {}) const;

    std::unique_ptr<HandheldServer> server;

private:
    QTemporaryDir m_device;
};

} // namespace handheldtest
