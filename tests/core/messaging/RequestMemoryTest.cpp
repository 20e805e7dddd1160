/*
 * Checks how a RequestMemory with room for 100 bytes chooses the sessions to close. Each case
 * replays its readings on one object, so the totals build on one another; hold() must return the
 * expected closings in order while total() stays within the limit. The second test covers
 * release().
 */
#include "core/messaging/RequestMemory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core::messaging;

namespace {

// A session's holding after a read, and the sessions that must close for it.
struct Hold
{
    quint32 session;
    qint64 bytes;
    std::vector<quint32> closed = {};
};

TEST(RequestMemory, TheSessionsHoldingMostMakeRoomLargestFirst)
{
    // A new reading replaces the session's old one: 20 + 70 is 90, then session 2 at 90 makes 110
    // and closes, leaving 20.
    const struct
    {
        const char *name;
        std::vector<Hold> holds;
        qint64 total;
    } cases[] = {
        {"within the limit nobody is closed", {{1, 40}, {2, 60}, {1, 10}, {3, 30}}, 100},
        {"the largest other holder gives way", {{1, 50}, {2, 20}, {3, 40, {1}}}, 60},
        {"a newcomer larger than all others closes itself",
         {{1, 30}, {2, 35}, {3, 25}, {4, 90, {4}}},
         90},
        {"a session that holds most closes itself", {{1, 20}, {2, 70}, {2, 90, {2}}}, 20},
        {"a finished request gives its room back", {{1, 90}, {1, 0}, {2, 100}}, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RequestMemory memory(100);
        for (const Hold &hold : c.holds) {
            SCOPED_TRACE(hold.session);
            EXPECT_EQ(memory.hold(hold.session, hold.bytes), hold.closed);
            EXPECT_LE(memory.total(), 100);
        }
        EXPECT_EQ(memory.total(), c.total);
    }
}

TEST(RequestMemory, AnEndedSessionHoldsNothing)
{
    RequestMemory memory(100);
    memory.hold(1, 80);
    memory.release(1);
    // Releasing a session that holds nothing must not take the total below zero.
    memory.release(1);
    EXPECT_EQ(memory.total(), 0);
    EXPECT_TRUE(memory.hold(2, 100).empty());
}

} // namespace
