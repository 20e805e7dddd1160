#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>

namespace core {
class Prompt;
}

namespace core::lifecycle {

class ErrorWindow;

// What happens to an error that no screen handled: a damaged index gets every
// table packed (rebuilt with its indexes); a connection the server did not give
// back within the wait stops the work and ends the program after one message and
// the offer to keep what was typed; anything else (also a save that lost the
// server and found it again) is shown and the work goes on.
class ApplicationErrorHandler
{
    Q_DECLARE_TR_FUNCTIONS(core::lifecycle::ApplicationErrorHandler)

public:
    ApplicationErrorHandler(Prompt &prompt, ErrorWindow &window);

    void AplikaceChybaNx(const std::exception &error);

    bool connectionLost() const { return m_connectionLost; }

    // The text an error shows: a database error's readable text, else its own.
    static QString errorText(const std::exception &error);
    // The database reports an index it must rebuild.
    static bool indexDamaged(const std::exception &error);

private:
    Prompt &m_prompt;
    ErrorWindow &m_window;
    // Once the connection is lost, the errors still queued are ignored.
    bool m_connectionLost = false;
};

} // namespace core::lifecycle
