#pragma once

#include <QString>

#include <stdexcept>

namespace core::schema {

// A schema operation that cannot go on (a missing table, a table that cannot be
// created); the text is the one the user sees.
class SchemaError : public std::runtime_error
{
public:
    explicit SchemaError(const QString &text, const QString &detail = {})
        : std::runtime_error((detail.isEmpty() ? text : text + u' ' + detail).toStdString())
        , m_text(text)
        , m_detail(detail)
    {
    }

    const QString &text() const { return m_text; }
    // What the database said, when it said something.
    const QString &detail() const { return m_detail; }

private:
    QString m_text;
    QString m_detail;
};

} // namespace core::schema
