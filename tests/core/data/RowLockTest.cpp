#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/Abort.h"
#include "core/data/PostErrorHandler.h"
#include "core/data/TableDataset.h"
#include "core/db/WorkingUser.h"
#include "core/db/TextChybyDB.h"

#include <QCoreApplication>
#include <QSysInfo>

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

// Two workstations on the same row.
class RowLockTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        datatest::createTables(db(), {&datatest::strojTable()});
        db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S1', 'Lis'), ('S2', 'Bruska')"_s);
        other = openSecond();
        mine = std::make_unique<TableDataset>(db(), datatest::strojTable());
        theirs = std::make_unique<TableDataset>(*other, datatest::strojTable());
        theirs->events.onEditError += PostErrorHandler(*other, prompt);
        mine->open();
        theirs->open();
    }
    void TearDown() override
    {
        theirs.reset();
        mine.reset();
        other.reset();
        DatabaseTest::TearDown();
    }

    core::ScriptedPrompt prompt;
    std::unique_ptr<core::db::Connection> other;
    std::unique_ptr<TableDataset> mine;
    std::unique_ptr<TableDataset> theirs;
};

TEST_P(RowLockTest, SecondEditorIsToldAtEditTimeUntilThePost)
{
    mine->edit();
    EXPECT_THROW(theirs->edit(), Abort);
    EXPECT_EQ(theirs->state(), Dataset::State::Browse);
    ASSERT_EQ(prompt.shown().size(), 1);
    // The refusal is the program's own and names the computer that holds the
    // row: the lock row's on the embedded file, the session's address on the
    // server.
    const QString computer = db().backend() == core::db::Backend::Sqlite
        ? QSysInfo::machineHostName()
        : db().scalar(u"SELECT host(inet_client_addr())"_s).toString();
    EXPECT_EQ(
        prompt.lastText(),
        u"Záznam blokován jiným uživatelem !\n\rZáznam upravuje počítač %1.\n\rS1"_s.arg(computer));

    theirs->next();
    theirs->edit(); // another row is free
    theirs->cancel();
    theirs->first();

    mine->field(u"Nazev"_s).setValue(u"Lis 2"_s);
    mine->post();
    theirs->edit();
    EXPECT_EQ(theirs->field(u"Nazev"_s).asString(), u"Lis 2"_s)
        << "the edit starts from the stored row";
    theirs->cancel();
}

// The refusal names the user working on the holding session by his login and
// full name, as far as the user table knows him, beside the computer.
TEST_P(RowLockTest, TheRefusalNamesTheUserWhoHoldsTheRow)
{
    // The user table's columns the refusal reads.
    db().exec(u"CREATE TABLE Uis (KODUIS INTEGER, JMENOUIS VARCHAR(15), CELEJMENO VARCHAR(30))"_s);
    db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO) VALUES "
              u"(7, 'NOVAK', 'Petr Novák'), (8, 'HORAK', '')"_s);
    const QString computer = db().backend() == core::db::Backend::Sqlite
        ? QSysInfo::machineHostName()
        : db().scalar(u"SELECT host(inet_client_addr())"_s).toString();
    struct Case
    {
        int user;
        QString named; // empty: the computer alone
    };
    for (const Case &c : {Case{7, u"NOVAK (Petr Novák)"_s}, Case{8, u"HORAK"_s}, Case{9, QString()},
                          Case{0, QString()}}) {
        SCOPED_TRACE(c.user);
        core::db::workinguser::set(db(), c.user);
        mine->edit();
        EXPECT_THROW(theirs->edit(), Abort);
        const QString holder = c.named.isEmpty()
            ? u"Záznam upravuje počítač %1."_s.arg(computer)
            : u"Záznam upravuje uživatel %1 na počítači %2."_s.arg(c.named, computer);
        EXPECT_EQ(prompt.lastText(),
                  u"Záznam blokován jiným uživatelem !\n\r%1\n\rS1"_s.arg(holder));
        mine->cancel();
    }
}

// A user who logs out and another who logs in on the same connection: the
// row the first held goes when it is let go.
TEST_P(RowLockTest, ARowHeldOverAChangeOfUserIsLetGo)
{
    core::db::workinguser::set(db(), 7);
    mine->edit();
    core::db::workinguser::set(db(), 8);
    EXPECT_THROW(theirs->edit(), Abort);
    mine->cancel();
    theirs->edit();
    theirs->cancel();
    mine->edit();
    mine->cancel();
}

TEST_P(RowLockTest, CancelAndCloseReleaseTheRow)
{
    mine->edit();
    mine->cancel();
    theirs->edit();
    theirs->cancel();
    mine->edit();
    mine->close();
    theirs->edit();
    mine->open();
    EXPECT_THROW(mine->edit(), core::db::DbError) << "the lock now belongs to the other session";
}

TEST_P(RowLockTest, DeletingALockedRowFails)
{
    mine->edit();
    try {
        theirs->remove();
        FAIL() << "a locked row was deleted";
    } catch (const core::db::DbError &error) {
        EXPECT_EQ(error.kind(), core::db::DbError::Kind::RecordLocked);
    }
    mine->cancel();
    theirs->remove();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Stroj"_s).toInt(), 1);
}

TEST_P(RowLockTest, TwoCursorsOfOneSessionShareTheRowUntilBothLetGo)
{
    TableDataset second(db(), datatest::strojTable(), u"Stroj2"_s);
    second.open();
    mine->edit();
    second.edit();
    second.cancel();
    EXPECT_THROW(theirs->edit(), Abort) << "the first cursor still edits the row";
    mine->cancel();
    theirs->edit();
    theirs->cancel();
}

// Edits inside one transaction: a row still held at the commit stays locked
// after it; one let go before it leaves nothing behind.
TEST_P(RowLockTest, ARowHeldAtTheCommitStaysLockedAfterIt)
{
    TableDataset second(db(), datatest::strojTable(), u"Stroj2"_s);
    second.open();
    db().beginTransaction();
    mine->edit();
    mine->field(u"Nazev"_s).setValue(u"Lis 2"_s);
    mine->post();
    second.next();
    second.edit(); // S2, held over the commit
    mine->next();
    mine->edit(); // S2 again, by a second cursor of the session
    mine->cancel();
    db().commit();

    theirs->edit(); // S1 was let go before the commit
    theirs->cancel();
    theirs->next();
    EXPECT_THROW(theirs->edit(), Abort) << "S2 is still edited";
    second.cancel();
    theirs->edit();
    theirs->cancel();
    if (db().backend() == core::db::Backend::Sqlite) {
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SysRowLock"_s).toInt(), 0);
    }
}

// SQLite keeps its locks in a table: a row left by a connection this process
// closed is taken over, one of another host is not.
TEST_P(RowLockTest, ALockRowLeftBehindIsTakenOverOnlyWhenItsOwnerIsGone)
{
    if (db().backend() != core::db::Backend::Sqlite)
        GTEST_SKIP() << "PostgreSQL's locks end with their session";
    const auto leaveLockAs = [&](const QString &owner) {
        db().exec(u"UPDATE SysRowLock SET Owner = ?"_s, {owner});
    };
    mine->edit();
    leaveLockAs(u"%1|%2|closed-connection"_s.arg(QSysInfo::machineHostName())
                    .arg(QCoreApplication::applicationPid()));
    mine->cancel(); // lets go of its own row only
    theirs->edit();
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.lastText().toStdString();
    leaveLockAs(u"another-host|1|velmaris"_s);
    theirs->cancel();
    EXPECT_THROW(mine->edit(), core::db::DbError);
    EXPECT_EQ(mine->state(), Dataset::State::Browse);
    db().exec(u"DELETE FROM SysRowLock"_s);
    mine->edit();
    mine->post();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SysRowLock"_s).toInt(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(RowLockTest);

} // namespace
