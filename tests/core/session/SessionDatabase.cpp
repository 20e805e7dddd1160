/*
 * Makes the two tables the session tests need, Uis and Param, from the program's own schema, and
 * offers small helpers over the rows of Uis. SetUp has to finish first, since the helpers expect
 * the tables to exist.
 */
#include "SessionDatabase.h"

#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace sessiontest {

void SessionDatabaseTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    core::log::VypisLog log;
    for (const QString &table : {u"Uis"_s, u"Param"_s}) {
        core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                    core::schema::allTables(), log)
            .makeTable();
    }
    // Tests change the settings with an UPDATE that has no WHERE, which would alter nothing if
    // this row were missing.
    db().exec(u"INSERT INTO Param (KontrHesla) VALUES (?)"_s, {false});
}

void SessionDatabaseTest::addUser(int code, const QString &name, const QString &fullName)
{
    db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (?, ?, ?, ?)"_s,
              {code, name, fullName, 2});
}

bool SessionDatabaseTest::doubleUis(int code)
{
    return db().scalar(u"SELECT DoubleUIS FROM Uis WHERE KODUIS = ?"_s, {code}).toBool();
}

void SessionDatabaseTest::setDoubleUis(int code, bool value)
{
    db().exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = ?"_s, {value, code});
}

} // namespace sessiontest
