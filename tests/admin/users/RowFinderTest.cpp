/*
 * Tries the row search on a small user table, first through the prompting loop and then through
 * direct calls with a chosen start. The dataset's current row is the search position and also
 * carries the result, so the checks read KODUIS from the dataset after a search.
 */
#include "ShellDatabase.h"

#include "admin/users/RowFinder.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;
using admin::users::RowFinder;

namespace {

class RowFinderTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this override has to stop
        // by itself.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s});
        // Rows 1 and 3 spell the name in different case; the lower-case search text finds both
        // only if case is ignored, accented letter included.
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO) VALUES (1, 'a', 'Adam Novák'), "
                  u"(2, 'b', 'Bára'), (3, 'c', 'Cyril NOVÁK'), (4, 'd', 'Dana')"_s);
    }
};

TEST_P(RowFinderTest, EachSearchGoesOnAfterTheRowFoundUntilNothingMore)
{
    core::data::TableDataset users(db(), *core::schema::findTable(u"Uis"_s));
    users.setIndexName(u"FF$PRIMARY"_s);
    users.open();
    // The first hit is row 1 although the dataset stands on row 4, so the opening search does not
    // go on from here.
    users.last();
    prompt.queueInput(u"novák"_s);
    prompt.queueInput(u"novák"_s);
    prompt.queueInput(u"novák"_s);
    RowFinder(users, {u"CELEJMENO"_s}, prompt).run();
    // Found 1, then 3; the third search finds nothing more and stays on 3.
    EXPECT_EQ(users.field(u"KODUIS"_s).value().toInt(), 3);
    EXPECT_EQ(prompt.lastText(), u"Hledaný text \"novák\" nebyl nalezen."_s);

    prompt.clear();
    prompt.queueInput(u"Dana"_s);
    prompt.queueInput(std::nullopt); // cancelled
    RowFinder(users, {u"CELEJMENO"_s}, prompt).run();
    EXPECT_EQ(users.field(u"KODUIS"_s).value().toInt(), 4);
    EXPECT_EQ(prompt.shown().size(), 2); // two questions, no message
}

TEST_P(RowFinderTest, BackwardsFromTheLastRowAndBeforeTheCurrentOne)
{
    core::data::TableDataset users(db(), *core::schema::findTable(u"Uis"_s));
    users.setIndexName(u"FF$PRIMARY"_s);
    users.open();
    using Start = RowFinder::Start;
    RowFinder finder(users, {u"CELEJMENO"_s}, prompt);
    const auto code = [&] { return users.field(u"KODUIS"_s).value().toInt(); };
    ASSERT_TRUE(finder.find(u"novák"_s, Start::Last));
    EXPECT_EQ(code(), 3);
    ASSERT_TRUE(finder.find(u"novák"_s, Start::BeforeCurrent));
    // The current row is left out: from row 3 the search passes row 2 and stops on row 1.
    EXPECT_EQ(code(), 1);
    EXPECT_FALSE(finder.find(u"novák"_s, Start::BeforeCurrent)) << "nothing before the first row";
    EXPECT_EQ(code(), 1);
    // The last row itself is looked at.
    ASSERT_TRUE(finder.find(u"dana"_s, Start::Last));
    EXPECT_EQ(code(), 4);
}

VELMARIS_INSTANTIATE_BACKENDS(RowFinderTest);

} // namespace
