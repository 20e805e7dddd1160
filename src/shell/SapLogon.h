#pragma once

#include "shell/SapConnector.h"

#include <QCoreApplication>

#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace shell {

// The main window's logon to the ERP system with the settings of table
// `SAPLogOn`.
class SapLogon
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    SapLogon(core::db::Connection &connection, core::Prompt &prompt, SapConnector &connector);

    // The settings row (the first in table order), user name in upper case;
    // none when the table is empty.
    std::optional<SapLogonData> settings() const;

    // Logs on; false after telling the user when it fails.
    bool SAPLogOn();

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    SapConnector &m_connector;
};

} // namespace shell
