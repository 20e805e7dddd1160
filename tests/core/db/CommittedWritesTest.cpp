/*
 * Checks how writes are recognised in SQL text and how they are announced to listeners once they
 * are committed. The first test needs no database: it gives tableOf() statements and compares the
 * table names. The second listens to the signal of the shared CommittedWrites instance while
 * statements run outside a transaction, in one rolled back and in one committed.
 */
#include "DatabaseTest.h"

#include "core/db/CommittedWrites.h"
#include "core/db/Transaction.h"

#include <gtest/gtest.h>

using core::db::CommittedWrites;
using namespace Qt::StringLiterals;

namespace {

// The table a statement writes, as the program's statements and the
// backends' dialects spell it; reads and anything else write none.
TEST(CommittedWritesTest, TellsTheTableAStatementWrites)
{
    // Case, leading blanks, quotes and a schema prefix do not matter, and the name comes back
    // spelled as in the statement. INSERT ... SELECT gives the target, not the source. A DELETE
    // without FROM and a bare INSERT name no table.
    const struct
    {
        QString sql;
        QString table;
    } cases[] = {
        {u"INSERT INTO Stroje (EvidCislo) VALUES (?)"_s, u"Stroje"_s},
        {u"  insert or replace into \"stroje\" (a) values (1)"_s, u"stroje"_s},
        {u"REPLACE INTO CisPrior (Prior) VALUES ('A')"_s, u"CisPrior"_s},
        {u"UPDATE Plan SET JeVynech = ? WHERE Id = ?"_s, u"Plan"_s},
        {u"UPDATE OR IGNORE Plan SET a = 1"_s, u"Plan"_s},
        {u"update\n\t\"plan\" set a = 1"_s, u"plan"_s},
        {u"DELETE FROM public.Uis WHERE KODUIS = ?"_s, u"Uis"_s},
        {u"INSERT INTO Hlaseni SELECT * FROM HlaseniA"_s, u"Hlaseni"_s},
        {u"SELECT * FROM Stroje"_s, QString()},
        {u"SELECT pg_try_advisory_lock(?)"_s, QString()},
        {u"DELETE Plan"_s, QString()},
        {u"INSERT"_s, QString()},
        {u"BEGIN IMMEDIATE"_s, QString()},
        {u"CREATE INDEX IF NOT EXISTS a ON b (c)"_s, QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommittedWrites::tableOf(c.sql), c.table) << c.sql.toStdString();
}

// What a connection commits is told once per transaction, a statement
// outside one at once, a rolled-back transaction's never.
class CommittedWritesOnDatabaseTest : public testsupport::DatabaseTest
{ };

TEST_P(CommittedWritesOnDatabaseTest, TellsTheTablesOfWhatWasCommitted)
{
    db().exec(u"CREATE TABLE Karta (Kod VARCHAR(10))"_s);
    db().exec(u"CREATE TABLE Radek (Kod VARCHAR(10))"_s);
    QList<QStringList> told;
    // The lambda refers to locals and the instance outlives the test, so the connection has to be
    // undone at the end. With no context object the lambda runs directly inside the emit, so the
    // list is filled by the time exec() or commit() returns.
    const QMetaObject::Connection listening =
        QObject::connect(&CommittedWrites::instance(), &CommittedWrites::committed,
                         [&](const QString &location, const QStringList &tables) {
                             EXPECT_EQ(location, CommittedWrites::location(db().params()));
                             told.append(tables);
                         });
    db().exec(u"INSERT INTO Karta (Kod) VALUES (?)"_s, {u"A"_s});
    EXPECT_EQ(told, (QList<QStringList>{{u"Karta"_s}}));

    told.clear();
    {
        // Leaving the block without commit() rolls the update back.
        core::db::Transaction rolledBack(db());
        db().exec(u"UPDATE Karta SET Kod = ?"_s, {u"B"_s});
    }
    EXPECT_TRUE(told.isEmpty()) << "a rolled-back transaction";

    core::db::Transaction both(db());
    db().exec(u"UPDATE Karta SET Kod = ?"_s, {u"C"_s});
    // A write sent through select() has to be noticed as well as one sent through exec().
    db().select(u"INSERT INTO Radek (Kod) VALUES (?)"_s, {u"C"_s})->next();
    // Karta's second write in this transaction, and it matches no row, since the update left only
    // C. The table is still told once.
    db().exec(u"DELETE FROM Karta WHERE Kod = ?"_s, {u"X"_s});
    EXPECT_TRUE(told.isEmpty()) << "not before the commit";
    both.commit();
    EXPECT_EQ(told, (QList<QStringList>{{u"Karta"_s, u"Radek"_s}}));
    QObject::disconnect(listening);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(CommittedWritesOnDatabaseTest);
