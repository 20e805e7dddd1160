/*
 * Drives the list grid with real mouse and key events over a users table in a database, and
 * compares dataset state, table contents, layout and drawn pixels with what is expected. SetUp
 * writes five users, opens the dataset and fills a context with pointers to the fixture's own
 * objects; makeGrid() then shows a grid on them. Several tests call makeGrid() again to stand for
 * a form opened anew, so what carries over can only come from the context, a file or the settings.
 * Helpers turn rows and field names into clicks and turn the selection back into user codes. Rows
 * count from 0 and users from 1.
 */
#include "ModuleFixture.h"

#include "core/data/DatasetError.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/GridHeader.h"
#include "ui/forms/GridIndicatorCorner.h"
#include "ui/forms/GridPopupMenu.h"
#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/app/ScreenRegistry.h"
#include "ui/forms/GridScreens.h"
#include "ui/forms/TColEditForm.h"
#include "ui/forms/TfrmBlobEditor.h"
#include "ui/forms/TfrmGridEditor.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterComboBox.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/grid/FilterBarStates.h"
#include "ui/grid/TDBGridSaver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QSettings>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using core::data::TableDataset;
using ui::forms::TSMDBGrid;

namespace {

// A users list in a grid shown offscreen on a real database.
class TSMDBGridTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // The base class may skip the test; without this return the set-up would go on without
        // what it prepares.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s});
        // User n stands in row n - 1 in code order, so row 1 holds USER2. The tests below count on
        // this.
        for (int code = 1; code <= 5; ++code) {
            insertRow(u"Uis"_s,
                      {{u"KODUIS"_s, code},
                       {u"JMENOUIS"_s, u"USER%1"_s.arg(code)},
                       {u"CELEJMENO"_s, u"Name %1"_s.arg(code)},
                       {u"TypUIS"_s, 2}});
        }
        list =
            std::make_unique<TableDataset>(db(), *core::schema::findTable(u"Uis"_s), u"fftUIS"_s);
        list->setIndexName(u"FF$PRIMARY"_s);
        list->setFilterCompiler(core::data::DatasetFilter::compiler(db().dialect(), clock));
        list->open();
        // The context holds addresses of fixture members, so these must live as long as any grid
        // that was given it.
        context.prompt = &prompt;
        context.clock = &clock;
        context.dialect = &db().dialect();
        context.filterBarStates = &states;
        // The base folder ends in a slash; layout files land below it, in Gridy and then the
        // login's own folder.
        context.baseFolder = folder.path() + u'/';
        context.login = u"novak"_s;
        grid = makeGrid();
    }

    void TearDown() override
    {
        // The grid goes first, since it may still write its layout on closing and it shows the
        // dataset. The dataset in turn goes before the base class takes the database down.
        grid.reset();
        list.reset();
        ModuleTest::TearDown();
    }

    // A grid takes its context here, so a test that changes the context has to make a new grid. In
    // "grid = makeGrid()" the new grid is complete before the old one is destroyed; a test that
    // needs the old one closed first calls grid.reset() itself.
    std::unique_ptr<TSMDBGrid> makeGrid()
    {
        auto g = std::make_unique<TSMDBGrid>();
        g->setContext(context);
        g->resize(900, 400);
        g->setDataset(list.get());
        g->show();
        // Cell positions and grabbed pictures mean something only once the window is exposed and
        // laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(g.get()));
        // Only the columns a list like this shows.
        for (auto &column : g->columns())
            column.visible =
                QStringList{u"KODUIS"_s, u"JMENOUIS"_s, u"CELEJMENO"_s, u"Blokace"_s}.contains(
                    column.fieldName);
        // The loop above changes only the column descriptions; applyLayout() carries them over to
        // the view.
        g->applyLayout();
        return g;
    }

    QPoint cellCentre(int row, const QString &field)
    {
        // Model columns follow the dataset's field order, not the order on screen, so this still
        // finds the cell after columns were moved. The column has to be visible, because a hidden
        // one has an empty rectangle.
        return grid->visualRect(grid->model()->index(row, list->field(field).index())).center();
    }

    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          cellCentre(row, u"JMENOUIS"_s));
    }

    // Reads the selection by going to each bookmark, so it moves the dataset's current record as a
    // side effect. The codes are sorted, so the order of selecting does not matter to the
    // comparison.
    QList<int> selectedCodes()
    {
        QList<int> codes;
        for (const auto &mark : grid->SelectedRows().bookmarks()) {
            list->gotoBookmark(mark);
            codes.append(list->field(u"KODUIS"_s).asInt());
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(grid.get(), Qt::Key(key), modifiers);
    }

    QTemporaryDir folder;
    std::unique_ptr<TableDataset> list;
    ui::grid::GridContext context;
    ui::grid::FilterBarStates states;
    // Declared last, so it is the first member destroyed, before the list, the context and the
    // filter states it uses.
    std::unique_ptr<TSMDBGrid> grid;
};

} // namespace

TEST_P(TSMDBGridTest, TitleHeightRowHeightRecordNumberAndTitleButtonsFollowTheOptions)
{
    auto *header = grid->horizontalHeader();
    // The height of a one-line title is the base: three lines must add exactly two line heights to
    // it, and an empty setting must bring it back.
    const int auto1 = header->sizeHint().height();
    grid->setTitleHeight({TSMDBGrid::TitleHeight::Kind::LineCount, 3, 0});
    EXPECT_EQ(header->sizeHint().height(), auto1 + 2 * header->fontMetrics().height());
    // For a pixel height only the last number counts; the line count of 1 plays no part in the
    // result of 40.
    grid->setTitleHeight({TSMDBGrid::TitleHeight::Kind::PixelCount, 1, 40});
    EXPECT_EQ(header->sizeHint().height(), 40);
    grid->setTitleHeight({});
    EXPECT_EQ(header->sizeHint().height(), auto1);

    // A row as high as its tallest text.
    list->first();
    list->edit();
    list->field(u"CELEJMENO"_s).setValue(u"Jan\nNovák\nml."_s);
    list->post();
    // Row 1 keeps its one-line text and serves as the measure for row 0, which now holds three
    // lines.
    const int plain = grid->rowHeight(1);
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoRowHeightAutofit);
    grid->resizeRowsToContents();
    EXPECT_GT(grid->rowHeight(0), plain);

    // The row is counted from 0 and the hint from 1, so row 2 reads as record 3.
    EXPECT_EQ(grid->recordNumberHint(2), u"záznam 3 z 5"_s);

    // A title that is a button does what a click in its column does.
    QSignalSpy cells(grid.get(), &TSMDBGrid::cellClicked);
    const int section = header->logicalIndex(1);
    // A quarter of the way down and 5 pixels in, the point lies within the title and off the
    // section's left edge, where a press could start resizing.
    const QPoint title(header->sectionViewportPosition(section) + 5, header->height() / 4);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(cells.count(), 0);
    // setExOptions() replaces the whole set, so the present options are combined with the new one
    // to keep them.
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoTitleButtons);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(cells.count(), 1);
}

TEST_P(TSMDBGridTest, HeadersSizeThemselvesWithoutReadingRowsOrTitlesTheyDoNotShow)
{
    // Brings the list to 300 rows, far more than the window shows, so measuring by all the rows
    // would be noticed.
    for (int code = 6; code <= 300; ++code)
        insertRow(u"Uis"_s, {{u"KODUIS"_s, code}, {u"JMENOUIS"_s, u"USER%1"_s.arg(code)}});
    list->refresh();
    grid = makeGrid();
    int highestAsked = -1;
    // The grid asks this for each row it wants a decoration for, so the highest number seen tells
    // how far down it has read.
    grid->setRowDecoration([&highestAsked](int row) -> QVariant {
        highestAsked = std::max(highestAsked, row);
        return {};
    });
    auto *header = grid->horizontalHeader();
    auto *indicator = grid->verticalHeader();
    const int lineHeight = header->fontMetrics().height();
    struct Case
    {
        const char *name;
        int indicatorWidth;
        TSMDBGrid::TitleHeight titles;
        bool filterBar;
        int headerHeight;
    };
    // Heights are built from the font's line height plus 6 pixels, so three lines give 3 *
    // lineHeight + 6. A title set in pixels gets no such margin: 40 and the filter bar's height is
    // the full sum.
    const Case cases[] = {
        {"plain", 11, {}, false, lineHeight + 6},
        {"wide indicator, three title lines",
         48,
         {TSMDBGrid::TitleHeight::Kind::LineCount, 3, 0},
         false,
         3 * lineHeight + 6},
        {"title of 40 pixels under a filter bar",
         20,
         {TSMDBGrid::TitleHeight::Kind::PixelCount, 1, 40},
         true,
         40 + ui::forms::GridHeader::filterBarHeight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears just the filter bar flag before the case decides on it, so the other options stay
        // as they were from case to case.
        const TSMDBGrid::ExOptions others =
            grid->exOptions() & ~TSMDBGrid::ExOptions(TSMDBGrid::eoShowFilterBar);
        grid->setExOptions(c.filterBar ? others | TSMDBGrid::eoShowFilterBar : others);
        grid->setTitleHeight(c.titles);
        grid->setWidthOfIndicator(c.indicatorWidth);
        grid->repaint();
        // Lets pending layout events arrive, so that the actual sizes below have caught up with
        // the size hints.
        QApplication::processEvents();
        // Both the hint and the real width are compared, since a header can report a new size
        // without having been given it.
        EXPECT_EQ(indicator->sizeHint().width(), grid->WidthOfIndicator());
        EXPECT_EQ(indicator->width(), grid->WidthOfIndicator());
        EXPECT_EQ(header->sizeHint().height(), c.headerHeight);
        EXPECT_EQ(header->height(), c.headerHeight);
    }
    // Only the shown rows' pictures are asked for, not the first and last
    // hundred rows' the plain header measures.
    EXPECT_GE(highestAsked, 0);
    // A grid 400 pixels high shows well under 40 rows, and 40 is in turn well under the hundred a
    // plain header would read.
    EXPECT_LT(highestAsked, 40);
}

TEST_P(TSMDBGridTest, MouseSelectionTogglesAndSelectsRangesBothWays)
{
    grid->setMultiSelect(true);
    struct Case
    {
        const char *name;
        int first;
        int second;
        Qt::KeyboardModifiers modifiers;
        QList<int> expected;
    };
    // Rows become codes by adding 1: Shift from row 1 to row 3 gives users 2, 3 and 4, and from
    // row 4 back to row 1 gives 2 to 5. Ctrl adds only the row clicked, row 2, which is user 3.
    const Case cases[] = {
        {"shift forwards", 1, 3, Qt::ShiftModifier, {2, 3, 4}},
        {"shift backwards", 4, 1, Qt::ShiftModifier, {2, 3, 4, 5}},
        {"ctrl toggles", 0, 2, Qt::ControlModifier, {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid->UnSelectAllClick();
        click(c.first);
        // The first click is there to set the starting row. Clearing the selection afterwards
        // leaves that row as the anchor, so the result comes from the second click alone.
        grid->UnSelectAllClick();
        click(c.second, c.modifiers);
        EXPECT_EQ(selectedCodes(), c.expected);
    }
    // A plain click keeps the selection (eoKeepSelection); Ctrl+click takes a row out again.
    click(4);
    // User 3 is still selected from the last case in the table, so the Ctrl case has to remain
    // last.
    EXPECT_EQ(selectedCodes(), (QList<int>{3}));
    click(2, Qt::ControlModifier);
    EXPECT_TRUE(selectedCodes().isEmpty());
}

TEST_P(TSMDBGridTest, DeleteDataAsksTheRightQuestionAndDeletesExactlyTheSelection)
{
    grid->setMultiSelect(true);
    // A plain click makes user 2 current without selecting it; the Ctrl+click then selects user 4.
    // User 2 must therefore survive, as deleting goes by the selection and not by the current row.
    click(1);
    click(3, Qt::ControlModifier);
    // The answer has to be queued before DeleteData(), which asks its question and reads the
    // answer within the call.
    prompt.queueAnswer(core::Prompt::Answer::No);
    // Only one row selected: the singular question.
    grid->DeleteData();
    EXPECT_EQ(prompt.lastText(), u"Smazat záznam?"_s);
    // Adds user 1 to user 4, so two rows are selected and the plural question is due.
    click(0, Qt::ControlModifier);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    grid->DeleteData();
    EXPECT_EQ(prompt.lastText(), u"Opravdu chcete smazat označené záznamy?"_s);
    // Five users less the two selected leaves three; the next check makes sure they were the right
    // two.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Uis"_s).toInt(), 3);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Uis WHERE KODUIS IN (1, 4)"_s).toInt(), 0);
}

TEST_P(TSMDBGridTest, CtrlDelOnAReadOnlyGridDeletesNothing)
{
    grid->setDesignReadOnly(true);
    click(2);
    key(Qt::Key_Delete, Qt::ControlModifier);
    // The key is stopped before any question is asked, not merely answered with no.
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Uis"_s).toInt(), 5);
    // The layout cannot lift the designed flag.
    grid->saver();
    grid->setReadOnly(false);
    // The designed flag wins: setReadOnly(false) cannot make such a grid writable.
    EXPECT_TRUE(grid->isReadOnly());
}

TEST_P(TSMDBGridTest, EnterMovesToTheNextColumnAndAppendsAtTheLast)
{
    // KODUIS becomes the fixed column, so JMENOUIS is the first one the cursor can return to.
    grid->setFixedCols(1);
    click(4);
    const int last = grid->layout().columns.indexOfField(u"Blokace"_s);
    // Put the last shown column at the end and start on the one before it.
    grid->columns().move(last, grid->columns().count() - 1);
    grid->applyLayout();
    // Row 4 is the last of the five, which matters for the second Enter: at the last column of the
    // last row there is nothing to move on to, so a new record begins.
    grid->setCurrentIndex(grid->model()->index(4, list->field(u"CELEJMENO"_s).index()));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), list->field(u"Blokace"_s).index());
    key(Qt::Key_Return);
    EXPECT_EQ(list->state(), core::data::Dataset::State::Insert);
    // The new record is entered at the first column after the fixed one.
    EXPECT_EQ(grid->currentIndex().column(), list->field(u"JMENOUIS"_s).index());
    list->cancel();

    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoDisableInsert);
    grid->setCurrentIndex(grid->model()->index(4, list->field(u"JMENOUIS"_s).index()));
    key(Qt::Key_Down);
    // With inserting disabled, Down on the last row has nowhere to go and must not begin a record.
    EXPECT_EQ(list->state(), core::data::Dataset::State::Browse);
}

TEST_P(TSMDBGridTest, CheckBoxesDrawEmptyGreyAndARefusedWriteKeepsTheOldValue)
{
    // Prepares three states side by side: row 0 empty, row 1 left unticked and row 2 ticked.
    db().exec(u"UPDATE Uis SET Blokace = NULL WHERE KODUIS = 1"_s);
    db().exec(u"UPDATE Uis SET Blokace = ? WHERE KODUIS = 3"_s, {true});
    list->refresh();
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoBooleanAsCheckBox);
    // Moves the current cell to row 4, so that no highlight of the current row is mistaken for a
    // difference between rows 0 to 2.
    grid->setCurrentIndex(grid->model()->index(4, list->field(u"KODUIS"_s).index()));
    const QImage shot = grid->viewport()->grab().toImage();
    const auto cell = [&](int row) {
        return shot.copy(
            grid->visualRect(grid->model()->index(row, list->field(u"Blokace"_s).index())));
    };
    EXPECT_NE(cell(0), cell(1)); // empty is not unticked
    EXPECT_NE(cell(2), cell(1)); // ticked is not unticked

    // The handler stays attached as long as refusal holds it. It throws on any write to the field,
    // as a rule of the data module might.
    auto refusal =
        list->field(u"Blokace"_s).onValidate.attach([](core::data::Field &, const QVariant &) {
            throw core::data::DatasetError(u"Uživatele nelze blokovat."_s);
        });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, u"Blokace"_s));
    EXPECT_EQ(prompt.lastText(), u"Uživatele nelze blokovat."_s);
    // valueAt() reads the dataset itself, so this shows that the refused click left the value
    // alone and did not just leave the picture unchanged.
    EXPECT_FALSE(list->valueAt(1, list->field(u"Blokace"_s).index()).toBool());
    // Detaches the handler, so that the same click below succeeds and shows the refusal was the
    // only obstacle.
    refusal.reset();
    list->cancel();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, u"Blokace"_s));
    EXPECT_TRUE(list->valueAt(1, list->field(u"Blokace"_s).index()).toBool());
    // The tick was never posted; cancelling drops it and ends the edit.
    list->cancel();
}

TEST_P(TSMDBGridTest, FilterBarOpensFromTheTitleAndEnterAppliesOnlyAChange)
{
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoShowFilterBar);
    auto *header = grid->horizontalHeader();
    // The bar needs its own height plus some title above it; otherwise the point chosen below
    // could fall on the title.
    ASSERT_GE(header->height(), ui::forms::GridHeader::filterBarHeight + 10);
    const int logical = list->field(u"JMENOUIS"_s).index();
    // Five pixels above the lower edge of the header is inside the bar, which lies below the
    // titles.
    const QPoint inBar(header->sectionViewportPosition(logical) + 5, header->height() - 5);
    QSignalSpy titles(grid.get(), &TSMDBGrid::titleClicked);
    QSignalSpy applied(grid.get(), &TSMDBGrid::filterChanged);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inBar);
    ui::forms::TFilterComboBox *box = grid->CmbFilter();
    ASSERT_TRUE(box->isVisible());
    // A click in the bar opens the box and must not count as a click on the title, which could
    // sort the list.
    EXPECT_EQ(titles.count(), 0);
    // The bar's cell of a column (its right edge, clear of the text) as drawn.
    const auto barColour = [&](const QString &field) {
        const int at = list->field(field).index();
        const QImage shown = header->viewport()->grab().toImage();
        return QColor(shown.pixel(header->sectionViewportPosition(at) + header->sectionSize(at) - 4,
                                  header->height() - 6));
    };
    // Taken before any filter is set, as the colour the bar has to return to once the filter is
    // cleared.
    const QColor plain = barColour(u"JMENOUIS"_s);
    box->setEditText(u"USER2"_s);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(applied.count(), 1);
    // USER2 fits just one of the five users.
    EXPECT_EQ(list->recordCount(), 1);
    EXPECT_EQ(barColour(u"JMENOUIS"_s), ui::forms::GridHeader::filteringColour)
        << "the filtering column stands out";
    EXPECT_EQ(barColour(u"KODUIS"_s), plain);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inBar);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentText(), u"USER2"_s);
    // The text is the one already applied, so Enter closes the matter without a second
    // filterChanged: the count stays at 1.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(applied.count(), 1); // nothing applied again

    grid->ClearFilter();
    EXPECT_EQ(list->recordCount(), 5);
    EXPECT_EQ(barColour(u"JMENOUIS"_s), plain);
}

TEST_P(TSMDBGridTest, UserLayoutSurvivesClosingTheForm)
{
    // Form and grid name together with the login make up the file name checked below.
    grid->setLayoutName(u"TfrmUsers"_s, u"SMDBGrid1"_s);
    auto *header = grid->horizontalHeader();
    // The logical index stays the same however the sections are moved, so it also finds the column
    // in the new grid.
    const int name = list->field(u"CELEJMENO"_s).index();
    header->moveSection(header->visualIndex(name), 0);
    header->resizeSection(name, 177);
    // Closing is what writes the file, so it has to happen before the next grid is made and looks
    // for it.
    grid.reset(); // the form closes
    EXPECT_TRUE(QFile::exists(folder.path() + u"/Gridy/novak/TfrmUsers.SMDBGrid1.grd"_s));

    grid = makeGrid();
    // A fresh grid has the default layout until it gets the same name, which leads it to the saved
    // file.
    grid->setLayoutName(u"TfrmUsers"_s, u"SMDBGrid1"_s);
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(name), 0);
    EXPECT_EQ(grid->horizontalHeader()->sectionSize(name), 177);
    // The move was made in the header, yet the layout's own column order has followed it.
    EXPECT_EQ(grid->layout().columns[0].fieldName, u"CELEJMENO"_s);
}

TEST_P(TSMDBGridTest, FooterShowsTotalsOfTheList)
{
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoShowFooter);
    // Taken by reference, so that the footer settings go into the grid's own column and the value
    // computed later can be read from it.
    auto &code = grid->columns()[grid->columns().indexOfField(u"KODUIS"_s)];
    code.footerType = ui::grid::FooterType::Max;
    auto &login = grid->columns()[grid->columns().indexOfField(u"JMENOUIS"_s)];
    login.footerType = ui::grid::FooterType::Count;
    login.footerText = u"Počet: %"_s;
    // Footer values are filled in here. The highest of the codes 1 to 5 is 5, and the count of 5
    // replaces the percent sign in the text.
    grid->CalculateTotals();
    EXPECT_EQ(code.footerValue.toDouble(), 5.0);
    EXPECT_EQ(login.footerDisplay(login.footerValue.toString()), u"Počet: 5"_s);
    EXPECT_GT(grid->viewport()->height() + grid->footerHeight(), grid->viewport()->height());
}

// Laying the grid out again leaves a scroll range that does not change
// untold: a bar that hid and showed again within one layout made the form's
// layout place the grid anew, and at some sizes that never ended.
TEST_P(TSMDBGridTest, FooterKeepsTheScrollBarStillWhenLaidOutAgain)
{
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoShowFooter);
    // Lets the footer's own layout settle, so that the values read next are the steady ones to
    // compare with.
    QApplication::processEvents();
    QScrollBar *bar = grid->verticalScrollBar();
    const int maximum = bar->maximum();
    const bool shown = bar->isVisible();
    // Attached only now, so range changes from switching the footer on are not counted.
    QSignalSpy ranges(bar, &QScrollBar::rangeChanged);
    // Grows by 20 pixels and returns to the height makeGrid() set, so the bar must end up exactly
    // as it started.
    for (const int height : {420, 400}) {
        grid->resize(900, height);
        QApplication::processEvents();
    }
    EXPECT_EQ(bar->maximum(), maximum);
    EXPECT_EQ(bar->isVisible(), shown);
    EXPECT_EQ(ranges.count(), 0);
}

TEST_P(TSMDBGridTest, GridEditorChangesSurviveReopeningAndKeepDesignedReadOnly)
{
    grid->setLayoutName(u"TfrmUsers"_s, u"SMDBGrid1"_s);
    auto &designed = grid->columns()[grid->columns().indexOfField(u"KODUIS"_s)];
    designed.designReadOnly = true;
    {
        // The editor works on the grid's saver, so it lives in its own block and is gone before
        // the grid is destroyed.
        ui::forms::TColEditForm editor(*grid->saver(), {u"KODUIS"_s, u"JMENOUIS"_s, u"HESLO"_s},
                                       &prompt);
        const int row = grid->columns().indexOfField(u"JMENOUIS"_s);
        editor.Columns->item(row, 1)->setText(u"Přihlašovací jméno"_s);
        // Moves the row only within the editor; the grid's own column order stays as it was until
        // store().
        editor.moveColumn(row, 0);
        editor.seFixedCols->setValue(1);
        // The designed read-only column offers no switch to lift it.
        EXPECT_FALSE(editor.Columns->item(grid->columns().indexOfField(u"KODUIS"_s) + 1, 5)->flags()
                     & Qt::ItemIsEnabled);
        // HESLO is among the fields handed to the editor, which makes it available for inserting.
        editor.cbInsertField->setCurrentText(u"HESLO"_s);
        editor.insertColumn();
        // Hands the edited titles, order and fixed columns to the grid; before this they exist
        // only in the editor.
        editor.store();
    }
    EXPECT_TRUE(grid->columns()[grid->columns().indexOfField(u"KODUIS"_s)].isReadOnly());
    // As with closing a form, this writes the layout that the next grid reads back.
    grid.reset();

    grid = makeGrid();
    grid->setLayoutName(u"TfrmUsers"_s, u"SMDBGrid1"_s);
    EXPECT_EQ(grid->columns()[0].fieldName, u"JMENOUIS"_s);
    EXPECT_EQ(grid->columns()[0].title, u"Přihlašovací jméno"_s);
    EXPECT_EQ(grid->fixedCols(), 1);
    // The order must reach the header as well as the column list, hence the check of the section's
    // place on screen.
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(list->field(u"JMENOUIS"_s).index()), 0);

    // Set before the editor is made, so that the editor comes up with its insert button disabled.
    grid->saver()->CannotAddColumns = true;
    ui::forms::TColEditForm locked(*grid->saver(), {u"KODUIS"_s, u"Od"_s}, &prompt);
    EXPECT_FALSE(locked.BitBtnInsert->isEnabled());
    locked.setDefault();
    // After going back to the default, no layout file is attached to the saver any more.
    EXPECT_TRUE(grid->saver()->GetFileName().isEmpty());
}

TEST_P(TSMDBGridTest, FinderEditLocatesByTheTypedBeginning)
{
    ui::forms::TDBFinderEdit finder;
    // Without a dataset and a field there is nothing to search, so the edit starts out disabled.
    EXPECT_FALSE(finder.isEnabled());
    finder.setDataSource(list.get());
    finder.setDataField(u"CELEJMENO"_s);
    EXPECT_TRUE(finder.isEnabled());
    // Typed in lower case while the data reads "Name 4", so the search must ignore case to reach
    // user 4.
    QTest::keyClicks(&finder, u"name 4"_s);
    EXPECT_EQ(list->field(u"KODUIS"_s).asInt(), 4);
    list->edit();
    // While a record is being edited the finder is disabled, so typing cannot move the dataset
    // away from it.
    EXPECT_FALSE(finder.isEnabled());
    list->cancel();
    EXPECT_TRUE(finder.isEnabled());
}

TEST_P(TSMDBGridTest, TheMenuItemOpensTheLayoutCopierOfTheActiveLanguage)
{
    QSettings registry(folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
    core::Texts texts;
    // Chosen before the screen is created, so that the dialog's texts come out in this language.
    texts.setLanguage(core::Texts::English);
    core::AppContext app{db(), registry, texts, clock, prompt, folder.path() + u'/', {}, true};
    core::ScreenRegistry screens;
    ui::forms::registerGridScreens(screens, app);
    const core::Screen *screen = screens.findByMenuItem(u"Grideditor1"_s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->kind, core::ScreenKind::Dialog);
    // create() returns a plain pointer; the unique_ptr takes it over and deletes the form at the
    // end of the test.
    std::unique_ptr<QWidget> widget(screen->create({}));
    auto *form = qobject_cast<ui::forms::TfrmGridEditor *>(widget.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), u"Grid editor copy"_s);
    EXPECT_EQ(form->lblUsers->text(), u"Users (5)"_s); // in the active language
    EXPECT_EQ(form->LMDBrowseEdit3->text(), folder.path() + u"/Gridy/2"_s);
    form->SelectAll1Click();
    EXPECT_EQ(form->checkedLogins().size(), 5);
}

TEST_P(TSMDBGridTest, PopupColumnLayoutKeepsCaptionsWithCommasInTheSettingsStore)
{
    QSettings registry(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    // Set before makeGrid(), because the grid receives the context there.
    context.registry = &registry;
    grid = makeGrid();
    auto &name = grid->columns()[grid->columns().indexOfField(u"CELEJMENO"_s)];
    // The comma and the quotation marks are the hard part: a store that joins values with such
    // signs must still give the title back whole.
    name.title = u"Jméno, \"celé\""_s;
    name.footerType = ui::grid::FooterType::Count;
    name.footerText = u"Celkem: %"_s;
    // The reference to the column is not used beyond this point, since moving may put another
    // column in its place.
    grid->columns().move(grid->columns().indexOfField(u"CELEJMENO"_s), 0);
    grid->applyLayout();
    grid->SaveLayoutClick();

    grid = makeGrid();
    // Nothing has been restored yet: KODUIS leads by default, so the order checked below can only
    // come from RestoreLayoutClick().
    EXPECT_EQ(grid->columns()[0].fieldName, u"KODUIS"_s);
    grid->RestoreLayoutClick();
    EXPECT_EQ(grid->columns()[0].fieldName, u"CELEJMENO"_s);
    EXPECT_EQ(grid->columns()[0].title, u"Jméno, \"celé\""_s);
    EXPECT_EQ(grid->columns()[0].footerType, ui::grid::FooterType::Count);
    EXPECT_EQ(grid->columns()[0].footerText, u"Celkem: %"_s);
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(list->field(u"CELEJMENO"_s).index()), 0);
}

TEST_P(TSMDBGridTest, DoubleClickOnAMemoOpensTheBlobEditorAndOkWritesTheText)
{
    auto &column = grid->columns()[grid->columns().indexOfField(u"FiltrHlas"_s)];
    column.visible = true;
    grid->applyLayout();
    QString caption;
    // The editor is modal and holds up the double click below until it closes. The timer is
    // therefore set beforehand and fires inside the editor's own event loop.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<ui::forms::TfrmBlobEditor *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        caption = editor->windowTitle();
        editor->Memo->setPlainText(u"Typ = 2"_s);
        // Without this click the modal loop would not end and the test would hang.
        editor->btnOK->click();
    });
    // The single click makes the cell current before the double click opens the editor on it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, u"FiltrHlas"_s));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, u"FiltrHlas"_s));
    EXPECT_EQ(caption, u"FiltrHlas"_s); // the field's name, not the column title
    // OK only puts the text into the record; post() writes it to the table, where the query looks.
    list->post();
    EXPECT_EQ(scalar(u"SELECT FiltrHlas FROM Uis WHERE KODUIS = 2"_s).toString(), u"Typ = 2"_s);

    // A short text field opens nothing.
    grid->setCurrentIndex(grid->model()->index(1, list->field(u"JMENOUIS"_s).index()));
    bool opened = false;
    // If an editor did open, this notes it and closes it, so the test fails instead of waiting for
    // ever.
    QTimer::singleShot(0, [&] {
        if (auto *editor = QApplication::activeModalWidget()) {
            opened = true;
            editor->close();
        }
    });
    grid->ShowBlobEditor();
    // With no modal loop to run it, the timer fires here, while the variable it writes to still
    // exists.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST_P(TSMDBGridTest, WithoutAnOpenDatasetTheGridSaysThereIsNoData)
{
    const auto centre = [&] {
        const QImage shot = grid->viewport()->grab().toImage();
        const QRect middle(shot.width() / 2 - 60, shot.height() / 2 - 8, 120, 16);
        // The background is sampled 40 pixels above the middle strip, clear of a line of text
        // drawn in the centre.
        const QColor background = shot.pixelColor(middle.topLeft() - QPoint(0, 40));
        // Counts the pixels of a strip of 120 by 16 in the middle that differ from the background:
        // 0 means nothing is written there.
        int marked = 0;
        for (int x = middle.left(); x <= middle.right(); ++x)
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                marked += shot.pixelColor(x, y) != background;
        return marked;
    };
    // No code is above 100, so the list is open but has no rows, a state that must look different
    // from a closed one.
    list->setFilterText(u"KODUIS > 100"_s);
    list->setFiltered(true); // open and empty: nothing in the middle
    EXPECT_EQ(centre(), 0);
    list->close();
    EXPECT_GT(centre(), 20);
}

TEST_P(TSMDBGridTest, HintsShowOnlyWhatAColumnCutsOff)
{
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoCellHint);
    auto *header = grid->horizontalHeader();
    const int name = list->field(u"CELEJMENO"_s).index();
    // At 40 pixels the longer texts no longer fit, while a short caption such as "Jm" still does.
    header->resizeSection(name, 40);
    auto &column = grid->columns()[grid->columns().indexOfField(u"CELEJMENO"_s)];
    const auto hint = [](QWidget *viewport, const QPoint &at) {
        // An earlier hint could pass for the new one. Hiding it is not immediate, so the next line
        // waits for up to two seconds until it is really gone.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        // Sent directly and handled before the call returns, so the hint can be read at once
        // without waiting for the usual hover delay.
        QApplication::sendEvent(viewport, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    struct Case
    {
        const char *name;
        QString title;
        QString expected;
    };
    const Case cases[] = {
        {"short caption: no hint", u"Jm"_s, {}},
        {"cut-off caption", u"Celé jméno uživatele"_s, u"Celé jméno uživatele"_s},
    };
    const QPoint onTitle(header->sectionViewportPosition(name) + 5, 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        column.title = c.title;
        EXPECT_EQ(hint(header->viewport(), onTitle), c.expected);
    }
    list->moveTo(2);
    EXPECT_EQ(hint(grid->viewport(), cellCentre(2, u"CELEJMENO"_s)), u"Name 3"_s);
    // At 300 pixels "Name 3" fits, so the same cell that gave a hint before gives none.
    header->resizeSection(name, 300);
    EXPECT_EQ(hint(grid->viewport(), cellCentre(2, u"CELEJMENO"_s)), QString());
}

TEST_P(TSMDBGridTest, ADatasetThatGoesLeavesAnEmptyGrid)
{
    list.reset(); // the data modules rebuilt at a new login
    // The grid has to let go of the model by itself; the calls that follow show that painting,
    // totals and deleting all cope with having no dataset.
    EXPECT_EQ(grid->model(), nullptr);
    EXPECT_NO_FATAL_FAILURE(grid->viewport()->grab());
    grid->CalculateTotals();
    grid->DeleteData();
}

TEST_P(TSMDBGridTest, DoubleClickInTheFilterBoxRestoresTheFormFilter)
{
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoShowFilterBar);
    int formFilterRuns = 0;
    QObject::connect(grid.get(), &TSMDBGrid::formFilterRequested, [&] { ++formFilterRuns; });
    // Sets the condition as though it had been typed in the bar; it takes effect only with
    // ApplyFilter().
    grid->columns()[grid->columns().indexOfField(u"JMENOUIS"_s)].filterValue = u"USER1"_s;
    grid->ApplyFilter();
    EXPECT_EQ(list->recordCount(), 1);
    grid->openFilterBox(list->field(u"JMENOUIS"_s).index());
    auto *box = grid->CmbFilter();
    // A condition still stands: the double click only closes the box.
    QTest::mouseDClick(box->lineEdit(), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(list->recordCount(), 1);
    // Cleared without ApplyFilter(), so the list still shows one row when the box opens. Only the
    // double click brings back all five.
    grid->columns()[grid->columns().indexOfField(u"JMENOUIS"_s)].filterValue.clear();
    grid->openFilterBox(list->field(u"JMENOUIS"_s).index());
    QTest::mouseDClick(box->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(list->recordCount(), 5);
    // A count of exactly 1 also shows that the first double click, made while a condition stood,
    // asked for nothing.
    EXPECT_EQ(formFilterRuns, 1); // the form had no filter: it rebuilds its own
}

TEST_P(TSMDBGridTest, KeysMoveAroundTheFixedColumnsAndAppendAtTheEnd)
{
    grid->setFixedCols(1);
    const auto column = [&](const QString &field) { return list->field(field).index(); };
    const auto at = [&](int row, const QString &field) {
        // Places the cursor by field name, so the cases do not depend on column numbers.
        grid->setCurrentIndex(grid->model()->index(row, column(field)));
    };
    struct Case
    {
        const char *name;
        QString start;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString expected;
    };
    // With KODUIS fixed, JMENOUIS is the first scrolling column, which is where all three keys
    // must end or stay.
    const Case cases[] = {
        {"Left never enters the fixed columns", u"JMENOUIS"_s, Qt::Key_Left, {}, u"JMENOUIS"_s},
        {"Ctrl+Left goes to the first scrolling column", u"Blokace"_s, Qt::Key_Left,
         Qt::ControlModifier, u"JMENOUIS"_s},
        {"Home goes to the first scrolling column",
         u"CELEJMENO"_s,
         Qt::Key_Home,
         {},
         u"JMENOUIS"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        at(1, c.start);
        key(c.key, c.modifiers);
        EXPECT_EQ(grid->currentIndex().column(), column(c.expected));
        // The column keys must not change the row, which Home or Ctrl+Left could do in a plain
        // table view.
        EXPECT_EQ(grid->currentIndex().row(), 1);
    }
    grid->selectRow(3); // a screen choosing a row moves the dataset there
    EXPECT_EQ(list->recNo(), 3);
    // Down at the last row of an editable grid appends a row.
    at(4, u"JMENOUIS"_s);
    key(Qt::Key_Down);
    EXPECT_EQ(list->state(), core::data::Dataset::State::Insert);
    // Drops the new record, so the selection below works on the five users again.
    list->cancel();
    grid->setMultiSelect(true);
    at(1, u"JMENOUIS"_s);
    key(Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down selects the row it leaves as well as the one it reaches: rows 1 and 2, users 2
    // and 3.
    EXPECT_EQ(selectedCodes(), (QList<int>{2, 3}));
}

TEST_P(TSMDBGridTest, AutoWidthFillsTheGridAndHotTrackingFollowsTheMouse)
{
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoAutoWidth | TSMDBGrid::eoHotTrack);
    QApplication::processEvents();
    // Equal widths mean the columns neither leave a gap at the right nor need scrolling.
    EXPECT_EQ(grid->horizontalHeader()->length(), grid->viewport()->width());
    grid->setCurrentIndex(grid->model()->index(0, list->field(u"JMENOUIS"_s).index()));
    QTest::mouseMove(grid->viewport(), cellCentre(3, u"JMENOUIS"_s));
    // No button was pressed: moving the mouse over row 3 alone made user 4 current.
    EXPECT_EQ(list->field(u"KODUIS"_s).asInt(), 4);
}

TEST_P(TSMDBGridTest, PopupOffersWhatTheGridAndItsStateAllow)
{
    struct Case
    {
        const char *name;
        bool readOnly;
        bool disableInsert;
        bool exportHandler;
        bool add;
        bool remove;
        bool exportVisible;
    };
    // Disabling inserts takes away only adding, while a read-only grid loses deleting as well.
    // Exporting depends on neither, just on whether anyone handles it.
    const Case cases[] = {
        {"writable", false, false, false, true, true, false},
        {"no inserts", false, true, false, false, true, false},
        {"read-only", true, false, true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so that neither the options nor the export handler of the case
        // before remain.
        grid = makeGrid();
        grid->setReadOnly(c.readOnly);
        if (c.disableInsert)
            grid->setExOptions(grid->exOptions() | TSMDBGrid::eoDisableInsert);
        // The handler does nothing; being connected is enough for the popup to offer the export.
        if (c.exportHandler)
            QObject::connect(grid.get(), &TSMDBGrid::exportRequested, [] {});
        auto *popup = grid->findChild<ui::forms::GridPopupMenu *>();
        ASSERT_NE(popup, nullptr);
        // Brings the items up to date without opening the menu, so no event loop has to be ended
        // here.
        popup->prepare();
        EXPECT_EQ(popup->add->isEnabled(), c.add);
        EXPECT_EQ(popup->remove->isEnabled(), c.remove);
        EXPECT_EQ(popup->exportData->isVisible(), c.exportVisible);
        EXPECT_FALSE(popup->saveLayout->isVisible()); // only with eoLayout
        EXPECT_FALSE(popup->post->isEnabled());       // nothing being edited
    }
}

TEST_P(TSMDBGridTest, FixedColumnsStayAtTheLeftWhenTheGridScrolls)
{
    list->close();
    grid->setFixedCols(1); // set while closed: takes effect when the dataset opens
    list->open();
    grid->applyLayout();
    const QList<QTableView *> views = grid->findChildren<QTableView *>();
    QTableView *frozen = nullptr;
    // The fixed columns are drawn by a table view of their own inside the grid; the loop picks the
    // last visible one it finds.
    for (QTableView *view : views)
        frozen = view->isVisible() ? view : frozen;
    ASSERT_NE(frozen, nullptr);
    const int code = list->field(u"KODUIS"_s).index();
    EXPECT_FALSE(frozen->isColumnHidden(code));
    EXPECT_TRUE(frozen->isColumnHidden(list->field(u"JMENOUIS"_s).index()));
    // The frozen view is just as wide as its single column, so it covers nothing of the scrolling
    // ones.
    EXPECT_EQ(frozen->width(), grid->horizontalHeader()->sectionSize(code));
}

TEST_P(TSMDBGridTest, IndicatorWidthKeepsItsMinimumsAndMakesRoomForTheCheckBox)
{
    auto *indicator = grid->verticalHeader();
    EXPECT_EQ(grid->WidthOfIndicator(), 11);
    EXPECT_EQ(indicator->width(), 11);
    // 5 is below the minimum, so the width remains 11.
    grid->setWidthOfIndicator(5);
    EXPECT_EQ(grid->WidthOfIndicator(), 11);
    grid->setWidthOfIndicator(30);
    EXPECT_EQ(indicator->width(), 30);
    grid->setWidthOfIndicator(11);

    // The check box widens an indicator at its default width, and only then
    // narrows it again.
    const int room = grid->indicatorCheckBoxWidth();
    // The checks below need a box wider than the default indicator; otherwise they would show no
    // widening.
    ASSERT_GT(room, 11);
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoCheckBoxSelect);
    EXPECT_EQ(grid->WidthOfIndicator(), room);
    EXPECT_EQ(indicator->width(), room);
    // 12 is more than the minimum but less than the box needs, so the box's width still holds.
    // Switching the box off then gives 11.
    grid->setWidthOfIndicator(12);
    EXPECT_EQ(grid->WidthOfIndicator(), room);
    grid->setExOptions(grid->exOptions() & ~TSMDBGrid::ExOptions(TSMDBGrid::eoCheckBoxSelect));
    EXPECT_EQ(grid->WidthOfIndicator(), 11);
    // Ten pixels more than the box needs is a width chosen on purpose, so neither switching the
    // box on nor off may change it.
    grid->setWidthOfIndicator(room + 10);
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoCheckBoxSelect);
    EXPECT_EQ(grid->WidthOfIndicator(), room + 10);
    grid->setExOptions(grid->exOptions() & ~TSMDBGrid::ExOptions(TSMDBGrid::eoCheckBoxSelect));
    EXPECT_EQ(grid->WidthOfIndicator(), room + 10);

    // Without row or column lines the box needs four pixels more.
    grid->layout().options.rowLines = false;
    EXPECT_EQ(grid->indicatorCheckBoxWidth(), room + 4);
}

TEST_P(TSMDBGridTest, IndicatorDrawsTheRowStatesAndItsCheckBoxTicksRows)
{
    using Picture = ui::grid::IndicatorPicture;
    auto *indicator = grid->verticalHeader();
    // The ink of the state picture at the right of a row's indicator cell.
    const auto picture = [&](int row) {
        // Drawing may still be waiting in the event queue; this lets it happen before the header
        // is grabbed.
        QCoreApplication::processEvents();
        const QImage image = indicator->grab().toImage();
        const int top = indicator->sectionViewportPosition(row);
        const int height = indicator->sectionSize(row);
        const QColor ink = indicator->palette().color(QPalette::ButtonText);
        QList<QPoint> points;
        // Looks only at the strip of 9 pixels near the right edge where the state picture stands.
        // Heights are kept relative to the row's top, so pictures from different rows can be
        // compared.
        for (int y = top; y < top + height; ++y)
            for (int x = image.width() - 10; x < image.width() - 1; ++x)
                if (image.pixelColor(x, y) == ink)
                    points.append({x, y - top});
        return points;
    };
    list->first();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->indicatorPictureOf(0), Picture::Current);
    EXPECT_EQ(grid->indicatorPictureOf(1), Picture::None);
    const QList<QPoint> arrow = picture(0);
    EXPECT_FALSE(arrow.isEmpty()) << "the current row's arrow is drawn";
    EXPECT_TRUE(picture(1).isEmpty());

    list->edit();
    EXPECT_EQ(grid->indicatorPictureOf(0), Picture::Editing);
    const QList<QPoint> editing = picture(0);
    EXPECT_FALSE(editing.isEmpty());
    // Comparing the sets of points shows that the two states look different, without fixing what
    // either looks like.
    EXPECT_NE(editing, arrow);
    list->cancel();
    list->insert();
    // The new record's place depends on the dataset, so its number is asked for and not assumed.
    const int inserted = list->recNo();
    EXPECT_EQ(grid->indicatorPictureOf(inserted), Picture::Inserting);
    const QList<QPoint> inserting = picture(inserted);
    EXPECT_NE(inserting, editing);
    EXPECT_NE(inserting, arrow);
    list->cancel();

    // Selected rows: a dot, the current one an arrow of its own; while a
    // record is edited only the editing shows.
    grid->setMultiSelect(true);
    list->first();
    // Works on the current record, which is why the dataset is moved before each call: rows 0 and
    // 2 end up selected, with row 0 current.
    grid->SelectOneClick();
    list->moveTo(2);
    grid->SelectOneClick();
    list->moveTo(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->indicatorPictureOf(0), Picture::CurrentSelected);
    EXPECT_EQ(grid->indicatorPictureOf(2), Picture::Selected);
    EXPECT_EQ(grid->indicatorPictureOf(1), Picture::None);
    EXPECT_FALSE(picture(2).isEmpty());
    EXPECT_NE(picture(0), arrow);
    list->edit();
    // Row 2 is still selected but shows nothing while row 0 is edited; cancelling makes the dots
    // possible again.
    EXPECT_EQ(grid->indicatorPictureOf(2), Picture::None);
    list->cancel();
    grid->UnSelectAllClick();

    // eoCheckBoxSelect: releasing the button on a row's indicator ticks the
    // row and makes it current; a second click unticks it.
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoCheckBoxSelect);
    // The option widens the indicator, so its new width must be in place before positions are
    // computed from it.
    QCoreApplication::processEvents();
    const auto clickIndicator = [&](int row) {
        const QPoint at(indicator->width() / 2,
                        indicator->sectionViewportPosition(row) + indicator->sectionSize(row) / 2);
        QTest::mouseClick(indicator->viewport(), Qt::LeftButton, {}, at);
    };
    // Taken before any tick, as the picture of an empty box to compare with.
    const QImage unticked = indicator->grab().toImage();
    clickIndicator(3);
    EXPECT_EQ(list->recNo(), 3);
    EXPECT_EQ(selectedCodes(), QList<int>{4});
    // Leaves row 3, so that its being current has no part in the comparison below.
    list->moveTo(1);
    QCoreApplication::processEvents();
    const int top = indicator->sectionViewportPosition(3);
    // The area starts at 2 and is 12 narrower than the indicator, so it ends right where the strip
    // with the state picture begins. Only a change in the check box can make the difference.
    const QRect box(2, top, indicator->width() - 12, indicator->sectionSize(3));
    EXPECT_NE(indicator->grab().toImage().copy(box), unticked.copy(box))
        << "the ticked row's check box is drawn checked";
    clickIndicator(3);
    EXPECT_TRUE(selectedCodes().isEmpty());
}

TEST_P(TSMDBGridTest, TheIndicatorsTitleCellShowsATriangleAndOpensTheStandardPopup)
{
    auto *corner = grid->findChild<ui::forms::GridIndicatorCorner *>();
    ASSERT_TRUE(corner && corner->button());
    QAbstractButton *button = corner->button();
    ASSERT_TRUE(button->isVisible());
    const auto blackPixels = [&] {
        // The button's triangle is found by its pure black pixels; none at all means that it is
        // not drawn.
        const QImage image = button->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        return count;
    };
    EXPECT_GT(blackPixels(), 0);
    const auto popupOnPress = [&] {
        bool shown = false;
        // Queued before the click, so that it also runs if the popup holds up the click. It closes
        // the popup again, or the test would stay in it.
        QTimer::singleShot(0, [&] {
            QWidget *popup = QApplication::activePopupWidget();
            shown = qobject_cast<ui::forms::GridPopupMenu *>(popup) != nullptr;
            if (popup)
                popup->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // If no popup opened, the timer fires here, before the variable it writes to goes out of
        // scope.
        QCoreApplication::processEvents();
        return shown;
    };
    EXPECT_TRUE(popupOnPress());

    // Without the standard popup the cell has nothing to open, so the triangle goes together with
    // the menu.
    grid->setExOptions(grid->exOptions() & ~TSMDBGrid::ExOptions(TSMDBGrid::eoStandardPopup));
    EXPECT_EQ(blackPixels(), 0);
    EXPECT_FALSE(popupOnPress());
}

// The list exported for a spreadsheet: each column as wide as its longest
// value (a date and time, a name), a text longer than a cell holds cut there
// and said so, and a failed export leaves no file behind.
TEST_P(TSMDBGridTest, AnExportedListHasColumnsAsWideAsTheirValuesAndCutsOnlyWhatACellCannotHold)
{
    // 40,000 characters is above the 32,767 a cell can hold, so exactly this one text has to be
    // cut.
    const QString longText = QString(40000, u'ž');
    db().exec(
        u"UPDATE Uis SET FiltrHlas = ?, Zapsano = ?, CELEJMENO = ? WHERE KODUIS = 1"_s,
        {longText, QDateTime(QDate(2026, 12, 28), QTime(14, 5)), u"Marie Nováková-Svobodová"_s});
    // The values were written past the open dataset, which has to read them again before they can
    // be exported.
    list->refresh();
    for (auto &column : grid->columns())
        column.visible =
            QStringList{u"KODUIS"_s, u"CELEJMENO"_s, u"Zapsano"_s, u"FiltrHlas"_s}.contains(
                column.fieldName);
    grid->applyLayout();
    const QString path = folder.filePath(u"users.xlsx"_s);
    grid->ExportToExcel(path);
    // The number at the end counts the texts that were cut: just the long one of user 1.
    EXPECT_EQ(prompt.lastText(),
              u"Texty delší, než pojme buňka listu (32 767 znaků), byly v ní zkráceny: 1."_s);
    EXPECT_FALSE(QFile::exists(path + u".part"_s));

    // The file is read back with Python's openpyxl, so the check does not rest on the code that
    // wrote it. For each column the script prints the width, the length of the longest value
    // including the heading, and the type of the last value that is not empty.
    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys, openpyxl\n"
                  "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                  "for col in ws.iter_cols():\n"
                  "    letter = col[0].column_letter\n"
                  "    values = [c.value for c in col if c.value is not None]\n"
                  "    print(ws.column_dimensions[letter].width,"
                  " max(len(str(v)) for v in values), type(values[-1]).__name__)\n"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList columns =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // One line for each of the four columns made visible above; hidden ones must not be exported.
    ASSERT_EQ(columns.size(), 4);
    for (const QString &line : columns) {
        SCOPED_TRACE(line.toStdString());
        const QStringList parts = line.split(u' ');
        ASSERT_EQ(parts.size(), 3);
        const double width = parts[0].toDouble();
        const int longest = parts[1].toInt();
        // A date is judged by the 16 characters of its displayed form. Python prints it with
        // seconds, 19 characters, so the measured length would ask for too much.
        if (parts[2] == u"datetime"_s)
            EXPECT_GE(width, 16) << "dd.mm.yyyy hh:mm shows whole, not ###";
        else if (longest > 60)
            EXPECT_EQ(longest, 32767) << "the long text, cut at the cell's limit";
        else
            EXPECT_GE(width, longest);
    }

    // A file that cannot be written is reported and leaves nothing behind.
    const QString nowhere = folder.filePath(u"missing/users.xlsx"_s);
    // The folder "missing" does not exist, so the file cannot be created and the export must
    // throw.
    EXPECT_THROW(grid->ExportToExcel(nowhere), std::exception);
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_FALSE(QFile::exists(nowhere + u".part"_s));
}

// Runs every test here once, on SQLite; another backend would be added to the values.
INSTANTIATE_TEST_SUITE_P(Sqlite, TSMDBGridTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);
