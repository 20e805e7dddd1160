#pragma once

#include "core/data/FilterExpression.h"
#include "core/filter/FieldCatalogue.h"
#include "core/filter/Filter.h"
#include "core/filter/MemEvaluator.h"
#include "core/filter/SqlCondition.h"

namespace core {
class Clock;
}
namespace core::db {
class Dialect;
}

namespace core::data {

// A filter text of a dataset in the program's filter language: the fields are
// the dataset's own (stored fields only where the store is SQL), "today"
// macros are resolved by the clock when the filter is applied.
class DatasetFilter final : public FilterExpression
{
public:
    DatasetFilter(const QString &text, const Dataset &dataset, const FilterOptions &options,
                  const db::Dialect &dialect, const Clock &clock);
    // A condition built as a tree over fieldsOf(dataset) (the grid's filter bar).
    DatasetFilter(const filter::Filter &condition, const Dataset &dataset,
                  const db::Dialect &dialect, const Clock &clock);

    // The fields a filter of the dataset may name, as its compiler sees them.
    static filter::FieldCatalogue fieldsOf(const Dataset &dataset);

    QString sql() const override { return m_condition.sql; }
    QVariantList values() const override { return m_condition.values; }
    bool matches(const Dataset &record) const override;
    std::optional<filter::ValueAlternatives> alternatives() const override
    {
        return m_alternatives;
    }

    // The compiler data modules give their datasets. Dialect and clock must
    // outlive it.
    static FilterCompiler compiler(const db::Dialect &dialect, const Clock &clock);

private:
    void compile(const filter::Filter &condition, const Dataset &dataset,
                 const db::Dialect &dialect, const Clock &clock);

    filter::FieldCatalogue m_fields;
    std::vector<int> m_fieldIndex; // dataset field of each catalogue entry
    filter::SqlCondition m_condition;
    std::optional<filter::ValueAlternatives> m_alternatives;
    std::optional<filter::MemEvaluator> m_evaluator;
};

} // namespace core::data
