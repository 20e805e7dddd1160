#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/data/TableDataset.h"
#include "core/db/DbError.h"

#include <functional>
#include <vector>

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

// An edit starts from the row as stored at that moment, whatever wrote it
// since the cursor read it; a cursor that wrote only its own rows since
// needs no second look at them.
class EditReadsStoredRowTest : public testsupport::DatabaseTest
{
public:
    // What the cases do between the read and the edit.
    core::db::Connection &session() { return db(); }
    std::unique_ptr<core::db::Connection> otherSession() const { return openSecond(); }
    // A trigger of SQLite, which alone skips the second look (it counts the
    // writes of each table): a rename of S1 renames S2 too.
    void renameS2WithS1()
    {
        db().exec(u"CREATE TRIGGER StrojS1 AFTER UPDATE OF Nazev ON Stroj WHEN NEW.Kod = 'S1' "
                  "BEGIN UPDATE Stroj SET Nazev = 'z triggeru' WHERE Kod = 'S2'; END"_s);
    }

    // Posts a new name of the cursor's current machine.
    static void rename(TableDataset &machines, const QString &name)
    {
        machines.edit();
        machines[u"Nazev"_s] = name;
        machines.post();
    }

    // The identities of every row of the cursor, which ends on its first row.
    static QVariantList identities(TableDataset &machines)
    {
        QVariantList rows;
        for (machines.first(); !machines.eof(); machines.next())
            rows.append(machines.bookmark().identity.value(0));
        machines.first();
        return rows;
    }

protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        datatest::createTables(db(), {&datatest::strojTable()});
        db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES ('S1', 'Lis'), ('S2', 'Bruska')"_s);
    }
};

struct Between
{
    const char *name;
    // What happens after the cursor read S1 and S2 and before it edits S2.
    std::function<void(EditReadsStoredRowTest &, TableDataset &)> happen;
    QString expected;         // S2's name the edit starts from
    bool withTrigger = false; // renameS2WithS1 before the cursor reads
    // What a transaction writes before its rows are held (HeldEdits).
    std::function<void(EditReadsStoredRowTest &)> before = [](auto &) {};
};

// The case's happening once the cursor stands on S1, then S2 edited from
// what it holds now and posted.
void editS2After(EditReadsStoredRowTest &test, const Between &between, TableDataset &machines)
{
    between.happen(test, machines);
    machines.next();
    ASSERT_EQ(machines[u"Kod"_s].asString(), u"S2"_s);
    machines.edit();
    EXPECT_EQ(machines[u"Nazev"_s].asString(), between.expected);
    machines[u"Pocet"_s] = 3;
    machines.post();
}

// What happens within the session, which a plain edit and an edit of a held
// row both see.
std::vector<Between> withinTheSession()
{
    return {
        {"nothing", [](auto &, auto &) {}, u"Bruska"_s},
        {"the cursor's own post of another row",
         [](auto &, TableDataset &machines) {
             EditReadsStoredRowTest::rename(machines, u"Lis 2"_s);
         },
         u"Bruska"_s},
        {"a statement of the same session",
         [](EditReadsStoredRowTest &test, auto &) {
             test.session().exec(u"UPDATE Stroj SET Nazev = 'příkazem' WHERE Kod = 'S2'"_s);
         },
         u"příkazem"_s},
        {"another cursor of the same session",
         [](EditReadsStoredRowTest &test, auto &) {
             TableDataset other(test.session(), datatest::strojTable());
             other.open();
             other.next();
             EditReadsStoredRowTest::rename(other, u"druhým kurzorem"_s);
         },
         u"druhým kurzorem"_s},
    };
}

TEST_P(EditReadsStoredRowTest, AnEditStartsFromTheRowAsStoredNow)
{
    std::vector<Between> cases = withinTheSession();
    cases.insert(
        cases.end(),
        {
            {"another session's commit after the cursor's own post",
             [](EditReadsStoredRowTest &test, TableDataset &machines) {
                 rename(machines, u"Lis 2"_s);
                 test.otherSession()->exec(u"UPDATE Stroj SET Nazev = 'jinde' WHERE Kod = 'S2'"_s);
             },
             u"jinde"_s},
            {"a trigger of the cursor's own post",
             [](auto &, TableDataset &machines) { rename(machines, u"Lis 2"_s); }, u"z triggeru"_s,
             true},
        });
    for (const Between &between : cases) {
        SCOPED_TRACE(between.name);
        if (between.withTrigger && db().backend() != core::db::Backend::Sqlite)
            continue;
        if (db().backend() == core::db::Backend::Sqlite)
            db().exec(u"DROP TRIGGER IF EXISTS StrojS1"_s);
        if (between.withTrigger)
            renameS2WithS1();
        db().exec(u"UPDATE Stroj SET Nazev = CASE Kod WHEN 'S1' THEN 'Lis' ELSE 'Bruska' END"_s);
        // Both rows are held from the start on S1; S2 is moved to as held,
        // not searched for again.
        TableDataset machines(db(), datatest::strojTable());
        machines.open();
        ASSERT_EQ(machines.fetchedCount(), 2);
        ASSERT_EQ(machines[u"Kod"_s].asString(), u"S1"_s);
        editS2After(*this, between, machines);
        EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroj WHERE Kod = 'S2'"_s).toString(),
                  between.expected)
            << "the post keeps what the edit started from";
    }
}

// Rows held together for their edits inside a transaction (HeldEdits): each
// edit still starts from the row as stored, and a row another session edits
// is still refused.
TEST_P(EditReadsStoredRowTest, AnEditOfAHeldRowStartsFromTheRowAsStoredNow)
{
    std::vector<Between> cases = withinTheSession();
    cases.insert(
        cases.end(),
        {
            {"a post of S2 itself",
             [](auto &, TableDataset &machines) {
                 machines.next();
                 rename(machines, u"poprvé"_s);
                 machines.first();
             },
             u"poprvé"_s},
            {"the commit, another session's write and a new transaction",
             [](EditReadsStoredRowTest &test, auto &) {
                 test.session().commit();
                 test.otherSession()->exec(u"UPDATE Stroj SET Nazev = 'jinde' WHERE Kod = 'S2'"_s);
                 test.session().beginTransaction();
             },
             u"jinde"_s},
            {"a rollback of a write of S2 read by the hold",
             [](EditReadsStoredRowTest &test, auto &) {
                 test.session().rollback();
                 test.session().beginTransaction();
             },
             u"Bruska"_s, false,
             [](EditReadsStoredRowTest &test) {
                 test.session().exec(u"UPDATE Stroj SET Nazev = 'vráceno' WHERE Kod = 'S2'"_s);
             }},
        });
    for (const Between &between : cases) {
        SCOPED_TRACE(between.name);
        db().exec(u"UPDATE Stroj SET Nazev = CASE Kod WHEN 'S1' THEN 'Lis' ELSE 'Bruska' END"_s);
        TableDataset machines(db(), datatest::strojTable());
        machines.open();
        const QVariantList rows = identities(machines);
        ASSERT_EQ(rows.size(), 2);
        db().beginTransaction();
        between.before(*this);
        {
            const TableDataset::HeldEdits held(machines, rows);
            editS2After(*this, between, machines);
        }
        db().commit();
        EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroj WHERE Kod = 'S2'"_s).toString(),
                  between.expected)
            << "the post keeps what the edit started from";
        EXPECT_EQ(db().scalar(u"SELECT Pocet FROM Stroj WHERE Kod = 'S2'"_s).toInt(), 3);
    }
}

TEST_P(EditReadsStoredRowTest, ARowAnotherSessionEditsIsRefusedAndTheOthersAreWritten)
{
    const std::unique_ptr<core::db::Connection> other = otherSession();
    TableDataset theirs(*other, datatest::strojTable());
    theirs.open();
    theirs.next();
    theirs.edit(); // S2

    TableDataset machines(db(), datatest::strojTable());
    machines.open();
    const QVariantList rows = identities(machines);
    db().beginTransaction();
    {
        const TableDataset::HeldEdits held(machines, rows);
        rename(machines, u"Lis 2"_s);
        machines.next();
        try {
            machines.edit();
            FAIL() << "the row another session edits was edited";
        } catch (const core::db::DbError &error) {
            EXPECT_EQ(error.kind(), core::db::DbError::Kind::RecordLocked);
        }
    }
    db().commit();
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroj WHERE Kod = 'S1'"_s).toString(), u"Lis 2"_s);
    theirs.cancel();
    machines.edit();
    machines.cancel();
}

VELMARIS_INSTANTIATE_BACKENDS(EditReadsStoredRowTest);

} // namespace
