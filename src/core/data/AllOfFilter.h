#pragma once

#include "core/data/FilterExpression.h"

#include <memory>
#include <vector>

namespace core::data {

// Compiled conditions that must all hold, joined as compiled conditions with
// their bound values, never as text: no part can change how another is read.
class AllOfFilter final : public FilterExpression
{
public:
    explicit AllOfFilter(std::vector<std::shared_ptr<const FilterExpression>> parts);

    QString sql() const override;
    QVariantList values() const override;
    bool matches(const Dataset &record) const override;
    // The first part's alternatives, the other parts joining their rest.
    std::optional<filter::ValueAlternatives> alternatives() const override;

private:
    std::vector<std::shared_ptr<const FilterExpression>> m_parts;
};

} // namespace core::data
