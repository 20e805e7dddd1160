/*
 * Checks which waiting connections give way when a new one arrives, and how the limits follow from
 * the number of descriptors. The admission cases are scripts: the steps of a case share one
 * PendingConnections, so the closings expected at a step depend on the steps before it. A step
 * that authenticates goes to remove(), the others to admit().
 */
#include "core/messaging/PendingConnections.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core::messaging;

namespace {

// One connection arriving (or authenticating, with `authenticates`) and the
// connections that must close to make room.
struct Step
{
    quint32 session;
    const char *address;
    std::vector<quint32> closed = {};
    bool authenticates = false;
};

struct AdmissionCase
{
    const char *name;
    std::vector<Step> steps;
};

const AdmissionCase admissionCases[] = {
    {"one address makes room among its own, oldest first",
     {{1, "10.0.0.1"},
      {2, "10.0.0.2"},
      {3, "10.0.0.1"},
      {4, "10.0.0.1", {1}},
      {5, "10.0.0.1", {3}}}},
    {"at the total the address with most waiting gives way, not the newcomer's",
     {{1, "10.0.0.1"}, {2, "10.0.0.1"}, {3, "10.0.0.2"}, {4, "10.0.0.3"}, {5, "10.0.0.4", {1}}}},
    {"an authenticated connection no longer counts",
     {{1, "10.0.0.1"},
      {2, "10.0.0.1"},
      {1, "10.0.0.1", {}, true},
      {3, "10.0.0.1"},
      {4, "10.0.0.1", {2}}}},
};

TEST(PendingConnections, MakesRoomForEveryNewConnection)
{
    for (const AdmissionCase &c : admissionCases) {
        SCOPED_TRACE(c.name);
        PendingConnections pending({.total = 4, .perAddress = 2});
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.session);
            if (step.authenticates) {
                pending.remove(step.session);
                continue;
            }
            EXPECT_EQ(pending.admit(step.session, QHostAddress(QString::fromLatin1(step.address))),
                      step.closed);
            EXPECT_LE(pending.count(), 4);
        }
    }
}

TEST(PendingConnections, KeepsToAQuarterOfTheDescriptors)
{
    // The quarter applies between bounds: 64 gives 16 and 40 gives 10, but 1024 * 1024 stays at
    // 256, and 4 gives 4 instead of 1.
    const struct
    {
        quint64 descriptors;
        int total;
        int perAddress;
    } cases[] = {{1024 * 1024, 256, 16}, {1024, 256, 16}, {64, 16, 16}, {40, 10, 10}, {4, 4, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.descriptors);
        const PendingConnections::Limits limits =
            PendingConnections::forDescriptorLimit(c.descriptors);
        EXPECT_EQ(limits.total, c.total);
        EXPECT_EQ(limits.perAddress, c.perAddress);
    }
}

} // namespace
