/*
 * Checks the looked-up and calculated fields that TDMplan's cursors add to machines, machine kinds
 * and plan rows. SetUp stores one machine, two maintenance kinds with different properties and
 * three plan rows, one of them of a kind that has no record, and then opens the machine cursor.
 * The tests only read: they open the remaining cursors, move to a row and compare its fields with
 * the kind's record, or expect null or false where there is none.
 */
#include "ModuleFixture.h"

#include "core/data/Field.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDMplan.h"

#include <QDateTime>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class PlanModuleCursorsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // The skip in the base SetUp doesn't end this function, and planModule would be null for a
        // skipped test in any case.
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"StupneUdrzby"_s, u"StrojeProf"_s, u"Plan"_s});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Mazání"_s},
                   {u"Interval"_s, 30},
                   {u"NapocHod"_s, QTime(2, 30)},
                   {u"KalVyj"_s, true},
                   {u"TrvaniMin"_s, 45},
                   {u"JakLimit"_s, u"DOWN"_s},
                   {u"Frekvence"_s, u"mesicne"_s},
                   {u"JePropad"_s, true},
                   {u"JeFixDatum"_s, true},
                   {u"SpecToleranceProZapisy"_s, 4}});
        // JeFixDatum is left out and JePropad is false, so that Revize contrasts with Mazání in
        // both flags while still having an interval.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Revize"_s},
                   {u"Interval"_s, 90},
                   {u"NapocHod"_s, QTime(1, 0)},
                   {u"JePropad"_s, false}});
        // The third level names Chybí, which has no record in StupneUdrzby, and levels four and
        // five name nothing. Together they cover both ways a lookup can come up empty.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"L-01"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"NazevUdrzba1"_s, u"Mazání"_s},
                   {u"NazevUdrzba2"_s, u"Revize"_s},
                   {u"NazevUdrzba3"_s, u"Chybí"_s},
                   {u"StavDg"_s, 1450.0}});
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"L-01"_s}, {u"IDstupneU"_s, u"Mazání"_s}});
        for (const QString &kind : {u"Mazání"_s, u"Revize"_s, u"Chybí"_s})
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, u"L-01"_s},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, kind},
                       {u"PC"_s, 1},
                       {u"DatumP"_s, QDateTime(QDate(2024, 5, 10), QTime())}});
        registerCoreModules(*modules);
        planModule = &modules->get<TDMplan>();
        planModule->fftStroje.open();
    }

    TDMplan *planModule = nullptr;
};

TEST_P(PlanModuleCursorsTest, LevelsTakeTheCountedHoursOfTheirKinds)
{
    auto &machine = planModule->fftStroje;
    // Each level looks up the hours of its own kind: level one is Mazání with 2:30, level two is
    // Revize with 1:00. Level three stays null because its kind can't be found, four and five
    // because no kind is set.
    EXPECT_EQ(machine[u"NapocHod1LookUp"_s].asTime(), QTime(2, 30));
    EXPECT_EQ(machine[u"NapocHod2LookUp"_s].asTime(), QTime(1, 0));
    for (const QString &empty : {u"NapocHod3LookUp"_s, u"NapocHod4LookUp"_s, u"NapocHod5LookUp"_s})
        EXPECT_TRUE(machine[empty].isNull()) << empty.toStdString();
}

TEST_P(PlanModuleCursorsTest, AMachineKindShowsTheKindsPlanningProperties)
{
    auto &kinds = planModule->fftStrojeProf;
    kinds.open();
    // The checks below read the current row, so the single StrojeProf row has to be there first.
    // StavDg comes from the machine L-01, the other fields from the kind Mazání that the row names
    // in IDstupneU.
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_DOUBLE_EQ(kinds[u"StavDgLookUp"_s].asFloat(), 1450.0);
    EXPECT_EQ(kinds[u"NapocHodCalc"_s].asTime(), QTime(2, 30));
    EXPECT_TRUE(kinds[u"KalVyjLookUp"_s].asBool());
    EXPECT_EQ(kinds[u"TrvaniMinLookUp"_s].asInt(), 45);
    EXPECT_EQ(kinds[u"JakLimitCalc"_s].asString(), u"DOWN"_s);
    EXPECT_EQ(kinds[u"FrekvenceCalc"_s].asString(), u"mesicne"_s);
}

TEST_P(PlanModuleCursorsTest, PlanRowsShowTheirKindsLapseAndFixedDate)
{
    struct Case
    {
        QString kind;
        bool lapses, fixed;
        // Null stands for a kind without a record; its two flags must then read as false.
        QVariant interval;
    };
    const Case cases[] = {
        {u"Mazání"_s, true, true, 30},
        {u"Revize"_s, false, false, 90},
        {u"Chybí"_s, false, false, QVariant()},
    };
    auto &machines = planModule->tblStrojePropad;
    machines.open();
    auto &lapse = planModule->tblPlanPropad;
    lapse.open();
    auto &fixed = planModule->tblPlanFixDat;
    fixed.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        ASSERT_TRUE(lapse.locate(u"DruhUdrzby"_s, {c.kind}));
        EXPECT_EQ(lapse[u"JePropadCalc"_s].asBool(), c.lapses);
        ASSERT_TRUE(fixed.locate(u"DruhUdrzby"_s, {c.kind}));
        EXPECT_EQ(fixed[u"JeFixDatumCalc"_s].asBool(), c.fixed);
        // Nullness is compared on its own, since a missing interval turned into a number would
        // look like an interval of 0. The number is compared only where one is expected: 30 for
        // Mazání, 90 for Revize.
        EXPECT_EQ(fixed[u"IntervalCalc"_s].value().isNull(), c.interval.isNull());
        if (!c.interval.isNull()) {
            EXPECT_EQ(fixed[u"IntervalCalc"_s].asInt(), c.interval.toInt());
        }
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PlanModuleCursorsTest);
