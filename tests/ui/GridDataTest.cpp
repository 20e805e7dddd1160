/*
 * Exercises the grid's filter bar, filter box and footer totals. The database tests share a
 * fixture that fills a five-row Uis table for each test, opens it as a dataset and builds a filter
 * bar over its columns. A test writes condition text into a column, the bar turns the conditions
 * into a filter added to the dataset's own, and the logins left are read back by walking the rows.
 * The column objects are the state that tests, bar and totals share. Totals are checked on a
 * dataset in memory, with no database.
 */
#include "ModuleFixture.h"

#include "core/data/AllOfFilter.h"
#include "core/data/DatasetFilter.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/filter/FilterError.h"
#include "core/modules/TDMLookUp.h"
#include "ui/grid/FilterBarStates.h"
#include "ui/grid/FilterBoxValues.h"
#include "ui/grid/GridFilterBar.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/GridTotals.h"

using namespace Qt::StringLiterals;
using core::data::TableDataset;
using namespace ui::grid;

namespace {

// The users list of a screen: its own filter (TypUIS = 2 stands for the form's
// filter) and a bar over its columns.
class GridDataTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp ends only that call, so it has to be looked for here;
        // otherwise the lines below would still create tables.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s});
        const struct
        {
            int code;
            const char *login;
            const char *name;
            int type;
            bool blocked;
        } users[] = {
            {1, "ADMIN", "Správce", 1, false}, {2, "NOVAK", "Jan Novák", 2, false},
            {3, "NEMEC", "", 2, true},         {4, "DVORAK", "O'Brien", 2, false},
            {5, "NOVOTNA", "Eva", 3, false},
        };
        for (const auto &u : users) {
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, u.code},
                       {u"JMENOUIS"_s, QString::fromUtf8(u.login)},
                       {u"CELEJMENO"_s, QString::fromUtf8(u.name)},
                       {u"TypUIS"_s, u.type},
                       {u"Blokace"_s, u.blocked}});
        }
        list =
            std::make_unique<TableDataset>(db(), *core::schema::findTable(u"Uis"_s), u"fftUIS"_s);
        list->setIndexName(u"FF$PRIMARY"_s);
        list->setFilterCompiler(core::data::DatasetFilter::compiler(db().dialect(), clock));
        list->open();
        columns = GridColumns::forDataset(*list);
        context.dialect = &db().dialect();
        context.clock = &clock;
        context.prompt = &prompt;
        context.filterBarStates = &states;
        // The bar works on this very columns object: text that setCondition stores later reaches
        // ApplyFilter without being passed again.
        bar = std::make_unique<GridFilterBar>(columns, context);
        bar->setDataset(list.get());
    }

    void TearDown() override
    {
        // The bar was given the list's raw pointer and the list was built on db(), so they go in
        // this order, before the base class tears down. After a skipped SetUp both are null and
        // the resets do nothing.
        bar.reset();
        list.reset();
        ModuleTest::TearDown();
    }

    void setCondition(const QString &field, const QString &text)
    {
        columns[columns.indexOfField(field)].filterValue = text;
    }

    // Reads the rows the active filter lets through, in index order, and leaves the cursor at the
    // end.
    QStringList logins()
    {
        QStringList names;
        for (list->first(); !list->eof(); list->next())
            names.append(list->field(u"JMENOUIS"_s).asString());
        return names;
    }

    std::unique_ptr<TableDataset> list;
    GridColumns columns;
    GridContext context;
    FilterBarStates states;
    std::unique_ptr<GridFilterBar> bar;
};

} // namespace

TEST_P(GridDataTest, BarConditionsSelectTheirRows)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, QString>> conditions;
        QStringList expected;
    };
    // Conditions in several columns must all hold: N* alone matches NOVAK, NEMEC and NOVOTNA, but
    // NOVOTNA is type 3 and falls out of the last case. The empty name of NEMEC counts as not
    // starting with J.
    const Case cases[] = {
        {"text in any case", {{u"JMENOUIS"_s, u"novak"_s}}, {u"NOVAK"_s}},
        {"prefix", {{u"JMENOUIS"_s, u"NO*"_s}}, {u"NOVAK"_s, u"NOVOTNA"_s}},
        {"not prefix keeps empty ones",
         {{u"CELEJMENO"_s, u"<>J*"_s}},
         {u"ADMIN"_s, u"NEMEC"_s, u"DVORAK"_s, u"NOVOTNA"_s}},
        {"greater than", {{u"KODUIS"_s, u">3"_s}}, {u"DVORAK"_s, u"NOVOTNA"_s}},
        {"check box 1 is True", {{u"Blokace"_s, u"1"_s}}, {u"NEMEC"_s}},
        {"quote matches literally", {{u"CELEJMENO"_s, u"O'Brien"_s}}, {u"DVORAK"_s}},
        {"two columns",
         {{u"JMENOUIS"_s, u"N*"_s}, {u"TypUIS"_s, u"2"_s}},
         {u"NOVAK"_s, u"NEMEC"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        columns.clearFilterValues();
        for (const auto &[field, text] : c.conditions)
            setCondition(field, text);
        bar->ApplyFilter();
        EXPECT_EQ(logins(), c.expected);
    }
    EXPECT_EQ(columns[columns.indexOfField(u"Blokace"_s)].filterValue, u""_s);
    // FilterIsNormal rewrites the text in the column itself: the check box's 0 becomes False,
    // without a filter being applied here.
    setCondition(u"Blokace"_s, u"0"_s);
    bar->FilterIsNormal();
    EXPECT_EQ(columns[columns.indexOfField(u"Blokace"_s)].filterValue, u"False"_s);
}

TEST_P(GridDataTest, BarJoinsTheFormFilterAndClearingRestoresItExactly)
{
    // The form's filter leaves NOVAK, NEMEC and DVORAK; N* then drops DVORAK, while NOVOTNA
    // matches N* but is type 3. The bar's part stays out of filterText, so clearing needs no text
    // to be taken apart.
    list->setFilterText(u"TypUIS = 2"_s);
    list->setFiltered(true);
    setCondition(u"JMENOUIS"_s, u"N*"_s);
    bar->ApplyFilter();
    EXPECT_EQ(logins(), (QStringList{u"NOVAK"_s, u"NEMEC"_s}));
    EXPECT_EQ(list->filterText(), u"TypUIS = 2"_s);

    bar->ClearFilter();
    EXPECT_EQ(logins(), (QStringList{u"NOVAK"_s, u"NEMEC"_s, u"DVORAK"_s}));
    EXPECT_EQ(list->filterText(), u"TypUIS = 2"_s);
    EXPECT_TRUE(list->isFiltered());
    EXPECT_EQ(states.find(*list), nullptr);
}

TEST_P(GridDataTest, AnUnfilteredFormIsLeftUnfilteredWhenTheBarIsCleared)
{
    setCondition(u"KODUIS"_s, u"<3"_s);
    bar->ApplyFilter();
    EXPECT_EQ(logins(), (QStringList{u"ADMIN"_s, u"NOVAK"_s}));
    EXPECT_TRUE(list->isFiltered());
    bar->ClearFilter();
    EXPECT_FALSE(list->isFiltered());
    EXPECT_EQ(logins().size(), 5);
}

TEST_P(GridDataTest, AValueThatIsNoLiteralStopsTheApplyAndStaysInItsColumn)
{
    setCondition(u"JMENOUIS"_s, u"N*"_s);
    bar->ApplyFilter();
    setCondition(u"KODUIS"_s, u"abc"_s);
    // KODUIS is a number, so abc cannot be compiled. The throw leaves the dataset with the filter
    // applied before it, which is why the logins still follow N* alone.
    EXPECT_THROW(bar->ApplyFilter(), core::filter::FilterError);
    EXPECT_EQ(columns[columns.indexOfField(u"KODUIS"_s)].filterValue, u"abc"_s);
    EXPECT_EQ(logins(), (QStringList{u"NOVAK"_s, u"NEMEC"_s, u"NOVOTNA"_s}));
}

TEST_P(GridDataTest, ARefusedCombinationDropsTheEditedConditionAndKeepsTheFormFilter)
{
    // The form's filter as the database refuses it next to any bar condition.
    const auto base = core::data::DatasetFilter::compiler(db().dialect(), clock);
    // The wrapper keeps its own copy of the real compiler. As soon as the dataset has an added
    // filter, the form's text is swapped for a condition on a column the table lacks; without one
    // the text compiles as it stands, so the form's filter alone still works.
    list->setFilterCompiler([base](const QString &text, const core::data::Dataset &dataset,
                                   const core::data::FilterOptions &options) {
        return base(dataset.addedFilter() ? u"NoSuchColumn = 1"_s : text, dataset, options);
    });
    list->setFilterText(u"TypUIS = 2"_s);
    list->setFiltered(true);
    setCondition(u"CELEJMENO"_s, u"J*"_s);
    setCondition(u"JMENOUIS"_s, u"N*"_s);
    // Since the compiler above refuses any bar condition, dropping the edited JMENOUIS text is not
    // enough: the one in CELEJMENO has to go as well before FilterIsEmpty holds and the form's
    // three type 2 rows come back.
    bar->setEditedColumn(columns.indexOfField(u"JMENOUIS"_s));
    bar->ApplyFilter();
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().first().caption, u"FilterBar"_s);
    EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
    EXPECT_TRUE(bar->FilterIsEmpty());
    EXPECT_EQ(list->filterText(), u"TypUIS = 2"_s);
    EXPECT_EQ(logins(), (QStringList{u"NOVAK"_s, u"NEMEC"_s, u"DVORAK"_s}));
}

TEST_P(GridDataTest, ResetOfTheFilterBoxBringsBackTheFormFilter)
{
    struct Case
    {
        const char *name;
        QString formFilter;
        // The result expected from resetToFormFilter once the conditions are gone: true only where
        // the form had no filter. A false can also mean that a condition is still set, as the
        // first call shows.
        bool formMustRebuild;
    };
    const Case cases[] = {
        {"form had a filter", u"TypUIS = 2"_s, false},
        {"form had none", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list->setFilterText(c.formFilter);
        list->setFiltered(!c.formFilter.isEmpty());
        setCondition(u"JMENOUIS"_s, u"N*"_s);
        bar->ApplyFilter();
        EXPECT_FALSE(bar->resetToFormFilter()); // a condition is still there
        columns.clearFilterValues();
        EXPECT_EQ(bar->resetToFormFilter(), c.formMustRebuild);
        EXPECT_EQ(list->filterText(), c.formFilter);
        EXPECT_EQ(list->addedFilter(), nullptr);
        EXPECT_EQ(states.find(*list), nullptr);
    }
}

TEST_P(GridDataTest, FilterBoxListsCodeValuesOrTheValuesLeftByTheFilters)
{
    auto &lookUp = modules->create<core::modules::TDMLookUp>();
    // The list's own compiler stands for the user's rights: type 2 only.
    const auto base = core::data::DatasetFilter::compiler(db().dialect(), clock);
    list->setFilterCompiler([base](const QString &text, const core::data::Dataset &dataset,
                                   const core::data::FilterOptions &options) {
        // Both parts must hold for a row. Blank text adds no part, so the type 2 limit then stands
        // alone.
        std::vector<std::shared_ptr<const core::data::FilterExpression>> parts{
            base(u"TypUIS = 2"_s, dataset, options)};
        if (!text.trimmed().isEmpty())
            parts.push_back(base(text, dataset, options));
        return std::make_shared<const core::data::AllOfFilter>(std::move(parts));
    });
    list->setFilterText(u"KODUIS > 0"_s);
    list->setFiltered(true);
    GridColumn &login = columns[columns.indexOfField(u"JMENOUIS"_s)];
    login.footerText = u"UIS/JMENOUIS"_s;
    const FilterBoxValues values(&lookUp, {{u"TypUIS"_s, {u"1"_s, u"2"_s}}});

    // No condition anywhere: the code list whole, blocked users left out.
    FilterBoxList box = values.open(login, *list, *bar);
    EXPECT_EQ(box.kind, FilterBoxList::Kind::DropDown);
    // ADMIN is type 1 and NOVOTNA type 3, yet both are offered, so these items do not pass through
    // the list's own filters. NEMEC is absent as the blocked user, and an empty choice comes
    // first.
    EXPECT_EQ(box.items, (QStringList{u""_s, u"ADMIN"_s, u"DVORAK"_s, u"NOVAK"_s, u"NOVOTNA"_s}));

    // A condition in another column: only what the filters and rights leave.
    setCondition(u"CELEJMENO"_s, u"J*"_s);
    bar->ApplyFilter();
    box = values.open(login, *list, *bar);
    EXPECT_EQ(box.items, (QStringList{u""_s, u"NOVAK"_s}));

    struct Case
    {
        QString field;
        FilterBoxList::Kind kind;
        QStringList items;
    };
    // Three sources of choices: the check box has its fixed pair, TypUIS takes the values handed
    // to FilterBoxValues (3 is not among them although a row has it), and CELEJMENO has none, so
    // it stays a plain edit box.
    const Case cases[] = {
        {u"Blokace"_s, FilterBoxList::Kind::DropDown, {u"True"_s, u"False"_s}},
        {u"TypUIS"_s, FilterBoxList::Kind::DropDown, {u"1"_s, u"2"_s}},
        {u"CELEJMENO"_s, FilterBoxList::Kind::Edit, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        const FilterBoxList other =
            values.open(columns[columns.indexOfField(c.field)], *list, *bar);
        EXPECT_EQ(other.kind, c.kind);
        EXPECT_EQ(other.items, c.items);
    }
}

// TEST_P bodies run only through an instantiation; without this line none of the tests above would
// run.
VELMARIS_INSTANTIATE_BACKENDS(GridDataTest);

namespace {

std::unique_ptr<core::data::MemDataset> amounts(const std::vector<QVariant> &values)
{
    auto owned = std::make_unique<core::data::MemDataset>(u"Amounts"_s);
    core::data::MemDataset &set = *owned;
    set.declareField(u"Id"_s, core::data::FieldType::Integer);
    set.declareField(u"Amount"_s, core::data::FieldType::Float);
    set.open();
    int id = 0;
    for (const QVariant &value : values) {
        set.append();
        set[u"Id"_s] = ++id;
        set[u"Amount"_s] = value;
        set.post();
    }
    set.first();
    return owned;
}

} // namespace

TEST(GridTotalsTest, FooterTotalsOverAllOrSelectedRecords)
{
    struct Case
    {
        const char *name;
        std::vector<QVariant> values;
        FooterType type;
        QVariant expected;
    };
    // The average divides by all rows, empty ones included: (3 + 3) / 3 = 2. The all-positive
    // minimum and all-negative maximum would come out as 0 if the search started from zero instead
    // of the first value.
    const Case cases[] = {
        {"sum", {1.5, 2.5, QVariant()}, FooterType::Sum, 4.0},
        {"count", {1.5, 2.5, QVariant()}, FooterType::Count, 3},
        {"average counts every row", {3.0, 3.0, QVariant()}, FooterType::Average, 2.0},
        {"min of all-positive data", {5.0, 3.0, 4.0}, FooterType::Min, 3.0},
        {"max of all-negative data", {-5.0, -3.0, -4.0}, FooterType::Max, -3.0},
        {"min of all-negative data", {-5.0, -3.0, -4.0}, FooterType::Min, -5.0},
        {"empty: no sum", {}, FooterType::Sum, QVariant()},
        {"empty: count 0", {}, FooterType::Count, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = amounts(c.values);
        core::data::MemDataset &set = *owned;
        GridColumns columns = GridColumns::forDataset(set);
        columns[1].footerType = c.type;
        EXPECT_TRUE(CalculateTotals(columns, set, nullptr));
        EXPECT_EQ(columns[1].footerValue, c.expected);
    }

    auto owned = amounts({1.0, 2.0, 4.0});
    core::data::MemDataset &set = *owned;
    GridColumns columns = GridColumns::forDataset(set);
    EXPECT_FALSE(CalculateTotals(columns, set, nullptr)); // no totals: nothing to repaint
    columns[1].footerType = FooterType::Sum;
    GridSelection selected;
    // An empty selection is not the same as none: it gives 0.0, while a null pointer would total
    // all three rows to 7.0.
    EXPECT_TRUE(CalculateTotals(columns, set, &selected));
    EXPECT_EQ(columns[1].footerValue, 0.0);
    // Records count from zero here: 2 and 0 hold 4.0 and 1.0, so the selected sum is 5.0. The
    // cursor is then parked on the unselected record 1 to show that the calculation returns it
    // there.
    set.moveTo(2);
    selected.select(set.bookmark());
    set.moveTo(0);
    selected.select(set.bookmark());
    set.moveTo(1);
    CalculateTotals(columns, set, &selected);
    EXPECT_EQ(columns[1].footerValue, 5.0);
    EXPECT_EQ(set.recNo(), 1); // back where it stood
    columns[1].footerText = u"% Kč (%)"_s;
    EXPECT_EQ(columns[1].footerDisplay(u"5"_s), u"5 Kč (5)"_s);
}
