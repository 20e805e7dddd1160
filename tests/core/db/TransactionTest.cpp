#include "DatabaseTest.h"

#include "core/db/Transaction.h"

using core::db::DbError;
using core::db::Transaction;
using testsupport::DatabaseTest;

namespace {

class TransactionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!IsSkipped())
            db().exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    }
    int rows() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(); }
};

TEST_P(TransactionTest, SecondTransactionIsRefusedWithTheExactMessage)
{
    Transaction outer(db());
    try {
        Transaction inner(db());
        FAIL() << "nested transaction accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::TransactionRunning);
        EXPECT_EQ(e.userText(), QStringLiteral("Transakce je již jednou spuštěna! Zkuste znovu."));
    }
    EXPECT_TRUE(db().inTransaction()); // the refusal leaves the running one alone
}

TEST_P(TransactionTest, ExceptionInsideTheGuardLeavesNoRow)
{
    try {
        Transaction tx(db());
        db().exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        throw std::runtime_error("rule violated");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(TransactionTest, CommittedRowsStayAndANewTransactionCanStart)
{
    {
        Transaction tx(db());
        db().exec(QStringLiteral("INSERT INTO t VALUES (?)"), {7});
        tx.commit();
    }
    EXPECT_EQ(rows(), 1);
    Transaction again(db());
    again.rollback();
}

TEST_P(TransactionTest, CommitAfterTheWorkWasRolledBackIsAnError)
{
    Transaction tx(db());
    db().exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    db().rollback(); // as a post-error handler does
    db().exec(QStringLiteral("INSERT INTO t VALUES (2)"));
    EXPECT_THROW(tx.commit(), DbError);
}

TEST_P(TransactionTest, TableListThatCannotBeReadIsAnErrorNotAnEmptyDatabase)
{
    EXPECT_TRUE(db().tableExists(QStringLiteral("t")));
    if (GetParam() == core::db::Backend::Postgres) {
        // After a failed statement PostgreSQL refuses everything until the rollback.
        Transaction tx(db());
        EXPECT_THROW(db().exec(QStringLiteral("SELECT * FROM missing")), DbError);
        EXPECT_THROW(db().tableExists(QStringLiteral("t")), DbError);
    }
    db().close();
    EXPECT_THROW(db().tableNames(), DbError);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(TransactionTest);
