/*
 * Opens a whole register window over three users in a database and checks it as a user works with
 * it: sorting, locating, counting, filtering, jumping and showing a contributed tab. SetUp fills
 * the table, opens the dataset and builds the application context; shown() turns a declaration
 * into a visible window on them. A single test then runs a table of cases, each a list of actions
 * followed by the state expected at the end. The dataset, the table and the card are shared by the
 * cases, so the loop puts them back around each one.
 */
#include "ModuleFixture.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/TabRegistry.h"
#include "core/app/Texts.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/ContributedTab.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/kit/RegisterFilter.h"
#include "ui/grid/GridColumns.h"

#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What a contributed tab may ask of the register that shows it.
struct Card
{
    int built = 0;
};

// A register of the test's own over three users: a list tab with three
// columns sorted by an index and one without, the locate edit, the position
// count and the filter lamp, and a second tab whose contents another area
// contributes. What every register
// gets from the register piece is checked here once, as a user meets it.
class RegisterWindowTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so the rest of this one has to
        // be left out by hand.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Param"_s});
        // The three orders differ, so a position tells which index is in force. By code the users
        // run 1, 2, 3; by login adam, cerny, novak, which is 2, 3, 1; by full name Jan, Petr,
        // Zdeněk, which is 3, 2, 1.
        for (const auto &[code, login, name] :
             {std::tuple{1, u"novak"_s, u"Zdeněk Novák"_s},
              std::tuple{2, u"adam"_s, u"Petr Adam"_s}, std::tuple{3, u"cerny"_s, u"Jan Černý"_s}})
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, login},
                       {u"CELEJMENO"_s, name},
                       {u"TypUIS"_s, 4 - code}});
        modules->create<core::modules::TDM>().copyLoggedUser(1);
        rows = std::make_unique<core::data::TableDataset>(db(), *core::schema::findTable(u"Uis"_s),
                                                          u"fftUsers"_s);
        rows->setIndexName(u"FF$PRIMARY"_s);
        rows->setFilterCompiler(core::data::DatasetFilter::compiler(db().dialect(), clock));
        rows->open();
        registry =
            std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(core::AppContext{
            db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, modules.get()});
        // The context gets a pointer to the fixture's own registry, so tabs has to outlive it. The
        // form name given to add() below must equal the one shown() declares, or the tab would not
        // belong to that register.
        context->services.set<core::TabRegistry>(&tabs);
        tabs.add<Card>(u"frmTestUsers"_s, u"Contributed"_s, [](QWidget &page, Card &card) {
            ++card.built;
            return new QLabel(u"obsah"_s, &page);
        });
    }

    std::unique_ptr<ui::forms::RegisterWindow> shown()
    {
        ui::kit::RegisterDeclaration d;
        d.formName = u"frmTestUsers"_s;
        d.master = rows.get();
        d.keyField = u"KODUIS"_s;
        d.firstTab = 0;
        d.tabs = {{.name = u"List"_s, .caption = "Seznam"},
                  {.name = u"Contributed"_s, .caption = "Přidaný"}};
        d.list = {.page = u"List"_s,
                  .grid = u"grdList"_s,
                  .columns = {{u"KODUIS"_s, "Kód", 5},
                              {u"JMENOUIS"_s, "Jméno", 15},
                              {u"CELEJMENO"_s, "Celé jméno", 30},
                              {u"TypUIS"_s, "Typ", 3}},
                  .sort = {{u"KODUIS"_s, u"FF$PRIMARY"_s},
                           {u"JMENOUIS"_s, u"ByJmeno"_s},
                           {u"CELEJMENO"_s, u"byCeleJmeno"_s}},
                  .locateField = u"KODUIS"_s,
                  .locateTitle = "Kód",
                  .count = u"lblCount"_s,
                  .countName = u"fftUsers"_s,
                  .filter = {.lamp = u"btnFiltr"_s}};
        auto made = std::make_unique<ui::forms::RegisterWindow>(std::move(d), *context);
        // This only prepares the tab. Its contents are made when the tab is first shown, which is
        // why the cases that stay on the list expect 0 builds.
        ui::forms::buildContributedTab(*made, *context, u"Contributed"_s, card);
        made->setRights([](const QString &) { return true; });
        made->show();
        return made;
    }

    void TearDown() override
    {
        // The context and the dataset use the database and the modules of the base fixture, so
        // both go before its TearDown.
        context.reset();
        rows.reset();
        ModuleTest::TearDown();
    }

    // Declared first and so destroyed last: the settings object still writes its file into this
    // folder when it goes.
    QTemporaryDir folder;
    core::Texts texts;
    std::unique_ptr<QSettings> registry;
    std::unique_ptr<core::AppContext> context;
    core::TabRegistry tabs;
    Card card;
    std::unique_ptr<core::data::TableDataset> rows;
};

// Each case opens the register afresh and does what a user does on it.
TEST_P(RegisterWindowTest, TitleSortLocateCountJumpsAndContributedTabsAsAUserMeetsThem)
{
    using Action = std::function<void(ui::forms::RegisterWindow &)>;
    // Returns an action instead of acting, because the cases are written down before any window
    // exists. The column's position is looked up when the action runs.
    const auto clickTitle = [](const QString &field) -> Action {
        return [field](ui::forms::RegisterWindow &r) {
            Q_EMIT r.masterGrid()->titleClicked(r.masterGrid()->columns().indexOfField(field));
        };
    };
    const auto type = [](const QString &text) -> Action {
        return [text](ui::forms::RegisterWindow &r) { QTest::keyClicks(r.locateEdit(), text); };
    };
    // An empty key asks for the tab alone and leaves the current user where it is. jumped()
    // reports back through the Jump it is given, so j has to be a named variable that can be read
    // afterwards.
    const auto jump = [](QVariant key, QString tab, bool reached) -> Action {
        return [key, tab, reached](ui::forms::RegisterWindow &r) {
            core::Jump j{.key = key, .tab = tab};
            r.jumped(j);
            EXPECT_EQ(j.reached, reached);
        };
    };
    const auto filterOut = [](int code) -> Action {
        return [code](ui::forms::RegisterWindow &r) {
            // An ASSERT here leaves only this action; the rest of the case still runs.
            ASSERT_TRUE(r.filter());
            r.filter()->applyText(u"KODUIS <> %1"_s.arg(code));
            EXPECT_TRUE(r.filter()->lit());
        };
    };
    struct Case
    {
        const char *name;
        std::vector<Action> actions;
        QString index;  // the order the list is read in
        QString marked; // the column whose title shows the ascending mark: clicked only
        int current;    // the user the register stands on
        QString count;  // under the list
        QString locate; // the field the locate edit searches
        QString tab;
        int built; // how often the contributed tab's contents were made
    };
    // Some positions worked out: after a click on JMENOUIS, first() lands on adam, user 2, at 1 /
    // 3, and typing "ce" finds cerny, user 3, at 2 / 3. After a click on CELEJMENO user 1 is last,
    // 3 / 3; the click on TypUIS then keeps that order, since the declaration gives it no index,
    // but takes the mark away and moves the locate edit.
    const Case cases[] = {
        {"opened", {}, u"FF$PRIMARY"_s, {}, 1, u"1 / 3"_s, u"KODUIS"_s, u"List"_s, 0},
        {"a title with an index sorts by it and the edit locates in it",
         {clickTitle(u"JMENOUIS"_s),
          [](ui::forms::RegisterWindow &r) { r.behaviour().master().first(); }},
         u"ByJmeno"_s,
         u"JMENOUIS"_s,
         2,
         u"1 / 3"_s,
         u"JMENOUIS"_s,
         u"List"_s,
         0},
        {"a title without an index keeps the order",
         {clickTitle(u"CELEJMENO"_s), clickTitle(u"TypUIS"_s)},
         u"byCeleJmeno"_s,
         {},
         1,
         u"3 / 3"_s,
         u"TypUIS"_s,
         u"List"_s,
         0},
        {"the locate edit finds by the typed beginning",
         {type(u"3"_s)},
         u"FF$PRIMARY"_s,
         {},
         3,
         u"3 / 3"_s,
         u"KODUIS"_s,
         u"List"_s,
         0},
        {"after a title click it finds in the clicked column",
         {clickTitle(u"JMENOUIS"_s), type(u"ce"_s)},
         u"ByJmeno"_s,
         u"JMENOUIS"_s,
         3,
         u"2 / 3"_s,
         u"JMENOUIS"_s,
         u"List"_s,
         0},
        {"a row written elsewhere counts at the next reading",
         {[this](ui::forms::RegisterWindow &r) {
             // Written straight to the table, so the open dataset does not know of the row until
             // refresh() reads again. The count then goes from 3 to 4 while user 1 stays current.
             insertRow(u"Uis"_s, {{u"KODUIS"_s, 4}, {u"JMENOUIS"_s, u"bily"_s}});
             r.behaviour().master().refresh();
         }},
         u"FF$PRIMARY"_s,
         {},
         1,
         u"1 / 4"_s,
         u"KODUIS"_s,
         u"List"_s,
         0},
        {"a jump stands on its key and shows its tab",
         {jump(2, u"Contributed"_s, true)},
         u"FF$PRIMARY"_s,
         {},
         2,
         u"2 / 3"_s,
         u"KODUIS"_s,
         u"Contributed"_s,
         1},
        {"a jump to a key the list does not hold moves nothing",
         {jump(9, u"Contributed"_s, false)},
         u"FF$PRIMARY"_s,
         {},
         1,
         u"1 / 3"_s,
         u"KODUIS"_s,
         u"List"_s,
         0},
        {"a jump to a key the filter hides keeps the filter unless told to drop it",
         {filterOut(3), jump(3, u"Contributed"_s, false)},
         u"FF$PRIMARY"_s,
         {},
         1,
         u"1 / 2"_s,
         u"KODUIS"_s,
         u"List"_s,
         0},
        {"a jump told to drop the filter finds the hidden key",
         {filterOut(3),
          [](ui::forms::RegisterWindow &r) {
              // The filter hides user 3, so the key can be reached only by giving the filter up.
              // The jump reports that as well, the lamp goes out, and the count is over three
              // users again.
              core::Jump j{.key = 3, .dropFilter = true};
              r.jumped(j);
              EXPECT_TRUE(j.reached);
              EXPECT_TRUE(j.filterDropped);
              EXPECT_FALSE(r.filter()->lit());
          }},
         u"FF$PRIMARY"_s,
         {},
         3,
         u"3 / 3"_s,
         u"KODUIS"_s,
         u"List"_s,
         0},
        {"a contributed tab is made once however often it shows",
         {jump(3, u"Contributed"_s, true), jump(QVariant(), u"List"_s, true),
          jump(QVariant(), u"Contributed"_s, true)},
         u"FF$PRIMARY"_s,
         {},
         3,
         u"3 / 3"_s,
         u"KODUIS"_s,
         u"Contributed"_s,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, because the builder works on this very object through a reference.
        card = {};
        // The dataset outlives each window, so the filter, the order and the position a case left
        // behind are undone before the next window opens on them.
        rows->setFiltered(false);
        rows->setFilterText({});
        rows->setIndexName(u"FF$PRIMARY"_s);
        rows->first();
        const std::unique_ptr<ui::forms::RegisterWindow> r = shown();
        for (const Action &act : c.actions)
            act(*r);
        EXPECT_EQ(rows->indexName(), c.index);
        const ui::grid::GridColumns &columns = r->masterGrid()->columns();
        // Every column is compared, not just the clicked one, so a mark left behind on an earlier
        // title fails too.
        for (int i = 0; i < columns.count(); ++i)
            EXPECT_EQ(columns[i].sortType,
                      columns[i].fieldName == c.marked ? ui::grid::SortType::Ascending
                                                       : ui::grid::SortType::None)
                << columns[i].fieldName.toStdString();
        EXPECT_EQ(rows->field(u"KODUIS"_s).asInt(), c.current);
        ASSERT_TRUE(r->countLabel());
        EXPECT_EQ(r->countLabel()->text(), c.count);
        EXPECT_EQ(r->locateEdit()->DataField(), c.locate);
        EXPECT_EQ(r->tabs()->currentWidget()->objectName(), c.tab);
        EXPECT_EQ(card.built, c.built);
        r->close();
        // Takes out user 4, whom one case adds, so that the next case again counts three.
        db().exec(u"DELETE FROM Uis WHERE KODUIS > 3"_s);
    }
}

// A TEST_P has no cases to run until it is instantiated; this supplies the backends as its
// parameters.
VELMARIS_INSTANTIATE_BACKENDS(RegisterWindowTest);

} // namespace
