/*
 * Runs quotedSql() over a table of SQL texts and compares the result with names quoted by the
 * connection's own dialect. The expected texts are thus built at run time and hold for whichever
 * backend the test is running on.
 */
#include "DatabaseTest.h"

#include "core/db/Dialect.h"
#include "core/db/QuotedSql.h"

using namespace Qt::StringLiterals;
using testsupport::DatabaseTest;

namespace {

class QuotedSqlTest : public DatabaseTest
{ };

// Only "{" + ASCII letters, digits or underscores + "}" is a name, taken left
// to right; everything else stays as written.
TEST_P(QuotedSqlTest, QuotesEachNameInBracesAndLeavesTheRestAsWritten)
{
    const auto id = [this](const QString &name) { return db().dialect().identifier(name); };
    // In "{{a}}" the first brace starts no name and stays, then {a} is quoted and the last brace
    // stays. Quotes in the SQL do not protect a name: '{a}' is replaced too.
    const struct
    {
        QString sql;
        QString quoted;
    } cases[] = {
        {u"SELECT 1"_s, u"SELECT 1"_s},
        {u""_s, u""_s},
        {u"{Name}"_s, id(u"Name"_s)},
        {u"SELECT {a_1}, {B2} FROM {T}"_s,
         u"SELECT "_s + id(u"a_1"_s) + u", "_s + id(u"B2"_s) + u" FROM "_s + id(u"T"_s)},
        {u"{{a}}"_s, u"{"_s + id(u"a"_s) + u"}"_s},
        {u"{}"_s, u"{}"_s},
        {u"{a b}"_s, u"{a b}"_s},
        {u"{a"_s, u"{a"_s},
        {u"x {"_s, u"x {"_s},
        {u"{Náklad}"_s, u"{Náklad}"_s},
        {u"'{a}' = {b}"_s, u"'"_s + id(u"a"_s) + u"' = "_s + id(u"b"_s)},
        {u"{a}{b}"_s, id(u"a"_s) + id(u"b"_s)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::db::quotedSql(db(), c.sql), c.quoted) << c.sql.toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(QuotedSqlTest);

} // namespace
