#pragma once

#include "core/data/FilterExpression.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace core::db {
class Dialect;
}

namespace core::data {

// "The field holds this code": field = ? with the code as a bound value,
// so no code is ever read as filter text or SQL. An empty code matches nothing.
class CodeCondition final : public FilterExpression
{
public:
    CodeCondition(const core::db::Dialect &dialect, QString field, QVariant code);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const Dataset &record) const override;

private:
    QString m_column;
    QString m_field;
    QString m_code;
};

// "The field's code is like this pattern" ("_" any one character, "%" any
// run), bound as a value, together with the condition the list already
// required (none: the pattern alone).
class CodePattern final : public FilterExpression
{
public:
    CodePattern(const core::db::Dialect &dialect, QString field, QString pattern,
                std::shared_ptr<const FilterExpression> also);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const Dataset &record) const override;

private:
    QString m_column;
    QString m_field;
    QString m_pattern;
    std::shared_ptr<const FilterExpression> m_also;
};

} // namespace core::data
