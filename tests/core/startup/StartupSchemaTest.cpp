#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/db/Dialect.h"
#include "core/schema/upgrade/StartupRepairs.h"
#include "core/startup/StartupSchema.h"

#include <QSettings>

namespace {

class StartupSchemaTest : public testsupport::DatabaseTest
{
protected:
    core::AppContext context()
    {
        return {db(), store, texts, clock, prompt, dir.path() + u'/', {}, false};
    }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat};
    core::Texts texts;
    core::FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(8, 0))};
    core::ScriptedPrompt prompt;
};

TEST_P(StartupSchemaTest, NewDatabaseGetsTheWholeSchemaAndANewerOneIsRefused)
{
    core::AppContext ctx = context();
    const core::startup::StartupSchema schema(ctx);
    EXPECT_TRUE(schema.settingsTableKnown()); // nothing stored yet

    ASSERT_TRUE(schema.createWhenNew());
    EXPECT_GE(db().tableNames().size(), 309);
    EXPECT_TRUE(db().tableExists(QStringLiteral("Uis")));
    EXPECT_TRUE(schema.settingsTableKnown());
    EXPECT_TRUE(schema.createWhenNew()); // an existing database is left to the later check

    // A newer program added a field the program does not know.
    db().exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN NovaVolba INTEGER")
                  .arg(core::db::Dialect::of(GetParam()).identifier(QStringLiteral("Param"))));
    EXPECT_FALSE(schema.settingsTableKnown());
}

// What an older program left when its first start was cut off: some tables,
// a settings table without its row. The next start completes it.
TEST_P(StartupSchemaTest, ADatabaseWithoutItsVersionRowIsCompleted)
{
    core::AppContext ctx = context();
    const core::startup::StartupSchema schema(ctx);
    ASSERT_TRUE(schema.createWhenNew());
    const QStringList whole = db().tableNames();
    db().exec(QStringLiteral("DELETE FROM Param"));
    for (const QString &table :
         {QStringLiteral("Uis"), QStringLiteral("Rights"), QStringLiteral("Stroje")})
        db().exec(QStringLiteral("DROP TABLE %1").arg(db().dialect().identifier(table)));

    ASSERT_TRUE(schema.createWhenNew());
    EXPECT_EQ(db().tableNames(), whole);
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT Verze FROM Param")).toString().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Param")).toInt(), 1);
}

// A new database holds no data of older versions to repair.
TEST_P(StartupSchemaTest, ANewDatabaseNeedsNoRepairOfOlderData)
{
    core::AppContext ctx = context();
    ASSERT_TRUE(core::startup::StartupSchema(ctx).createWhenNew());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UpgProc FROM Param")).toInt(),
              core::schema::StartupRepairs::highestRepair);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StartupSchemaTest);
