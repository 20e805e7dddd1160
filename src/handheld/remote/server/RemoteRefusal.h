#pragma once

#include <QString>

#include <stdexcept>

namespace handheld::remote {

// A request the service will not run (unknown statement, table or column,
// a write the handheld may not make); nothing has been sent to the database.
class RemoteRefusal : public std::runtime_error
{
public:
    explicit RemoteRefusal(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace handheld::remote
