/*
 * Feeds machine settings built in memory to MachinePlanCheck::check and compares the verdict,
 * without a database. The first test starts from a sound machine, applies one change per case and
 * expects either a pass or the exact message that refuses the machine. The second covers machines
 * with nothing to plan, which pass but are named in an information line. Flags and texts are both
 * compared, so a change of wording fails here too.
 */
#include "core/planitems/DayValue.h"
#include "maintenance/planning/MachinePlanCheck.h"

#include <gtest/gtest.h>

#include <functional>

using core::planitems::DayValue;
using maintenance::planning::MachinePlanCheck;
using maintenance::planning::MachineSettings;
using maintenance::planning::StepSeries;
using namespace Qt::StringLiterals;

namespace {

double day(int m, int d)
{
    return core::planitems::DayValue::fromDate(QDate(2024, m, d));
}

// A machine with a sound own series of two levels.
MachineSettings planned()
{
    MachineSettings m;
    m.number = u"M1"_s;
    m.name = u"Lis"_s;
    // In these lists the numbers after the first are the interval and the tolerances earlier and
    // later. The machine passes with CIP planning too, as level 2's tolerance of 20 is above half
    // of level 1's interval, 30 / 2 = 15.
    m.own.levels[0] = {u"P1"_s, day(3, 1), 4, 30, 2, 2};
    m.own.levels[1] = {u"P2"_s, day(2, 1), 1, 90, 20, 20};
    return m;
}

// A sound series with an interval of its own, 60, so that its limits differ from those of the
// machine's own series.
StepSeries furtherSeries(int number)
{
    StepSeries s;
    s.number = number;
    s.levels[0] = {u"R1"_s, day(3, 1), 2, 60, 0, 0};
    return s;
}

// One row of the table: what is changed in the sound machine, the options of the check and the
// verdict expected. An empty message goes with a pass.
struct Case
{
    const char *name;
    std::function<void(MachineSettings &)> change;
    MachinePlanCheck::Options options;
    bool ok;
    QString message;
};

// The ending the messages share, number and name of the machine from planned().
const QString who = u"M1: Lis"_s;

TEST(MachinePlanCheckTest, EachFindingStopsTheMachineWithItsLine)
{
    const Case cases[] = {
        {"sound settings", [](MachineSettings &) {}, {}, true, {}},
        {"diagnostic kind without daily increase",
         [](MachineSettings &m) { m.diagnostics[1].kind = u"DG"_s; },
         {},
         false,
         u"Průměrný denní nápočet : 0 !!! - "_s + who},
        {"diagnostic kind with days per period",
         [](MachineSettings &m) {
             m.diagnostics[1].kind = u"DG"_s;
             // Days per period are enough for a diagnostic kind, so the missing daily increase no
             // longer matters.
             m.diagnostics[1].daysPerPeriod = 10;
         },
         {},
         true,
         {}},
        {"date without kind",
         [](MachineSettings &m) { m.own.levels[2].lastDate = day(1, 1); },
         {},
         false,
         u"Je zadán datum, ale chybí druh údržby u stupňovité údržby stroje - "_s + who},
        {"kind without date",
         [](MachineSettings &m) { m.own.levels[2].kind = u"P3"_s; },
         {},
         false,
         u"Není zadán datum u stupňovité údržby stroje - "_s + who},
        {"higher level later than level 1",
         [](MachineSettings &m) { m.own.levels[1].lastDate = day(3, 2); },
         {},
         false,
         u"Nesprávně zadané datumy posledních stupňovitých údržeb! "_s + who},
        {"interval 3 without interval 2",
         [](MachineSettings &m) {
             // Level 2 is emptied and level 3 gets an interval, which leaves a gap in the middle
             // of the series.
             m.own.levels[1] = {};
             m.own.levels[2].interval = 30;
         },
         {},
         false,
         u"Nesprávně zadané intervaly stupňovitých údržeb! "_s + who},
        {"interval 2 without interval 1 passes",
         [](MachineSettings &m) {
             // No level has a kind here, so the lone interval of level 2 is let through. The kind
             // Mazani is added because the machine would otherwise count as one without
             // maintenance, which the loop below rules out.
             m.own.levels = {};
             m.own.levels[1].interval = 30;
             m.kinds.push_back({u"Mazani"_s});
         },
         {},
         true,
         {}},
        {"a filled level with interval 0 would never end",
         [](MachineSettings &m) { m.own.levels[1].interval = 0; },
         {},
         false,
         u"Nesprávně zadané intervaly stupňovitých údržeb! "_s + who},
        {"CIP: tolerance at half of P1",
         [](MachineSettings &m) { m.own.levels[1].toleranceEarlier = 15; },
         {.planByCip = true},
         false,
         u"Tolerance některého vyššího stupně je menší než 1/2 periody P1 údržby! "_s + who},
        {"CIP: tolerance above half of P1",
         [](MachineSettings &m) {
             // Both tolerances are now above 30 / 2 = 15. In the case before, 15 earlier was
             // refused although 20 later was left as it was: exactly half is not enough, and one
             // side falling short is.
             m.own.levels[1].toleranceEarlier = 16;
             m.own.levels[1].toleranceLater = 16;
         },
         {.planByCip = true},
         true,
         {}},
        {"without CIP the tolerance does not matter",
         [](MachineSettings &m) { m.own.levels[1].toleranceEarlier = 1; },
         {},
         true,
         {}},
        {"further series without dates",
         [](MachineSettings &m) {
             m.further.push_back(furtherSeries(1));
             // A series with a number and nothing else. The message names it by that number, not
             // by its place in the list.
             StepSeries empty;
             empty.number = 2;
             m.further.push_back(empty);
         },
         {},
         false,
         u"Řada 2 další stupňovité údržby není vyplněna! Stroj - "_s + who},
        {"further series: kind without date",
         [](MachineSettings &m) {
             StepSeries s = furtherSeries(1);
             s.levels[1].kind = u"R2"_s;
             m.further.push_back(s);
         },
         {},
         false,
         u"Není zadán datum u stupňovité údržby stroje - "_s + who},
        {"further series: dates out of order",
         [](MachineSettings &m) {
             StepSeries s = furtherSeries(1);
             // R2 was last done on 1 April, after R1 on 1 March. A higher level must not be later
             // than level 1, in a further series as in the machine's own.
             s.levels[1] = {u"R2"_s, day(4, 1), 1, 120, 0, 0};
             m.further.push_back(s);
         },
         {},
         false,
         u"Nesprávně zadané datumy posledních stupňovitých údržeb! "_s + who},
        {"further series: CIP tolerance against its own interval 1",
         [](MachineSettings &m) {
             StepSeries s = furtherSeries(1);
             // Half of this series' interval is 60 / 2 = 30, and neither 30 nor 29 is above it.
             // Both would pass against the machine's own P1 with its 15, so the refusal shows
             // which interval is used.
             s.levels[1] = {u"R2"_s, day(2, 1), 1, 120, 30, 29};
             m.further.push_back(s);
         },
         {.planByCip = true},
         false,
         u"Tolerance některého vyššího stupně je menší než 1/2 periody P1 údržby! "_s + who},
        {"further series: filled level with interval 0",
         [](MachineSettings &m) {
             StepSeries s = furtherSeries(1);
             s.levels[0].interval = 0;
             m.further.push_back(s);
         },
         {},
         false,
         u"Nesprávně zadané intervaly stupňovitých údržeb! "_s + who},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine for each case, so the changes do not add up.
        MachineSettings machine = planned();
        c.change(machine);
        const auto verdict = MachinePlanCheck::check(machine, c.options);
        EXPECT_EQ(verdict.ok, c.ok);
        EXPECT_EQ(verdict.message, c.message);
        EXPECT_FALSE(verdict.withoutMaintenance);
        EXPECT_TRUE(verdict.information.isEmpty());
    }
}

TEST(MachinePlanCheckTest, AMachineWithoutMaintenanceIsListedAndStaysPlannable)
{
    MachineSettings bare;
    bare.number = u"M9"_s;
    bare.name = u"Vrtačka"_s;
    bare.location = u"H1"_s;
    bare.shutdownPoint = u"B1"_s;
    bare.costCentre = u"NS1"_s;
    // Kind names alone are no maintenance: nothing is dated.
    bare.own.levels[0].kind = u"P1"_s;

    auto verdict = MachinePlanCheck::check(bare, {});
    EXPECT_TRUE(verdict.ok);
    EXPECT_TRUE(verdict.withoutMaintenance);
    EXPECT_EQ(verdict.information, u"Není zadána žádná údržba stroje - M9: Vrtačka"_s);
    EXPECT_TRUE(verdict.message.isEmpty());

    // The detailed form adds location, shutdown point and cost centre to the same line.
    verdict = MachinePlanCheck::check(bare, {.detailedNoMaintenance = true});
    EXPECT_EQ(verdict.information,
              u"Není zadána žádná údržba stroje - M9: Vrtačka;[Umístění]=H1;[BO]=B1;[NS]=NS1"_s);
    // With this repair group the line says that maintenance is done after a breakdown instead of
    // saying that none is entered.
    bare.repairGroup = u"BPU"_s;
    verdict = MachinePlanCheck::check(bare, {.detailedNoMaintenance = true});
    EXPECT_EQ(verdict.information,
              u"Údržba jen po poruše - M9: Vrtačka;[Umístění]=H1;[BO]=B1;[NS]=NS1"_s);

    // Any of the other kinds of maintenance is maintenance.
    const std::function<void(MachineSettings &)> others[] = {
        [](MachineSettings &m) { m.further.push_back(furtherSeries(1)); },
        [](MachineSettings &m) { m.kinds.push_back({u"Mazani"_s}); },
        [](MachineSettings &m) {
            m.diagnostics[2].kind = u"DG"_s;
            // Without a daily increase the check would refuse the diagnostic kind, and the verdict
            // below would not be ok.
            m.dailyIncrease = 5;
        },
    };
    for (const auto &add : others) {
        MachineSettings machine = bare;
        // Once the machine has maintenance, a kind without a date in its own series would be
        // refused, so the bare name is taken out first.
        machine.own.levels[0].kind.clear();
        add(machine);
        verdict = MachinePlanCheck::check(machine, {});
        EXPECT_FALSE(verdict.withoutMaintenance);
        EXPECT_TRUE(verdict.ok) << verdict.message.toStdString();
    }
}

} // namespace
