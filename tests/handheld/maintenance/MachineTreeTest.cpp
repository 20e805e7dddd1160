/*
 * Loads flat rows with ID and ParentID into a MachineList, builds a MachineTree from it and
 * compares the result as one string. treeOf runs that whole path, and outline writes the nodes in
 * the order the tree holds them, so a single comparison covers nesting as well as sibling order.
 */
#include "MachineRows.h"

#include "handheld/maintenance/MachineList.h"
#include "handheld/maintenance/MachineTree.h"
#include "handheld/remote/RemoteDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::MachineList;
using handheld::maintenance::MachineTree;
using handheldtest::MachineRow;

namespace {

// The tree written out: each node as its registration number, children in
// brackets, in the tree's order.
QString outline(const MachineTree &tree, const QList<int> &nodes)
{
    // Recursion ends at nodes without children, so a chain of three gives A(B(C)). It would never
    // end if child lists formed a loop, which means the cases with looping ParentIDs also rely on
    // build() having broken the loop.
    QStringList parts;
    for (int index : nodes) {
        const auto &node = tree.node(index);
        parts << (node.children.isEmpty() ? node.evidCislo
                                          : node.evidCislo + u'(' + outline(tree, node.children) + u')');
    }
    return parts.join(u' ');
}

class MachineTreeTest : public ::testing::Test
{
protected:
    QString treeOf(const QList<MachineRow> &rows)
    {
        // The rows go in first, since build() reads what the list holds at that moment.
        list.setRows(handheldtest::machineRows(rows));
        const MachineTree tree = MachineTree::build(list);
        return outline(tree, tree.roots());
    }

    handheld::remote::RemoteDatabase database;
    MachineList list{database};
};

TEST_F(MachineTreeTest, ChildrenHangUnderTheirParentsWhateverTheOrderOfRowsAndIds)
{
    struct Case
    {
        const char *name;
        QList<MachineRow> rows;
        QString tree;
    };
    // In the sibling case the IDs would give p-c, P-a, p-B, and a case-sensitive order would put
    // the root P before b. In the loop case 4 and 5 name each other: X has the lower ID and
    // becomes the root, Y hangs under it, and Z, outside the loop, stays under its parent Y.
    const QList<Case> cases{
        {"parent with a lower ID",
         {{u"L1"_s, {}, 1, {}}, {u"L1-A"_s, {}, 2, 1}},
         u"L1(L1-A)"_s},
        {"child before its parent: the parent has the higher ID",
         {{u"L1-A"_s, {}, 2, 9}, {u"L1"_s, {}, 9, {}}},
         u"L1(L1-A)"_s},
        {"three levels, every parent with a higher ID",
         {{u"C"_s, {}, 1, 2}, {u"B"_s, {}, 2, 3}, {u"A"_s, {}, 3, {}}},
         u"A(B(C))"_s},
        {"four levels, the middle one first",
         {{u"B"_s, {}, 5, 7}, {u"D"_s, {}, 8, 6}, {u"A"_s, {}, 7, {}}, {u"C"_s, {}, 6, 5}},
         u"A(B(C(D)))"_s},
        {"parent missing, out of service or outside the rights: the child at the top",
         {{u"B"_s, {}, 2, 99}, {u"A"_s, {}, 3, {}}},
         u"A B"_s},
        {"ParentID 0 is no parent",
         {{u"B"_s, {}, 2, 0}, {u"A"_s, {}, 3, {}}},
         u"A B"_s},
        {"siblings by registration number ignoring case, whatever the IDs",
         {{u"P"_s, {}, 1, {}}, {u"p-c"_s, {}, 2, 1}, {u"P-a"_s, {}, 3, 1}, {u"p-B"_s, {}, 4, 1},
          {u"b"_s, {}, 5, {}}, {u"A"_s, {}, 6, {}}},
         u"A b P(P-a p-B p-c)"_s},
        {"a loop of ParentIDs: its lowest ID on top, nothing lost",
         {{u"X"_s, {}, 4, 5}, {u"Y"_s, {}, 5, 4}, {u"Z"_s, {}, 6, 5}},
         u"X(Y(Z))"_s},
        {"a machine naming itself as parent",
         {{u"S"_s, {}, 4, 4}},
         u"S"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(treeOf(c.rows), c.tree) << c.name;
}

TEST_F(MachineTreeTest, NodesKeepTheirRowAndAreFoundById)
{
    // Row 0 has ID 7, row 1 has ID 3 with parent 7, and row 2 repeats ID 3.
    list.setRows(handheldtest::machineRows(
        {{u"A&&B"_s, u"Lis"_s, 7, {}}, {u"C"_s, u"Pec"_s, 3, 7}, {u"D"_s, {}, 3, {}}}));
    const MachineTree tree = MachineTree::build(list);
    // The second row of ID 3 is left out.
    ASSERT_EQ(tree.size(), 2);
    const int c = tree.nodeOf(3);
    // An unknown ID gives -1, which must not be used as an index in the lines below, so the test
    // stops here on a miss.
    ASSERT_GE(c, 0);
    // row is the position in the list, not the node's index in the tree. It is 1, so of the two
    // rows with ID 3 the first was kept.
    EXPECT_EQ(tree.node(c).row, 1);
    // parent is a node index and can go straight back into node().
    EXPECT_EQ(tree.node(tree.node(c).parent).evidCislo, u"A&&B"_s);
    EXPECT_EQ(tree.nodeOf(5), -1);
}

} // namespace
