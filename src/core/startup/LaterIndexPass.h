#pragma once

#include "core/db/ConnectionParams.h"

#include <thread>

namespace core::startup {

// Makes the indexes a database on the server still lacks
// (schema::LaterIndexes) on a connection of its own in a thread, while the
// user works; a failure is left to the next start's pass. Nothing runs on the
// embedded file, which makes every index with its table. Waits for the pass
// when destroyed (a batch takes a moment).
class LaterIndexPass
{
public:
    explicit LaterIndexPass(const db::ConnectionParams &params);
    ~LaterIndexPass();
    LaterIndexPass(const LaterIndexPass &) = delete;
    LaterIndexPass &operator=(const LaterIndexPass &) = delete;

    void wait();

private:
    std::thread m_thread;
};

} // namespace core::startup
