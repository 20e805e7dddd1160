/*
 * Drives the logic behind register windows on in-memory datasets, without any widgets. Tab tests
 * pass a declaration of tabs to the behaviour, apply rights through a callback, then switch or
 * close and look at which datasets are open, in edit or changed. Filter tests send a filter result
 * through the lamp object, which hands it to a callback or to the list, and check the lamp and the
 * rows left. Questions to the user go to a scripted prompt, so an answer has to be queued before
 * the call that asks. The clock is fixed, and each test gets a fresh fixture; only loops inside a
 * test must restore state themselves.
 */
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DatasetFilter.h"
#include "core/data/DatasetError.h"
#include "core/data/MemDataset.h"
#include "core/db/SqliteDialect.h"
#include "ui/kit/ListFilter.h"
#include "ui/kit/RegisterBehaviour.h"
#include "ui/kit/RegisterFilter.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;
using core::data::FieldType;
using core::data::MemDataset;
using ui::kit::RegisterBehaviour;

namespace {

// A register of three tabs over a small master: "Detail" holds an insert and
// guards the name, "Seznam" resets, "Plan" has its own rows and a table it
// shares with "Opravy" only while shown.
class RegisterBehaviourTest : public ::testing::Test
{
protected:
    // Only the master is opened here. The other two sets stay closed, so a tab that opens them can
    // be told from one that does not.
    void SetUp() override
    {
        for (MemDataset *set : {&master, &plan, &kinds})
            set->declareField(u"Kod"_s, FieldType::String, 10);
        master.declareField(u"Nazev"_s, FieldType::String, 20);
        master.open();
        master.append();
        master.field(u"Kod"_s) = u"A"_s;
        master.post();
    }

    // Builds a new behaviour over the fixture's own datasets and prompt. The declaration holds
    // pointers to them and a callback that captures the fixture, so the behaviour must not outlive
    // the test. Tabs are addressed by their position in the order they are added: Detail 0, Seznam
    // 1, Plan 2, Opravy 3.
    RegisterBehaviour behaviour()
    {
        ui::kit::RegisterDeclaration d{u"frmTest"_s, &master, u"Kod"_s, {}, 1};
        d.tabs.push_back({u"Detail"_s, "Detail", u"tsDetail"_s, {}, {}, true, true,
                          {u"Nazev"_s}, {}});
        d.tabs.push_back({u"Seznam"_s, "Seznam", u"tsSeznam"_s, {}, {}, true, false, {}, {}});
        d.tabs.push_back({u"Plan"_s, "Plán", u"tsPlan"_s, {&plan}, {&kinds}, false, false, {},
                          [this] { ++leftPlan; }});
        d.tabs.push_back({u"Opravy"_s, "Opravy", u"tsOpravy"_s, {}, {&kinds}, false, false, {},
                          {}});
        return RegisterBehaviour(std::move(d), prompt);
    }

    MemDataset master{u"master"_s};
    MemDataset plan{u"plan"_s};
    MemDataset kinds{u"kinds"_s};
    core::ScriptedPrompt prompt;
    // Counts the runs of the Plan tab's cleanup, so a test can tell a missing run from a doubled
    // one.
    int leftPlan = 0;
};

TEST_F(RegisterBehaviourTest, TabsFollowTheRightsReadAtEveryShowing)
{
    RegisterBehaviour r = behaviour();
    QSet<QString> held{u"tsSeznam"_s, u"tsPlan"_s};
    // The callback reads the set by reference, so a right added to it later counts at the next
    // call of applyRights. Tab 0 is disabled here because tsDetail is not held.
    r.applyRights([&](const QString &flag) { return held.contains(flag); });
    EXPECT_FALSE(r.tabState(0).enabled);
    EXPECT_TRUE(r.tabState(0).marked);
    EXPECT_TRUE(r.tabState(1).enabled);
    EXPECT_FALSE(r.tabState(1).marked);
    // The field name is looked up case aside: the declaration guards "Nazev" and the question is
    // for "nazev". "Kod" is not in the guarded list and stays editable.
    EXPECT_FALSE(r.fieldEditable(u"nazev"_s)) << "the refused Detail right guards the name";
    EXPECT_TRUE(r.fieldEditable(u"Kod"_s));
    EXPECT_FALSE(r.changeTab(0)) << "a disabled tab cannot be shown";

    held.insert(u"tsDetail"_s);
    r.applyRights([&](const QString &flag) { return held.contains(flag); });
    EXPECT_TRUE(r.tabState(0).enabled);
    EXPECT_TRUE(r.fieldEditable(u"Nazev"_s));
}

TEST_F(RegisterBehaviourTest, TabsOpenTheirDatasetsAndAResettingTabClosesThem)
{
    RegisterBehaviour r = behaviour();
    r.applyRights([](const QString &) { return true; });
    ASSERT_TRUE(r.changeTab(2));
    EXPECT_TRUE(plan.isActive());
    EXPECT_TRUE(kinds.isActive());

    // Moving from Plan to Opravy keeps both sets open. Opravy does not reset, and it also lists
    // the kinds set among its own.
    ASSERT_TRUE(r.changeTab(3));
    EXPECT_EQ(leftPlan, 1) << "leaving a tab runs its cleanup";
    EXPECT_TRUE(plan.isActive()) << "only a resetting tab closes the other tabs' data";
    EXPECT_TRUE(kinds.isActive()) << "still needed by the tab shown";

    // Detail resets, so the sets opened by the tabs before it are closed, the shared one included,
    // as Detail does not use it.
    ASSERT_TRUE(r.changeTab(0));
    EXPECT_FALSE(plan.isActive());
    EXPECT_FALSE(kinds.isActive());
    EXPECT_TRUE(master.isActive()) << "the master is never closed by a tab";
}

TEST_F(RegisterBehaviourTest, ATabHoldingAnInsertCannotBeLeftUntilPostedOrCancelled)
{
    RegisterBehaviour r = behaviour();
    r.applyRights([](const QString &) { return true; });
    ASSERT_TRUE(r.changeTab(0));
    // The appended record is neither posted nor cancelled, which is the state that locks the tab.
    // The question canChangeTo and the attempt changeTab must agree on the refusal.
    master.append();
    EXPECT_FALSE(r.canChangeTo(1));
    EXPECT_FALSE(r.changeTab(2));
    EXPECT_EQ(r.currentTab(), 0);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "refused without a message";
    master.cancel();
    EXPECT_TRUE(r.changeTab(2));
}

TEST_F(RegisterBehaviourTest, ClosingAsksAboutUnpostedChanges)
{
    struct Case
    {
        core::Prompt::Answer answer;
        bool refusePost;
        bool closes;
        QString stored;
    };
    // The master holds A and is edited to B before closing. Yes posts B, No brings back A, and Yes
    // with a refused post leaves the window open with B still pending; the cancel further down
    // then restores A.
    const Case cases[] = {
        {core::Prompt::Answer::Yes, false, true, u"B"_s},
        {core::Prompt::Answer::No, false, true, u"A"_s},
        {core::Prompt::Answer::Yes, true, false, u"A"_s},
    };
    for (const Case &c : cases) {
        // Puts both inputs into one number: the answer in the tens and the refusal in the units.
        SCOPED_TRACE(int(c.answer) * 10 + c.refusePost);
        prompt.clear();
        RegisterBehaviour r = behaviour();
        r.applyRights([](const QString &) { return true; });
        // Plan is shown because it is the tab with a cleanup, which lets the case see whether
        // closing got as far as leaving the tab.
        r.changeTab(2);
        master.first();
        master.edit();
        master.field(u"Kod"_s) = u"B"_s;
        // The handle is held while the window closes and emptied before the record is put back.
        // The hook refers to this pass's case, so it must not stay attached after the pass.
        auto refusal = master.events.beforePost.attach([&](core::data::Dataset &) {
            if (c.refusePost)
                throw core::data::DatasetError(u"Název musí být vyplněn."_s);
        });
        prompt.queueAnswer(c.answer);
        EXPECT_EQ(r.close(), c.closes);
        ASSERT_FALSE(prompt.shown().isEmpty());
        EXPECT_EQ(prompt.shown().first().text,
                  u"Ve formuláři jsou nepotvrzené změny v datech.\n Chcete je uložit ?"_s);
        EXPECT_EQ(master.isEditing(), !c.closes) << "a refused post keeps the record in edit";
        EXPECT_EQ(leftPlan, c.closes ? 1 : 0) << "the tab's cleanup runs only when closing";
        if (master.isEditing())
            master.cancel();
        EXPECT_EQ(master.field(u"Kod"_s).asString(), c.stored);
        refusal = {};
        // Only a posted change needs undoing. Without this the next case would start from B and
        // its expected A would fail.
        if (c.stored == u"B"_s) {
            master.edit();
            master.field(u"Kod"_s) = u"A"_s;
            master.post();
        }
        leftPlan = 0;
    }
}

TEST_F(RegisterBehaviourTest, ClosingAsksAboutEachDetailTheDeclarationNames)
{
    for (const core::Prompt::Answer answer : {core::Prompt::Answer::Yes, core::Prompt::Answer::No}) {
        SCOPED_TRACE(int(answer));
        prompt.clear();
        // Here the last member names plan as a detail to ask about, while the master is left
        // untouched, so a question can only concern the plan.
        ui::kit::RegisterDeclaration d{u"frmTest"_s, &master, u"Kod"_s, {}, 0, {&plan}};
        d.tabs.push_back({u"Plan"_s, "Plán", {}, {&plan}, {}, false, false, {}, {}});
        RegisterBehaviour r(std::move(d), prompt);
        r.applyRights([](const QString &) { return true; });
        r.changeTab(0);
        // Counted in each pass, because the Yes pass posts a row to the same dataset. The check
        // then measures only what this pass added: one row for Yes, none for No.
        const int before = plan.recordCount();
        plan.append();
        plan.field(u"Kod"_s) = u"P"_s;
        prompt.queueAnswer(answer);
        EXPECT_TRUE(r.close());
        EXPECT_EQ(prompt.shown().size(), 1) << "the master had nothing pending";
        EXPECT_FALSE(plan.isEditing());
        EXPECT_EQ(plan.recordCount(), before + (answer == core::Prompt::Answer::Yes ? 1 : 0));
    }
}

TEST_F(RegisterBehaviourTest, ShownAsPickerADoubleClickChoosesAndFromTheMenuItDoesNot)
{
    RegisterBehaviour r = behaviour();
    EXPECT_FALSE(r.list().doubleClickChooses()) << "a register opens from its menu item";
    // The mode is switched on the same behaviour object, so the answer about double clicks must
    // follow the current mode and not the one it was built with.
    r.list().setMode(ui::kit::CodeListBehaviour::Mode::Picker);
    EXPECT_TRUE(r.list().doubleClickChooses());
    master.edit();
    master.field(u"Nazev"_s) = u"Lis"_s;
    EXPECT_TRUE(r.list().accept()) << "OK posts";
    EXPECT_FALSE(master.isEditing());
}

// The filter lamp over a list and a tree, with a record filter that puts the
// rights part beside the caller's text as a restricted user's would.
class RegisterFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (MemDataset *set : {&list, &tree}) {
            // The compiler is set before any filter text arrives, as the datasets need it to turn
            // a text into a test on rows.
            set->setFilterCompiler(core::data::DatasetFilter::compiler(dialect, clock));
            set->declareField(u"EvidCislo"_s, FieldType::String, 15);
            set->declareField(u"JeNastroj"_s, FieldType::Boolean);
            set->open();
            for (int i = 1; i <= 4; ++i) {
                set->append();
                set->field(u"EvidCislo"_s) = u"M%1"_s.arg(i);
                // Even numbers are true, so M2 and M4 pass the filter JeNastroj = true, and M4 is
                // also the row the rights exclude.
                set->field(u"JeNastroj"_s) = i % 2 == 0;
                set->post();
            }
        }
    }

    // Stands in for the owner of the register: it receives the user's text and sets the filter on
    // both sets alike. The brackets matter, since AND binds tighter than OR: without them a text
    // such as "a OR b" would let rows matching a past the rights. An empty text must not be
    // wrapped, as "()" is no condition, so the rights stand alone.
    void onFilterRec(const QString &text)
    {
        const QString rights = u"EvidCislo <> 'M4'"_s;
        for (MemDataset *set : {&list, &tree})
            set->setFilterText(restricted ? (text.isEmpty() ? rights
                                                            : u"("_s + text + u") AND ("_s
                                                          + rights + u')')
                                          : text);
    }

    const core::db::SqliteDialect dialect;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    MemDataset list{u"list"_s};
    MemDataset tree{u"tree"_s};
    // Read each time the callback runs, so a test may set it after the fixture is built.
    bool restricted = false;
    // Declared after the two sets it points to and the flag its callback reads, so it is destroyed
    // before them.
    ui::kit::RegisterFilter filter{{&list, &tree}, [this](const QString &t) { onFilterRec(t); }};
};

TEST_F(RegisterFilterTest, TheLampFollowsTheFilterAndTheTreeShowsTheListsRows)
{
    int clears = 0;
    QObject::connect(&filter, &ui::kit::RegisterFilter::clearFilterBar, [&] { ++clears; });
    filter.apply({u"JeNastroj = true"_s, {}, true, false}, u"Nástroje"_s);
    EXPECT_TRUE(filter.lit());
    EXPECT_EQ(filter.text(), u"(Nástroje) JeNastroj = true"_s);
    EXPECT_EQ(list.recordCount(), 2);
    EXPECT_EQ(tree.recordCount(), 2);
    EXPECT_EQ(clears, 1) << "a simple filter replaces the filter bar";

    // Stands on M4, the second of the two filtered rows. After the drop the same record must be
    // current, although it is now the fourth row.
    list.last();
    filter.drop(true);
    EXPECT_FALSE(filter.lit());
    EXPECT_FALSE(list.isFiltered()) << "an administrator's drop unfilters";
    EXPECT_EQ(list.recordCount(), 4);
    EXPECT_EQ(list.field(u"EvidCislo"_s).asString(), u"M4"_s) << "the record is kept";
    EXPECT_TRUE(filter.text().isEmpty());
}

TEST_F(RegisterFilterTest, ARestrictedUserKeepsHisRightsFilterWhateverHeDoes)
{
    restricted = true;
    filter.applyText(u"JeNastroj = true"_s);
    // The filter alone leaves M2 and M4, and the rights take M4 away.
    EXPECT_EQ(list.recordCount(), 1) << "M2 only: M4 is outside the rights";
    EXPECT_TRUE(filter.text().contains(u"M4"_s)) << "the text shows the rights part too";
    // Dropping removes only the user's part. The rights still filter both sets, so M1, M2 and M3
    // remain of the four rows.
    filter.drop(false);
    EXPECT_TRUE(list.isFiltered());
    EXPECT_EQ(list.recordCount(), 3);
    EXPECT_EQ(tree.recordCount(), 3);
}

TEST_F(RegisterFilterTest, TheFilterBarLightsTheLampAndEmptiedPutsItOut)
{
    QList<bool> lamps;
    QObject::connect(&filter, &ui::kit::RegisterFilter::lampChanged,
                     [&](bool lit) { lamps.append(lit); });
    // The argument tells whether the bar is now empty: false lights the lamp, true puts it out.
    filter.filterBarChanged(false);
    filter.filterBarChanged(true);
    EXPECT_EQ(lamps, (QList<bool>{true, false}));
    filter.apply({u"JeNastroj = true"_s, {}, true, true});
    filter.filterBarChanged(true);
    EXPECT_TRUE(filter.lit()) << "the user filter stays while the bar empties";
}

// The lamp of a plain list: a filter the list takes lights it, one it cannot
// compile is shown and changes nothing, dropping unfilters the list.
class ListFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.setFilterCompiler(core::data::DatasetFilter::compiler(dialect, clock));
        list.declareField(u"Kod"_s, FieldType::String, 10);
        list.declareField(u"Pocet"_s, FieldType::Integer);
        list.open();
        for (int i = 1; i <= 4; ++i) {
            list.append();
            list.field(u"Kod"_s) = u"K%1"_s.arg(i);
            list.field(u"Pocet"_s) = i;
            list.post();
        }
        // The list and prompt are handed over before the signal is connected, so the recorded
        // lamps hold only changes made by the tests.
        filter.setList(list, prompt);
        QObject::connect(&filter, &ui::kit::ListFilter::lampChanged,
                         [this](bool lit) { lamps.append(lit); });
    }

    const core::db::SqliteDialect dialect;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    core::ScriptedPrompt prompt;
    MemDataset list{u"list"_s};
    ui::kit::ListFilter filter;
    QList<bool> lamps;
};

TEST_F(ListFilterTest, TheLampShowsWhetherTheListTookTheFilter)
{
    struct Case
    {
        const char *name;
        QString text;
        bool taken;
        int rows;
    };
    // The cases build on each other and must keep this order. The refused text still expects 2
    // rows, which are those left by the first filter, K3 and K4.
    const Case cases[] = {
        {"a filter the list compiles", u"Pocet > 2"_s, true, 2},
        {"a text that is no filter", u"Pocet >"_s, false, 2},
        {"a second filter replaces the first", u"Kod = 'K1'"_s, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        EXPECT_EQ(filter.take({c.text, {}, true, false}), c.taken);
        // Lit even after the refusal, because the filter taken before it is still in force.
        EXPECT_TRUE(filter.lit());
        EXPECT_EQ(list.recordCount(), c.rows);
        EXPECT_EQ(prompt.shown().isEmpty(), c.taken) << "a refusal is shown";
    }
    // Three filters give a single signal: replacing or refusing a filter while the lamp is lit
    // does not change it.
    EXPECT_EQ(lamps, QList<bool>{true}) << "the lamp changes once";
    filter.drop();
    EXPECT_FALSE(filter.lit());
    EXPECT_FALSE(list.isFiltered());
    EXPECT_TRUE(list.filterText().isEmpty());
    EXPECT_EQ(list.recordCount(), 4);
}

TEST_F(ListFilterTest, AListsOwnRuleDecidesAndDropsBackToItsBase)
{
    // A list that keeps a base filter under the user's, as the partners do.
    const QString base = u"Pocet <> 4"_s;
    // The first function applies a filter and returns whether it was taken, which decides the
    // lamp; the second runs on a drop. Both refer to the local base text, so they must not be
    // called once the test body has ended.
    filter.setRule(
        [this, &base](const ui::filters::FilterResult &result) {
            if (result.Filter.isEmpty())
                return false;
            list.setFilterText(u"("_s + result.Filter + u") AND ("_s + base + u')');
            list.setFiltered(true);
            return true;
        },
        [this, &base] {
            list.setFilterText(base);
            list.setFiltered(true);
        });
    EXPECT_FALSE(filter.target()({QString(), {}, true, false}));
    EXPECT_FALSE(filter.lit()) << "a refused filter leaves the lamp off";
    // Pocet > 1 leaves 2, 3 and 4, and the base takes 4 away, so two rows stay. After the drop the
    // base alone leaves 1, 2 and 3.
    EXPECT_TRUE(filter.target()({u"Pocet > 1"_s, {}, true, false}));
    EXPECT_TRUE(filter.lit());
    EXPECT_EQ(list.recordCount(), 2);
    filter.drop();
    EXPECT_FALSE(filter.lit());
    EXPECT_EQ(list.recordCount(), 3) << "back to the base filter, not unfiltered";
}

} // namespace
