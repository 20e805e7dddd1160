/*
 * Checks what the rights classes leave in the database: which object and user pairs get written or
 * deleted, and which filter text each user ends up with. The fixture creates the tables and four
 * users; the tests act through ObjectRights and WorkerFilters and then read the tables back with
 * plain SQL, so stored rows are compared rather than cached state. The tests are parameterised by
 * database backend.
 */
#include "ShellDatabase.h"

#include "admin/users/ObjectRights.h"
#include "admin/users/WorkerFilters.h"
#include "core/db/DbError.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using admin::users::ObjectRights;
using admin::users::WorkerFilters;

namespace {

class ObjectRightsTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip raised in the base set-up only returns from that function, so this one has to
        // stop by itself before it touches the database.
        if (IsSkipped())
            return;
        createTables(
            {u"Param"_s, u"Uis"_s, u"SkladRights"_s, u"PracRights"_s, u"UiStRightFiltry"_s});
        // User 1 alone has role 1, for which the filter test expects every worker to be visible;
        // 5, 6 and 7 depend on their rights.
        for (const auto &[code, role] : {std::pair{1, 1}, {5, 2}, {6, 3}, {7, 2}})
            db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (?, ?, ?)"_s,
                      {code, QString(u"u"_s + QString::number(code)), role});
    }

    QStringList pairs(const QString &table, const QString &object, const QString &user)
    {
        QStringList result;
        QSqlQuery query = db().exec(u"SELECT "_s + object + u", "_s + user + u" FROM "_s + table
                                    + u" ORDER BY "_s + object + u", "_s + user);
        while (query.next())
            result << query.value(0).toString() + u'/' + query.value(1).toString();
        return result;
    }
    // An expected empty text matches a null value as well as a stored empty one, because QString
    // compares the two as equal.
    QString filter(int code)
    {
        return db()
            .scalar(u"SELECT FiltrPrac FROM UiStRightFiltry WHERE KODUIS = ?"_s, {code})
            .toString();
    }
    void setSwitch(bool on) { db().exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {on}); }
};

TEST_P(ObjectRightsTest, AddAndRemoveChangeExactlyTheSelectedPairs)
{
    // S1/5 exists before the add, which must neither fail on it nor double it: three stores times
    // two users give six pairs, and the untouched S9/6 makes seven.
    db().exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S1', 5), ('S9', 6)"_s);
    const ObjectRights stores(db(), ObjectRights::Kind::Stores);
    stores.add({u"S1"_s, u"S2"_s, u"S3"_s}, {5, 6});
    EXPECT_EQ(
        pairs(u"SkladRights"_s, u"CisSklad"_s, u"KodUIS"_s),
        (QStringList{u"S1/5"_s, u"S1/6"_s, u"S2/5"_s, u"S2/6"_s, u"S3/5"_s, u"S3/6"_s, u"S9/6"_s}));
    // User 5 has no right to S4 or S9, so those two are passed over. S9/6 stays because the
    // removal is bound to the user as well as the store.
    stores.remove({u"S1"_s, u"S2"_s, u"S4"_s, u"S9"_s}, 5);
    EXPECT_EQ(pairs(u"SkladRights"_s, u"CisSklad"_s, u"KodUIS"_s),
              (QStringList{u"S1/6"_s, u"S2/6"_s, u"S3/5"_s, u"S3/6"_s, u"S9/6"_s}));
}

TEST_P(ObjectRightsTest, AFailureMidwayChangesNone)
{
    db().exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (10, 5)"_s);
    // With the switch off, adding leaves the filters alone and would never reach the dropped
    // table.
    setSwitch(true);
    const ObjectRights workers(db(), ObjectRights::Kind::Workers);
    db().exec(u"DROP TABLE UiStRightFiltry"_s); // the filters fail after the rights were written
    EXPECT_THROW(workers.add({11, 12}, {5, 6}), core::db::DbError);
    EXPECT_THROW(workers.remove({10}, 5), core::db::DbError);
    EXPECT_EQ(pairs(u"PracRights"_s, u"OsobniCislo"_s, u"KODUIS"_s), QStringList{u"10/5"_s});
}

TEST_P(ObjectRightsTest, WorkerFiltersFollowTheRights)
{
    const ObjectRights workers(db(), ObjectRights::Kind::Workers);
    const struct
    {
        const char *name;
        bool switchOn;
        QVariantList add;
        QList<int> users;
        QVariantList remove;
        int removeUser;
        QString admin;
        QString user5;
        // The cases build on one another: the second adds only worker 10, yet expects 20 and 30
        // from the first, sorted by number rather than by insertion.
        QString user6;
    } cases[] = {
        {"adding with the switch off leaves the filters",
         false,
         {30, 20},
         {1, 5},
         {},
         0,
         {},
         {},
         {}},
        {"rights join in their order, the administrator sees all",
         true,
         {10},
         {1, 5},
         {},
         0,
         u"OsobniCislo IS NOT NULL"_s,
         u"OsobniCislo=10 OR OsobniCislo=20 OR OsobniCislo=30"_s,
         {}},
        {"removing rebuilds also with the switch off",
         false,
         {},
         {},
         {10, 20, 30},
         5,
         u"OsobniCislo IS NOT NULL"_s,
         u"OsobniCislo IS NULL"_s,
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setSwitch(c.switchOn);
        if (!c.add.isEmpty())
            workers.add(c.add, c.users);
        if (!c.remove.isEmpty())
            workers.remove(c.remove, c.removeUser);
        EXPECT_EQ(filter(1), c.admin);
        EXPECT_EQ(filter(5), c.user5);
        EXPECT_EQ(filter(6), c.user6);
    }

    // Switching on rebuilds every listed user; switching off rebuilds nothing.
    const WorkerFilters filters(db());
    // Written past ObjectRights, so user 6 has a right but no filter until something rebuilds it.
    // User 7 has no rights and gets the condition that matches nobody.
    db().exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (40, 6)"_s);
    filters.setSwitch(false, {6, 7});
    EXPECT_EQ(filter(6), QString());
    filters.setSwitch(true, {6, 7});
    EXPECT_TRUE(filters.switchedOn());
    EXPECT_EQ(filter(6), u"OsobniCislo=40"_s);
    EXPECT_EQ(filter(7), u"OsobniCislo IS NULL"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ObjectRightsTest);

} // namespace
