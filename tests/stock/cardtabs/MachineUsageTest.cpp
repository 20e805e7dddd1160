/*
 * Checks how a material's parts list relates to machines: assigning machines adds the missing rows
 * to Soucasti, and a recount writes the totals derived from those rows into MatCis. The recount
 * takes an SQL condition built from material codes, returns how many materials changed, and
 * reports progress through a callback that can stop it.
 */
#include "../StockDatabase.h"

#include "stock/cardtabs/MachineUsage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::cardtabs::MachineUsage;

namespace {

class MachineUsageTest : public stocktest::StockDatabaseTest
{
protected:
    // A module left out is stored as NULL.
    void part(const QString &material, const QString &machine, bool critical,
              const QVariant &module = {})
    {
        insertRow(u"Soucasti"_s,
                  {{u"EvidCislo"_s, material},
                   {u"EvidCisloStroje"_s, machine},
                   {u"Nazev"_s, material},
                   {u"KodModul"_s, module},
                   {u"JeKriticky"_s, critical}});
    }
    int rows(const QString &material)
    {
        return value(u"SELECT COUNT(*) FROM Soucasti WHERE EvidCislo = ?"_s, {material}).toInt();
    }
    // The first number counts the machines using the material, the second those where it is
    // critical.
    std::pair<int, int> totals(const QString &material)
    {
        return {value(u"SELECT PocStroj FROM MatCis WHERE KodMat = ?"_s, {material}).toInt(),
                value(u"SELECT PocKritStroj FROM MatCis WHERE KodMat = ?"_s, {material}).toInt()};
    }
};

TEST_P(MachineUsageTest, AssigningMachinesAddsOnlyThoseTheMaterialLacks)
{
    part(u"LOZ"_s, u"M1"_s, false, u"MOD1"_s); // a row of another module counts too
    MachineUsage usage(db());
    // M1 is already there and the repeated M2 is added once, so four names give two new rows.
    EXPECT_EQ(usage.addMachines(u"LOZ"_s, u"Ložisko"_s, {u"M1"_s, u"M2"_s, u"M2"_s, u"M3"_s}), 2);
    EXPECT_EQ(usage.addMachines(u"LOZ"_s, u"Ložisko"_s, {u"M1"_s, u"M2"_s, u"M3"_s}), 0);
    EXPECT_EQ(rows(u"LOZ"_s), 3);
    EXPECT_EQ(value(u"SELECT Nazev FROM Soucasti WHERE EvidCisloStroje = 'M3'"_s).toString(),
              u"Ložisko"_s);
}

TEST_P(MachineUsageTest, TheRecountChangesOnlyTheSelectedMaterialsAndOnlyOnce)
{
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"O'NEIL"_s}, {u"NazevMat"_s, u"Těsnění"_s}});
    part(u"LOZ"_s, u"M1"_s, true);
    part(u"LOZ"_s, u"M2"_s, false);
    part(u"SRB"_s, u"M1"_s, true);
    part(u"O'NEIL"_s, u"M3"_s, true);
    MachineUsage usage(db());
    // The code with an apostrophe would break the condition if its quote were not escaped.
    const auto shown = MachineUsage::codesCondition({u"LOZ"_s, u"O'NEIL"_s});
    EXPECT_EQ(usage.recount(shown), 2);
    EXPECT_EQ(totals(u"LOZ"_s), std::pair(2, 1));
    EXPECT_EQ(totals(u"O'NEIL"_s), std::pair(1, 1));
    EXPECT_EQ(totals(u"SRB"_s), std::pair(0, 0)) << "hidden by the list's filter";
    EXPECT_EQ(usage.recount(shown), 0) << "a second run writes nothing";
    // An empty list must select nothing; a condition left blank would widen the recount to the
    // whole catalogue.
    EXPECT_EQ(usage.recount(MachineUsage::codesCondition({})), 0);
}

TEST_P(MachineUsageTest, TheRecountMovesThroughBatchesAndAStopLeavesEveryMaterialAsBefore)
{
    QStringList codes;
    for (int i = 0; i < 1200; ++i) {
        const QString code = u"M%1"_s.arg(i, 4, 10, QChar(u'0'));
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
        codes << code;
    }
    // Only the first and the last material have a part, so both ends of the batch sequence are
    // checked.
    part(u"M0000"_s, u"S1"_s, true);
    part(u"M1199"_s, u"S1"_s, false);
    const auto all = MachineUsage::codesCondition(codes);
    MachineUsage usage(db());
    int stops = 0;
    // The callback agrees after the first batch and refuses after the second. The result is then
    // -1, and the batch already finished is undone as well.
    EXPECT_EQ(usage.recount(all, [&](int) { return ++stops < 2; }), -1);
    EXPECT_EQ(totals(u"M0000"_s), std::pair(0, 0)) << "the first batch rolled back";

    QList<int> seen;
    EXPECT_GT(usage.recount(all,
                            [&](int percent) {
                                seen << percent;
                                return true;
                            }),
              0);
    // 1200 materials make batches of 500, 500 and 200, so the rounded shares are 500/1200 = 42,
    // 1000/1200 = 83 and 100 percent.
    EXPECT_EQ(seen, (QList<int>{42, 83, 100})) << "after each batch of 500 materials";
    EXPECT_EQ(usage.recount(all), 0);
    EXPECT_EQ(totals(u"M0000"_s), std::pair(1, 1));
    EXPECT_EQ(totals(u"M1199"_s), std::pair(1, 0));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MachineUsageTest);
