#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}

namespace stock::erp {

class AbraClient;

// The logon of one imports dialog: asked for at the first action, kept until
// the dialog closes.
class AbraSession
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfmImports)

public:
    AbraSession(AbraClient &client, core::Prompt &prompt);

    // Logs on when not yet done; false after telling the user why not.
    bool logOn();
    bool loggedIn() const { return m_loggedIn; }
    AbraClient &client() { return m_client; }
    core::Prompt &prompt() { return m_prompt; }

private:
    AbraClient &m_client;
    core::Prompt &m_prompt;
    bool m_loggedIn = false;
};

} // namespace stock::erp
