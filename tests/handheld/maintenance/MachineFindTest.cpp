/*
 * Checks two searches over one small machine list: typing, which matches the start of the
 * registration number, and the directional walk, which looks through more fields and steps away
 * from the current row. The fixture loads the same four rows before each of its tests, so expected
 * row numbers refer to the order given in SetUp. The remaining tests run the bare walk with a
 * callback on an empty list, and check the list's own caption, lookup and current machine.
 */
#include "MachineRows.h"

#include "handheld/maintenance/MachineFind.h"
#include "handheld/maintenance/MachineList.h"
#include "handheld/remote/RemoteDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::MachineFind;
using handheld::maintenance::MachineList;
using handheld::shell::DirectionalFind;
using Direction = DirectionalFind::Direction;

namespace {

class MachineFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Positions are the expected results: A1 is row 0, a2 row 1, B1 row 2 and C&&D row 3. Only
        // rows 0 and 2 contain "lis", one in the name and one in the location, and the directional
        // cases count on that.
        list.setRows(handheldtest::machineRows({{u"A1"_s, u"Lis velký"_s, 1, {}},
                                                {u"a2"_s, u"Pec"_s, 2, {}},
                                                {u"B1"_s, u"Jeřáb"_s, 3, {}, u"Hala lis"_s},
                                                {u"C&&D"_s, u"Pila"_s, 4, {}}}));
    }

    // Must stay above list, which is constructed from it; members are built in declaration order.
    handheld::remote::RemoteDatabase database;
    MachineList list{database};
};

TEST_F(MachineFindTest, TypingFindsTheStartOfTheRegistrationNumberInAnyCase)
{
    EXPECT_EQ(MachineFind::incremental(list, u"A2"_s), 1);
    EXPECT_EQ(MachineFind::incremental(list, u"b"_s), 2);
    // The doubled ampersand is matched as it is stored, as two plain characters.
    EXPECT_EQ(MachineFind::incremental(list, u"c&&"_s), 3);
    // Only the start, only the registration number.
    EXPECT_EQ(MachineFind::incremental(list, u"1"_s), std::nullopt);
    EXPECT_EQ(MachineFind::incremental(list, u"Pec"_s), std::nullopt);
    // An empty text matches nothing, although each number could be said to start with it.
    EXPECT_EQ(MachineFind::incremental(list, QString()), std::nullopt);
}

TEST_F(MachineFindTest, DirectionsWalkFromTheirStartAndStopOnTheFirstMatch)
{
    struct Case
    {
        int current;
        QString text;
        Direction direction;
        bool found;
        // The matching row, or on a miss the row where the walk ended: 3 going forward, 0 going
        // backward.
        int row;
    };
    const QList<Case> cases{
        // "lis" is in A1's name and B1's location, in any case.
        {2, u"LIS"_s, Direction::FromFirst, true, 0},
        {0, u"lis"_s, Direction::ForwardFromCurrent, true, 2},
        {3, u"lis"_s, Direction::BackwardFromCurrent, true, 2},
        {0, u"lis"_s, Direction::FromLast, true, 2},
        // Never the current row itself.
        {2, u"Hala"_s, Direction::ForwardFromCurrent, false, 3},
        {2, u"Hala"_s, Direction::BackwardFromCurrent, false, 0},
        // On the last row forward there is nothing left to walk.
        {3, u"a1"_s, Direction::ForwardFromCurrent, false, 3},
        {0, u"&&"_s, Direction::FromFirst, true, 3},
        {1, u"zzz"_s, Direction::FromFirst, false, 3},
        {1, u"zzz"_s, Direction::FromLast, false, 0},
    };
    for (const Case &c : cases) {
        // Set anew for each case, because the two FromCurrent directions start beside this row.
        // FromFirst and FromLast disregard it: with row 2 current, "LIS" from the first still
        // gives 0.
        list.setCurrent(c.current);
        const auto result = MachineFind::directional(list, c.text, c.direction);
        EXPECT_EQ(result.found, c.found) << c.text.toStdString() << ' ' << int(c.direction);
        EXPECT_EQ(result.row, c.row) << c.text.toStdString() << ' ' << int(c.direction);
    }
}

TEST(DirectionalFindTest, AnEmptyListFindsNothingAndTheMessageNamesTheText)
{
    // The callback accepts any row, so only the count of 0 can keep the result from being found.
    const auto result = DirectionalFind::find(0, -1, Direction::FromFirst, [](int) { return true; });
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.row, -1);
    EXPECT_EQ(DirectionalFind::notFound(u"lis"_s), u"Text \"lis\" nenalezen!"_s);
    EXPECT_EQ(DirectionalFind::directions().size(), 4);
}

TEST_F(MachineFindTest, TheListKnowsItsCaptionRowsAndCurrentMachine)
{
    EXPECT_EQ(list.caption(), u"STROJE [4]"_s);
    EXPECT_EQ(list.find(u"c&&d"_s), 3);
    // The lookup ignores case but compares the ampersands exactly, so one is not equal to two.
    EXPECT_EQ(list.find(u"C&D"_s), -1);
    list.setCurrent(2);
    ASSERT_TRUE(list.currentMachine());
    EXPECT_EQ(list.currentMachine()->evidCislo, u"B1"_s);
    EXPECT_EQ(list.currentMachine()->umisteni, u"Hala lis"_s);
    // Row 2 was current until now; loading no rows must reset it to -1 and leave no current
    // machine.
    list.setRows(handheldtest::machineRows({}));
    EXPECT_EQ(list.current(), -1);
    EXPECT_FALSE(list.currentMachine());
    EXPECT_EQ(list.caption(), u"STROJE [0]"_s);
}

} // namespace
