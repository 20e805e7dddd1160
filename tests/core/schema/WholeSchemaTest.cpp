/*
 * Creates the complete real schema on each backend and lets SchemaCheck compare it with its
 * definitions, before and after.
 */
#include "SchemaTestBase.h"

#include "core/app/Clock.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/tables/SchemaTables.h"

using namespace core::schema;
using namespace Qt::StringLiterals;

namespace {

class WholeSchemaTest : public SchemaTestBase
{ };

TEST_P(WholeSchemaTest, EveryTableCreatesAndMatchesItsDefinition)
{
    core::FixedClock clock(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
    SchemaCheck check(db(), allTables(), m_log, m_prompt, clock, {});
    // No table has been made yet, so the check must fail.
    EXPECT_FALSE(check.checkTables(true));
    for (const auto &designer : check.designers()) {
        SCOPED_TRACE(designer->definition().name.toStdString());
        ASSERT_NO_THROW(designer->makeTable());
    }
    // A pass of its own, so that each table is verified with the whole schema in place.
    for (const auto &designer : check.designers())
        EXPECT_TRUE(designer->verifyStructure()) << designer->definition().name.toStdString();
    m_log.clear();
    EXPECT_TRUE(check.checkTables(true)) << m_prompt.texts().join(u'\n').toStdString();
    // A matching schema must not ask the user anything.
    EXPECT_TRUE(m_prompt.shown().isEmpty());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(WholeSchemaTest);
