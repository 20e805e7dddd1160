/*
 * Tests that copying a module takes its subtree along into another group, and that a refused copy
 * changes nothing. The fixture stores root, group node and two nested modules before it opens
 * nxModuly; results are then checked with SQL on the tables.
 */
#include "CodeTreeFixture.h"

#include "core/data/TableDataset.h"
#include "machines/codetrees/ModuleCopy.h"

using namespace machines::codetrees;
using namespace Qt::StringLiterals;

namespace {

// Group A's node under the root, module M1 in it and M11 below M1.
class ModuleCopyTest : public codetreestest::CodeTreeTest
{
protected:
    void SetUp() override
    {
        CodeTreeTest::SetUp();
        if (IsSkipped())
            return;
        insertRow(u"SkMod"_s, {{u"SkMod"_s, u"A"_s}, {u"NazevSkMod"_s, u"Skupina A"_s}});
        const qint64 root = addNode(u"Moduly"_s, u"X"_s, 0);
        group = addNode(u"Moduly"_s, u"A"_s, root, {{u"SkMod"_s, u"A"_s}});
        m1 = addNode(u"Moduly"_s, u"M1"_s, group, {{u"SkMod"_s, u"A"_s}});
        addNode(u"Moduly"_s, u"M11"_s, m1, {{u"SkMod"_s, u"A"_s}});
        dm->nxModuly.open();
    }
    // A copy keeps the code of its original, so only code and group together identify a row.
    qint64 idOf(const QString &code, const QString &group)
    {
        return scalar(u"SELECT Bod_ID FROM Moduly WHERE KodModul = ? AND SkMod = ?"_s,
                      {code, group})
            .toLongLong();
    }

    qint64 group = 0, m1 = 0;
};

TEST_P(ModuleCopyTest, ACopyLandsInTheNewGroupWithItsSubtree)
{
    // M1 and M11 make two rows. Their SkMod becomes B, but the copy of M1 still hangs under the
    // node of group A.
    EXPECT_EQ(ModuleCopy(*dm).copy({m1}, group, u"B"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SkMod WHERE SkMod = 'B' AND NazevSkMod IS NULL"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Moduly WHERE KodModul = 'B'"_s), 0)
        << "no group node for the copy group";
    const qint64 copy = idOf(u"M1"_s, u"B"_s);
    EXPECT_EQ(scalar(u"SELECT BodParent_ID FROM Moduly WHERE Bod_ID = ?"_s, {copy}).toLongLong(),
              group);
    EXPECT_EQ(scalar(u"SELECT BodParent_ID FROM Moduly WHERE KodModul = 'M11' AND SkMod = 'B'"_s)
                  .toLongLong(),
              copy);
    EXPECT_TRUE(dm->moduleCopyGroup().isEmpty()) << "the guard ends with the copy";
}

TEST_P(ModuleCopyTest, AnEmptyGroupRepeatsTheCodesAndCopiesNothing)
{
    const int before = count(u"SELECT COUNT(*) FROM Moduly"_s);
    // Without a new group the copies would repeat both code and group of the originals.
    EXPECT_ANY_THROW(ModuleCopy(*dm).copy({m1}, group, {}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Moduly"_s), before);
    // The target is the copied node itself: the result is 0 without an exception, and group C is
    // not created either.
    EXPECT_EQ(ModuleCopy(*dm).copy({m1}, m1, u"C"_s), 0) << "never into its own subtree";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SkMod WHERE SkMod = 'C'"_s), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(ModuleCopyTest);

} // namespace
