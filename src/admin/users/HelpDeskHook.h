#pragma once

#include <QString>

namespace admin::users {

// The installation's own program that makes an operating-system account for
// each new user in help-desk operation. It gets the login name as its one
// argument and the password on standard input, so the password never shows
// in a process list and no value is ever read by a shell.
class HelpDeskHook
{
public:
    // An empty program means no hook is configured.
    explicit HelpDeskHook(QString program, int timeoutMs = 60000);

    bool isConfigured() const { return !m_program.isEmpty(); }
    // True when the program ran and ended with exit code 0.
    bool createAccount(const QString &loginName, const QString &password) const;

private:
    QString m_program;
    int m_timeoutMs;
};

} // namespace admin::users
