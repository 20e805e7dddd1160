/*
 * Checks the text and name rules behind the service screens on literals alone. Statement texts go
 * to SqlTextCheck, editor requests and table names to TableEditorPolicy, and journal values to
 * JournalCellColours and JournalCatalogue. Most tests walk a local table of cases, with
 * SCOPED_TRACE naming the failing input. The tests share no state, so their order does not matter.
 */
#include "admin/service/JournalCatalogue.h"
#include "admin/service/SqlTextCheck.h"
#include "admin/service/TableEditorPolicy.h"
#include "core/schema/TableDef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using admin::service::JournalCatalogue;
using admin::service::JournalCellColours;
using admin::service::SqlTextCheck;
using admin::service::TableEditorPolicy;

namespace {

// Leading blanks and letter case are ignored. A text opening with WITH fails even though it ends
// in a SELECT, because only the first word counts.
TEST(SqlTextCheckTest, ATextMustBeginWithSelect)
{
    EXPECT_TRUE(SqlTextCheck::startsWithSelect(u"  select * from Udrzby"_s));
    EXPECT_FALSE(SqlTextCheck::startsWithSelect(u"UPDATE Plan SET Nazev = 'x'"_s));
    EXPECT_FALSE(SqlTextCheck::startsWithSelect(u"WITH x AS (SELECT 1) SELECT * FROM x"_s));
}

// A keyword counts even inside a string literal, while an underscore belongs to the word, so
// Udrzby_Delete does not match. The result follows the keyword table and not the text: "drop ...;
// delete ..." gives DELETE, then DROP.
TEST(SqlTextCheckTest, ChangingKeywordsAreWholeWordsAnywhereInTheTableOrder)
{
    const struct
    {
        QString text;
        QStringList words;
    } cases[] = {
        {u"select * from Udrzby"_s, {}},
        {u"select * from Hlaseni where Popis like '%update%'"_s, {u"UPDATE"_s}},
        {u"select Updated, DropPoint from X"_s, {}},
        {u"select 1; drop table X; delete from Y"_s, {u"DELETE"_s, u"DROP"_s}},
        {u"select * from Udrzby_Delete"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList found;
        for (const auto *keyword : SqlTextCheck::changingKeywords(c.text))
            found.append(keyword->word);
        EXPECT_EQ(found, c.words);
    }
    EXPECT_EQ(SqlTextCheck::keywords().front().procedure, u"PrgServis.SQLupdate"_s);
    EXPECT_EQ(SqlTextCheck::keywords().back().done, u"SQL DROP OK!"_s);
}

// A password column counts when it is quoted, aliased or inside an expression, but not within a
// literal, a $x$ body or a comment. In U&"\0068eslo" the escape \0068 is the letter h, so the name
// reads heslo. query_to_xml counts because it runs SQL handed over as a string.
TEST(SqlTextCheckTest, SecretsAreFoundWhateverTheExpressionOrAlias)
{
    const struct
    {
        QString text;
        bool reaches;
    } cases[] = {
        {u"SELECT * FROM Uis"_s, false},
        {u"SELECT Heslo FROM Uis"_s, true},
        {u"SELECT upper(Heslo) FROM Uis"_s, true},
        {u"SELECT Heslo x FROM Uis"_s, true},
        {u"SELECT 'a' || hesloKON FROM Uis"_s, true},
        {u"SELECT \"heslo\" FROM Uis"_s, true},
        {u"SELECT u.Password FROM SAPLogOn u"_s, true},
        {u"SELECT ConnectionString FROM Eparam"_s, true},
        {u"SELECT 'Heslo' AS Popis FROM Uis"_s, false},
        {u"SELECT 1 -- Heslo\nFROM Uis"_s, false},
        {u"SELECT query_to_xml('select 1', true, true, '')"_s, true},
        {u"SELECT * FROM pg_stats"_s, true},
        {u"SELECT U&\"\\0068eslo\" FROM Uis"_s, true},
        {u"SELECT $x$Heslo$x$ FROM Uis"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SqlTextCheck::reachesSecrets(c.text), c.reaches);
    }
    // Only the exact column names followed by "as" match; quotes and extra blanks between them
    // change nothing.
    EXPECT_TRUE(SqlTextCheck::renamesPassword(u"select Heslo as X from Uis"_s));
    EXPECT_TRUE(SqlTextCheck::renamesPassword(u"select \"HesloKon\"  as X from Uis"_s));
    EXPECT_FALSE(SqlTextCheck::renamesPassword(u"select Hesla as X from Uis"_s));
}

// The accepted form is one field or * before a lower-case "from" and one table. A star gives an
// empty field; a list, a semicolon or the table name "table" gives no request.
TEST(TableEditorPolicyTest, TheRequestIsReadAsTheEditorReadsIt)
{
    const struct
    {
        QString text;
        std::optional<TableEditorPolicy::Request> request;
    } cases[] = {
        {u"select * from Udrzby"_s, TableEditorPolicy::Request{u"Udrzby"_s, {}}},
        {u"select Datum from Udrzby"_s, TableEditorPolicy::Request{u"Udrzby"_s, u"Datum"_s}},
        {u"select Datum FROM Udrzby"_s, std::nullopt},
        {u"select Datum, Popis from Udrzby"_s, std::nullopt},
        {u"select Datum; from Udrzby"_s, std::nullopt},
        {u"select * from table"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto request = TableEditorPolicy::parse(c.text);
        // Must be an ASSERT: the lines below dereference both optionals.
        ASSERT_EQ(request.has_value(), c.request.has_value());
        if (request) {
            EXPECT_EQ(request->table, c.request->table);
            EXPECT_EQ(request->field, c.request->field);
        }
    }
}

TEST(TableEditorPolicyTest, TablesIndexesAndFields)
{
    // Param is not read-only, yet rows can be neither added nor removed there, so the two rules
    // are asked separately.
    EXPECT_FALSE(TableEditorPolicy::offersInsertDelete(u"param"_s));
    EXPECT_TRUE(TableEditorPolicy::offersInsertDelete(u"Udrzby"_s));
    for (const QString &table :
         {u"Uis"_s, u"Rights"_s, u"StrojeRights"_s, u"LDAPauth"_s, u"SAPLogOn"_s, u"LUDROWparam"_s,
          u"Eparam"_s, u"JouStroje"_s, u"SklDokRjou"_s, u"MenuRights"_s})
        EXPECT_TRUE(TableEditorPolicy::isReadOnly(table)) << table.toStdString();
    EXPECT_FALSE(TableEditorPolicy::isReadOnly(u"Param"_s));
    // byDefault is taken where the table has it; Udrzby falls back to its first index. Lookup by
    // name ignores case.
    EXPECT_EQ(TableEditorPolicy::indexFor(*TableEditorPolicy::find(u"CisMJ"_s)), u"byDefault"_s);
    EXPECT_EQ(TableEditorPolicy::indexFor(*TableEditorPolicy::find(u"udrzby"_s)),
              TableEditorPolicy::find(u"Udrzby"_s)->indices.front().name);
    EXPECT_EQ(TableEditorPolicy::indexFor(*TableEditorPolicy::find(u"Hlaseni"_s)), u"byPorHlas"_s);
    EXPECT_TRUE(TableEditorPolicy::isHiddenField(u"Uis"_s, u"heslo"_s));
    EXPECT_TRUE(TableEditorPolicy::isHiddenField(u"Param"_s, u"ProxyPassword"_s));
    EXPECT_FALSE(TableEditorPolicy::isHiddenField(u"Param"_s, u"JouStroje"_s));
}

// Insert and Delete colour the whole row, bookkeeping fields included. For Edit, Old gives red and
// New green text, on yellow or, for bookkeeping, white; an Edit cell without a value keeps the
// defaults.
TEST(JournalCellColoursTest, RowsAreColouredByTheKindOfChange)
{
    using Colour = JournalCellColours::Colour;
    const struct
    {
        QString state, stav;
        bool bookkeeping, hasValue;
        Colour text, background;
    } cases[] = {
        {u"Insert"_s, u"New"_s, false, false, Colour::Black, Colour::Lime},
        {u"Delete"_s, u"Old"_s, true, true, Colour::White, Colour::Red},
        {u"Edit"_s, u"Old"_s, false, true, Colour::Red, Colour::Yellow},
        {u"Edit"_s, u"New"_s, false, true, Colour::Green, Colour::Yellow},
        {u"Edit"_s, u"New"_s, true, true, Colour::Green, Colour::White},
        {u"Edit"_s, u"New"_s, false, false, Colour::Default, Colour::Default},
        {u"Other"_s, u"New"_s, false, true, Colour::Default, Colour::Default},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.state + u' ' + c.stav).toStdString());
        const auto cell = JournalCellColours::of(c.state, c.stav, c.bookkeeping, c.hasValue);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.background, c.background);
    }
    const auto *machines = JournalCatalogue::find(u"joustroje"_s);
    ASSERT_TRUE(machines);
    EXPECT_TRUE(JournalCatalogue::isBookkeeping(*machines, u"EvidCislo"_s));
    EXPECT_TRUE(JournalCatalogue::isBookkeeping(*machines, u"Kdy"_s));
    EXPECT_FALSE(JournalCatalogue::isBookkeeping(*machines, u"Nazev"_s));
    // The quote in the key is doubled, so M'1 stays one literal in the filter.
    EXPECT_EQ(JournalCatalogue::presetFilter(*machines, u"M'1"_s), u"[EvidCislo] = 'M''1'"_s);
}

} // namespace
