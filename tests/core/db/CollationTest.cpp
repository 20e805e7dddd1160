/*
 * Checks that the collations order and compare Czech text alike on the backends the tests run on.
 * The helpers put the collation's name into a query and let the database do the sorting or
 * comparing, so it is the database's behaviour that is tested and not Qt's. The last test goes
 * through a column's collation and a unique index instead.
 */
#include "DatabaseTest.h"

#include "core/db/Collation.h"

using core::db::Collation;
using core::db::collationName;
using testsupport::DatabaseTest;

namespace {

class CollationTest : public DatabaseTest
{
protected:
    QStringList sorted(const QStringList &words, Collation collation)
    {
        // The table is created here, so a test can call this once on its database.
        db().exec(QStringLiteral("CREATE TABLE words (w VARCHAR(40))"));
        for (const QString &w : words)
            db().exec(QStringLiteral("INSERT INTO words (w) VALUES (?)"), {w});
        // A collation name is an identifier and cannot be bound as a parameter, unlike the words.
        QSqlQuery q = db().exec(QStringLiteral("SELECT w FROM words ORDER BY w COLLATE %1")
                                    .arg(collationName(collation)));
        QStringList result;
        while (q.next())
            result.append(q.value(0).toString());
        return result;
    }

    bool equal(const QString &a, const QString &b, Collation collation)
    {
        // An explicit COLLATE on one operand governs the whole comparison. The CASE turns the
        // result into 1 or 0, so the backends need not agree on how they return a truth value.
        return db().scalar(QStringLiteral("SELECT CASE WHEN ? = ? COLLATE %1 THEN 1 ELSE 0 END")
                               .arg(collationName(collation)),
                           {a, b})
                   .toInt()
            == 1;
    }
};

TEST_P(CollationTest, CzechOrderIsTheSameOnEveryBackend)
{
    // In Czech, č follows c, and ch is a letter after h, so "hora" comes before "chata". "Novák"
    // precedes "Nowak" because v and w differ, whatever the accent on the a.
    const QStringList expected = {
        QStringLiteral("cena"),  QStringLiteral("čep"),   QStringLiteral("hora"),
        QStringLiteral("chata"), QStringLiteral("Novák"), QStringLiteral("Nowak"),
        QStringLiteral("řada"),  QStringLiteral("šroub"), QStringLiteral("žárovka")};
    QStringList shuffled = expected;
    // Inserted in reverse, so rows returned in the order of insertion cannot pass for sorted ones.
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_EQ(sorted(shuffled, Collation::CzechAccentInsensitive), expected);
}

TEST_P(CollationTest, EqualityFollowsTheCollation)
{
    struct Case
    {
        const char16_t *a;
        const char16_t *b;
        Collation collation;
        bool equal;
    };
    // The accent on í is a mere variant and is ignored by CzechAccentInsensitive, but
    // CzechStringSort tells "Dílna" from "dilna" while still ignoring case. CzechCaseSensitive and
    // Binary distinguish case; NoLocale does not.
    const Case cases[] = {
        {u"čep", u"ČEP", Collation::CzechAccentInsensitive, true},
        {u"čep", u"cep", Collation::CzechAccentInsensitive, false}, // č is a letter of its own
        {u"Dílna", u"dilna", Collation::CzechAccentInsensitive, true},
        {u"Dílna", u"dilna", Collation::CzechStringSort, false},
        {u"Dílna", u"DÍLNA", Collation::CzechStringSort, true},
        {u"čep", u"ČEP", Collation::CzechCaseSensitive, false},
        {u"abc", u"ABC", Collation::Binary, false},
        {u"abc", u"ABC", Collation::NoLocale, true},
    };
    for (const Case &c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        // Names the pair and the collation when a check in the loop fails.
        SCOPED_TRACE(qPrintable(a + u" / " + b + u" " + collationName(c.collation)));
        EXPECT_EQ(equal(a, b, c.collation), c.equal);
    }
}

TEST_P(CollationTest, UniqueIndexWithCzechCollationRefusesCaseVariants)
{
    // The collation belongs to the column, and the index below names none, so it takes over the
    // column's. That makes "čep" and "ČEP" the same key.
    db().exec(QStringLiteral("CREATE TABLE users (name VARCHAR(20) COLLATE %1)")
                  .arg(collationName(Collation::CzechAccentInsensitive)));
    db().exec(QStringLiteral("CREATE UNIQUE INDEX users_name ON users (name)"));
    db().exec(QStringLiteral("INSERT INTO users (name) VALUES (?)"), {QStringLiteral("čep")});
    EXPECT_THROW(
        db().exec(QStringLiteral("INSERT INTO users (name) VALUES (?)"), {QStringLiteral("ČEP")}),
        core::db::DbError);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(CollationTest);
