#pragma once

#include <QString>

#include <stdexcept>

namespace handheld::remote {

// A remote call that failed: no network, an untrusted server, a refused
// request or the database's own error; the text is what the user is shown.
// The service throws it too for a request it will not run (unknown statement,
// table or column), before anything reaches the database.
class RemoteError : public std::runtime_error
{
public:
    explicit RemoteError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace handheld::remote
