/*
 * Runs the code tree commands and the hierarchy copy against a database and checks the rows they
 * leave behind. Each test starts from the same five shutdown points, and the tree tests wrap a
 * dataset of the data module in a CodeTree. Commands go through that tree or its dataset, while
 * stored values are read back with plain SQL, so a change that stayed in memory would fail the
 * test. The module and location tests build further trees in their own tables.
 */
#include "CodeTreeFixture.h"

#include "core/data/TableDataset.h"
#include "machines/codetrees/CodeTree.h"
#include "machines/codetrees/HierarchyCopy.h"

using namespace machines::codetrees;
using namespace Qt::StringLiterals;

namespace {

class CodeTreeCommandsTest : public codetreestest::CodeTreeTest
{
protected:
    void SetUp() override
    {
        CodeTreeTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one must stop by
        // itself before it adds nodes.
        if (IsSkipped())
            return;
        // Parents come first because each child needs its parent's key: X holds L1 and L2, and L1
        // holds L1a and L1b.
        root = addNode(u"BodyOdstavky"_s, u"X"_s, 0);
        l1 = addNode(u"BodyOdstavky"_s, u"L1"_s, root);
        l1a = addNode(u"BodyOdstavky"_s, u"L1a"_s, l1);
        l1b = addNode(u"BodyOdstavky"_s, u"L1b"_s, l1);
        l2 = addNode(u"BodyOdstavky"_s, u"L2"_s, root);
    }

    CodeTree points() { return CodeTree(dm->fftBodyOdstavky, TreeTable::shutdownPoints()); }
    QString pointOf(const QString &machine)
    {
        return scalar(u"SELECT BodOdstavky FROM Stroje WHERE EvidCislo = ?"_s, {machine})
            .toString();
    }

    qint64 root = 0, l1 = 0, l1a = 0, l1b = 0, l2 = 0;
};

TEST_P(CodeTreeCommandsTest, NewNodesTakeTheHighestKeyPlusOneAndTheRootGetsNoSibling)
{
    qint64 last = 0;
    // Fills the keys up to 17, then deletes the added nodes below it. Six rows remain with a gap
    // under key 17, so a key taken from the row count or from the first free number would not give
    // the expected 18.
    while (last < 17)
        last = addNode(u"BodyOdstavky"_s, u"T%1"_s.arg(last), l2);
    db().exec(u"DELETE FROM BodyOdstavky WHERE Kod LIKE 'T%' AND Bod_ID < 17"_s);
    CodeTree tree = points();
    const qint64 child = tree.add(root, true);
    ASSERT_GT(child, 0);
    EXPECT_EQ(scalar(u"SELECT Kod FROM BodyOdstavky WHERE Bod_ID = ?"_s, {child}), u"Nový18"_s);
    EXPECT_EQ(scalar(u"SELECT Nazev FROM BodyOdstavky WHERE Bod_ID = ?"_s, {child}), u"Nový 18"_s);
    EXPECT_EQ(tree.parentOf(child), root);

    const qint64 sibling = tree.add(l1a, false);
    EXPECT_EQ(tree.parentOf(sibling), l1);
    EXPECT_EQ(tree.add(root, false), -1) << "the root has no siblings";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BodyOdstavky WHERE BodParent_ID = 0"_s), 1);
}

TEST_P(CodeTreeCommandsTest, AnEmptyTableGetsItsRootOnce)
{
    db().exec(u"DELETE FROM BodyOdstavky"_s);
    CodeTree tree = points();
    EXPECT_TRUE(tree.ensureRoot(u"Podnik"_s));
    // The second call finds the root and reports that it added nothing, which the row count below
    // confirms.
    EXPECT_FALSE(tree.ensureRoot(u"Podnik"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BodyOdstavky WHERE Kod = 'X' AND Nazev = 'Podnik' "
                    "AND BodParent_ID = 0 AND Level = 0"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BodyOdstavky"_s), 1);
}

TEST_P(CodeTreeCommandsTest, DeletingANodeTakesItsSubtreeAndClearsItsMachines)
{
    addMachine(u"M1"_s, {{u"BodOdstavky"_s, u"L1"_s}});
    addMachine(u"M2"_s, {{u"BodOdstavky"_s, u"L1a"_s}});
    addMachine(u"M3"_s, {{u"BodOdstavky"_s, u"L1b"_s}});
    addMachine(u"M4"_s, {{u"BodOdstavky"_s, u"L2"_s}});
    CodeTree tree = points();
    EXPECT_EQ(tree.subtree(l1), (QList<qint64>{l1, l1a, l1b}));
    EXPECT_EQ(tree.removeSubtrees({l1}), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BodyOdstavky"_s), 2);
    for (const QString &machine : {u"M1"_s, u"M2"_s, u"M3"_s})
        EXPECT_TRUE(pointOf(machine).isEmpty()) << machine.toStdString();
    // L2 lies outside the removed subtree, so its machine keeps its point.
    EXPECT_EQ(pointOf(u"M4"_s), u"L2"_s);

    EXPECT_EQ(tree.removeSubtrees({root}), 0) << "the root stays";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BodyOdstavky"_s), 2);
}

TEST_P(CodeTreeCommandsTest, ANodeNeverMovesOntoItselfIntoItsSubtreeOrTheRootAnywhere)
{
    CodeTree tree = points();
    struct Case
    {
        QList<qint64> ids;
        qint64 target;
        bool allowed;
    };
    // The allowed move stands last because it changes the tree the refused cases rely on. In the
    // third case L2 alone could go under L1b, but L1 cannot, and one bad node refuses the whole
    // list. Key 999 belongs to no node.
    const Case cases[] = {
        {{l1}, l1, false},   {{l1}, l1a, false}, {{l2, l1}, l1b, false},
        {{root}, l2, false}, {{l1}, 999, false}, {{l1a, l1b}, l2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(tree.move(c.ids, c.target), c.allowed);
    }
    EXPECT_EQ(tree.parentOf(l1a), l2);
    EXPECT_EQ(tree.parentOf(l1b), l2);
    EXPECT_EQ(tree.parentOf(l1), root) << "a refused move writes nothing";
}

TEST_P(CodeTreeCommandsTest, RenamingAPointMovesAllItsMachines)
{
    addMachine(u"M1"_s, {{u"BodOdstavky"_s, u"L1"_s}});
    addMachine(u"M2"_s, {{u"BodOdstavky"_s, u"L1"_s}});
    CodeTree tree = points();
    // The tree works on the module's own dataset, so locating the node also puts that dataset on
    // the row edited next.
    ASSERT_TRUE(tree.locate(l1));
    dm->fftBodyOdstavky.edit();
    dm->fftBodyOdstavky[u"Kod"_s] = u"L01"_s;
    dm->fftBodyOdstavky.post();
    EXPECT_EQ(pointOf(u"M1"_s), u"L01"_s);
    EXPECT_EQ(pointOf(u"M2"_s), u"L01"_s);
}

TEST_P(CodeTreeCommandsTest, ModulesTakeTheGroupTheirPlaceGives)
{
    const qint64 mroot = addNode(u"Moduly"_s, u"X"_s, 0);
    const qint64 group = addNode(u"Moduly"_s, u"A"_s, mroot, {{u"SkMod"_s, u"A"_s}});
    const qint64 module = addNode(u"Moduly"_s, u"A1"_s, group, {{u"SkMod"_s, u"A"_s}});
    CodeTree tree(dm->nxModuly, TreeTable::modules());
    struct Case
    {
        qint64 at;
        bool child;
        QString group;
    };
    // A sibling of the group lands under the root and so gets no group, while a sibling of the
    // module lands inside group A and takes its letter.
    const Case cases[] = {
        {group, false, {}}, {module, false, u"A"_s}, {mroot, true, {}}, {group, true, u"A"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        const qint64 id = tree.add(c.at, c.child);
        EXPECT_EQ(scalar(u"SELECT SkMod FROM Moduly WHERE Bod_ID = ?"_s, {id}).toString(), c.group);
    }
}

TEST_P(CodeTreeCommandsTest, HierarchyCopyHangsMachinesUnderTheFirstMachineOfTheParentLocation)
{
    const qint64 x = addNode(u"Umisteni"_s, u"X"_s, 0);
    const qint64 h1 = addNode(u"Umisteni"_s, u"H1"_s, x);
    addNode(u"Umisteni"_s, u"A"_s, h1);
    const qint64 h2 = addNode(u"Umisteni"_s, u"H2"_s, x);
    addNode(u"Umisteni"_s, u"B"_s, h2);
    addMachine(u"P1"_s, {{u"Umisteni"_s, u"H1"_s}});
    addMachine(u"P2"_s, {{u"Umisteni"_s, u"H1"_s}});
    addMachine(u"C1"_s, {{u"Umisteni"_s, u"A"_s}});
    addMachine(u"C2"_s, {{u"Umisteni"_s, u"A"_s}});
    // B's parent location H2 holds no machine, so D1 must keep its 77. That value is set
    // beforehand to make an overwrite visible.
    addMachine(u"D1"_s, {{u"Umisteni"_s, u"B"_s}, {u"ParentID"_s, 77}});
    const qint64 p1 = scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'P1'"_s).toLongLong();

    const HierarchyCopy::Result result = HierarchyCopy(db()).run();
    // C1 and C2 both go under P1, the first of the two machines at H1.
    EXPECT_EQ(result.moved, 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Stroje WHERE ParentID = ?"_s, {p1}), 2);
    EXPECT_EQ(scalar(u"SELECT ParentID FROM Stroje WHERE EvidCislo = 'D1'"_s).toInt(), 77);
    ASSERT_EQ(result.log.size(), 1) << "the root X is never logged";
    EXPECT_TRUE(result.log.first().endsWith(u"H2"_s));
}

// TEST_P bodies run only for a suite that is instantiated.
VELMARIS_INSTANTIATE_BACKENDS(CodeTreeCommandsTest);

} // namespace
