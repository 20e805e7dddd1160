/*
 * Folds grouped rows into one TrendRow per period key, found through a hash from the key to its
 * index in the row vector. Rows stand in order of first arrival until sort is called.
 */
#include "statistics/downtime/TrendTable.h"

#include <algorithm>

namespace statistics::downtime {

void TrendTable::add(const QString &key, int slot, double hours, qint64 actions)
{
    auto found = m_index.constFind(key);
    if (found == m_index.cend()) {
        found = m_index.insert(key, int(m_rows.size()));
        m_rows.push_back(TrendRow{key});
    }
    TrendRow &row = m_rows[std::size_t(*found)];
    if (slot >= 0 && slot < TrendRow::slots) {
        row.hours[std::size_t(slot)] += hours;
        row.actions[std::size_t(slot)] += actions;
    }
    row.hoursSum += hours;
    row.actionsSum += actions;
}

void TrendTable::sort()
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const TrendRow &a, const TrendRow &b) { return a.key < b.key; });
    // Sorting moves the rows, so the indexes are built anew; rowOf and a later add would otherwise
    // reach wrong periods.
    m_index.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_index.insert(m_rows[i].key, int(i));
}

int TrendTable::rowOf(const QString &key) const
{
    return m_index.value(key, -1);
}

} // namespace statistics::downtime
