#pragma once

#include "core/data/FilterExpression.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace core::db {
class Dialect;
}

namespace machines::deployment {

// A list narrowed to one product, tool or machine (or several of them) with
// the codes as bound values, never as filter text; an empty code matches the
// rows without one.
class CombinationCondition final : public core::data::FilterExpression
{
public:
    using Codes = std::vector<std::pair<QString, QString>>; // field, code

    CombinationCondition(const core::db::Dialect &dialect, Codes codes);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const core::data::Dataset &record) const override;

private:
    Codes m_codes;
    QStringList m_columns;
};

} // namespace machines::deployment
