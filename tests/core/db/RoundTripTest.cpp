/*
 * Counts the round trips to a PostgreSQL server to show that a statement with values is prepared
 * once and afterwards costs one trip per call. Each test first runs the statements it wants kept,
 * then creates the PgRoundTrips counter, so that preparing them is not counted.
 */
#include "DatabaseTest.h"
#include "PgRoundTrips.h"

#include "core/db/DbError.h"

using namespace Qt::StringLiterals;
using testsupport::DatabaseTest;
using testsupport::PgRoundTrips;

namespace {

class RoundTripTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp() returns from that function alone, so this one has to stop by
        // itself before it uses the connection.
        if (IsSkipped())
            return;
        if (db().backend() != core::db::Backend::Postgres)
            GTEST_SKIP() << "round trips are a server's";
        db().exec(u"CREATE TABLE t (k INTEGER PRIMARY KEY, v VARCHAR(10))"_s);
    }
};

TEST_P(RoundTripTest, AKeptStatementIsPreparedOnceAndThenOnlyExecuted)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    const QString byKey = u"SELECT v FROM t WHERE k = ?"_s;
    db().exec(insert, {0, u"warm"_s});
    db().select(byKey, {0})->next();

    PgRoundTrips trips(db());
    for (int k = 1; k <= 5; ++k) {
        db().exec(insert, {k, u"v%1"_s.arg(k)});
        const auto rows = db().select(byKey, {k});
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(rows->value(0).toString(), u"v%1"_s.arg(k));
        EXPECT_EQ(db().scalar(byKey, {k}).toString(), u"v%1"_s.arg(k));
    }
    // Five rounds of exec, select and scalar. The last two share one text, so scalar must run on
    // the statement select() prepared.
    EXPECT_EQ(trips.count(), 5 * 3);
}

TEST_P(RoundTripTest, AFailedStatementLeavesItsNextCallOneRoundTrip)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?) RETURNING k"_s;
    db().select(insert, {1, u"a"_s});
    EXPECT_THROW(db().select(insert, {1, u"b"_s}), core::db::DbError);
    // Counting starts after the failure, so its own cost stays out; a statement prepared anew
    // would make the next call more than one trip.
    PgRoundTrips trips(db());
    EXPECT_TRUE(db().select(insert, {2, u"c"_s})->next());
    EXPECT_EQ(trips.count(), 1);
}

TEST_P(RoundTripTest, ATableChangeForgetsEveryKeptStatementInOneRoundTrip)
{
    // The literal 'r1' to 'r20' makes twenty different texts, hence twenty statements to forget.
    for (int k = 1; k <= 20; ++k)
        db().exec(u"INSERT INTO t (k, v) VALUES (?, 'r%1')"_s.arg(k), {k});
    PgRoundTrips trips(db());
    db().exec(u"ALTER TABLE t ADD COLUMN w INTEGER"_s);
    EXPECT_EQ(trips.count(), 2); // the kept statements forgotten, then the change
    db().exec(u"INSERT INTO t (k, v, w) VALUES (?, 'r1', ?)"_s, {21, 5});
    // Rows 1 to 20 have a null w, which SUM passes over, so the 5 of row 21 is the total.
    EXPECT_EQ(db().scalar(u"SELECT SUM(w) FROM t WHERE k > ?"_s, {0}).toInt(), 5);
}

VELMARIS_INSTANTIATE_BACKENDS(RoundTripTest);

} // namespace
