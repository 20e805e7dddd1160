/*
 * Turns the day of each row read into a percentage that never falls, and passes on the watcher's
 * wish to stop.
 */
#include "statistics/downtime/FillProgress.h"

#include <algorithm>

namespace statistics::downtime {

namespace {

constexpr int liveEvery = 1024;

} // namespace

PeriodProgress::PeriodProgress(const FillProgress &progress, QDate from, QDate to)
    : m_progress(progress)
    , m_from(from)
    , m_days(std::max<qint64>(1, from.daysTo(to) + 1))
{
}

bool PeriodProgress::row(QDate day)
{
    if (!m_progress)
        return true;
    ++m_rows;
    // Over ten days the fifth gives 4 * 100 / 10 = 40 and the last gives 90; days outside the
    // period are clamped.
    const int percent = int(std::clamp<qint64>(m_from.daysTo(day) * 100 / m_days, 0, 100));
    if (percent <= m_percent && m_rows % liveEvery != 0)
        return true;
    m_percent = std::max(m_percent, percent);
    return m_progress(m_percent);
}

} // namespace statistics::downtime
