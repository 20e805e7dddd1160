#pragma once

#include "core/filter/ValueAlternatives.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace core::data {

class Dataset;

// How a filter text compares text values.
struct FilterOptions
{
    bool caseInsensitive = false;
    bool noPartialCompare = false;
    bool sqlWhere = false; // the text is an SQL WHERE condition (its null logic, no "*" patterns)
};

// A compiled filter text: a condition for the SQL WHERE clause with bound
// values (fields named as in the table), and the same condition evaluated on
// the record a dataset stands on (memory tables, query results).
class FilterExpression
{
public:
    virtual ~FilterExpression() = default;
    virtual QString sql() const = 0;
    virtual QVariantList values() const = 0;
    virtual bool matches(const Dataset &record) const = 0;
    // The condition as one field's values and the rest, where it is one.
    virtual std::optional<filter::ValueAlternatives> alternatives() const { return std::nullopt; }
};

// Turns a filter text into a FilterExpression for a dataset's fields; throws
// when the text is not a valid filter.
using FilterCompiler = std::function<std::shared_ptr<const FilterExpression>(
    const QString &text, const Dataset &dataset, const FilterOptions &options)>;

} // namespace core::data
