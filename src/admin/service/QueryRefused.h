#pragma once

#include <QString>

#include <stdexcept>

namespace admin::service {

// A typed statement that was not run, or that the database refused: the text
// the user is shown.
class QueryRefused : public std::runtime_error
{
public:
    explicit QueryRefused(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace admin::service
