/*
 * Tests that statements kept by a connection and run again behave as if new. Writes and reads go
 * through exec(), select() and scalar() with repeated texts, while the tests change what lies
 * underneath: failed calls, wrong counts of values, more texts than are kept, and tables dropped
 * and rebuilt. Further tests compare the values select() reads, directly or packed in a StoredRow,
 * with what was stored or what the Qt driver gives. Each test starts with an empty table t from
 * SetUp().
 */
#include "DatabaseTest.h"

#include "core/db/DbError.h"

#include <limits>

using namespace Qt::StringLiterals;
using core::db::DbError;
using testsupport::DatabaseTest;

namespace {

// Statements with values are prepared once per connection and reused; each
// call must still behave as a statement of its own.
class StatementCacheTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!IsSkipped())
            db().exec(u"CREATE TABLE t (k INTEGER PRIMARY KEY, v VARCHAR(10))"_s);
    }
    // Collects the first column of every row as text. Reading to the end leaves no rows pending
    // when the query goes away; a null reads as an empty string.
    QStringList values(const QString &sql, const QVariantList &bound = {})
    {
        QSqlQuery query = db().exec(sql, bound);
        QStringList read;
        while (query.next())
            read.append(query.value(0).toString());
        return read;
    }
};

TEST_P(StatementCacheTest, AReusedWriteReportsItsOwnRowsAndStoresItsOwnValues)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(db().exec(insert, {k, u"v%1"_s.arg(k)}).numRowsAffected(), 1);
    const QString update = u"UPDATE t SET v = ? WHERE k >= ?"_s;
    // With keys 1 to 3 stored, k >= 1 meets three rows, k >= 3 one and k >= 9 none. A count left
    // over from the call before would show in the second and third.
    const struct
    {
        int from;
        int affected;
    } updates[] = {{1, 3}, {3, 1}, {9, 0}};
    for (const auto &c : updates) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(db().exec(update, {u"x"_s, c.from}).numRowsAffected(), c.affected);
    }
    EXPECT_EQ(values(u"SELECT v FROM t ORDER BY k"_s), (QStringList{u"x"_s, u"x"_s, u"x"_s}));
}

TEST_P(StatementCacheTest, AFailedCallLeavesTheNextOneWorking)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    db().exec(insert, {1, u"a"_s});
    try {
        db().exec(insert, {1, u"b"_s});
        FAIL() << "duplicate key accepted";
    } catch (const DbError &error) {
        // The kind is checked as well, so that a failure for another reason does not pass as the
        // duplicate key.
        EXPECT_EQ(error.kind(), DbError::Kind::DuplicateKey);
    }
    // Runs the very text that just failed: the kept statement must take new values and not repeat
    // the old error.
    EXPECT_EQ(db().exec(insert, {2, u"c"_s}).numRowsAffected(), 1);
    EXPECT_EQ(values(u"SELECT v FROM t ORDER BY k"_s), (QStringList{u"a"_s, u"c"_s}));
}

TEST_P(StatementCacheTest, AStatementWithOtherThanItsPlaceholdersCountOfValuesIsRefused)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    const struct
    {
        const char *name;
        QVariantList values;
    } cases[] = {
        {"a value too few", {1}},
        {"a value too many", {1, u"a"_s, u"b"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(db().exec(insert, c.values), DbError);
        // No next() is called, so select() itself has to refuse the values. The check below then
        // shows that the refused insert wrote nothing.
        EXPECT_THROW(db().select(u"SELECT v FROM t WHERE k = ? AND v = ?"_s, c.values), DbError);
        EXPECT_TRUE(values(u"SELECT v FROM t"_s).isEmpty());
    }
    // With the right count the same text works, so the refusals did not spoil the kept statement.
    EXPECT_EQ(db().exec(insert, {1, u"a"_s}).numRowsAffected(), 1);
    EXPECT_EQ(values(u"SELECT v FROM t"_s), QStringList{u"a"_s});
}

// More distinct statements than a connection keeps, run round after round:
// the ones given up for newer ones prepare again and still write and read
// their own rows.
TEST_P(StatementCacheTest, MoreStatementsThanAreKeptStillWriteAndReadTheirOwnRows)
{
    // The number at the end is an SQL comment that makes the texts differ: 300 inserts and 300
    // selects, 600 in all. Every round uses the same 600 again, by which time early ones have been
    // given up.
    constexpr int statements = 300;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < statements; ++i) {
            // Keys must not repeat over the rounds: round 2 with i = 5 gives 2 * 300 + 5 = 605.
            const int k = round * statements + i;
            ASSERT_EQ(db().exec(u"INSERT INTO t (k, v) VALUES (?, ?) -- %1"_s.arg(i),
                                {k, u"r%1"_s.arg(round)})
                          .numRowsAffected(),
                      1);
            const auto rows = db().select(u"SELECT v FROM t WHERE k = ? -- %1"_s.arg(i), {k});
            ASSERT_TRUE(rows->next());
            // The value names the round, so a row read with values left from an earlier round
            // would show.
            EXPECT_EQ(rows->value(0).toString(), u"r%1"_s.arg(round));
        }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM t"_s).toInt(), 3 * statements);
}

// A restructure drops and recreates a table under the statements kept for it.
TEST_P(StatementCacheTest, AStatementKeptOverARecreatedTableWritesTheNewTable)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    db().exec(insert, {1, u"a"_s});
    db().exec(u"DROP TABLE t"_s);
    // The columns come back in another order with one more between them, so a statement still tied
    // to the old layout could put k and v in the wrong places.
    db().exec(u"CREATE TABLE t (v VARCHAR(10), extra INTEGER, k INTEGER PRIMARY KEY)"_s);
    db().exec(insert, {2, u"b"_s});
    EXPECT_EQ(values(u"SELECT v FROM t WHERE k = ?"_s, {2}), QStringList{u"b"_s});
}

// A restructure runs in a transaction, where a failed statement would spoil it.
TEST_P(StatementCacheTest, ASelectKeptOverATableRebuiltInATransactionReadsItsNewColumns)
{
    const QString all = u"SELECT * FROM t WHERE k = ?"_s;
    db().exec(u"INSERT INTO t (k, v) VALUES (?, ?)"_s, {1, u"a"_s});
    // The row set is a temporary and is gone at the end of this line, so no read is open on t when
    // the table is dropped.
    EXPECT_TRUE(db().select(all, {1})->next());
    // On PostgreSQL an error makes the rest of the transaction refuse statements, so running the
    // old statement, failing and trying again is no way out here.
    db().beginTransaction();
    db().exec(u"DROP TABLE t"_s);
    db().exec(u"CREATE TABLE t (k INTEGER PRIMARY KEY, v VARCHAR(10), extra INTEGER)"_s);
    db().exec(u"INSERT INTO t (k, v, extra) VALUES (?, ?, ?)"_s, {1, u"b"_s, 7});
    const auto rows = db().select(all, {1});
    ASSERT_TRUE(rows->next());
    // Column 2 is extra, which did not exist when this text was first run; the kept statement has
    // to pick up the new shape of SELECT *.
    EXPECT_EQ(rows->value(2).toInt(), 7);
    db().commit();
}

// select() reads past the Qt driver where the backend allows; a value bound
// to it must find what the same value stored through exec() wrote.
TEST_P(StatementCacheTest, ASelectFindsWhatTheSameValueStored)
{
    db().exec(
        u"CREATE TABLE typed (k INTEGER PRIMARY KEY, d DATE, ts TIMESTAMP, tm TIME, "
        "b BOOLEAN, big BIGINT, f DOUBLE PRECISION, s VARCHAR(20), raw BYTEA)"_s.replace(
            u"BYTEA"_s, db().backend() == core::db::Backend::Sqlite ? u"BLOB"_s : u"BYTEA"_s));
    // In the order of the table's columns with k first, so the value for columns[i] is stored[i +
    // 1]. The byte array is given its length because it starts with a zero byte, which would
    // otherwise end it.
    const QVariantList stored{1,
                              QDate(2024, 2, 29),
                              QDateTime(QDate(2024, 3, 1), QTime(6, 30, 15, 250)),
                              QTime(22, 5, 1, 7),
                              true,
                              qint64(1) << 40,
                              2.5,
                              u"Žluťoučký kůň"_s,
                              QByteArray("\0\1\2", 3)};
    db().exec(u"INSERT INTO typed VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s, stored);
    const QStringList columns{u"d"_s, u"ts"_s, u"tm"_s, u"b"_s, u"big"_s, u"f"_s, u"s"_s, u"raw"_s};
    for (int i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(columns[i].toStdString());
        // Finding the row means that select() sends the value in a form the backend holds equal to
        // what exec() stored. For a timestamp this includes the milliseconds, and for text the
        // letters outside ASCII.
        const auto rows =
            db().select(u"SELECT k FROM typed WHERE %1 = ?"_s.arg(columns[i]), {stored[i + 1]});
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(rows->value(0).toInt(), 1);
        EXPECT_FALSE(rows->next());
    }
    // A null string binds null, not empty text.
    const auto nulls =
        db().select(u"SELECT k FROM typed WHERE COALESCE(?, s) = s"_s, {QVariant(QString())});
    // With null the condition becomes s = s and finds the row; empty text would be compared with s
    // and find none. In Qt 6 a QVariant around a null QString does not itself report null, so the
    // string inside has to be looked at.
    EXPECT_TRUE(nulls->next());
}

// A row kept packed for later reads back as the row read at once.
TEST_P(StatementCacheTest, ARowKeptPackedReadsAsItWasRead)
{
    const bool sqlite = db().backend() == core::db::Backend::Sqlite;
    db().exec(u"CREATE TABLE typed (k INTEGER PRIMARY KEY, d DATE, ts TIMESTAMP, tm TIME, "
              "b BOOLEAN, big BIGINT, f DOUBLE PRECISION, n NUMERIC(12, 2), s VARCHAR(20), "
              "raw BYTEA)"_s.replace(u"BYTEA"_s, sqlite ? u"BLOB"_s : u"BYTEA"_s));
    db().exec(u"INSERT INTO typed VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {1, QDate(2024, 2, 29), QDateTime(QDate(2024, 3, 1), QTime(6, 30, 15, 250)),
               QTime(22, 5, 1, 7), true, -(qint64(1) << 40), -2.5, 10.25, u"Žluťoučký kůň"_s,
               QByteArray("\0\1\2", 3)});
    // Row 2 mixes edge values with nulls: an infinite double, a text of one space and a single
    // byte. Row 3 is null in all columns but its key.
    db().exec(u"INSERT INTO typed (k, f, s, raw) VALUES (?, ?, ?, ?)"_s,
              {2, std::numeric_limits<double>::infinity(), u" "_s, QByteArray("x", 1)});
    db().exec(u"INSERT INTO typed (k) VALUES (?)"_s, {3});
    const int columns = 10;
    const auto rows = db().select(
        u"SELECT k, d, ts, tm, b, big, f, n, s, raw FROM typed WHERE k >= ? ORDER BY k"_s, {1});
    int read = 0;
    while (rows->next()) {
        ++read;
        // Leaves out k and packs columns 1 to 9, so a packed column is numbered one lower than in
        // the row: ts is 2 in the row and 1 in the pack.
        const core::db::StoredRow packed = rows->stored(1, columns - 1);
        ASSERT_FALSE(packed.isEmpty());
        ASSERT_EQ(packed.columns(), columns - 1);
        for (int column = 1; column < columns; ++column) {
            SCOPED_TRACE(u"row %1, column %2"_s.arg(read).arg(column).toStdString());
            const QVariant expected = rows->value(column);
            const QVariant kept = packed.value(column - 1);
            EXPECT_EQ(kept.isNull(), expected.isNull());
            // For a null just the null itself must survive packing; its type is not compared.
            if (!expected.isNull()) {
                EXPECT_EQ(kept.typeId(), expected.typeId());
                EXPECT_EQ(kept, expected);
            }
        }
    }
    // Without this the test would pass if the select gave no rows at all.
    EXPECT_EQ(read, 3);
}

// Both ways of reading give a caller the same values and types.
TEST_P(StatementCacheTest, ASelectReadsWhatTheDriverReads)
{
    db().exec(u"CREATE TABLE typed (k INTEGER PRIMARY KEY, d DATE, ts TIMESTAMP, tm TIME, "
              "b BOOLEAN, big BIGINT, f DOUBLE PRECISION, n NUMERIC(12, 2), s VARCHAR(20))"_s);
    db().exec(u"INSERT INTO typed VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {1, QDate(2024, 2, 29), QDateTime(QDate(2024, 3, 1), QTime(6, 30, 15, 250)),
               QTime(22, 5, 1, 7), true, qint64(1) << 40, 2.5, 10.25, u"Žluťoučký kůň"_s});
    db().exec(u"INSERT INTO typed (k) VALUES (?)"_s, {2});
    const QString sql = u"SELECT k, d, ts, tm, b, big, f, n, s FROM typed WHERE k >= ? ORDER BY k"_s;
    // The same text is open twice at once, through exec() and through select(), and the two are
    // read in step; neither may move the other on.
    QSqlQuery driver = db().exec(sql, {1});
    const auto rows = db().select(sql, {1});
    while (driver.next()) {
        ASSERT_TRUE(rows->next());
        for (int column = 0; column < 9; ++column) {
            SCOPED_TRACE(column);
            const QVariant expected = driver.value(column);
            const QVariant read = rows->value(column);
            EXPECT_EQ(read.isNull(), expected.isNull());
            // Values are compared on PostgreSQL alone. On SQLite the test covers which values are
            // null and how many rows there are.
            if (!expected.isNull() && db().backend() == core::db::Backend::Postgres) {
                EXPECT_EQ(read, expected);
            }
        }
    }
    // The driver has run out by now, so select() must not have a row more.
    EXPECT_FALSE(rows->next());
}

TEST_P(StatementCacheTest, ASelectInsideTheSameSelectAndWritesBetweenRowsKeepTheirOwnRows)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    for (int k = 1; k <= 3; ++k)
        db().exec(insert, {k, u"v%1"_s.arg(k)});
    const QString byKey = u"SELECT k, v FROM t WHERE k >= ? ORDER BY k"_s;
    QStringList seen;
    {
        const auto outer = db().select(byKey, {1});
        while (outer->next()) {
            const int k = int(outer->value(0).toLongLong());
            // The same text as the outer select, which is still in the middle of its rows. If both
            // shared one running statement, this call would start the outer one over with k + 1.
            const auto inner = db().select(byKey, {k + 1});
            // Zero stands for no following row: at k = 3 the inner select asks for k >= 4 and
            // finds none, which gives "3>0".
            const int following = inner->next() ? int(inner->value(0).toLongLong()) : 0;
            seen.append(u"%1>%2"_s.arg(k).arg(following));
            // Changes v but not k, so the rows the outer select is to visit and their order stay
            // the same.
            db().exec(u"UPDATE t SET v = ? WHERE k = ?"_s, {u"w%1"_s.arg(k), k});
        }
    }
    EXPECT_EQ(seen, (QStringList{u"1>2"_s, u"2>3"_s, u"3>0"_s}));
    // Finished selects hold no old view of the table.
    EXPECT_EQ(values(u"SELECT v FROM t ORDER BY k"_s), (QStringList{u"w1"_s, u"w2"_s, u"w3"_s}));
    // Runs the text once more after both selects on it are gone, and must read the value written
    // in the loop.
    const auto again = db().select(byKey, {3});
    ASSERT_TRUE(again->next());
    EXPECT_EQ(again->value(1).toString(), u"w3"_s);
}

TEST_P(StatementCacheTest, AFailedSelectThrowsAndTheNextOneWorks)
{
    // The call to next() is part of the check, so the error may come from select() or from reading
    // the first row.
    EXPECT_THROW(db().select(u"SELECT x FROM missing WHERE k = ?"_s, {1})->next(), DbError);
    db().exec(u"INSERT INTO t (k, v) VALUES (?, ?)"_s, {1, u"a"_s});
    const auto rows = db().select(u"SELECT v FROM t WHERE k = ?"_s, {1});
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->value(0).toString(), u"a"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(StatementCacheTest);

} // namespace
