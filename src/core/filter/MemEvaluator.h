#pragma once

#include "core/app/Clock.h"
#include "core/filter/Filter.h"

#include <QDate>
#include <QVariant>

#include <functional>

namespace core::filter {

// Decides in memory which rows a filter selects, row for row as the SQL of
// SqlEmitter does on either backend: SQL null logic, the same collations and
// the same folding. "Today" is the clock's day when the evaluator is made.
class MemEvaluator
{
public:
    // The value of a field in the row being tested; a null QVariant is null.
    // Values may be typed (QDate, Money, ...) or as a query returns them.
    using RowReader = std::function<QVariant(const FieldInfo &field)>;

    MemEvaluator(Filter filter, const Clock &clock);

    bool matches(const RowReader &row) const;

private:
    Filter m_filter;
    QDate m_today;
};

} // namespace core::filter
