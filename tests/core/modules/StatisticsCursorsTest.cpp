/*
 * Tests the statistics cursors of TDM2, whose rows take names and descriptions from other tables.
 * SetUp stores one worker, one trade and two machines; the test adds the same job for both
 * machines. It then moves the cursor of worked rows from one machine to the other and checks that
 * the lookups and the dependent maintenance cursor follow.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

#include <QLocale>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::data::Dataset;

namespace {

class StatisticsCursorsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"PlanPrac"_s, u"UdrzbyPrac"_s, u"Udrzby"_s, u"Pracovnici"_s,
                      u"Stroje"_s, u"Profese"_s, u"NaklStrediska"_s});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 10},
                   {u"Prijmeni"_s, u"Svoboda"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"EL"_s}});
        insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        // Only this machine has the two location fields filled, so a value left over from the
        // other row would show.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s},
                   {u"Nazev"_s, u"Pila"_s},
                   {u"Str01"_s, u"Hala A"_s},
                   {u"Str05"_s, u"Linka 3"_s}});
        dm = &modules->create<TDM>();
        dm2 = &modules->create<TDM2>();
    }

    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(StatisticsCursorsTest, WorkerRowsShowTheirPersonMachineAndRecord)
{
    const QDateTime monday(QDate(2024, 3, 25), QTime());
    for (const QString &machine : {u"M1"_s, u"M2"_s}) {
        // The two rows differ in the machine alone, so a lookup that ignored the machine would
        // find the wrong record.
        const QVariantMap key{{u"IDstroje"_s, machine}, {u"IDprof"_s, u"Oprava"_s},
                              {u"ProfPC"_s, 1},         {u"OsobniCislo"_s, 10},
                              {u"KodProfs"_s, u"EL"_s}, {u"Datum"_s, monday}};
        insertRow(u"UdrzbyPrac"_s, key);
        insertRow(u"PlanPrac"_s, key);
        // The same key under other column names: EvidCisloStroje and DruhUdrzby match IDstroje and
        // IDprof. The description ends with the machine, so each record can be recognised.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Stroj"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 1},
                   {u"Popis40"_s, QString(u"Výměna ložiska "_s + machine)}});
    }
    struct Case
    {
        QString machine;
        QString str01;
        QString str05;
    };
    const Case cases[] = {
        {u"M1"_s, QString(), QString()},
        {u"M2"_s, u"Hala A"_s, u"Linka 3"_s},
    };
    Dataset &rows = dm2->UdrzbyPracStat;
    rows.open();
    dm2->PracUdzbyStat.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.machine.toStdString());
        ASSERT_TRUE(rows.locate(u"IDstroje"_s, {c.machine}));
        EXPECT_EQ(rows[u"JmenoLookUp"_s].asString(), u"Petr"_s);
        EXPECT_EQ(rows[u"PrijmeniLookUp"_s].asString(), u"Svoboda"_s);
        EXPECT_EQ(rows[u"ProfsNazevLookUp"_s].asString(), u"Elektrikář"_s);
        EXPECT_EQ(rows[u"Str01calc"_s].asString(), c.str01);
        EXPECT_EQ(rows[u"Str05calc"_s].asString(), c.str05);
        // NaklStrediska has no rows here, so there is no name to find.
        EXPECT_TRUE(rows[u"NaklStredNazevCalc"_s].asString().isEmpty());
        EXPECT_EQ(rows[u"Popis40Calc"_s].asString(), QString(u"Výměna ložiska "_s + c.machine));
        // The test never moves this cursor itself; it has to follow the row just located in rows.
        EXPECT_EQ(dm2->PracUdzbyStat[u"EvidCisloStroje"_s].asString(), c.machine);
    }

    Dataset &plan = dm2->PlanPracStat;
    plan.open();
    // The expected day name comes from the same default locale, so the test passes in any
    // language. Both planned rows share the date and the worker, so it does not matter which one
    // comes first.
    EXPECT_EQ(plan[u"calcDen"_s].asString(), QLocale().toString(monday.date(), u"ddd"_s));
    EXPECT_EQ(plan[u"PrijmeniLookUp"_s].asString(), u"Svoboda"_s);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StatisticsCursorsTest);
