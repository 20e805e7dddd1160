#pragma once

#include <QElapsedTimer>

#include <chrono>

namespace core::data {

// When a walk over many records shows its progress and lets the user stop
// it: at most once an interval (100 ms), not per record. Painting the
// progress and running the event loop for every record cost the walks more
// than their data work.
class WalkPace
{
public:
    explicit WalkPace(std::chrono::milliseconds interval = std::chrono::milliseconds(100));

    // True the first time and then once the interval passed since the last
    // true answer.
    bool due();

private:
    QElapsedTimer m_since;
    qint64 m_interval;
};

} // namespace core::data
