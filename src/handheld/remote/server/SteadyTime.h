#pragma once

#include <QtGlobal>

#include <chrono>

namespace handheld::remote {

// Milliseconds of the monotonic clock, for ages and idle times that a change
// of the wall clock must not stretch.
inline qint64 steadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace handheld::remote
