/*
 * Tests scalar(), which runs a statement and gives back the first value of its first row. The
 * first test runs reads and writes inside and outside a transaction and then uses a second
 * connection to see that the call left nothing open or half done. The others compare values and
 * types with the Qt driver and check that failures throw without changing the table. All work on
 * the small table t that SetUp() creates and fills.
 */
#include "DatabaseTest.h"

#include "core/db/DbError.h"
#include "core/db/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::db::DbError;
using testsupport::DatabaseTest;

namespace {

// scalar() runs on the connection's kept statements: every call must still be
// a statement of its own, done with when it returns (a write complete, no
// read left open to keep another connection from writing or to hide what it
// committed).
class ScalarTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The base may have skipped the test, and its skip does not end this function.
        if (IsSkipped())
            return;
        db().exec(u"CREATE TABLE t (k INTEGER PRIMARY KEY, v VARCHAR(10))"_s);
        fill();
    }

    // Puts t back to the four rows the expected lists start from. It is called before each case,
    // as the cases change rows and the second connection adds row 10.
    void fill()
    {
        db().exec(u"DELETE FROM t"_s);
        for (const auto &[k, v] : {std::pair{1, u"a"_s}, {2, u"b"_s}, {3, u"c"_s}})
            db().exec(u"INSERT INTO t (k, v) VALUES (?, ?)"_s, {k, v});
        // Row 4 has a null v, which rows() shows as "4=" with nothing after the sign.
        db().exec(u"INSERT INTO t (k) VALUES (?)"_s, {4});
    }

    // Takes the connection as an argument so that the same listing can be read through the tested
    // connection or a second one.
    QStringList rows(core::db::Connection &connection)
    {
        QSqlQuery query = connection.exec(u"SELECT k, v FROM t ORDER BY k"_s);
        QStringList read;
        while (query.next())
            read.append(query.value(0).toString() + u'=' + query.value(1).toString());
        return read;
    }
};

TEST_P(ScalarTest, EachCallIsDoneWithWhenItReturns)
{
    const QString byKey = u"SELECT v FROM t WHERE k = ?"_s;
    const struct
    {
        const char *name;
        QString sql;
        QVariantList values;
        // An invalid QVariant stands for a call that gives no row, be it a read that finds none or
        // a write without RETURNING.
        QVariant expected;
        // The rows of t afterwards, "k=v" by k.
        QStringList after;
    } cases[] = {
        {"a read", byKey, {1}, u"a"_s, {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s}},
        {"the same text with another value",
         byKey,
         {2},
         u"b"_s,
         {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s}},
        {"a read of many rows",
         u"SELECT k FROM t WHERE k >= ? ORDER BY k"_s,
         {2},
         qint64(2),
         {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s}},
        {"no row", byKey, {9}, QVariant(), {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s}},
        {"a read without values",
         u"SELECT MAX(k) FROM t"_s,
         {},
         qint64(4),
         {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s}},
        {"an insert returning its key",
         u"INSERT INTO t (k, v) VALUES (?, ?) RETURNING k"_s,
         {5, u"e"_s},
         qint64(5),
         {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s, u"5=e"_s}},
        {"an update of many rows returning the first",
         u"UPDATE t SET v = ? WHERE k <= ? RETURNING k"_s,
         {u"x"_s, 3},
         qint64(1),
         {u"1=x"_s, u"2=x"_s, u"3=x"_s, u"4="_s}},
        {"a delete of many rows returning the first",
         u"DELETE FROM t WHERE k >= ? RETURNING k"_s,
         {2},
         qint64(2),
         {u"1=a"_s}},
        {"an update returning nothing",
         u"UPDATE t SET v = ? WHERE k = ?"_s,
         {u"y"_s, 4},
         QVariant(),
         {u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4=y"_s}},
    };
    // In a transaction the commit comes before the second connection looks, so both passes expect
    // the same rows afterwards.
    for (const bool inTransaction : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inTransaction ? " in a transaction" : ""));
            fill();
            QVariant read;
            if (inTransaction) {
                core::db::Transaction transaction(db());
                read = db().scalar(c.sql, c.values);
                transaction.commit();
            } else {
                read = db().scalar(c.sql, c.values);
            }
            EXPECT_EQ(read.isValid(), c.expected.isValid());
            if (c.expected.isValid()) {
                // Compared as text, so the integer type in which k arrives does not matter here;
                // types are checked in the next test.
                EXPECT_EQ(read.toString(), c.expected.toString());
            }
            // Another connection sees the write and may write itself, and
            // this one then reads what it committed.
            const auto second = openSecond();
            // Writes that return several keys must be complete although one value is read: the
            // update gives 1 yet rows 1, 2 and 3 all become x, and the delete gives 2 yet leaves
            // row 1 alone.
            EXPECT_EQ(rows(*second), c.after);
            // A read or write still open on the first connection could hold a lock that makes this
            // insert fail, on SQLite above all.
            second->exec(u"INSERT INTO t (k, v) VALUES (?, ?)"_s, {10, u"z"_s});
            EXPECT_EQ(db().scalar(u"SELECT v FROM t WHERE k = ?"_s, {10}), u"z"_s);
            // The added row 10 counts on top of the expected ones: after the insert case 5 + 1 =
            // 6.
            EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM t"_s).toInt(), c.after.size() + 1);
        }
    }
}

// The first value reads as the Qt driver reads it, a null included.
TEST_P(ScalarTest, AValueReadsAsTheDriverReadsIt)
{
    db().exec(u"CREATE TABLE typed (k INTEGER PRIMARY KEY, d DATE, ts TIMESTAMP, b BOOLEAN, "
              "big BIGINT, f DOUBLE PRECISION, s VARCHAR(20), n INTEGER)"_s);
    // The last column, n, is null, and 1 << 40 does not fit in 32 bits, so a BIGINT cut to int
    // would show.
    db().exec(u"INSERT INTO typed VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {1, QDate(2024, 2, 29), QDateTime(QDate(2024, 3, 1), QTime(6, 30, 15, 250)), true,
               qint64(1) << 40, 2.5, u"Žluťoučký kůň"_s, QVariant()});
    for (const QString &column :
         {u"k"_s, u"d"_s, u"ts"_s, u"b"_s, u"big"_s, u"f"_s, u"s"_s, u"n"_s}) {
        SCOPED_TRACE(column.toStdString());
        const QString sql = u"SELECT "_s + column + u" FROM typed WHERE k = ?"_s;
        // The driver itself, past the connection's own statements, which
        // exec() with values also runs on.
        QSqlQuery driver(db().database());
        ASSERT_TRUE(driver.prepare(sql));
        driver.addBindValue(1);
        ASSERT_TRUE(driver.exec()) << driver.lastError().text().toStdString();
        ASSERT_TRUE(driver.next());
        const QVariant expected = driver.value(0);
        // Ends the driver's read before scalar() runs the same text, so the two do not overlap.
        driver.finish();
        const QVariant read = db().scalar(sql, {1});
        // PostgreSQL's driver answers a positive BIGINT as unsigned; the
        // column is signed, and the connection's own reader says so.
        const QMetaType driverType = expected.typeId() == QMetaType::ULongLong
            ? QMetaType::fromType<qlonglong>()
            : expected.metaType();
        // The type is compared apart from the value, because QVariant can find numbers of
        // different types equal.
        EXPECT_EQ(read.metaType(), driverType)
            << read.metaType().name() << " / " << expected.metaType().name();
        EXPECT_EQ(read.isNull(), expected.isNull());
        EXPECT_EQ(read, expected);
    }
}

// A failed call throws, changes nothing and leaves the next one working.
TEST_P(ScalarTest, AFailedCallThrowsAndChangesNothing)
{
    // The failures differ in where they arise: a missing table or two statements in one text, a
    // key clash while running, a wrong count of values, and a text with nothing to run.
    const struct
    {
        const char *name;
        QString sql;
        QVariantList values;
    } cases[] = {
        {"no such table", u"SELECT x FROM missing WHERE k = ?"_s, {1}},
        {"a duplicate key", u"INSERT INTO t (k, v) VALUES (?, ?) RETURNING k"_s, {1, u"d"_s}},
        {"a second statement in the text", u"SELECT v FROM t WHERE k = ?; DELETE FROM t"_s, {1}},
        {"a value too few", u"SELECT v FROM t WHERE k = ? AND v = ?"_s, {1}},
        {"a text of no statement", u"  -- nothing"_s, {1}},
    };
    const QStringList stored{u"1=a"_s, u"2=b"_s, u"3=c"_s, u"4="_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second call must fail like the first, whatever the first left among the kept
        // statements.
        for (int call = 0; call < 2; ++call)
            EXPECT_THROW(db().scalar(c.sql, c.values), DbError);
        // Unchanged rows also show that the DELETE after the semicolon never ran.
        EXPECT_EQ(rows(db()), stored);
        EXPECT_EQ(db().scalar(u"SELECT v FROM t WHERE k = ?"_s, {3}), u"c"_s);
        const auto second = openSecond();
        // Writes the value row 3 already has, so the next case still finds the stored rows; what
        // counts is that the failed calls left no lock in the way.
        second->exec(u"UPDATE t SET v = ? WHERE k = ?"_s, {u"c"_s, 3});
    }
}

VELMARIS_INSTANTIATE_BACKENDS(ScalarTest);

} // namespace
