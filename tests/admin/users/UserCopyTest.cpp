/*
 * Copies one user's rights, settings and grid layouts onto an existing or a new user, and spreads
 * tab settings over a list, then checks what reached the tables and the layout folder. SetUp gives
 * users 5 and 6 rows that differ on purpose, so a copied value can be told from one left behind.
 * The tests call the copy object and read the tables back as joined strings. Refused copies are
 * checked by comparing a snapshot taken before the call with one taken after it.
 */
#include "ShellDatabase.h"
#include "QStringPrinter.h"

#include "admin/users/UserAdministration.h"
#include "admin/users/UserCopy.h"
#include "core/login/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using admin::users::UserAccountDraft;
using admin::users::UserAdministration;
using admin::users::UserCopy;

namespace {

class UserCopyTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip or return in the base SetUp leaves only the base function, so this one has to
        // stop by itself before it touches the database.
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"Rights"_s, u"UisParam"_s, u"UiStRightFiltry"_s,
                      u"StrojeRights"_s, u"MenuRights"_s, u"UISFiltr"_s, u"SkladRights"_s,
                      u"PracRights"_s, u"Operatori"_s, u"UISoddeleni"_s, u"UisQrLogin"_s});
        // The trailing slash matters, because the paths below are made by plain concatenation. The
        // value has to be set before UserCopy is constructed with it.
        base = dir.path() + u'/';
        m_accounts = std::make_unique<UserAdministration>(db(), prompt, clock, hasher);
        m_copy = std::make_unique<UserCopy>(db(), prompt, clock, *m_accounts, base);
        const QDateTime created(QDate(2020, 1, 2), QTime(3, 4));
        // Source 5 and target 6 differ in role, blocking, VratitHlas and Zapsano (7 and 8 January
        // 2020). User 1 is the one row with type 1, which makes it the last administrator.
        for (const auto &[code, name, role, blocked] :
             {std::tuple{1, u"admin"_s, 1, false}, {5, u"src"_s, 3, true}, {6, u"dst"_s, 2, false}})
            db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, Blokace, "
                      u"VratitHlas, Zapsano, RFID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {code, name, QString(name + u" full"_s), QString(u"hash-"_s + name), role,
                       blocked, code == 5, created.addDays(code), QString(u"card-"_s + name)});
        // USER is a reserved word in some SQL dialects, so the column name is quoted by the
        // dialect in use.
        const QString user = db().dialect().identifier(u"User"_s);
        // Tel1 differs so that the target's own number can be recognised after a copy, while its
        // blank TabsUdr has to give way to the source's '12'.
        for (
            const QString &sql :
            {u"INSERT INTO UisParam (KodUIS, Tel1, Hlaseni, TabsUdr) VALUES (5, '111', ?, '12')"_s,
             u"INSERT INTO UisParam (KodUIS, Tel1, Hlaseni, TabsUdr) VALUES (6, '222', ?, '  ')"_s})
            db().exec(sql, {true});
        // The target's 'z' does not occur in the source, so a merge would leave it behind and a
        // replacement would not.
        db().exec(
            u"INSERT INTO MenuRights (UIS, Item, Enable) VALUES (5, 'a', ?), (5, 'b', ?), (6, 'z', ?)"_s,
            {false, true, true});
        db().exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S1', 5), ('S9', 6)"_s);
        db().exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (70, 5), (71, 6)"_s);
        // The doubled quotes store Typ1 = 'A', a filter with quotes inside, which has to come
        // through the copy unchanged.
        db().exec(
            u"INSERT INTO UiStRightFiltry (KODUIS, Filtr) VALUES (5, 'Typ1 = ''A'''), (6, 'x')"_s);
        db().exec(u"INSERT INTO UISFiltr (Cis, "_s + user
                  + u", Popis) VALUES (7, 5, 'mine'), (8, 6, 'old')"_s);
        // Layouts lie in a folder named after the login name. QFile creates no missing folders, so
        // the path is made first. The file is flushed and closed when f goes out of scope, before
        // a test body runs.
        QDir().mkpath(base + u"Gridy/src"_s);
        QFile f(base + u"Gridy/src/TfrmUIS.grdUIS.grd"_s);
        f.open(QIODevice::WriteOnly);
        f.write("layout");
    }

    // Each row becomes one string with its cells joined by a slash, such as "222/true/12", so a
    // whole result compares as a list. NULL and empty text look the same here.
    QStringList rows(const QString &sql)
    {
        QStringList out;
        QSqlQuery q = db().exec(sql);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            out << cells.join(u'/');
        }
        return out;
    }
    // The rows are ordered by user, so two snapshots can be compared directly as one list.
    QStringList snapshot()
    {
        return rows(u"SELECT KODUIS, JMENOUIS, TypUIS, Blokace FROM Uis ORDER BY KODUIS"_s)
            + rows(u"SELECT UIS, Item FROM MenuRights ORDER BY UIS, Item"_s)
            + rows(u"SELECT KodUIS, CisSklad FROM SkladRights ORDER BY KodUIS"_s)
            + rows(u"SELECT KodUIS, Tel1, Hlaseni FROM UisParam ORDER BY KodUIS"_s)
            + rows(u"SELECT KODUIS, Filtr FROM UiStRightFiltry ORDER BY KODUIS"_s);
    }
    UserCopy &copy() { return *m_copy; }

    const core::login::PasswordHash hasher{1000};
    // Removed with its contents when the fixture goes, so no layout passes from one test to the
    // next.
    QTemporaryDir dir;
    QString base;

private:
    // Declared before m_copy, which is built from it, so it is destroyed after m_copy.
    std::unique_ptr<UserAdministration> m_accounts;
    std::unique_ptr<UserCopy> m_copy;
};

TEST_P(UserCopyTest, OntoAnExistingUserReplacesRightsAndKeepsIdentity)
{
    ASSERT_TRUE(copy().copyToExisting(5, 6));
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    // The second query puts user 6's identity as literals beside user 5's other columns, so one
    // comparison checks both what is kept and what is taken over, Zapsano included.
    EXPECT_EQ(
        rows(u"SELECT JMENOUIS, CELEJMENO, HESLO, RFID, TypUIS, Blokace, VratitHlas, Zapsano "
             u"FROM Uis WHERE KODUIS = 6"_s),
        rows(u"SELECT 'dst', 'dst full', 'hash-dst', 'card-dst', TypUIS, Blokace, VratitHlas, "
             u"Zapsano FROM Uis WHERE KODUIS = 5"_s));
    EXPECT_EQ(rows(u"SELECT Item FROM MenuRights WHERE UIS = 6 ORDER BY Item"_s),
              (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(rows(u"SELECT CisSklad FROM SkladRights WHERE KodUIS = 6"_s), QStringList{u"S1"_s});
    EXPECT_EQ(rows(u"SELECT OsobniCislo FROM PracRights WHERE KODUIS = 6"_s), QStringList{u"70"_s});
    // The CASE gives the flag the same text on each backend. The expected 222 is the target's own,
    // the 12 comes from the source.
    EXPECT_EQ(
        rows(u"SELECT Tel1, CASE WHEN Hlaseni THEN 'true' ELSE 'false' END, TabsUdr FROM UisParam "
             u"WHERE KodUIS = 6"_s),
        QStringList{u"222/true/12"_s});
    EXPECT_EQ(rows(u"SELECT Filtr FROM UiStRightFiltry WHERE KODUIS = 6"_s),
              QStringList{u"Typ1 = 'A'"_s});
    // Both the source's row and its copy read 7/mine. A leftover row of the target would appear as
    // 8/old.
    EXPECT_EQ(
        rows(u"SELECT Cis, Popis FROM UISFiltr WHERE Popis <> 'mine' OR Cis = 7 ORDER BY Popis"_s),
        (QStringList{u"7/mine"_s, u"7/mine"_s}));
    EXPECT_TRUE(QFile::exists(base + u"Gridy/dst/TfrmUIS.grdUIS.grd"_s));

    prompt.clear();
    EXPECT_FALSE(copy().copyToExisting(6, 6)); // the same user: nothing
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(UserCopyTest, ANewUserPassesTheAccountChecksAndGetsTheCopyTime)
{
    UserAccountDraft draft;
    draft.koduis = 9;
    draft.loginName = u"novy"_s;
    draft.password = u"a"_s;
    draft.confirmation = u"b"_s;
    const QStringList before = snapshot();
    EXPECT_FALSE(copy().copyToNew(5, draft));
    EXPECT_EQ(prompt.lastText(), u"Nesouhlasí povrzení hesla !"_s);
    EXPECT_EQ(snapshot(), before);

    // Only the confirmation changes, so the earlier refusal can have had no other cause in the
    // draft.
    draft.confirmation = u"a"_s;
    ASSERT_TRUE(copy().copyToNew(5, draft));
    EXPECT_EQ(rows(u"SELECT JMENOUIS, TypUIS, CASE WHEN Blokace THEN 'true' ELSE 'false' END "
                   u"FROM Uis WHERE KODUIS = 9"_s),
              QStringList{u"novy/3/true"_s});
    // The copy takes its time from the fixture's clock, not the source's 7 January.
    EXPECT_EQ(db().scalar(u"SELECT Zapsano FROM Uis WHERE KODUIS = 9"_s).toDateTime(), clock.now());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 9"_s).toInt(), 1);
    EXPECT_TRUE(QFile::exists(base + u"Gridy/novy/TfrmUIS.grdUIS.grd"_s));
}

TEST_P(UserCopyTest, TheLastAdministratorIsNeverOverwritten)
{
    const QStringList before = snapshot();
    // Taking over role 3 from user 5 would leave no user of type 1.
    EXPECT_FALSE(copy().copyToExisting(5, 1));
    EXPECT_EQ(prompt.lastText(), u"Nelze změnit!"_s);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(UserCopyTest, ALayoutFailureChangesNothing)
{
    // A folder cannot be created where a file of that name exists, so the layout step fails
    // whatever the permissions.
    QFile blocker(base + u"Gridy/dst"_s); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList before = snapshot();
    EXPECT_FALSE(copy().copyToExisting(5, 6));
    EXPECT_EQ(prompt.lastText(), u"Nelze vytvořit adresář Gridy!dst"_s);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(UserCopyTest, TabRightsSpreadToTheListedUsers)
{
    // The source is in its own list and keeps its value. User 1 starts without a UisParam row, so
    // 1/12 shows that one was added.
    copy().spreadTabRights(5, {5, 6, 1});
    EXPECT_EQ(rows(u"SELECT KodUIS, TabsUdr FROM UisParam ORDER BY KodUIS"_s),
              (QStringList{u"1/12"_s, u"5/12"_s, u"6/12"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(UserCopyTest);

} // namespace
