/*
 * Runs the data module TDM against a test database and checks the logged user's row, the rules on
 * stored filters, the right to delete report layouts and the rollback after a failed post. The
 * fixture creates the tables and two users before the module; the tests then log a user in where a
 * rule depends on one, change rows through the module's datasets and compare the result with what
 * plain SQL reads back. A refused change has to surface as an Abort with exactly one prompt, a
 * failed move of the entry mark as a DbError.
 */
#include "ModuleFixture.h"

#include "core/schema/tables/SchemaTables.h"

#include "core/data/Abort.h"
#include "core/db/Transaction.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace core::data;
using namespace core::modules;
using namespace Qt::StringLiterals;
using Icon = core::Prompt::Icon;

namespace {

class TDMTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the rest of the setup would still run.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Login"_s, u"PswUis"_s, u"Rights"_s, u"UISFiltr"_s, u"Template"_s,
                      u"Mail"_s, u"FormEditor"_s});
        // User 1 has role 1 and acts as the administrator in the tests below; user 2 has role 2
        // and is marked read-only. Several tests rely on exactly this pairing of code and role.
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 1},
                   {u"JMENOUIS"_s, u"ADMIN"_s},
                   {u"CELEJMENO"_s, u"Správce"_s},
                   {u"TypUIS"_s, 1}});
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 2},
                   {u"JMENOUIS"_s, u"NOVAK"_s},
                   {u"CELEJMENO"_s, u"Jan Novák"_s},
                   {u"TypUIS"_s, 2},
                   {u"ReadOnly"_s, true}});
        // The module is created last, when its tables and the users are in place. The fixture
        // keeps only a pointer and never deletes it.
        dm = &modules->create<TDM>();
    }

    // A fatal assertion here ends only this helper: after a failed login the failure is recorded,
    // but the calling test runs on.
    void logIn(int koduis) { ASSERT_TRUE(dm->copyLoggedUser(koduis)); }

    void storeFilter(int user, const QString &file, const QString &filter, bool entry,
                     bool locked = false)
    {
        // The row goes in through the fixture's insertRow and not through fftUISfiltr, so a test
        // can begin with locked or already marked filters.
        insertRow(u"UISFiltr"_s,
                  {{u"User"_s, user},
                   {u"File"_s, file},
                   {u"Filter"_s, filter},
                   {u"JeVstupni"_s, entry},
                   {u"Zamek"_s, locked}});
    }

    // "user/list/filter" of every stored filter marked as entry filter, sorted.
    QStringList entryFilters()
    {
        QStringList marked;
        // User is a reserved word in PostgreSQL, so this name goes through column() while the
        // others stand in the SQL as they are. The flag is bound as a parameter, which avoids a
        // boolean literal that differs between databases.
        QSqlQuery q = db().exec(
            u"SELECT %1, File, Filter FROM UISFiltr WHERE JeVstupni = ?"_s.arg(column(u"User"_s)),
            {true});
        while (q.next())
            marked.append(q.value(0).toString() + u'/' + q.value(1).toString() + u'/'
                          + q.value(2).toString());
        // The query has no ORDER BY, so the sort is what makes the list comparable with a fixed
        // expectation.
        marked.sort();
        return marked;
    }

    // The stored filters, in edit on the named one marked as entry filter.
    TableDataset &markAsEntry(const QString &filter)
    {
        // Posting is left to the caller, so a test can change further fields first or expect the
        // post itself to fail.
        TableDataset &filters = dm->fftUISfiltr;
        if (!filters.isActive())
            filters.open();
        // This has to be EXPECT and not ASSERT: a fatal assertion returns without a value and does
        // not compile in a function that returns a reference.
        EXPECT_TRUE(filters.locate(u"Filter"_s, {filter}));
        filters.edit();
        filters[u"JeVstupni"_s] = true;
        return filters;
    }

    TDM *dm = nullptr;
};

// Each login replaces the single row of fftUISall instead of adding one; role, code and read-only
// flag are read for whoever logged in last.
TEST_P(TDMTest, LoggedUserRowIsTheOnlyRowAfterLoginAndReLogin)
{
    logIn(1);
    EXPECT_EQ(dm->fftUISall.recordCount(), 1);
    EXPECT_EQ(dm->fftUISall[u"JMENOUIS"_s].asString(), u"ADMIN"_s);
    EXPECT_EQ(dm->loggedUserRole(), 1);
    EXPECT_FALSE(dm->loggedUserReadOnly());

    // This Login row belongs to user 2, so nxLogin opened under user 1 is empty. After the second
    // login it has to show the row without being reopened.
    insertRow(u"Login"_s, {{u"UIS"_s, 2}, {u"Jmeno"_s, u"NOVAK"_s}});
    dm->nxLogin.open();
    EXPECT_TRUE(dm->nxLogin.isEmpty());

    logIn(2);
    EXPECT_EQ(dm->fftUISall.recordCount(), 1);
    EXPECT_EQ(dm->loggedUserCode(), 2);
    EXPECT_EQ(dm->fftUISall[u"CELEJMENO"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(dm->loggedUserRole(), 2);
    EXPECT_TRUE(dm->loggedUserReadOnly());
    EXPECT_EQ(dm->nxLogin.recordCount(), 1); // the detail follows the new user

    // The update goes straight to the database, past the dataset, so the row held by the module is
    // stale until refreshLoggedUser reads it again.
    db().exec(u"UPDATE Uis SET CELEJMENO = ? WHERE KODUIS = 2"_s, {u"Jan Novák st."_s});
    dm->refreshLoggedUser();
    EXPECT_EQ(dm->fftUISall.recordCount(), 1);
    EXPECT_EQ(dm->fftUISall[u"CELEJMENO"_s].asString(), u"Jan Novák st."_s);

    // A login with an unknown code does not leave user 2 logged in: the row is gone and the code
    // falls back to 0.
    EXPECT_FALSE(dm->copyLoggedUser(99));
    EXPECT_TRUE(dm->fftUISall.isEmpty());
    EXPECT_EQ(dm->loggedUserCode(), 0);
}

// One attempt to change a locked filter: remove selects deleting instead of editing, refused
// selects which set of expectations applies.
struct LockCase
{
    const char *name;
    int user;
    bool remove;
    bool refused;
};

TEST_P(TDMTest, LockedStoredFilterChangesOnlyForAnAdministrator)
{
    // The locked row belongs to user 2 in all four cases, so even the owner is refused and only
    // user 1, with role 1, gets through.
    const LockCase cases[] = {
        {"user edits", 2, false, true},
        {"user deletes", 2, true, true},
        {"administrator edits", 1, false, false},
        {"administrator deletes", 1, true, false},
    };
    for (const LockCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The administrator's cases alter or delete the row, so it is rebuilt for each case.
        db().exec(u"DELETE FROM UISFiltr"_s);
        storeFilter(2, u"Stroje"_s, u"Typ1 = 'A'"_s, false, true);
        logIn(c.user);
        // Clearing the prompts makes the later count of one refer to this case alone.
        prompt.clear();
        TableDataset &filters = dm->fftUISfiltr;
        // The dataset stays open from case to case while the rows are rewritten by SQL, so it
        // needs a refresh to see the new row.
        if (filters.isActive())
            filters.refresh();
        else
            filters.open();
        ASSERT_FALSE(filters.isEmpty());

        // The whole change sits in one lambda, so the test accepts the refusal at whichever step
        // it comes, be it edit, assignment, post or remove.
        const auto change = [&] {
            if (c.remove) {
                filters.remove();
                return;
            }
            filters.edit();
            filters[u"Filter"_s] = u"Typ1 = 'B'"_s;
            filters.post();
        };
        if (c.refused) {
            EXPECT_THROW(change(), Abort);
            ASSERT_EQ(prompt.shown().size(), 1);
            EXPECT_EQ(prompt.shown()[0].text,
                      u"Nelze změnit, tento filtr byl správcem uzamčen pro změny!"_s);
            EXPECT_EQ(prompt.shown()[0].icon, Icon::Information);
            // A refusal must leave no edit pending, otherwise the next case would start in the
            // middle of this one.
            EXPECT_EQ(filters.state(), Dataset::State::Browse);
            EXPECT_EQ(scalar(u"SELECT Filter FROM UISFiltr"_s).toString(), u"Typ1 = 'A'"_s);
        } else {
            EXPECT_NO_THROW(change());
            EXPECT_TRUE(prompt.shown().isEmpty());
            // Editing replaces the old text and deleting removes it, so a count of zero for the
            // old text proves both kinds of change.
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Filter = ?"_s, {u"Typ1 = 'A'"_s})
                          .toInt(),
                      0);
        }
    }
}

// A filter made only of spaces and line breaks counts as empty.
TEST_P(TDMTest, BlankFilterIsNotStored)
{
    logIn(2);
    TableDataset &filters = dm->fftUISfiltr;
    filters.open();
    filters.append();
    filters[u"User"_s] = 2;
    filters[u"File"_s] = u"Stroje"_s;
    filters[u"Filter"_s] = u"  \r\n  "_s;
    EXPECT_THROW(filters.post(), Abort);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].text, u"Empty Filter!"_s);
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Warning);
    // The refused row stays in Insert and can still be corrected, unlike the refused change of a
    // locked filter, which ends in Browse. It is cancelled here so that nothing stays pending.
    EXPECT_EQ(filters.state(), Dataset::State::Insert);
    filters.cancel();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UISFiltr"_s).toInt(), 0);
}

// A user has at most one entry filter per list. Marking B takes the mark from A, both being
// 2/Stroje, while C (another list) and D (another user) keep theirs.
TEST_P(TDMTest, SecondEntryFilterOfAUserAndListTakesTheMark)
{
    storeFilter(2, u"Stroje"_s, u"A"_s, true);
    storeFilter(2, u"Stroje"_s, u"B"_s, false);
    storeFilter(2, u"Udrzby"_s, u"C"_s, true);
    storeFilter(3, u"Stroje"_s, u"D"_s, true);
    logIn(2);

    TableDataset &filters = markAsEntry(u"B"_s);
    filters.post();
    EXPECT_EQ(entryFilters(), (QStringList{u"2/Stroje/B"_s, u"2/Udrzby/C"_s, u"3/Stroje/D"_s}));

    // A new entry filter marked while inserted.
    filters.append();
    filters[u"User"_s] = 2;
    filters[u"File"_s] = u"Stroje"_s;
    filters[u"Filter"_s] = u"E"_s;
    filters[u"JeVstupni"_s] = true;
    filters.post();
    EXPECT_EQ(entryFilters(), (QStringList{u"2/Stroje/E"_s, u"2/Udrzby/C"_s, u"3/Stroje/D"_s}));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

// Marking B means clearing A as well, and both must succeed or neither. Here A is held elsewhere,
// so the post of B must fail as a whole.
TEST_P(TDMTest, AnEntryMarkThatCannotMoveStoresNothing)
{
    storeFilter(2, u"Stroje"_s, u"A"_s, true);
    storeFilter(2, u"Stroje"_s, u"B"_s, false);
    logIn(2);
    // Another workstation holds the current entry filter.
    const auto other = openSecond();
    TableDataset theirs(*other, *core::schema::findTable(u"UISFiltr"_s), u"theirs"_s);
    theirs.open();
    ASSERT_TRUE(theirs.locate(u"Filter"_s, {u"A"_s}));
    theirs.edit();

    TableDataset &filters = markAsEntry(u"B"_s);
    // The text changes together with the mark, so the count of B2 below shows that the posted row
    // itself was not stored either.
    filters[u"Filter"_s] = u"B2"_s;
    EXPECT_THROW(filters.post(), core::db::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(entryFilters(), QStringList{u"2/Stroje/A"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UISFiltr WHERE Filter = ?"_s, {u"B2"_s}).toInt(), 0);
    // The dataset stays in Edit with the typed values. Once the other side lets go of A, the same
    // post succeeds and stores B2 without anything being entered again.
    EXPECT_EQ(filters.state(), Dataset::State::Edit);

    theirs.cancel();
    filters.post();
    EXPECT_EQ(entryFilters(), QStringList{u"2/Stroje/B2"_s});
}

TEST_P(TDMTest, AFailingMoveOfTheEntryMarkStoresNothingAndEndsNothing)
{
    storeFilter(2, u"Stroje"_s, u"A"_s, true);
    storeFilter(2, u"Stroje"_s, u"B"_s, false);
    // The database refuses to take the mark from a row; PostgreSQL then runs
    // nothing more in the transaction.
    if (GetParam() == core::db::Backend::Postgres) {
        // PostgreSQL needs a separate function for a trigger, the other branch holds the body
        // inline. Both fire only when a set mark is being cleared, so setting the mark on B is not
        // what fails.
        db().exec(u"CREATE FUNCTION keep_mark() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'mark "
                  u"kept'; END $$ "
                  u"LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER keep_mark BEFORE UPDATE ON UISFiltr FOR EACH ROW "
                  u"WHEN (OLD.JeVstupni AND NOT NEW.JeVstupni) EXECUTE FUNCTION keep_mark()"_s);
    } else {
        // RAISE(ABORT) in SQLite undoes only the failing statement and leaves the transaction
        // open, so the rollback checked below has to come from the posting code.
        db().exec(u"CREATE TRIGGER keep_mark BEFORE UPDATE ON UISFiltr WHEN OLD.JeVstupni AND NOT "
                  u"NEW.JeVstupni "
                  u"BEGIN SELECT RAISE(ABORT, 'mark kept'); END"_s);
    }
    logIn(2);
    TableDataset &filters = markAsEntry(u"B"_s);
    EXPECT_THROW(filters.post(), core::db::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(entryFilters(), QStringList{u"2/Stroje/A"_s});
    EXPECT_EQ(filters.state(), Dataset::State::Edit);

    const bool postgres = GetParam() == core::db::Backend::Postgres;
    // PostgreSQL requires the table name in DROP TRIGGER, SQLite does not accept it. With the
    // trigger gone, the pending edit is posted again as it stands.
    db().exec(u"DROP TRIGGER keep_mark"_s + (postgres ? u" ON UISFiltr"_s : QString()));
    filters.post();
    EXPECT_EQ(entryFilters(), QStringList{u"2/Stroje/B"_s});
}

// The right is found through the role: user 2 has TypUIS 2, whose Rights row denies EditTemplate,
// and user 1 has TypUIS 1, whose row grants it.
TEST_P(TDMTest, DeletingAReportLayoutNeedsTheEditTemplateRight)
{
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 1}, {u"Nazev"_s, u"Admin"_s}, {u"EditTemplate"_s, true}});
    insertRow(u"Rights"_s,
              {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Headman"_s}, {u"EditTemplate"_s, false}});
    insertRow(u"Template"_s, {{u"Name"_s, u"Plan"_s}, {u"Report"_s, u"Plan"_s}});

    logIn(2);
    TableDataset &layouts = dm->Template;
    layouts.open();
    ASSERT_TRUE(layouts.locate(u"Name"_s, {u"Plan"_s}));
    EXPECT_THROW(layouts.remove(), Abort);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].text, u"Nemáte právo!"_s);
    EXPECT_EQ(prompt.shown()[0].icon, Icon::None);
    EXPECT_EQ(prompt.shown()[0].caption, u"VELMARIS"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template"_s).toInt(), 1);

    logIn(1);
    prompt.clear();
    // The layouts stay open across the second login, so the refusal must follow the user logged in
    // at the moment of deleting, not the one who opened the dataset.
    ASSERT_TRUE(layouts.locate(u"Name"_s, {u"Plan"_s}));
    layouts.remove();
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template"_s).toInt(), 0);
}

TEST_P(TDMTest, PostErrorInATransactionRollsBackEveryTable)
{
    // This row already holds the key 1, TfrmStroje, btnOK, so the same three values posted below
    // collide with it.
    insertRow(u"FormEditor"_s,
              {{u"Lang"_s, 1}, {u"Form"_s, u"TfrmStroje"_s}, {u"Name"_s, u"btnOK"_s}});
    dm->nxMail.open();
    dm->nxFormEditor.open();

    {
        core::db::Transaction transaction(db());
        dm->nxMail.append();
        dm->nxMail[u"Subject"_s] = u"Plán"_s;
        // This post succeeds inside the transaction; the later failure in another table has to
        // take it back too.
        dm->nxMail.post();
        dm->nxFormEditor.append();
        dm->nxFormEditor[u"Lang"_s] = 1;
        dm->nxFormEditor[u"Form"_s] = u"TfrmStroje"_s;
        dm->nxFormEditor[u"Name"_s] = u"btnOK"_s;
        EXPECT_THROW(dm->nxFormEditor.post(), Abort);
        // Checked while the Transaction object is still alive: the failing post itself has already
        // ended the transaction, not the end of this block.
        EXPECT_FALSE(db().inTransaction());
    }

    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Mail"_s).toInt(), 0);
    EXPECT_EQ(dm->nxFormEditor.state(), Dataset::State::Insert);
    ASSERT_EQ(prompt.shown().size(), 1);
    // The parts are separated by line feed and then carriage return, in that order: the module's
    // own message, the server's text and the key values joined with spaces.
    const QStringList lines = prompt.shown()[0].text.split(u"\n\r"_s);
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Error);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(lines.size(), 3) << prompt.shown()[0].text.toStdString();
    EXPECT_EQ(lines[0], u"Duplicitní hodnota v klíčové položce tabulky !"_s);
    EXPECT_FALSE(lines[1].isEmpty()); // the server's own text
    EXPECT_EQ(lines[2], u"1 TfrmStroje btnOK"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(TDMTest);

} // namespace
