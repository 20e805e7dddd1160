#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/db/Dialect.h"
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

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StartupSchemaTest);
