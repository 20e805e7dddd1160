#pragma once

#include <QString>

#include <stdexcept>

namespace core::data {

// A dataset used against its state or contents: writing a closed or read-only
// dataset, assigning a field outside edit, an unknown field, a value out of
// range. The text says what happened; it reaches the user like any other error.
class DatasetError : public std::runtime_error
{
public:
    explicit DatasetError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace core::data
