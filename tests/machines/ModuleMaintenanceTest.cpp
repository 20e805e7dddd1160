/*
 * Tests the upkeep of the module tree: repairing groups, correcting the ID counter, deleting a
 * stray row and filling in the groups of parts. Each test starts from a root and the node of group
 * A, adds the faulty rows itself and checks the tables afterwards.
 */
#include "CodeTreeFixture.h"

#include "core/schema/SchemaCatalog.h"
#include "machines/codetrees/ModuleMaintenance.h"

using namespace machines::codetrees;
using namespace Qt::StringLiterals;

namespace {

class ModuleMaintenanceTest : public codetreestest::CodeTreeTest
{
protected:
    void SetUp() override
    {
        CodeTreeTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"StupneUdrzbyMat"_s, u"UdrzbyMat"_s});
        insertRow(u"SkMod"_s, {{u"SkMod"_s, u"A"_s}});
        root = addNode(u"Moduly"_s, u"X"_s, 0);
        group = addNode(u"Moduly"_s, u"A"_s, root, {{u"SkMod"_s, u"A"_s}});
    }
    QString groupOf(qint64 id)
    {
        return scalar(u"SELECT SkMod FROM Moduly WHERE Bod_ID = ?"_s, {id}).toString();
    }
    // Builds a new object per call, so nothing is remembered between steps except what the
    // database holds.
    ModuleMaintenance maintenance() { return ModuleMaintenance(db()); }

    qint64 root = 0, group = 0;
};

TEST_P(ModuleMaintenanceTest, TheConsistencyProcedureAddsMissingGroupsAndRepairsTheSubtreesGroup)
{
    const qint64 wrong = addNode(u"Moduly"_s, u"M1"_s, group, {{u"SkMod"_s, u"B"_s}});
    const qint64 deeper = addNode(u"Moduly"_s, u"M11"_s, wrong, {{u"SkMod"_s, u"B"_s}});
    const QStringList log = maintenance().consistency();
    // B enters SkMod with its code as name, although both modules that used it end up in A.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SkMod WHERE SkMod = 'B' AND NazevSkMod = 'B'"_s), 1);
    EXPECT_EQ(groupOf(wrong), u"A"_s);
    EXPECT_EQ(groupOf(deeper), u"A"_s);
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].startsWith(u"1. Pro ID modulu: "_s));
    EXPECT_TRUE(log[1].endsWith(u"opraveno původní SkMod: B na nové SkMod: A"_s));

    const qint64 more = addNode(u"Moduly"_s, u"M2"_s, group, {{u"SkMod"_s, u"C"_s}});
    int asked = 0;
    // The first call gives 1 > 1, false, and work goes on; the second gives 2 > 1, true, and stops
    // it before M2 is changed.
    EXPECT_TRUE(maintenance().consistency([&] { return ++asked > 1; }).isEmpty())
        << "Esc stops before the next row";
    EXPECT_EQ(groupOf(more), u"C"_s);
}

TEST_P(ModuleMaintenanceTest, SetAutoIncPutsTheCounterBackInStep)
{
    core::schema::SchemaCatalog catalogue(db());
    // Makes 45 the highest ID, ahead of the counter set to 40 next.
    db().exec(u"UPDATE Moduly SET Bod_ID = 45 WHERE Bod_ID = ?"_s, {group});
    catalogue.setCounter(u"Moduly"_s, 40);
    EXPECT_EQ(maintenance().setAutoInc(), u"Změna AutoInc z 40 na 45"_s);
    EXPECT_EQ(catalogue.counter(u"Moduly"_s), 45);
    EXPECT_EQ(maintenance().setAutoInc(), u"AutoInc OK"_s);
    catalogue.setCounter(u"Moduly"_s, 50);
    EXPECT_EQ(maintenance().setAutoInc(), std::nullopt);
    EXPECT_EQ(catalogue.counter(u"Moduly"_s), 50) << "a counter ahead stays";
}

TEST_P(ModuleMaintenanceTest, OnlyAStrayNewRowAtTheTopIsDeleted)
{
    // Both conditions must hold: T is at the top but not named New, and the group node is not at
    // the top.
    const qint64 stray = addNode(u"Moduly"_s, u"S"_s, 0, {{u"NazevModul"_s, u"New"_s}});
    const qint64 named = addNode(u"Moduly"_s, u"T"_s, 0);
    EXPECT_FALSE(maintenance().deleteStray(named));
    EXPECT_FALSE(maintenance().deleteStray(group));
    EXPECT_TRUE(maintenance().deleteStray(stray));
    // Root, group, stray and named make four rows, less the one deleted.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Moduly"_s), 3);
}

TEST_P(ModuleMaintenanceTest, TheOneOffFillingGivesNamedModulesTheirGroupOnce)
{
    addNode(u"Moduly"_s, u"M1"_s, group, {{u"SkMod"_s, u"A"_s}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"S1"_s},
               {u"EvidCislo"_s, u"D1"_s},
               {u"Nazev"_s, u"Díl"_s},
               {u"KodModul"_s, u"M1"_s}});
    // No module has the code NIC, so this part gets no group and fillGroups() counts one row.
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"S1"_s},
               {u"EvidCislo"_s, u"D2"_s},
               {u"Nazev"_s, u"Díl"_s},
               {u"KodModul"_s, u"NIC"_s}});
    EXPECT_FALSE(maintenance().groupsFilled());
    EXPECT_EQ(maintenance().fillGroups(), 1);
    EXPECT_EQ(scalar(u"SELECT SkMod FROM Soucasti WHERE EvidCislo = 'D1'"_s), u"A"_s);
    EXPECT_TRUE(scalar(u"SELECT SkMod FROM Soucasti WHERE EvidCislo = 'D2'"_s).isNull());
    // D2 still has no group, so a part whose module is unknown does not keep the filling open.
    EXPECT_TRUE(maintenance().groupsFilled());
    const qint64 m1 = scalar(u"SELECT Bod_ID FROM Moduly WHERE KodModul = 'M1'"_s).toLongLong();
    // Only D1 names M1, and no part names the code of the group node.
    EXPECT_EQ(maintenance().rowsNaming({m1, group}), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(ModuleMaintenanceTest);

} // namespace
