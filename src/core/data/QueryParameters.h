#pragma once

#include <QString>
#include <QStringList>

namespace core::data {

// The parameters of a query text: '?' placeholders and named ones (":Name" or
// ':"Name"'). The text is rewritten with '?' throughout, so every backend binds
// the values in order; a name used twice binds the same value twice. Quoted
// strings, quoted identifiers, comments and "::" casts are left alone.
class QueryParameters
{
public:
    QueryParameters() = default;
    explicit QueryParameters(const QString &sql);

    // The text with '?' for every placeholder.
    const QString &sql() const { return m_sql; }
    // The parameters: named ones once each, in order of first use, and every
    // '?' as one of its own (an empty name).
    const QStringList &names() const { return m_names; }
    int count() const { return int(m_names.size()); }
    // The parameter of that name (compared without regard to case), -1 if none.
    int indexOf(const QString &name) const;
    // The parameter each placeholder binds, in the order of the text.
    const QList<int> &placeholders() const { return m_placeholders; }

private:
    void addPlaceholder(const QString &name);

    QString m_sql;
    QStringList m_names;
    QList<int> m_placeholders;
};

} // namespace core::data
