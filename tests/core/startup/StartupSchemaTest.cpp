#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/db/Dialect.h"
#include "core/schema/LaterIndexes.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/schema/upgrade/StartupRepairs.h"
#include "core/startup/LaterIndexPass.h"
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

// On the server a new database's indexes that are no constraint follow its
// creation in a pass of their own, which leaves nothing for the next start;
// the embedded file has every index at once.
TEST_P(StartupSchemaTest, IndexesThatAreNoConstraintFollowTheCreationOnTheServer)
{
    core::AppContext ctx = context();
    ASSERT_TRUE(core::startup::StartupSchema(ctx).createWhenNew());
    const bool server = GetParam() == core::db::Backend::Postgres;
    const auto indexed = [&](const QString &index) {
        const QString sql = server
            ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = "
                             "current_schema() AND indexname = ?")
            : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                             "name = ?");
        return db().scalar(sql,
                           {core::schema::sqlnames::objectName(QStringLiteral("CisPrior"), index)})
                   .toInt()
            == 1;
    };
    EXPECT_TRUE(indexed(QStringLiteral("byDefault"))) << "a unique index comes with its table";
    EXPECT_EQ(indexed(QStringLiteral("byNazev")), !server);
    const core::schema::LaterIndexes later(db(), core::schema::allTables());
    EXPECT_EQ(later.missing().isEmpty(), !server);

    core::startup::LaterIndexPass(db().params()).wait();
    EXPECT_TRUE(indexed(QStringLiteral("byNazev")));
    EXPECT_TRUE(later.missing().isEmpty()) << "nothing is left for the next start";
    EXPECT_EQ(later.makeMissing(), 0);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StartupSchemaTest);
