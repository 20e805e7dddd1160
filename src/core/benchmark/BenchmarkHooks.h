#pragma once

#include <QString>

#include <functional>

namespace core::benchmark {

// What a benchmark run needs from the program around it; the composition
// root fills them from the main window and the messaging session.
struct BenchmarkHooks
{
    // true: the main window's timers stop for the run; false: they run again.
    std::function<void(bool paused)> pauseTimers;
    // The clients registered on the same database alias (0 when unknown).
    std::function<int()> registeredClients;
    // This workstation's IP address.
    std::function<QString()> ipAddress;
    // The main connection's server name ("alias@host", or a bare host).
    std::function<QString()> serverName;
    // Lets the screen repaint during a long stage.
    std::function<void()> repaint;
};

} // namespace core::benchmark
