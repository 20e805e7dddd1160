/*
 * Prepares the database shared by the lifecycle tests and gives them short ways to write and read
 * its rows. SetUp adds two tables and two users to what the login tests' fixture provides. A test
 * then writes the settings it wants with setIdle and calls logInNovak, which loads them into the
 * current user, so that order matters.
 */
#include "LifecycleDatabase.h"

#include "core/db/Dialect.h"
#include "core/log/VypisLog.h"
#include "core/login/TdtmLogin.h"
#include "core/login/UserAccounts.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace lifecycletest {

void LifecycleDatabaseTest::SetUp()
{
    LoginDatabaseTest::SetUp();
    // A skip in the base SetUp merely returns from there, so it has to be checked here before the
    // database is touched.
    if (IsSkipped())
        return;
    core::log::VypisLog log;
    for (const QString &table : {u"Login"_s, u"UisParam"_s}) {
        core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                    core::schema::allTables(), log)
            .makeTable();
    }
    setParam(u"ZapisLogin"_s, true);
    addUser({1, u"novak"_s, hashOf(u"Heslo1"_s)});
    addUser({2, u"svoboda"_s, hashOf(u"Heslo2"_s), 1});
}

void LifecycleDatabaseTest::logInNovak()
{
    core::login::TdtmLogin dtmLogin(db(), prompt);
    session.Acces = dtmLogin.CreateAccesObject(u"novak"_s, u"Velmaris"_s, 2, {});
    session.LoggedUser = session.vLoggedUser = u"novak"_s;
    context->JeLogin = true;
    // Dereferenced without a check: the user "novak" must exist, and SetUp adds him.
    user.row = *core::login::UserAccounts(db()).findByName(u"novak"_s);
    user.readSettings(db());
}

QList<LifecycleDatabaseTest::LoginRow> LifecycleDatabaseTest::loginRows(int userCode)
{
    // Do is a reserved word in PostgreSQL, so the dialect quotes it. The CASE puts rows without Od
    // first on every backend, since SQLite and PostgreSQL sort nulls to opposite ends by default.
    QSqlQuery query = db().exec(
        u"SELECT Od, "_s + db().dialect().identifier(u"Do"_s)
            + u", Jmeno FROM Login WHERE UIS = ? ORDER BY CASE WHEN Od IS NULL THEN 0 ELSE 1 END, Od"_s,
        {userCode});
    QList<LoginRow> rows;
    while (query.next()) {
        // A null column becomes an empty QVariant, which equals the {} a test writes; a null that
        // carries a type would not.
        rows.append({query.value(0).isNull() ? QVariant() : QVariant(query.value(0).toDateTime()),
                     query.value(1).isNull() ? QVariant() : QVariant(query.value(1).toDateTime()),
                     query.value(2).toString()});
    }
    return rows;
}

// The name is the same whatever the user code; an empty QVariant as to leaves the record open.
void LifecycleDatabaseTest::addLoginRow(int userCode, const QVariant &od, const QVariant &to)
{
    db().exec(u"INSERT INTO Login (UIS, Jmeno, Od, "_s + db().dialect().identifier(u"Do"_s)
                  + u") VALUES (?, ?, ?, ?)"_s,
              {userCode, u"novak Novák"_s, od, to});
}

void LifecycleDatabaseTest::setIdle(int userCode, int autoMinim, bool hesloMax)
{
    db().exec(u"INSERT INTO UisParam (KodUIS, AutoMinim, HesloMax) VALUES (?, ?, ?)"_s,
              {userCode, autoMinim, hesloMax});
}

} // namespace lifecycletest
