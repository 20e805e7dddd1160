#pragma once

#include "core/app/Clock.h"
#include "core/db/Dialect.h"
#include "core/filter/Filter.h"
#include "core/filter/SqlCondition.h"

namespace core::filter {

// Writes a filter as a WHERE condition for one backend. Every value is
// bound, including today's day (from the clock, not the server).
class SqlEmitter
{
public:
    SqlEmitter(const db::Dialect &dialect, const Clock &clock)
        : m_dialect(dialect)
        , m_clock(clock)
    {
    }

    SqlCondition emit(const Filter &filter) const;

private:
    const db::Dialect &m_dialect;
    const Clock &m_clock;
};

} // namespace core::filter
