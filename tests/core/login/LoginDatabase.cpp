/*
 * Builds the surroundings the login tests share: the login tables, one Param row, an INI settings
 * store in a temporary folder and the context that ties them together. Tests fill the tables
 * through addUser and setParam, then read the results back through storedPassword and loginLog.
 * SetUp must run first, because registry, texts and context are null until then.
 */
#include "LoginDatabase.h"

#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace logintest {

void LoginDatabaseTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    core::log::VypisLog log;
    for (const QString &table : {u"Uis"_s, u"Rights"_s, u"PswUis"_s, u"Param"_s, u"UisQrLogin"_s}) {
        core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                    core::schema::allTables(), log)
            .makeTable();
    }
    // setParam only updates, so without this row it would change nothing.
    db().exec(u"INSERT INTO Param (KontrHesla) VALUES (?)"_s, {false});
    registry =
        std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    texts = std::make_unique<core::Texts>();
    // Comes last because it dereferences registry and texts.
    context = std::make_unique<core::AppContext>(core::AppContext{
        db(), *registry, *texts, clock, prompt, folder.path() + u'/', {}, false, nullptr});
}

// HESLO and HesloKon get the same text, as given and not hashed here. An empty card or domain is
// stored as NULL.
void LoginDatabaseTest::addUser(const User &user)
{
    db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, HesloKon, TypUIS, Blokace, "
              u"RFID, Domena) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              QVariantList{user.code, user.name, QString(user.name + u" Novák"_s), user.stored,
                           user.stored, user.role, user.blocked,
                           user.card.isEmpty() ? QVariant() : QVariant(user.card),
                           user.domain.isEmpty() ? QVariant() : QVariant(user.domain)});
}

QString LoginDatabaseTest::storedPassword(int code)
{
    return db().scalar(u"SELECT HESLO FROM Uis WHERE KODUIS = ?"_s, {code}).toString();
}

// A placeholder can stand for a value but not for a column, so field goes into the statement as it
// is and must name a column of Param.
void LoginDatabaseTest::setParam(const QString &field, bool value)
{
    db().exec(u"UPDATE Param SET "_s + field + u" = ?"_s, {value});
}

QString LoginDatabaseTest::loginLogPath() const
{
    return folder.filePath(u"Gridy/Login.log"_s);
}

void LoginDatabaseTest::enableLoginLog()
{
    QDir(folder.path()).mkpath(u"Gridy"_s);
    QFile file(loginLogPath());
    // Opening for writing creates the file or empties an existing one; the QFile closes it when it
    // goes out of scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Returns an empty string for a missing file too, so a test that must tell missing from empty has
// to check loginLogPath() itself.
QString LoginDatabaseTest::loginLog() const
{
    QFile file(loginLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return core::text::decodeCp1250(file.readAll());
}

} // namespace logintest
