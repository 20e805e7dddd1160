#include "DatabaseTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"

#include <optional>

using namespace Qt::StringLiterals;
using core::db::DbError;
using core::db::SaveScope;
using core::db::Transaction;

namespace {

class SaveScopeTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!IsSkipped())
            db().exec(u"CREATE TABLE t (v INTEGER PRIMARY KEY)"_s);
    }
    void insert(int v) { db().exec(u"INSERT INTO t VALUES (?)"_s, {v}); }
    QList<int> stored()
    {
        QList<int> values;
        QSqlQuery query = db().exec(u"SELECT v FROM t ORDER BY v"_s);
        while (query.next())
            values.append(query.value(0).toInt());
        return values;
    }
};

TEST_P(SaveScopeTest, WithoutACallerItIsATransactionOfItsOwn)
{
    {
        SaveScope scope(db());
        EXPECT_TRUE(scope.ownsTransaction());
        insert(1);
    } // not committed
    EXPECT_FALSE(db().inTransaction());
    {
        SaveScope scope(db());
        insert(2);
        scope.commit();
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(stored(), QList<int>{2});
}

// A failed write inside the caller's transaction (a duplicate key) rolls back
// the scope's own writes only: the caller's earlier row survives, and on
// PostgreSQL the caller's transaction takes statements again.
TEST_P(SaveScopeTest, AFailureInsideTheCallersTransactionUndoesOnlyItsSavepoint)
{
    Transaction caller(db());
    insert(1);
    try {
        SaveScope scope(db());
        EXPECT_FALSE(scope.ownsTransaction());
        insert(2);
        insert(1);
        scope.commit();
        FAIL() << "the duplicate key was stored";
    } catch (const DbError &) {
    }
    EXPECT_TRUE(db().inTransaction());
    insert(3);
    caller.commit();
    EXPECT_EQ(stored(), (QList<int>{1, 3}));
}

TEST_P(SaveScopeTest, NestedScopesStandOrFallEachWithItsOwnWrites)
{
    struct Case
    {
        bool innerCommits;
        bool outerCommits;
        QList<int> stored;
    };
    for (const Case &c : {Case{true, true, {1, 2}}, Case{false, true, {1}}, Case{true, false, {}},
                          Case{false, false, {}}}) {
        SCOPED_TRACE(testing::Message()
                     << "inner " << c.innerCommits << ", outer " << c.outerCommits);
        db().exec(u"DELETE FROM t"_s);
        {
            SaveScope outer(db());
            insert(1);
            {
                SaveScope inner(db());
                insert(2);
                if (c.innerCommits)
                    inner.commit();
            }
            if (c.outerCommits)
                outer.commit();
        }
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(stored(), c.stored);
    }
}

// A scope its caller undoes whole writes straight into the caller's
// transaction: a failure leaves its rows to the caller's rollback; without a
// caller it is a transaction of its own as any scope.
TEST_P(SaveScopeTest, AScopeItsCallerUndoesLeavesItsRowsToTheCallersRollback)
{
    {
        Transaction caller(db());
        insert(1);
        {
            SaveScope scope(db(), {}, SaveScope::Undo::ByCaller);
            EXPECT_FALSE(scope.ownsTransaction());
            insert(2);
        } // failed before its commit
        EXPECT_TRUE(db().inTransaction());
        EXPECT_EQ(stored(), (QList<int>{1, 2}));
    } // the caller rolls back
    EXPECT_EQ(stored(), QList<int>{});
    {
        SaveScope scope(db(), {}, SaveScope::Undo::ByCaller);
        EXPECT_TRUE(scope.ownsTransaction());
        insert(3);
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(stored(), QList<int>{});
}

// A post-error handler rolls the whole transaction back; the scope's commit
// then must not report success for writes that are gone.
TEST_P(SaveScopeTest, CommitAfterTheCallersRollbackIsAnError)
{
    Transaction caller(db());
    SaveScope scope(db());
    insert(1);
    db().rollback();
    EXPECT_THROW(scope.commit(), DbError);
    EXPECT_TRUE(stored().isEmpty());
}

// The undo step runs once after writes were undone, by an explicit rollback,
// by the destructor on the way of an error, or after a commit the caller's
// rollback refused; never after a commit that held, and an error of its own
// does not replace the one that failed the writes.
TEST_P(SaveScopeTest, TheUndoStepRunsAfterEveryRollbackAndNeverAfterACommit)
{
    int undone = 0;
    const auto count = [&undone] { ++undone; };
    {
        SaveScope scope(db(), count);
        insert(1);
        scope.commit();
    }
    EXPECT_EQ(undone, 0);
    {
        SaveScope scope(db(), count);
        scope.rollback();
        scope.rollback();
    }
    EXPECT_EQ(undone, 1);
    try {
        SaveScope scope(db(), [&undone] {
            ++undone;
            throw DbError(DbError::Kind::Other, u"cursor"_s);
        });
        insert(1);
        ADD_FAILURE() << "a duplicate key was stored";
    } catch (const DbError &error) {
        EXPECT_NE(error.serverText(), u"cursor"_s);
    }
    EXPECT_EQ(undone, 2);
    {
        Transaction caller(db());
        SaveScope scope(db(), count);
        db().rollback();
        EXPECT_THROW(scope.commit(), DbError);
    }
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(stored(), QList<int>{1});
}

// Work that must be a transaction of its own is refused, with the user told
// once, whenever the connection already runs one: the caller's, or a scope's.
TEST_P(SaveScopeTest, WorkOfItsOwnIsRefusedWhileATransactionRuns)
{
    for (const bool callerRuns : {false, true}) {
        SCOPED_TRACE(callerRuns ? "the caller's transaction" : "none");
        std::optional<Transaction> caller;
        if (callerRuns)
            caller.emplace(db());
        core::ScriptedPrompt prompt;
        EXPECT_EQ(SaveScope::refusesRunning(db(), prompt), callerRuns);
        EXPECT_EQ(prompt.texts(),
                  callerRuns ? QStringList{core::db::transactionRunningText()} : QStringList{});
        EXPECT_EQ(SaveScope::runningRefusal(db()).has_value(), callerRuns);
    }
    SaveScope scope(db());
    core::ScriptedPrompt prompt;
    EXPECT_TRUE(SaveScope::refusesRunning(db(), prompt)) << "inside a scope";
    EXPECT_EQ(prompt.shown().value(0).icon, core::Prompt::Icon::Warning);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(SaveScopeTest);
