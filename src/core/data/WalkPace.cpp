/*
 * Limits repeated work by a timer that starts invalid, so the first call passes at once.
 */
#include "core/data/WalkPace.h"

namespace core::data {

WalkPace::WalkPace(std::chrono::milliseconds interval)
    : m_interval(interval.count())
{
}

bool WalkPace::due()
{
    if (m_since.isValid() && m_since.elapsed() < m_interval)
        return false;
    m_since.start();
    return true;
}

} // namespace core::data
