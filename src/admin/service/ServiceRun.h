#pragma once

#include <QString>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace admin::service {

// What a long service run tells while it works, and how the user stops it:
// the step label, the bar's percentage (pending events go through with it)
// and whether Esc was pressed. Any of them may be empty.
struct RunProgress
{
    std::function<void(const QString &label)> step;
    std::function<void(int percent)> fill;
    std::function<bool()> stopRequested;

    // Sets the bar to done / total, rounded half to even; throws RunStopped
    // once the user asked to stop.
    void advance(qint64 done, qint64 total) const;
};

// A run the user stopped with Esc; its transaction rolls back as for any
// failure.
class RunStopped : public std::runtime_error
{
public:
    RunStopped()
        : std::runtime_error("stopped by the user")
    {
    }
};

inline void RunProgress::advance(qint64 done, qint64 total) const
{
    if (fill && total > 0)
        fill(int(std::nearbyint(double(done) / double(total) * 100.0)));
    if (stopRequested && stopRequested())
        throw RunStopped();
}

} // namespace admin::service

namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace admin::service {

// Runs a repair in one transaction of its own: committed when it ends, rolled
// back whole when it throws (Esc included), after which the log says that
// the changes listed above were undone and the failure goes on to the caller.
void runUndoable(core::db::Connection &connection, core::log::VypisLog &log,
                 const std::function<void()> &work);

} // namespace admin::service
