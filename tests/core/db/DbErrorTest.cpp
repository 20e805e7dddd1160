/*
 * Checks that database failures arrive as a DbError of the right kind and that its code leads to
 * the text shown to the user. TextChybyDB is tested alone with fixed codes, and again after a
 * change of language. The tests between provoke real failures on each backend; caught() hands over
 * the error, so that its kind, code and texts can be examined.
 */
#include "DatabaseTest.h"

#include "core/db/TextChybyDB.h"
#include "core/db/Transaction.h"

using core::db::DbError;
using core::db::TextChybyDB;
using testsupport::DatabaseTest;

namespace {

TEST(TextChybyDB, KnownCodesHaveTextsOthersNone)
{
    EXPECT_EQ(TextChybyDB(0x2601),
              QStringLiteral("Duplicitní hodnota v klíčové položce tabulky !"));
    // The decimal 9732 is 0x2604, from the same range as the duplicate key's 0x2601.
    EXPECT_EQ(TextChybyDB(9732), QStringLiteral("Není naplněna vyžadovaná položka tabulky !"));
    EXPECT_EQ(TextChybyDB(0x2801), QStringLiteral("Záznam blokován jiným uživatelem !"));
    EXPECT_EQ(TextChybyDB(0x2805), QStringLiteral("Soubor je blokován jiným uživatelem !"));
    EXPECT_EQ(TextChybyDB(0x2810), QStringLiteral("Aktivní transakce blokuje provedení akce !"));
    EXPECT_EQ(TextChybyDB(0x2812), QStringLiteral("Chyba při pokusu o zamknutí záznamu !"));
    // 0x280F lies between two known codes, so a neighbour's text must not be given for it.
    for (int code : {0, -1, 0x280F})
        EXPECT_TRUE(TextChybyDB(code).isEmpty()) << code;
}

class DbErrorTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp ends only that function; without this check the statements
        // below would still run.
        if (IsSkipped())
            return;
        db().exec(QStringLiteral(
            "CREATE TABLE stroje (EvidCislo VARCHAR(15) NOT NULL, Nazev VARCHAR(40))"));
        db().exec(QStringLiteral("CREATE UNIQUE INDEX stroje_ec ON stroje (EvidCislo)"));
        db().exec(QStringLiteral("INSERT INTO stroje VALUES ('L12', 'Lis')"));
    }

    // Returns a copy of the error thrown by the action; exceptions of other types pass through. If
    // nothing is thrown, the test is marked as failed and goes on with an error of kind Other.
    DbError caught(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const DbError &e) {
            return e;
        }
        ADD_FAILURE() << "no database error";
        return DbError(DbError::Kind::Other, {});
    }
};

TEST_P(DbErrorTest, UniqueViolationGivesTheDuplicateKeyText)
{
    const DbError e =
        caught([&] { db().exec(QStringLiteral("INSERT INTO stroje VALUES ('L12', 'Jiný')")); });
    EXPECT_EQ(e.kind(), DbError::Kind::DuplicateKey);
    EXPECT_EQ(TextChybyDB(e.code()),
              QStringLiteral("Duplicitní hodnota v klíčové položce tabulky !"));
    // The text for the user comes first, and the details follow after the line break.
    EXPECT_TRUE(e.userText().startsWith(TextChybyDB(e.code()) + QStringLiteral("\n\r")));
    EXPECT_FALSE(e.serverText().isEmpty());
    EXPECT_TRUE(e.sql().contains(QStringLiteral("INSERT")));
}

TEST_P(DbErrorTest, MissingRequiredValueGivesItsText)
{
    // A null QVariant of string type is bound as NULL, which the NOT NULL column refuses; an empty
    // string would be a value.
    const DbError e = caught([&] {
        db().exec(QStringLiteral("INSERT INTO stroje (EvidCislo, Nazev) VALUES (?, ?)"),
                  {QVariant(QMetaType::fromType<QString>()), QStringLiteral("x")});
    });
    EXPECT_EQ(e.kind(), DbError::Kind::RequiredMissing);
    EXPECT_EQ(TextChybyDB(e.code()), QStringLiteral("Není naplněna vyžadovaná položka tabulky !"));
}

TEST_P(DbErrorTest, LockConflictOfAnotherSessionIsExplained)
{
    // Stays open to the end of the test and keeps its lock, then rolls back, as it is never
    // committed.
    core::db::Transaction holder(db());
    auto other = openSecond();
    // Only a starting value; both branches replace it.
    DbError e(DbError::Kind::Other, {});
    if (GetParam() == core::db::Backend::Sqlite) {
        // SQLite locks the whole file: the other session cannot write at all.
        db().exec(QStringLiteral("UPDATE stroje SET Nazev = 'A' WHERE EvidCislo = 'L12'"));
        e = caught([&] { other->exec(QStringLiteral("UPDATE stroje SET Nazev = 'B'")); });
        EXPECT_EQ(e.kind(), DbError::Kind::TableLocked);
    } else {
        // FOR UPDATE holds the row until the transaction ends. The other session needs NOWAIT,
        // because the holder lives in this same thread and could not let go while the call waited.
        db().exec(QStringLiteral("SELECT * FROM stroje WHERE EvidCislo = 'L12' FOR UPDATE"));
        e = caught([&] {
            other->exec(
                QStringLiteral("SELECT * FROM stroje WHERE EvidCislo = 'L12' FOR UPDATE NOWAIT"));
        });
        EXPECT_EQ(e.kind(), DbError::Kind::RecordLocked);
    }
    // Whichever kind the backend gave, the user must get a text for it.
    EXPECT_FALSE(TextChybyDB(e.code()).isEmpty());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DbErrorTest);

#include "core/app/Texts.h"

// TextChybyDB is given no language, so it must follow the one set last with success. The refused
// switch to German returns false and leaves the English text in force.
TEST(TextChybyDB, FollowsTheActiveLanguage)
{
    core::Texts texts;
    texts.setLanguage(core::Texts::English);
    EXPECT_EQ(TextChybyDB(0x2601), QStringLiteral("Duplicate value in a key field of the table!"));
    EXPECT_FALSE(texts.setLanguage(core::Texts::German)); // no translation yet: the language stays
    EXPECT_EQ(TextChybyDB(0x2601), QStringLiteral("Duplicate value in a key field of the table!"));
    texts.setLanguage(core::Texts::Czech);
    EXPECT_EQ(TextChybyDB(0x2601),
              QStringLiteral("Duplicitní hodnota v klíčové položce tabulky !"));
}
