#include "FilterFixture.h"

#include "core/data/MemDataset.h"
#include "ui/filters/ListFilter.h"

using namespace Qt::StringLiterals;
using namespace ui::filters;
using Outcome = FilterDialog::Outcome;
using Page = FilterDialog::Page;

namespace {

// A list computed into memory with fields of each kind the dialog treats
// differently.
class ListRows : public core::data::MemDataset
{
public:
    ListRows()
    {
        declareField(u"Nazev"_s, core::data::FieldType::String, 30).setDisplayLabel(u"Název"_s);
        declareField(u"Typ"_s, core::data::FieldType::Integer);
        declareField(u"Datum"_s, core::data::FieldType::Date);
        declareField(u"Poznamka"_s, core::data::FieldType::Memo);
        declareField(u"Kod"_s, core::data::FieldType::String, 5);
        declareField(u"JeVyb"_s, core::data::FieldType::Boolean);
    }
};

class FilterDialogTest : public filterstest::FilterTest
{
protected:
    ListRows rows;
};

struct Step
{
    const char *caption;
    int op; // -1: none chosen
    const char *value;
    bool orConnector;
};

struct ConditionCase
{
    const char *name;
    std::vector<Step> steps;
    QStringList lines;
    QString readable;
};

TEST_P(FilterDialogTest, UserPageBuildsConditionLinesAndReadableText)
{
    const ConditionCase cases[] = {
        {"and",
         {{"Název", 0, "Lis 5", false}, {"Typ", 2, "3", false}},
         {u"Nazev = 'Lis 5'"_s, u" and Typ > 3"_s},
         u"Název\t=\t'Lis 5'\ta zároveň\r\nTyp\t>\t3"_s},
        {"or just before adding",
         {{"Typ", 3, "1", false}, {"Datum", 5, "1.1.2024", true}},
         {u"Typ >= 1"_s, u" or Datum <= '1.1.2024'"_s},
         u"Typ\t>=\t1\tnebo\r\nDatum\t<=\t'1.1.2024'"_s},
        {"OR on the first condition is no connector",
         {{"Typ", 1, "2", true}},
         {u"Typ <> 2"_s},
         u"Typ\t<>\t2"_s},
        {"quote doubled",
         {{"Název", 0, "O'Neil", false}},
         {u"Nazev = 'O''Neil'"_s},
         u"Název\t=\t'O''Neil'"_s},
        {"no operator, no value, unknown field: nothing",
         {{"Název", -1, "x", false}, {"Typ", 0, "", false}, {"Poznamka", 0, "x", false}},
         {},
         QString()},
    };
    for (const ConditionCase &c : cases) {
        SCOPED_TRACE(c.name);
        FilterDialog dialog(*context, services, FilterDialog::Kind::Memory);
        dialog.setTable(&rows);
        dialog.prepare();
        for (const Step &step : c.steps) {
            dialog.orConnector = step.orConnector;
            dialog.addCondition(QString::fromUtf8(step.caption), step.op,
                                QString::fromUtf8(step.value));
            EXPECT_FALSE(dialog.orConnector); // AND again after every addition
        }
        EXPECT_EQ(dialog.conditions().lines(), c.lines);
        EXPECT_EQ(dialog.conditions().readableText(), c.readable);
        EXPECT_EQ(dialog.buttons().apply, !c.lines.isEmpty());
    }
}

TEST_P(FilterDialogTest, OffersFieldsWithCaptionsAndTypesLeavingOutBlobsAndExcluded)
{
    FilterDialog dialog(*context, services, FilterDialog::Kind::Memory);
    dialog.setTable(&rows);
    dialog.ExcludedFields = u"KodPoruchy;JeVyber"_s; // names inside longer ones go too
    dialog.ThisGrid = [] { return GridTitles{{u"Typ"_s, u"Typ stroje"_s}, {u"Typ"_s, u"Jiný"_s}}; };
    dialog.prepare();
    EXPECT_EQ(dialog.fields().sortedCaptions(),
              (QStringList{u"Datum"_s, u"Název"_s, u"Typ stroje"_s}));
    EXPECT_EQ(dialog.fields().advancedLines(),
              (QStringList{u"Datum  (Datum)  SysTools Date"_s, u"Název  (Nazev)  ShortString"_s,
                           u"Typ stroje  (Typ)  Int32"_s}));
    EXPECT_EQ(FilterFieldList::nameOfAdvancedLine(u"Typ (x)  (Typ)  Int32"_s), u"Typ"_s);

    // A table without labels takes the schema's descriptions.
    FilterDialog machines(*context, services);
    machines.setTable(&dm->fftStroje);
    machines.prepare();
    ASSERT_NE(machines.fields().byCaption(u"Evid.číslo"_s), nullptr);
    EXPECT_EQ(machines.fields().byCaption(u"Evid.číslo"_s)->name, u"EvidCislo"_s);
    EXPECT_EQ(machines.fields().byCaption(u"Utvar"_s)->quote, u"'"_s);
}

struct ApplyCase
{
    const char *name;
    Page page;
    QString text; // advanced memo; on the user page a value for "Datum"
    Outcome outcome;
    QString filter;
};

TEST_P(FilterDialogTest, ApplyResolvesTodayAndRefusesWhatTheFilterLanguageRefuses)
{
    // The clock says 26.3.2024.
    const ApplyCase cases[] = {
        {"empty user page", Page::User, QString(), Outcome::Cancelled, QString()},
        {"empty advanced page", Page::Advanced, QString(), Outcome::Cancelled, QString()},
        {"user page macro", Page::User, u"(Today-7)"_s, Outcome::Accepted,
         u"Datum >= '19.3.2024'\r\n"_s},
        {"small letters, plus", Page::Advanced, u"Datum < '(today+2)' and Typ = 1"_s,
         Outcome::Accepted, u"Datum < '28.3.2024' and Typ = 1"_s},
        {"blanks around the sign", Page::Advanced, u"Datum = '(Today - 7)'"_s, Outcome::Refused,
         QString()},
        {"offset no number", Page::Advanced, u"Datum = '(Today-x)'"_s, Outcome::Refused, QString()},
        {"unknown field", Page::Advanced, u"Vyrobce = 'X'"_s, Outcome::Refused, QString()},
        {"bracket closes too early", Page::Advanced, u"Typ = 1) or (1=1"_s, Outcome::Refused,
         QString()},
    };
    for (const ApplyCase &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        FilterDialog dialog(*context, services, FilterDialog::Kind::Memory);
        dialog.setTable(&rows);
        dialog.result.Filter = u"Typ = 9"_s;
        dialog.prepare();
        dialog.setPage(c.page);
        if (c.page == Page::User && !c.text.isEmpty()) {
            ASSERT_TRUE(dialog.addCondition(u"Datum"_s, 3, c.text));
        }
        if (c.page == Page::Advanced)
            dialog.advancedEdited(c.text);
        EXPECT_EQ(dialog.apply(), c.outcome);
        if (c.outcome == Outcome::Accepted) {
            EXPECT_EQ(dialog.formResult().Filter, c.filter);
            EXPECT_TRUE(dialog.formResult().Filtered);
        } else {
            EXPECT_EQ(dialog.formResult().Filter, u"Typ = 9"_s); // the previous filter stays
        }
        EXPECT_EQ(prompt.shown().size(), c.outcome == Outcome::Refused ? 1 : 0);
    }
}

TEST_P(FilterDialogTest, ValueWithQuotesMatchesLiterallyInTheList)
{
    FilterDialog dialog(*context, services);
    dialog.setTable(&dm->fftStroje);
    dm->fftStroje.open();
    dialog.prepare();
    ASSERT_TRUE(dialog.addCondition(u"Název"_s, 0, u"Lis 'A'"_s));
    ASSERT_EQ(dialog.apply(), Outcome::Accepted);
    dialog.accept();
    ASSERT_TRUE(ListFilter::dataset(dm->fftStroje, prompt)(dialog.result));
    EXPECT_EQ(dm->fftStroje.recordCount(), 1);
    EXPECT_EQ(dm->fftStroje[u"EvidCislo"_s].asString(), u"M1"_s);

    // A text the list refuses leaves its filter as it was.
    FilterResult broken{u"Nazev = "_s, {}, true, false};
    EXPECT_FALSE(ListFilter::dataset(dm->fftStroje, prompt)(broken));
    EXPECT_EQ(dm->fftStroje.filterText(), dialog.result.Filter);
    EXPECT_EQ(dm->fftStroje.recordCount(), 1);
}

struct SyntaxCase
{
    const char *name;
    QString text;
    bool sql;
    int rows;
};

TEST_P(FilterDialogTest, SqlFlagMakesTheListReadTheTextAsSqlWhere)
{
    const SyntaxCase cases[] = {
        {"simple: * is a pattern", u"Nazev = 'Lis*'"_s, false, 3},
        {"SQL: * is a character", u"Nazev = 'Lis*'"_s, true, 0},
        {"SQL: LIKE with %", u"Nazev LIKE 'Lis ''A''%'"_s, true, 2},
    };
    dm->fftStroje.open();
    for (const SyntaxCase &c : cases) {
        SCOPED_TRACE(c.name);
        FilterDialog dialog(*context, services);
        dialog.setTable(&dm->fftStroje);
        dialog.prepare();
        dialog.setPage(Page::Advanced);
        dialog.advancedEdited(c.text);
        dialog.sqlFilter = c.sql;
        ASSERT_EQ(dialog.apply(), Outcome::Accepted);
        dialog.accept();
        EXPECT_EQ(dialog.result.SQL, c.sql);
        ASSERT_TRUE(ListFilter::dataset(dm->fftStroje, prompt)(dialog.result));
        EXPECT_EQ(dm->fftStroje.recordCount(), c.rows);
    }
}

TEST_P(FilterDialogTest, ExecuteWithoutTableThrowsAndStateLastsBetweenOpenings)
{
    FilterDialog dialog(*context, services);
    EXPECT_THROW(dialog.prepare(), NoTableError);
    EXPECT_THROW(dialog.ExecuteVV(true), NoTableError);

    dialog.setTable(&dm->fftStroje);
    dialog.prepare();
    ASSERT_TRUE(dialog.addCondition(u"Název"_s, 0, u"X"_s));
    dialog.prepare(); // opened again
    EXPECT_EQ(dialog.conditions().count(), 1);
    dialog.clearUserPage();
    EXPECT_EQ(dialog.conditions().count(), 0);
    EXPECT_FALSE(dialog.buttons().save);
}

TEST_P(FilterDialogTest, RememberedNamesAreForgottenAndReconciledByApplies)
{
    names.remember(u"Stroje"_s, u"Moje"_s, false);
    names.remember(u"Plan"_s, u"Pokročilý"_s, true);
    names.remember(u"Hlaseni"_s, u"Hlášení"_s, false);
    FilterDialog dialog(*context, services);
    dialog.setTable(&dm->fftStroje);
    dialog.prepare();
    dialog.setPage(Page::Advanced);
    dialog.advancedEdited(u"EvidCislo = 'M1'"_s);
    EXPECT_EQ(names.name(u"Stroje"_s), QString()); // the edited list's name goes
    EXPECT_EQ(names.name(u"Hlaseni"_s), u"Hlášení"_s);
    ASSERT_EQ(dialog.apply(), Outcome::Accepted);
    // Page 1 applied: every name of a user-page filter goes, the advanced stays.
    EXPECT_EQ(names.name(u"Plan"_s), u"Pokročilý"_s);
    EXPECT_EQ(names.name(u"Hlaseni"_s), QString());
    EXPECT_EQ(names.chartsName(), u"Hlášení"_s);
    EXPECT_EQ(names.describe(u"Plan"_s, u"F"_s), u"(Pokročilý) F"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(FilterDialogTest);

} // namespace
