#include "DatabaseTest.h"

#include "core/db/DbError.h"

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
        EXPECT_EQ(error.kind(), DbError::Kind::DuplicateKey);
    }
    EXPECT_EQ(db().exec(insert, {2, u"c"_s}).numRowsAffected(), 1);
    EXPECT_EQ(values(u"SELECT v FROM t ORDER BY k"_s), (QStringList{u"a"_s, u"c"_s}));
}

// A restructure drops and recreates a table under the statements kept for it.
TEST_P(StatementCacheTest, AStatementKeptOverARecreatedTableWritesTheNewTable)
{
    const QString insert = u"INSERT INTO t (k, v) VALUES (?, ?)"_s;
    db().exec(insert, {1, u"a"_s});
    db().exec(u"DROP TABLE t"_s);
    db().exec(u"CREATE TABLE t (v VARCHAR(10), extra INTEGER, k INTEGER PRIMARY KEY)"_s);
    db().exec(insert, {2, u"b"_s});
    EXPECT_EQ(values(u"SELECT v FROM t WHERE k = ?"_s, {2}), QStringList{u"b"_s});
}

VELMARIS_INSTANTIATE_BACKENDS(StatementCacheTest);

} // namespace
