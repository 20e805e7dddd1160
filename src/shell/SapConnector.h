#pragma once

#include <QString>

namespace shell {

// What the ERP logon needs, from the `SAPLogOn` settings row.
struct SapLogonData
{
    QString user; // upper case
    QString system;
    QString client;
    QString applicationServer;
    QString systemNumber;
    QString password;
    QString language;
};

// The logon to the ERP system. It keeps the logged-on connection for the ERP
// function calls that follow.
class SapConnector
{
public:
    virtual ~SapConnector() = default;
    // Logs on without a window; false when the system refuses or cannot be reached.
    virtual bool logOn(const SapLogonData &data) = 0;
};

// The ERP's own logon components exist only on Windows; here every logon fails.
class UnavailableSapConnector final : public SapConnector
{
public:
    bool logOn(const SapLogonData &) override { return false; }
};

} // namespace shell
