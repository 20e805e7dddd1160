/*
 * Checks how dates moved by hand survive replanning: a finished plan is turned into stops, and the
 * numbers kept in stops and resource rows are shifted when occurrences renumber.
 * StopsFromPlan::derive reads the plan and returns new stops, while KeptResourceShift changes the
 * two lists it is given in place. The small builders set just the fields these rules look at, so
 * whatever a test leaves out keeps its default.
 */
#include "core/planitems/DayValue.h"
#include "maintenance/planning/KeptResourceShift.h"
#include "maintenance/planning/StopsFromPlan.h"

#include <gtest/gtest.h>

using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

double day(int m, int d)
{
    return core::planitems::DayValue::fromDate(QDate(2024, m, d));
}

// A changed of 0 means that the date was not moved by hand.
PlanItem item(const QString &kind, quint32 number, double changed = 0)
{
    PlanItem i;
    i.machine = u"M1"_s;
    i.kind = kind;
    i.number = number;
    i.changed = changed;
    i.control = u"KAL"_s;
    return i;
}

// Works on its own copy, marking it as dependent on the given occurrence of another kind.
PlanItem after(PlanItem i, const QString &kind, quint32 number)
{
    i.afterKind = kind;
    i.afterNumber = number;
    return i;
}

// The second item depends on the first, but a dependency alone gives no stop: the occurrence it
// follows must have been moved.
TEST(StopsFromPlanTest, APlanWithoutHandDatesLeavesNoStops)
{
    EXPECT_TRUE(
        StopsFromPlan::derive({item(u"P1"_s, 1), after(item(u"P0"_s, 3), u"P1"_s, 1)}).empty());
}

TEST(StopsFromPlanTest, AMovedItemStopsItselfAndEachDependentOnItsDate)
{
    PlanItem moved = item(u"P2"_s, 5, day(6, 10));
    moved.before = day(6, 3);
    moved.level = 2;
    moved.report = 77;
    PlanItem skipped = after(item(u"P1"_s, 9), u"P2"_s, 5);
    skipped.skipped = true;
    // One dependent stands before the moved item and two after it, so the whole plan has to be
    // searched for them. A dependent matches on kind and number together, which is why the one
    // after P2 number 4 gets no stop.
    const std::vector<PlanItem> plan = {
        after(item(u"Mazani"_s, 2), u"P2"_s, 5),
        moved,
        skipped,
        after(item(u"P1"_s, 8), u"P2"_s, 4),                  // another occurrence of P2
        after(item(u"Cisteni"_s, 1, day(6, 12)), u"P2"_s, 5), // dependent and moved itself
    };
    const std::vector<PlanStop> stops = StopsFromPlan::derive(plan);

    PlanStop own;
    own.kind = u"P2"_s;
    own.date = own.earliest = own.latest = own.changed = day(6, 10);
    own.before = day(6, 3);
    own.byKind = u"P2"_s;
    own.byNumber = 5;
    own.byLevel = 2;
    own.formerNumber = 5;
    own.control = u"KAL"_s;
    own.report = 77;
    // Keeps the mover's dates, byKind, byNumber and byLevel. Only the item's own stop carries a
    // former number and a report, so both are 0 here.
    const auto dependent = [&](const QString &kind) {
        PlanStop s = own;
        s.kind = kind;
        s.formerNumber = 0;
        s.report = 0;
        return s;
    };
    // Cisteni is held twice: on 10 June as a dependent of P2 and on 12 June by its own move.
    PlanStop ownOfDependent;
    ownOfDependent.kind = ownOfDependent.byKind = u"Cisteni"_s;
    ownOfDependent.date = ownOfDependent.earliest = ownOfDependent.latest = ownOfDependent.changed =
        day(6, 12);
    ownOfDependent.byNumber = ownOfDependent.formerNumber = 1;
    ownOfDependent.control = u"KAL"_s;

    // The order counts: a mover's own stop, then its dependents in plan order, then the next
    // mover's stop.
    const std::vector<PlanStop> expected = {own, dependent(u"Mazani"_s), dependent(u"P1"_s),
                                            dependent(u"Cisteni"_s), ownOfDependent};
    ASSERT_EQ(stops.size(), expected.size());
    for (size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared separately because the EXPECT_TRUE below would report only that the stops
        // differ, not which kind came out.
        EXPECT_EQ(stops[i].kind, expected[i].kind);
        EXPECT_TRUE(stops[i] == expected[i]);
    }
}

ResourceRow resource(const QString &machine, const QString &kind, qint64 number)
{
    ResourceRow r;
    r.machine = machine;
    r.kind = kind;
    r.number = number;
    return r;
}

// A matched number of 0 leaves the stop open; any other closes it.
PlanStop openStop(const QString &kind, quint32 former, quint32 matched = 0)
{
    PlanStop s;
    s.kind = kind;
    s.formerNumber = former;
    s.number = matched;
    return s;
}

TEST(StopsFromPlanTest, ShiftingMovesOnlyTheKindsOwnOccurrencesFromTheNumberOn)
{
    std::vector<PlanStop> stops = {openStop(u"A"_s, 3), openStop(u"A"_s, 5),
                                   openStop(u"A"_s, 2), openStop(u"A"_s, 4, 4),
                                   openStop(u"B"_s, 3), openStop(u"A"_s, 0)};
    std::vector<ResourceRow> resources = {
        resource(u"M1"_s, u"A"_s, 3), resource(u"M1"_s, u"A"_s, 5), resource(u"M1"_s, u"A"_s, 2),
        resource(u"M1"_s, u"B"_s, 3), resource(u"M2"_s, u"A"_s, 3), resource(u"M1"_s, u"A"_s, 3)};
    // Only open stops of A with a former number of 3 or more advance. The closed stop at 4, the
    // stop at 2 and the one at 0 stay. Among the resources, machine and kind must both match, and
    // the two rows sharing number 3 both go to 4.
    KeptResourceShift::PosunPCzavisleNew(u"M1"_s, u"A"_s, 3, stops, resources);

    const std::vector<quint32> formers = {4, 6, 2, 4, 3, 0};
    for (size_t i = 0; i < stops.size(); ++i)
        EXPECT_EQ(stops[i].formerNumber, formers[i]) << "stop " << i;
    // Occurrence 5 went to 6 before occurrence 3 went to 4: neither meets the
    // other.
    const std::vector<qint64> numbers = {4, 6, 2, 3, 3, 4};
    for (size_t i = 0; i < resources.size(); ++i)
        EXPECT_EQ(resources[i].number, numbers[i]) << "resource " << i;
}

TEST(StopsFromPlanTest, ANegativeNumberMovesNoResourcesButAdvancesTheOpenStops)
{
    std::vector<PlanStop> stops = {openStop(u"A"_s, 1), openStop(u"B"_s, 1)};
    std::vector<ResourceRow> resources = {resource(u"M1"_s, u"A"_s, 1)};
    // The stop of A goes from 1 to 2 and that of B stays, so the kind still counts, while the
    // resource row keeps its 1.
    KeptResourceShift::PosunPCzavisleNew(u"M1"_s, u"A"_s, -1, stops, resources);
    EXPECT_EQ(stops[0].formerNumber, 2u);
    EXPECT_EQ(stops[1].formerNumber, 1u);
    EXPECT_EQ(resources[0].number, 1);
}

} // namespace
