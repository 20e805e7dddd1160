#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumns.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;

// A register declared over the machines' cursor with three machines: the list's
// title-click sort, its locate edit and its position count, as every
// register gets them from the register piece.
class RegisterListTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[number, other, name] :
             {std::tuple{u"M1"_s, u"Z3"_s, u"Fréza"_s}, std::tuple{u"M2"_s, u"Z1"_s, u"Lis"_s},
              std::tuple{u"N1"_s, u"Z2"_s, u"Vrták"_s}})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number}, {u"JineEvidCislo"_s, other}, {u"Nazev"_s, name}});
        rows = &module<core::modules::TDM>().fftStroje;
        rows->setIndexName(u"byEvidCisloAsc"_s);
        rows->open();
        ui::kit::RegisterDeclaration d = declaration(u"frmTestList"_s, u"List"_s, "Seznam");
        d.firstTab = 0;
        using Button = ui::kit::NavigatorActions::Button;
        d.list = {.page = u"List"_s,
                  .grid = u"grdList"_s,
                  .columns = {{u"EvidCislo"_s, "Číslo", 8},
                              {u"JineEvidCislo"_s, "Jiné", 8},
                              {u"Nazev"_s, "Název", 20},
                              {u"NaklStredNazevLookup"_s, "Středisko", 20}},
                  .sort = {{u"EvidCislo"_s, u"byEvidCisloAsc"_s, u"byEvidCisloDes"_s},
                           {u"JineEvidCislo"_s, u"byJineEvidCislo"_s}},
                  .locateField = u"EvidCislo"_s,
                  .locateTitle = "Číslo",
                  .navigator = u"navList"_s,
                  .buttons = {Button::First, Button::Next},
                  .count = u"lblCount"_s,
                  .countName = u"fftStroje"_s};
        r = shown(std::move(d));
    }

    // A register over the machines with one tab, named formName.
    ui::kit::RegisterDeclaration declaration(const QString &formName, const QString &tab,
                                             const char *caption)
    {
        ui::kit::RegisterDeclaration d;
        d.formName = formName;
        d.master = rows;
        d.keyField = u"EvidCislo"_s;
        d.tabs = {{.name = tab, .caption = caption}};
        return d;
    }

    // The register shown with every right.
    std::unique_ptr<ui::forms::RegisterWindow> shown(ui::kit::RegisterDeclaration d)
    {
        auto made =
            std::make_unique<ui::forms::RegisterWindow>(std::move(d), *context, window.get());
        made->setRights([](const QString &) { return true; });
        made->show();
        return made;
    }

    // A register whose list counts every row its filter lets through, shown.
    std::unique_ptr<ui::forms::RegisterWindow> shownCountingAll()
    {
        ui::kit::RegisterDeclaration d = declaration(u"frmTestCount"_s, u"List"_s, "Seznam");
        d.list = {.page = u"List"_s,
                  .grid = u"grdList"_s,
                  .columns = {{u"EvidCislo"_s, "Číslo", 8}},
                  .count = u"lblCount"_s,
                  .countName = u"fftStroje"_s,
                  .countsAll = true};
        return shown(std::move(d));
    }

    void TearDown() override
    {
        r.reset();
        ScreenTest::TearDown();
    }

    core::data::TableDataset *rows = nullptr;
    std::unique_ptr<ui::forms::RegisterWindow> r;
};

TEST_P(RegisterListTest, TheDeclaredDetailEditsTheMasterAndLeavesActionFieldsToTheRegister)
{
    r.reset();
    ui::kit::RegisterDeclaration d = declaration(u"frmTestDetail"_s, u"Detail"_s, "Detail");
    d.detail = {.page = u"Detail"_s,
                .groups = {{.fields = {{u"EvidCislo"_s, "Číslo"}}},
                           {.caption = "Popis",
                            .fields = {{u"Nazev"_s, "Název"}, {u"JineEvidCislo"_s, "Jiné"}}}},
                .below = {.fields = {{u"Poznamka"_s, "Poznámka"}}},
                .actionOnly = {u"JineEvidCislo"_s}};
    const std::unique_ptr<ui::forms::RegisterWindow> detailWindow = shown(std::move(d));
    ui::forms::RegisterWindow &detail = *detailWindow;
    struct Case
    {
        QString field;
        bool shown;
        bool enabled;
    };
    const Case cases[] = {
        {u"EvidCislo"_s, true, true},      {u"Nazev"_s, true, true},
        {u"JineEvidCislo"_s, true, false}, // changed by the register's actions only
        {u"Poznamka"_s, true, true},       // across the page below the groups
        {u"Cena"_s, false, false},         // not declared
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        ui::forms::FieldEditor *editor = detail.detailEditor(c.field);
        ASSERT_EQ(editor != nullptr, c.shown);
        if (editor) {
            EXPECT_EQ(editor->isEnabled(), c.enabled);
        }
    }
    EXPECT_FALSE(qobject_cast<QGroupBox *>(detail.detailGroup(0))) << "no caption, no frame";
    auto *frame = qobject_cast<QGroupBox *>(detail.detailGroup(1));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), u"Popis"_s);
    EXPECT_FALSE(detail.detailGroup(2));
}

// A field picked from a list has its "…" button beside its editor, which the
// register finds by the field even after naming the editor its own way; a
// named group is framed without a caption.
TEST_P(RegisterListTest, ADeclaredPickerSitsBesideItsEditorInANamedFrame)
{
    r.reset();
    ui::kit::RegisterDeclaration d = declaration(u"frmTestPicker"_s, u"Detail"_s, "Detail");
    d.detail = {.page = u"Detail"_s,
                .groups = {{.fields = {{u"EvidCislo"_s, "Číslo", u"btnPickMachine"_s},
                                       {u"Nazev"_s, "Název"}},
                            .name = u"grpMachine"_s}}};
    const std::unique_ptr<ui::forms::RegisterWindow> detailWindow = shown(std::move(d));
    ui::forms::RegisterWindow &detail = *detailWindow;
    ui::forms::FieldEditor *number = detail.detailEditor(u"EvidCislo"_s);
    ASSERT_TRUE(number);
    number->setObjectName(u"edtEvidCislo"_s);
    EXPECT_EQ(detail.detailEditor(u"EvidCislo"_s), number);
    QToolButton *pick = detail.detailPicker(u"evidcislo"_s);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->objectName(), u"btnPickMachine"_s);
    EXPECT_TRUE(number->isAncestorOf(pick)) << "in the editor's row";
    EXPECT_FALSE(detail.detailPicker(u"Nazev"_s));
    auto *frame = qobject_cast<QGroupBox *>(detail.detailGroup(0));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->objectName(), u"grpMachine"_s);
    EXPECT_TRUE(frame->title().isEmpty());
    EXPECT_TRUE(frame->isAncestorOf(pick));
}

// A register that lays out its detail itself still takes the declared
// navigator over the master and a second lamp of the one filter, to put in its
// own bar.
TEST_P(RegisterListTest, ADetailLaidOutByTheRegisterGetsItsDeclaredNavigatorAndLamp)
{
    r.reset();
    ui::kit::RegisterDeclaration d = declaration(u"frmTestBar"_s, u"Detail"_s, "Detail");
    using Button = ui::kit::NavigatorActions::Button;
    d.list = {.page = u"Detail"_s,
              .grid = u"grdList"_s,
              .columns = {{u"EvidCislo"_s, "Číslo", 8}},
              .filter = {.lamp = u"btnFiltrList"_s}};
    d.detail = {.navigator = u"navDetail"_s,
                .buttons = {Button::First, Button::Next},
                .lamp = u"btnFiltrDetail"_s};
    const std::unique_ptr<ui::forms::RegisterWindow> barWindow = shown(std::move(d));
    ui::forms::RegisterWindow &bar = *barWindow;
    ui::forms::DatasetNavigator *navigator = bar.detailNavigator();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->objectName(), u"navDetail"_s);
    EXPECT_TRUE(navigator->button(Button::Insert)->isHidden()) << "only the declared buttons";
    rows->first();
    navigator->button(Button::Next)->click();
    EXPECT_EQ(rows->field(u"EvidCislo"_s).asString(), u"M2"_s) << "it moves the master";
    QWidget *lamp = bar.detailFilterButtons();
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->findChild<QPushButton *>(u"btnFiltrDetail"_s));
    EXPECT_NE(lamp, bar.listFilterButtons());
}

TEST_P(RegisterListTest, TitleClicksSortByTheTableAndPointTheLocateEditAtStoredColumns)
{
    ui::forms::DatasetGrid *grid = r->masterGrid();
    ASSERT_TRUE(grid);
    ui::grid::GridColumns &columns = grid->columns();
    using ui::grid::SortType;
    struct Click
    {
        QString field;
        QString index;
        SortType mark;
        QString first; // the first row after the click
        QString locate;
    };
    const Click clicks[] = {
        {u"EvidCislo"_s, u"byEvidCisloAsc"_s, SortType::Ascending, u"M1"_s, u"EvidCislo"_s},
        {u"EvidCislo"_s, u"byEvidCisloDes"_s, SortType::Descending, u"N1"_s, u"EvidCislo"_s},
        {u"EvidCislo"_s, u"byEvidCisloAsc"_s, SortType::Ascending, u"M1"_s, u"EvidCislo"_s},
        {u"JineEvidCislo"_s, u"byJineEvidCislo"_s, SortType::Ascending, u"M2"_s,
         u"JineEvidCislo"_s},
        {u"JineEvidCislo"_s, u"byJineEvidCislo"_s, SortType::Ascending, u"M2"_s,
         u"JineEvidCislo"_s},
        // A column without an index keeps the order and shows no mark.
        {u"Nazev"_s, u"byJineEvidCislo"_s, SortType::None, u"M2"_s, u"Nazev"_s},
        // A look-up column is not searched by the locate edit.
        {u"NaklStredNazevLookup"_s, u"byJineEvidCislo"_s, SortType::None, u"M2"_s, u"Nazev"_s},
    };
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.field.toStdString() + " " + c.index.toStdString());
        const int at = columns.indexOfField(c.field);
        ASSERT_GE(at, 0);
        Q_EMIT grid->titleClicked(at);
        EXPECT_EQ(rows->indexName(), c.index);
        for (int i = 0; i < columns.count(); ++i)
            EXPECT_EQ(columns[i].sortType, i == at ? c.mark : SortType::None) << "column " << i;
        rows->first();
        EXPECT_EQ(rows->field(u"EvidCislo"_s).asString(), c.first);
        EXPECT_EQ(r->locateEdit()->DataField(), c.locate);
    }
}

TEST_P(RegisterListTest, TheCountShowsThePositionAndADoubleClickReadsTheListAgain)
{
    QLabel *count = r->countLabel();
    ASSERT_TRUE(count);
    rows->first();
    rows->next();
    EXPECT_EQ(count->text(), u"2 / 3"_s);
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P1"_s}, {u"Nazev"_s, u"Pila"_s}});
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), count->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(count, &click);
    EXPECT_TRUE(prompt.lastText().startsWith(u"fftStroje Refresh "_s))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(u" s"_s));
    EXPECT_TRUE(count->text().endsWith(u"/ 4"_s)) << count->text().toStdString();
    EXPECT_EQ(r->listNavigator()->objectName(), u"navList"_s);
    EXPECT_EQ(r->findChild<QPushButton *>(u"btnFiltr"_s), nullptr) << "no filter declared";
}

// A list that counts every row its filter lets through asks the database
// once per reading, not at every move: a row written elsewhere counts at the
// next reading, a filter counts again at once.
TEST_P(RegisterListTest, AListCountingAllRowsCountsOncePerReading)
{
    r.reset();
    const std::unique_ptr<ui::forms::RegisterWindow> countedWindow = shownCountingAll();
    ui::forms::RegisterWindow &counted = *countedWindow;
    QLabel *count = counted.countLabel();
    ASSERT_TRUE(count);
    const auto total = [count] { return count->text().section(u'/', 1).trimmed(); };
    rows->first();
    EXPECT_EQ(count->text(), u"1 / 3"_s);
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P1"_s}, {u"Nazev"_s, u"Pila"_s}});
    rows->next();
    EXPECT_EQ(total(), u"3"_s) << "not counted again at a move";
    rows->refresh();
    EXPECT_EQ(total(), u"4"_s);
    rows->setFilterText(u"EvidCislo = 'M1'"_s);
    rows->setFiltered(true);
    EXPECT_EQ(count->text(), u"1 / 1"_s);
    rows->setFiltered(false);
}

// A row begun, cancelled, stored or deleted moves the count read at the
// list's reading by one, so it shows what counting again would.
TEST_P(RegisterListTest, AListCountingAllRowsCountsARowAddedOrRemovedWithoutReadingAgain)
{
    r.reset();
    const std::unique_ptr<ui::forms::RegisterWindow> countedWindow = shownCountingAll();
    QLabel *count = countedWindow->countLabel();
    ASSERT_TRUE(count);
    const struct
    {
        const char *step;
        std::function<void()> run;
    } steps[] = {
        {"a new row begun", [&] { rows->insert(); }},
        {"its insert cancelled", [&] { rows->cancel(); }},
        {"a row appended", [&] { rows->append(); }},
        {"the appended row stored",
         [&] {
             rows->field(u"EvidCislo"_s).setValue(u"P9"_s);
             rows->field(u"Nazev"_s).setValue(u"Pila"_s);
             rows->post();
         }},
        {"a row deleted", [&] { rows->remove(); }},
    };
    for (const auto &step : steps) {
        step.run();
        EXPECT_EQ(count->text().section(u'/', 1).trimmed(), QString::number(rows->recordCount()))
            << step.step;
    }
}

// A tab with a build step gets its widgets the first time it shows, or when
// its page is asked for first, and never twice; what it builds on a page
// already on screen shows at once, and its editors follow the rights.
TEST_P(RegisterListTest, ATabIsBuiltOnceWhenItFirstShowsOrItsPageIsAskedFor)
{
    r.reset();
    ui::kit::RegisterDeclaration d = declaration(u"frmTestTabs"_s, u"List"_s, "Seznam");
    d.firstTab = 0;
    d.tabs.push_back({.name = u"Shown"_s, .caption = "Ukázaný"});
    d.tabs.push_back({.name = u"Asked"_s, .caption = "Vyžádaný"});
    d.tabs.push_back({.name = u"Refused"_s,
                      .caption = "Odepřený",
                      .right = u"tsRefused"_s,
                      .guardedFields = {u"Nazev"_s}});
    auto made = std::make_unique<ui::forms::RegisterWindow>(std::move(d), *context, window.get());
    ui::forms::RegisterWindow &tabs = *made;
    tabs.setRights([](const QString &flag) { return flag != u"tsRefused"_s; });
    std::map<QString, int> built;
    for (const QString &name : {u"Shown"_s, u"Asked"_s}) {
        tabs.buildOnFirstShow(name, [&, name](QWidget &page) {
            ++built[name];
            // A step may reach its own page.
            EXPECT_EQ(tabs.page(name), &page);
            auto *label = new QLabel(name, &page);
            label->setObjectName(u"lbl"_s + name);
            page.layout()->addWidget(label);
            page.layout()->addWidget(tabs.addEditor(&page, u"Nazev"_s));
        });
    }
    tabs.show();
    EXPECT_TRUE(built.empty()) << "the list shows; no other tab is built";
    EXPECT_FALSE(tabs.findChild<QLabel *>(u"lblShown"_s));

    tabs.showTab(u"Shown"_s);
    auto *shownLabel = tabs.findChild<QLabel *>(u"lblShown"_s);
    ASSERT_TRUE(shownLabel);
    EXPECT_TRUE(shownLabel->isVisible()) << "shown with its page, not on a later turn";
    EXPECT_FALSE(tabs.page(u"Shown"_s)->findChild<ui::forms::FieldEditor *>()->isEnabled())
        << "the refused tab guards the field";

    QLabel *asked = tabs.page(u"Asked"_s)->findChild<QLabel *>(u"lblAsked"_s);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->isVisible());
    for (const QString &name : {u"List"_s, u"Asked"_s, u"Shown"_s, u"Asked"_s})
        tabs.showTab(name);
    EXPECT_TRUE(asked->isVisible());
    EXPECT_EQ(built, (std::map<QString, int>{{u"Asked"_s, 1}, {u"Shown"_s, 1}}));
}

VELMARIS_INSTANTIATE_BACKENDS(RegisterListTest);

} // namespace
