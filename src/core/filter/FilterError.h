#pragma once

#include <QString>

#include <stdexcept>

namespace core::filter {

// A filter text that cannot be used: a syntax fault, an unknown field, an
// unbalanced bracket or a value that is no valid literal. Thrown before
// anything is applied, so the caller keeps the filter it had.
class FilterError : public std::runtime_error
{
public:
    // position: index of the offending character in the text, -1 when unknown.
    FilterError(const QString &message, int position = -1);

    // A pattern ("*", "%") used on a field that is neither text nor a whole number.
    static FilterError patternNotAllowed(const QString &fieldName, int position = -1);

    const QString &message() const { return m_message; }
    int position() const { return m_position; }
    // The message with the position for the user.
    QString userText() const;

private:
    QString m_message;
    int m_position;
};

} // namespace core::filter
