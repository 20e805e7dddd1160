/*
 * Drives the repair type dialogs through the menu or a screen request and checks both what they
 * show and what reaches the database. SetUp stores a few codes whose parent columns and link
 * tables disagree, so a result tells which of the two was used. A callback given to openFromMenu
 * or whenModalShows acts on the modal while it is open; checks after the call read what is left.
 * The dialogs and the tests share the datasets of TDM2, so filters, read-only state and the
 * current row outlive a dialog. Some tests call the links, schema and error text classes directly,
 * without a screen.
 */
#include "ScreenFixture.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "maintenance/forms/TfrmCisZavPrVyk.h"
#include "maintenance/forms/TfrmTypOprVazba.h"
#include "maintenance/forms/TfrmTypyOprav.h"
#include "maintenance/forms/TfrmVyberHierTypOpr7.h"
#include "core/db/DbError.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/db/TextChybyDB.h"
#include "maintenance/repairtypes/RepairGroupTree.h"
#include "maintenance/repairtypes/RepairTypeEdits.h"
#include "maintenance/repairtypes/RepairTypeLinks.h"
#include "maintenance/repairtypes/RepairTypePicker.h"
#include "ui/forms/ColourCells.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/StoredColourCombo.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumns.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using core::requests::RepairTypeRequest;
using maintenance::repairtypes::RepairTypePicker;

namespace {

using apptest::ScreenTest;

class RepairTypeScreensTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Without this return the inserts below would still run after the base fixture had skipped
        // or failed, because both leave just their own function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // setSwitches updates Param and never inserts, so a row has to exist. On an empty table
        // its UPDATE would change nothing and report no error.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        for (const QString &code : {u"A"_s, u"B"_s})
            insertRow(u"TypOpr1"_s, {{u"Typ1"_s, code}, {u"Nazev"_s, QString(u"Typ "_s + code)}});
        // By the parent column A has the children X and Y, while the pairs in TypOpr1v2 give it X
        // and Z. In the same way level 3 below X is P and R by parent, but Q by the stored triple
        // A, X, Q. Changing one of these rows changes the lists and counts expected in several
        // tests.
        insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"X"_s}, {u"TypOpr1"_s, u"A"_s}});
        insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"Y"_s}, {u"TypOpr1"_s, u"A"_s}});
        insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"Z"_s}, {u"TypOpr1"_s, u"B"_s}});
        insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"P"_s}, {u"TypOpr2"_s, u"X"_s}});
        insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"Q"_s}, {u"TypOpr2"_s, u"Y"_s}});
        insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"R"_s}, {u"TypOpr2"_s, u"X"_s}});
        insertRow(u"TypOpr1v2"_s, {{u"TypOpr1"_s, u"A"_s}, {u"TypOpr2"_s, u"X"_s}});
        insertRow(u"TypOpr1v2"_s, {{u"TypOpr1"_s, u"A"_s}, {u"TypOpr2"_s, u"Z"_s}});
        insertRow(u"TypOpr1v2v3"_s,
                  {{u"TypOpr1"_s, u"A"_s}, {u"TypOpr2"_s, u"X"_s}, {u"TypOpr3"_s, u"Q"_s}});
        insertRow(u"TypOpr1v2v3"_s,
                  {{u"TypOpr1"_s, u"B"_s}, {u"TypOpr2"_s, u"X"_s}, {u"TypOpr3"_s, u"P"_s}});
    }

    core::modules::TDM2 &dm2() const { return module<core::modules::TDM2>(); }

    // Call it before the dialog or picker is opened: the tests here change the switches between
    // openings, not while one is showing.
    void setSwitches(bool hierarchy, bool links)
    {
        db().exec(u"UPDATE Param SET JeHierTypOpr = ?, JeTypOprVazby = ?"_s, {hierarchy, links});
    }

    // Walks the dataset itself, so its cursor ends past the last row. A caller that needs the
    // current record has to read it first.
    static QStringList codes(core::data::Dataset &list, const QString &field)
    {
        QStringList found;
        for (list.first(); !list.eof(); list.next())
            found << list[field].asString();
        return found;
    }

    void makeUserReadOnly()
    {
        db().exec(u"UPDATE Uis SET ReadOnly = ? WHERE KODUIS = 1"_s, {true});
        // TDM holds its own state of the logged user, so the changed row has to be read again
        // before a screen can act on it.
        module<core::modules::TDM>().refreshLoggedUser();
        for (int level = 1; level <= 6; ++level) {
            core::data::TableDataset &list = RepairTypePicker::levelList(dm2(), level);
            // The flag is set on a closed list and the list stays closed, so a screen that opens
            // it afterwards finds it already read-only.
            list.close();
            list.setReadOnly(true);
        }
    }

    static void tickAll(ui::forms::DatasetGrid &grid) { grid.SelectAllClick(); }
};

TEST_P(RepairTypeScreensTest, FromItsMenuItemTheListEditsEveryLevelAndADoubleClickDoesNothing)
{
    openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        EXPECT_EQ(screen.windowTitle(), u"Číselník - Typy  oprav"_s);
        // Tab indexes start at 0 and levels at 1, so tab 1 below is level 2 and goes with grid(2)
        // and the field Typ2.
        for (int tab = 0; tab < 6; ++tab)
            EXPECT_TRUE(screen.tabs()->isTabVisible(tab));
        EXPECT_TRUE(screen.filters()->filterButton()->isVisibleTo(&screen));
        screen.tabs()->setCurrentIndex(1);
        EXPECT_EQ(screen.finder()->DataField(), u"Typ2"_s);
        ui::forms::DatasetGrid *grid = screen.grid(2);
        // Row 1 is the second of X, Y and Z, so the edit below lands on Y, the row that is queried
        // once the dialog has closed.
        grid->setCurrentIndex(grid->model()->index(1, grid->columnOf(u"Typ2"_s)));
        Q_EMIT grid->rowDoubleClicked(1);
        EXPECT_TRUE(screen.isVisible()) << "opened from the menu a double click never chooses";
        EXPECT_FALSE(grid->isColumnHidden(grid->columnOf(u"Nazev"_s)));
        EXPECT_TRUE(grid->isColumnHidden(grid->columnOf(u"TypOpr1"_s)))
            << "without the hierarchy no parent column";
        core::data::Dataset &level2 = dm2().fftTypOpr2;
        level2.edit();
        level2[u"Nazev"_s] = u"Elektro"_s;
        screen.findChild<QPushButton *>(u"btnOK"_s)->click();
        EXPECT_FALSE(screen.isVisible());
    });
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM TypOpr2 WHERE Typ2 = 'Y'"_s).toString(), u"Elektro"_s)
        << "OK posts the pending edit";

    setSwitches(true, false);
    openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        ui::forms::DatasetGrid *grid = screen.grid(2);
        EXPECT_FALSE(grid->isColumnHidden(grid->columnOf(u"TypOpr1"_s)))
            << "the hierarchy shows the parent from the menu";
    });
    // Neither opening may bring up a question or an error; if one did, its texts are printed with
    // the failure.
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(RepairTypeScreensTest, AReadOnlyUserChangesNothing)
{
    makeUserReadOnly();
    openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        for (int level = 1; level <= 6; ++level)
            EXPECT_TRUE(RepairTypePicker::levelList(dm2(), level).isReadOnly()) << level;
        // front() is undefined on an empty list, so the screen has to hold at least one navigator.
        auto *navigator = screen.findChildren<ui::forms::DatasetNavigator *>().front();
        EXPECT_FALSE(navigator->button(ui::forms::DatasetNavigator::Button::Insert)->isEnabled());
    });
    openFromMenu(u"TypOpr1v2"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypOprVazba &>(modal);
        EXPECT_TRUE(screen.links().isReadOnly());
        EXPECT_FALSE(screen.createButton()->isEnabled());
        tickAll(*screen.selectionGrid(1));
        tickAll(*screen.selectionGrid(2));
        // click() on a disabled button does nothing, so the method is called directly. With A and
        // B ticked against X, Y and Z it would bring the table from 2 to 6 pairs if the read-only
        // state did not stop it.
        screen.createLinks();
    });
    EXPECT_EQ(count(u"TypOpr1v2"_s), 2);
}

// What a picker of a level offers by the installation's switches.
TEST_P(RepairTypeScreensTest, APickerNarrowsItsLevelByTheLinksOrElseByTheParent)
{
    // One line of the table: both switches, the level asked for, the codes already on the record
    // from level 1 upwards, the codes expected in the list and whether the picker reports the list
    // as narrowed.
    struct Case
    {
        const char *name;
        bool hierarchy;
        bool links;
        int level;
        QStringList recordCodes;
        QStringList offered;
        bool narrowed;
    };
    // The code C is in none of the tables and shows how the two ways differ. By links it gives an
    // empty list that still counts as narrowed; by the hierarchy it falls back to the three rows
    // and narrowed() is false.
    const Case cases[] = {
        {"links: the level-1 code's pairs", false, true, 2, {u"A"_s}, {u"X"_s, u"Z"_s}, true},
        {"links: no pair, nothing offered", false, true, 2, {u"C"_s}, {}, true},
        {"links win over the hierarchy", true, true, 2, {u"A"_s}, {u"X"_s, u"Z"_s}, true},
        {"links of level 3 by both codes", false, true, 3, {u"A"_s, u"X"_s}, {u"Q"_s}, true},
        {"hierarchy: the children", true, false, 2, {u"A"_s}, {u"X"_s, u"Y"_s}, true},
        {"hierarchy: no child, every row",
         true,
         false,
         2,
         {u"C"_s},
         {u"X"_s, u"Y"_s, u"Z"_s},
         false},
        {"hierarchy: level 3 by level 2", true, false, 3, {u"A"_s, u"X"_s}, {u"P"_s, u"R"_s}, true},
        {"neither", false, false, 2, {u"A"_s}, {u"X"_s, u"Y"_s, u"Z"_s}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSwitches(c.hierarchy, c.links);
        core::requests::RepairTypeRequest request;
        request.level = c.level;
        // Index 0 takes the level-1 code, so {A, X} fills codes[0] and codes[1] and the remaining
        // entries keep their initial values.
        for (qsizetype i = 0; i < c.recordCodes.size(); ++i)
            request.codes[size_t(i)] = c.recordCodes[i];
        RepairTypePicker picker(dm2());
        picker.start(request);
        // Two string lists are equal only in the same order, so the picker has to offer the codes
        // in the order written in the table.
        EXPECT_EQ(codes(picker.list(), RepairTypePicker::codeField(c.level)), c.offered);
        EXPECT_EQ(picker.narrowed(), c.narrowed);
        EXPECT_TRUE(picker.list().isReadOnly()) << "a picker never writes the lists";
        // The list belongs to dm2 and serves the next case too, so the narrowing must be gone
        // before another picker starts on it. Levels 2 and 3 hold three rows each, which is why
        // one number fits both.
        picker.release();
        EXPECT_EQ(codes(picker.list(), RepairTypePicker::codeField(c.level)).size(), 3)
            << "released, every row shows again";
    }
}

TEST_P(RepairTypeScreensTest, OpenedWithARequestThePickerShowsOneLevelAndADoubleClickChooses)
{
    setSwitches(false, true);
    core::requests::RepairTypeRequest request;
    request.level = 2;
    // A is the level-1 code the links narrow by, Z the level-2 code already on the record. The
    // pairs A-X and A-Z leave two rows, X first and Z second.
    request.codes = {u"A"_s, u"Z"_s};
    QString shownOn;
    whenModalShows([&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        EXPECT_EQ(screen.activeLevel(), 2);
        for (int tab = 0; tab < 6; ++tab)
            EXPECT_EQ(screen.tabs()->isTabVisible(tab), tab == 1);
        EXPECT_FALSE(screen.filters()->filterButton()->isVisibleTo(&screen));
        // Read before the double click, because the choice moves this same dataset to X.
        shownOn = dm2().fftTypOpr2[u"Typ2"_s].asString();
        ui::forms::DatasetGrid *grid = screen.grid(2);
        const QModelIndex first = grid->model()->index(0, grid->columnOf(u"Typ2"_s));
        EXPECT_EQ(grid->model()->data(first, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255))
            << "a narrowed level is blue";
        grid->setCurrentIndex(first);
        Q_EMIT grid->rowDoubleClicked(0);
    });
    // The callback above runs while open() is still waiting for the modal, so shownOn is filled by
    // the time it returns.
    EXPECT_TRUE(window->shell().screens.open(u"TfrmTypyOprav"_s, request.toArgument()));
    EXPECT_EQ(shownOn, u"Z"_s) << "the picker stands on the record's code";
    EXPECT_EQ(dm2().fftTypOpr2[u"Typ2"_s].asString(), u"X"_s) << "the choice stays current";
    EXPECT_FALSE(dm2().fftTypOpr2.isFiltered());
}

TEST_P(RepairTypeScreensTest, WithTheHierarchyNoInputFilterApplies)
{
    // A stored input filter of user 1 that keeps X, one of the three rows of TypOpr2. Without the
    // hierarchy the list opens with 1 row and the filter button down; with it the filter is
    // ignored and 3 rows show.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"TypOpr2"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[Typ2] = 'X'"_s}});
    for (const bool hierarchy : {false, true}) {
        SCOPED_TRACE(hierarchy);
        setSwitches(hierarchy, false);
        openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
            auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
            screen.tabs()->setCurrentIndex(1);
            EXPECT_EQ(dm2().fftTypOpr2.recordCount(), hierarchy ? 3 : 1);
            EXPECT_EQ(screen.filters()->filterButton()->isChecked(), !hierarchy);
        });
        EXPECT_FALSE(dm2().fftTypOpr2.isFiltered()) << "no filter is left on the shared list";
    }
}

TEST_P(RepairTypeScreensTest, TheDefectsButtonOpensTheRepairTypesOnTheRowsLevel)
{
    // KamDoTypOpr names the table the code belongs to, which leads to level 2, and TypOpr names
    // the row to stand on, Y.
    insertRow(u"CisZavPrVyk"_s,
              {{u"Typ"_s, u"Z1"_s}, {u"KamDoTypOpr"_s, u"TypOpr2"_s}, {u"TypOpr"_s, u"Y"_s}});
    core::data::Dataset &defects = dm2().fftCisZavPrVyk;
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        openFromMenu(u"selnkzvad1"_s, [&](QWidget &modal) {
            auto &list = dynamic_cast<maintenance::TfrmCisZavPrVyk &>(modal);
            list.positionOn(u"Z1"_s);
            // Has to be registered before btnTypOpr is clicked, since that click returns only
            // after the inner dialog has closed.
            whenModalShows([&](QWidget &inner) {
                auto &types = dynamic_cast<maintenance::TfrmTypyOprav &>(inner);
                EXPECT_EQ(types.activeLevel(), 2);
                EXPECT_TRUE(types.tabs()->isTabVisible(0)) << "every tab stays";
                EXPECT_EQ(dm2().fftTypOpr2[u"Typ2"_s].asString(), u"Y"_s);
                ui::forms::DatasetGrid *grid = types.grid(2);
                // Row 2 is Z. Moving there makes the two buttons tell apart: btnOK has to bring Z
                // back, btnZpet has to leave Y.
                grid->setCurrentIndex(grid->model()->index(2, grid->columnOf(u"Typ2"_s)));
                Q_EMIT grid->rowDoubleClicked(2);
                EXPECT_TRUE(types.isVisible()) << "under the menu's list only OK chooses";
                types.findChild<QPushButton *>(ok ? u"btnOK"_s : u"btnZpet"_s)->click();
            });
            list.findChild<QPushButton *>(u"btnTypOpr"_s)->click();
            EXPECT_EQ(defects[u"TypOpr"_s].asString(), ok ? u"Z"_s : u"Y"_s);
            EXPECT_EQ(defects.isEditing(), ok) << "written into the row in edit";
            EXPECT_EQ(db().scalar(u"SELECT TypOpr FROM CisZavPrVyk"_s).toString(), u"Y"_s)
                << "not posted";
            // Without the cancel the pending Z would stay on the shared dataset, while the second
            // pass expects to start from the stored Y.
            if (defects.isEditing())
                defects.cancel();
        });
    }
}

TEST_P(RepairTypeScreensTest, LevelOneTakesItsDowntimeTypeAndColoursStayDrawable)
{
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P1"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P2"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
    // With X, Y and Z this makes 40 rows, enough for the fill colours to run past 0xFFFFFF. The
    // padding gives T00 to T36, so the codes sort in the order of their numbers.
    for (int k = 0; k < 37; ++k)
        insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"T%1"_s.arg(k, 2, 10, QChar(u'0'))}});
    openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        core::data::Dataset &level1 = dm2().fftTypOpr1;
        // A failed ASSERT returns from the lambda alone and the test goes on after openFromMenu.
        // It also compiles only in a function that returns void.
        ASSERT_TRUE(level1.locate(u"Typ1"_s, {u"A"_s}));
        for (const auto &[row, type, failure] :
             {std::tuple{0, "P1", true}, std::tuple{1, "P2", false}}) {
            // Row 0 of the picker is P1 and row 1 is P2. A choice stores the code in TypProstoje
            // and takes NaplnitMTBF from the JePorucha of the chosen row. Since P2 comes second,
            // the test also sees that a true left by P1 is set back to false.
            whenModalShows([row](QWidget &inner) {
                auto &picker = dynamic_cast<ui::forms::CodeListDialog &>(inner);
                EXPECT_EQ(picker.objectName(), u"TfrmCisProstoje"_s);
                picker.grid()->setCurrentIndex(picker.grid()->model()->index(row, 0));
                picker.okButton()->click();
            });
            screen.chooseDowntimeType();
            EXPECT_EQ(db().scalar(u"SELECT TypProstoje FROM TypOpr1 WHERE Typ1 = 'A'"_s).toString(),
                      QString::fromLatin1(type));
            EXPECT_EQ(db().scalar(u"SELECT NaplnitMTBF FROM TypOpr1 WHERE Typ1 = 'A'"_s).toBool(),
                      failure);
        }

        // Delete in the colour box clears and posts, also a row without colour.
        ui::forms::DatasetGrid *grid = screen.grid(1);
        // The colour box is expected to show once the Color cell is current. recNo() serves as the
        // model row, so the box stands on A, the record located above.
        grid->setCurrentIndex(grid->model()->index(level1.recNo(), grid->columnOf(u"Color"_s)));
        auto *box = grid->findChild<ui::forms::StoredColourCombo *>(u"cbColor"_s);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible());
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack. postEvent would need one from the heap.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &del);
        EXPECT_EQ(level1.state(), core::data::Dataset::State::Browse) << "posted";
        EXPECT_TRUE(db().scalar(u"SELECT Color FROM TypOpr1 WHERE Typ1 = 'A'"_s).isNull());

        screen.tabs()->setCurrentIndex(1);
        // The answer is queued before the trigger because the question comes up inside it. The
        // action fills the level of the current tab, here TypOpr2, and after a No not one of its
        // rows may have a colour.
        prompt.queueAnswer(core::Prompt::Answer::No);
        screen.findChild<QAction *>(u"Naplnitbarvy1"_s)->trigger();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM TypOpr2 WHERE Color IS NOT NULL"_s).toInt(),
                  0);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        screen.findChild<QAction *>(u"Naplnitbarvy1"_s)->trigger();
    });
    EXPECT_EQ(count(u"TypOpr2"_s), 40);
    EXPECT_GE(db().scalar(u"SELECT MIN(Color) FROM TypOpr2"_s).toInt(), 0);
    EXPECT_LE(db().scalar(u"SELECT MAX(Color) FROM TypOpr2"_s).toInt(), 0xFFFFFF);
    // The expected values fit a start of 1'400'000 and a step of 500'000 per row. Index 30 gives
    // 16'400'000, still below 0x1000000, which is 16'777'216. Index 39 would give 20'900'000, so
    // 0x1000000 is taken off and 4'122'784 remains.
    EXPECT_EQ(db().scalar(u"SELECT Color FROM TypOpr2 WHERE Typ2 = 'T00'"_s).toInt(), 1'400'000);
    EXPECT_EQ(maintenance::repairtypes::RepairTypeEdits::fillColour(39), 20'900'000 - 0x1000000);
    EXPECT_EQ(maintenance::repairtypes::RepairTypeEdits::fillColour(30), 16'400'000)
        << "the values stand while they fit";
}

TEST_P(RepairTypeScreensTest, EditOnAFormWithoutCaptionsMakesSixRowsThenRenamesOnlyTheLabel)
{
    openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypyOprav &>(modal);
        EXPECT_EQ(screen.label(1)->text(), u"Podnět k opravě (doporučeno)"_s);
        // FormCaption is still empty here, so label 1 showed its built-in text. The input is
        // queued first because Edit2 asks for it while it is being triggered.
        prompt.queueInput(u"Příčina"_s);
        screen.findChild<QAction *>(u"Edit2"_s)->trigger();
        EXPECT_EQ(screen.label(2)->text(), u"Příčina"_s);
        prompt.queueInput(QString());
        screen.findChild<QAction *>(u"Edit3"_s)->trigger();
        EXPECT_EQ(screen.label(3)->text(), u"Vážnost poruchy (doporučeno)"_s) << "empty: no change";
    });
    // Renaming one label stores rows for all six. The ones not renamed keep their default
    // captions, as the query for Label1 shows.
    EXPECT_EQ(count(u"FormCaption"_s), 6);
    EXPECT_EQ(db().scalar(u"SELECT Caption FROM FormCaption WHERE Name = 'Label2'"_s).toString(),
              u"Příčina"_s);
    EXPECT_EQ(db().scalar(u"SELECT Caption FROM FormCaption WHERE Name = 'Label1'"_s).toString(),
              u"Podnět k opravě (doporučeno)"_s);
    // Another language's rows do not rename the labels.
    insertRow(u"FormCaption"_s,
              {{u"Lang"_s, 7},
               {u"Form"_s, u"frmTypyOprav"_s},
               {u"Index"_s, 2},
               {u"Name"_s, u"Label2"_s},
               {u"Caption"_s, u"Ursache"_s}});
    // The row just inserted has the same form and label name under Lang 7, so a look-up that left
    // out the language could return Ursache.
    openFromMenu(u"Typyoprav1"_s, [&](QWidget &modal) {
        EXPECT_EQ(dynamic_cast<maintenance::TfrmTypyOprav &>(modal).label(2)->text(), u"Příčina"_s);
    });
}

// The links' code titles order the list and take the find edit; a name
// column, no stored field, leaves both.
TEST_P(RepairTypeScreensTest, TheLinksCodeTitlesOrderTheListAndTakeTheFindEdit)
{
    openFromMenu(u"TypOpr1v2v3"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypOprVazba &>(modal);
        ui::grid::GridColumns &columns = screen.listGrid()->columns();
        // The order of the entries matters. A click on the name column changes nothing, so the
        // third entry repeats the index and finder left by the click on TypOpr3 before it.
        const struct
        {
            QString field;
            QString index;
            QString finder;
        } clicks[] = {
            {u"TypOpr2"_s, u"byTypOpr2"_s, u"TypOpr2"_s},
            {u"TypOpr3"_s, u"byTypOpr3"_s, u"TypOpr3"_s},
            {u"TypOpr2NazevCalc"_s, u"byTypOpr3"_s, u"TypOpr3"_s},
            {u"TypOpr1"_s, u"byTypOpr1"_s, u"TypOpr1"_s},
        };
        for (const auto &c : clicks) {
            SCOPED_TRACE(c.field.toStdString());
            const int at = columns.indexOfField(c.field);
            // A field the grid does not have would send a negative position to titleClicked, so
            // the lambda ends here instead.
            ASSERT_GE(at, 0);
            Q_EMIT screen.listGrid()->titleClicked(at);
            EXPECT_EQ(screen.links().indexName(), c.index);
            EXPECT_EQ(screen.finder()->DataField(), c.finder);
        }
    });
}

TEST_P(RepairTypeScreensTest, BulkCreationAppendsOnlyTheMissingCombinationsAndClearsTheTicks)
{
    // Level 1 now has A, B and C, level 2 has X, Y, Z and W. Of their 12 pairs SetUp has stored
    // A-X and A-Z, and the counts below follow from that.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"C"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"W"_s}});
    openFromMenu(u"TypOpr1v2"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypOprVazba &>(modal);
        EXPECT_EQ(screen.windowTitle(), u"Vazby typů oprav 1-2"_s);
        // One list without a tick: nothing, no message.
        tickAll(*screen.selectionGrid(1));
        screen.createButton()->click();
        EXPECT_EQ(count(u"TypOpr1v2"_s), 2);
        EXPECT_TRUE(prompt.shown().isEmpty());

        // An error on the third row appends nothing and still clears the ticks.
        tickAll(*screen.selectionGrid(2));
        int posts = 0;
        // The handler throws before the third post, when two new rows have already gone through. A
        // count that is still 2 afterwards therefore shows that those two were undone together
        // with the failed one.
        auto failing = dm2().nxTypOpr1v2.events.beforePost.attach([&posts](core::data::Dataset &) {
            if (++posts == 3)
                throw core::data::DatasetError(u"Injected"_s);
        });
        screen.createButton()->click();
        // The handler holds a reference to the local posts and sits on a shared dataset, so it is
        // detached as soon as the failing run is over.
        failing.reset();
        EXPECT_EQ(count(u"TypOpr1v2"_s), 2);
        EXPECT_TRUE(prompt.texts().join(u'\n').contains(u"Injected"_s));
        for (int level = 1; level <= 2; ++level)
            EXPECT_TRUE(screen.selectionGrid(level)->tickedValues(u"Typ%1"_s.arg(level)).isEmpty());

        // 3 × 4 with 2 pairs stored: 10 rows.
        tickAll(*screen.selectionGrid(1));
        tickAll(*screen.selectionGrid(2));
        screen.createButton()->click();
        EXPECT_EQ(count(u"TypOpr1v2"_s), 12);
        EXPECT_TRUE(screen.selectionGrid(1)->tickedValues(u"Typ1"_s).isEmpty());
        EXPECT_EQ(screen.links().recordCount(), 12) << "the list shows the new links";
    });
    openFromMenu(u"TypOpr1v2v3"_s, [&](QWidget &modal) {
        auto &screen = dynamic_cast<maintenance::TfrmTypOprVazba &>(modal);
        EXPECT_EQ(screen.objectName(), u"TfrmTypOprVazba2"_s);
        tickAll(*screen.selectionGrid(1));
        tickAll(*screen.selectionGrid(2));
        screen.createButton()->click();
        EXPECT_EQ(count(u"TypOpr1v2v3"_s), 2) << "the third list has no tick";
        tickAll(*screen.selectionGrid(1));
        tickAll(*screen.selectionGrid(2));
        tickAll(*screen.selectionGrid(3));
        screen.createButton()->click();
        // The stored triples A-X-Q and B-X-P are among the 36 combinations, so this run adds 34.
        EXPECT_EQ(count(u"TypOpr1v2v3"_s), 3 * 4 * 3);
    });
}

// Stored combinations are known whatever the case of their codes, also
// among more level-1 codes than one look-up of the stored ones takes.
TEST_P(RepairTypeScreensTest, BulkCreationKnowsStoredCombinationsInAnyCaseAmongManyCodes)
{
    // The codes run from K0000 to K1199. The pair stored below as k1150 and x has to be recognised
    // as K1150 with X, which leaves 1199 of the 1200 to add.
    QStringList level1;
    for (int n = 0; n < 1200; ++n)
        level1 << u"K%1"_s.arg(n, 4, 10, QLatin1Char(u'0'));
    insertRow(u"TypOpr1v2"_s, {{u"TypOpr1"_s, u"k1150"_s}, {u"TypOpr2"_s, u"x"_s}});
    insertRow(u"TypOpr1v2v3"_s,
              {{u"TypOpr1"_s, u"a"_s}, {u"TypOpr2"_s, u"y"_s}, {u"TypOpr3"_s, u"p"_s}});
    // The number of lists given to create() decides the table: two lists go to TypOpr1v2, three to
    // TypOpr1v2v3.
    maintenance::repairtypes::RepairTypeLinks links(dm2());
    std::vector<int> progress;
    EXPECT_EQ(links.create({level1, {u"X"_s}}, [&](int percent) { progress.push_back(percent); }),
              1199);
    EXPECT_EQ(count(u"TypOpr1v2"_s), 3 + 1199) << "the pair stored in small letters stays one";
    // Progress is reported once for each of the 1200 combinations, the one already stored
    // included, and ends at 100.
    EXPECT_EQ(progress.size(), 1200u);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(links.create({level1, {u"X"_s}}), 0) << "all there now";

    // A ticked code twice, in two cases, adds its combination once.
    EXPECT_EQ(links.create({{u"A"_s, u"b"_s, u"B"_s}, {u"Y"_s}, {u"P"_s, u"Q"_s}}), 3);
    EXPECT_EQ(count(u"TypOpr1v2v3"_s), 3 + 3);
}

TEST_P(RepairTypeScreensTest, TheRepairGroupTreeIsBuiltAndRemovedBySubtrees)
{
    using Screen = maintenance::TfrmVyberHierTypOpr7;
    // The inner callback refers to the parameters of this lambda. That holds because it runs while
    // screens.open() is waiting for the modal, before the lambda returns.
    const auto open = [&](const Screen::Request &request, std::function<void(Screen &)> check) {
        whenModalShows([&](QWidget &modal) { check(dynamic_cast<Screen &>(modal)); });
        window->shell().screens.open(u"TfrmVyberHierTypOpr7"_s, request.toArgument());
    };
    open({}, [&](Screen &screen) {
        screen.button(u"btnPridat"_s)->click();
        ASSERT_EQ(count(u"SkupinyOprav"_s), 1);
        EXPECT_EQ(db().scalar(u"SELECT SkupinaOprav FROM SkupinyOprav"_s).toString(), u"TypOpr7"_s);
        EXPECT_EQ(db().scalar(u"SELECT Popis FROM SkupinyOprav"_s).toString(), u"Skupina"_s);
        const int root = db().scalar(u"SELECT Bod_ID FROM SkupinyOprav"_s).toInt();
        // A node just added becomes the current one, so the first click puts a child under the
        // root and the second puts a node under that child.
        screen.button(u"btnPridatPodrizenou"_s)->click();
        screen.button(u"btnPridatPodrizenou"_s)->click();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SkupinyOprav WHERE BodParent_ID = ?"_s, {root})
                      .toInt(),
                  1);
        EXPECT_EQ(count(u"SkupinyOprav"_s), 3) << "the second child went under the first";
        // btnPridat adds beside the current node, so the root has to be selected first. Otherwise
        // the new node would join the lowest level instead of the top one.
        screen.tree()->setCurrentItem(screen.tree()->topLevelItem(0));
        screen.button(u"btnPridat"_s)->click();
        EXPECT_EQ(screen.tree()->topLevelItemCount(), 2) << "a sibling of the root";
        // The new sibling stands first and the older root, with the two nodes below it, is at
        // index 1. Removing that subtree takes the table from 4 rows to 1.
        screen.tree()->setCurrentItem(screen.tree()->topLevelItem(1));
        // Removing this subtree takes two confirmations. A No to the first, or a Yes followed by a
        // No, has to leave the four rows in place.
        for (const auto &answers :
             {std::vector{core::Prompt::Answer::No},
              std::vector{core::Prompt::Answer::Yes, core::Prompt::Answer::No}}) {
            for (auto answer : answers)
                prompt.queueAnswer(answer);
            screen.button(u"btnOdstranit"_s)->click();
            EXPECT_EQ(count(u"SkupinyOprav"_s), 4);
        }
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        screen.button(u"btnOdstranit"_s)->click();
        EXPECT_EQ(count(u"SkupinyOprav"_s), 1) << "the root with both children below it";
    });
    // The row left over is the sibling, whose code is New. This request opens the dialog for
    // choosing, standing on that code and without the buttons that change the tree.
    open({true, u"New"_s}, [&](Screen &screen) {
        for (const char *name : {"btnPridat", "btnPridatPodrizenou", "btnOdstranit"})
            EXPECT_FALSE(screen.button(QString::fromLatin1(name))->isVisibleTo(&screen));
        EXPECT_TRUE(screen.groups().isReadOnly());
        EXPECT_EQ(screen.chosenCode(), u"New"_s);
        screen.button(u"btnOK"_s)->click();
    });
    EXPECT_EQ(module<core::modules::TDMLookUp>().nxSkupinyOprav[u"SkupinaOprav"_s].asString(),
              u"New"_s)
        << "the caller reads the choice from the look-up copy";
}

TEST_P(RepairTypeScreensTest, AParentCodeKeepsAllTenCharacters)
{
    // Level 2 has no row with this ten-character code, so the test also relies on TypOpr3 taking a
    // parent code that is not in TypOpr2.
    core::data::Dataset &level3 = dm2().fftTypOpr3;
    level3.open();
    level3.append();
    level3[u"Typ3"_s] = u"S"_s;
    level3[u"TypOpr2"_s] = u"ABCDEFGHIJ"_s;
    level3.post();
    EXPECT_EQ(db().scalar(u"SELECT TypOpr2 FROM TypOpr3 WHERE Typ3 = 'S'"_s).toString(),
              u"ABCDEFGHIJ"_s);
}

TEST_P(RepairTypeScreensTest, TheRestructureWidensTheParentsOfAnOlderDatabaseKeepingItsRows)
{
    core::log::VypisLog log;
    for (int level = 2; level <= 5; ++level) {
        // For level 2 this gives the table TypOpr2 with the parent column TypOpr1, and so on up to
        // TypOpr5 with TypOpr4.
        const QString table = u"TypOpr%1"_s.arg(level);
        const QString parent = u"TypOpr%1"_s.arg(level - 1);
        SCOPED_TRACE(table.toStdString());
        const core::schema::TableDef *current = core::schema::findTable(table);
        ASSERT_TRUE(current);
        // The older database is imitated by a copy of the current definition with the parent
        // column cut to 7 characters. The copy keeps the definition returned by findTable
        // unchanged for the upgrade.
        core::schema::TableDef older = *current;
        for (core::schema::FieldDef &field : older.fields)
            if (field.name == parent)
                field.size = 7;
        const std::vector<core::schema::TableDef> schema{older};
        core::schema::TableDesigner(db(), older, schema, log).makeTable();
        db().exec(u"INSERT INTO %1 (Typ%2, %3) VALUES (?, ?)"_s.arg(table).arg(level).arg(parent),
                  {u"K"_s, u"ABCDEFG"_s});
        const core::schema::TableDesigner designer(db(), *current, schema, log);
        // The width of one column has to be enough to count as a difference, or an older table
        // would pass as up to date.
        EXPECT_FALSE(designer.verifyStructure());
        ASSERT_TRUE(designer.upgradeTable(prompt));
        EXPECT_TRUE(designer.verifyStructure());
        // The statements have no WHERE, so they count on K being the one row in the table that
        // makeTable built. Its seven characters have to survive the upgrade, and the UPDATE then
        // fills the widened column to ten.
        EXPECT_EQ(db().scalar(u"SELECT %1 FROM %2"_s.arg(parent, table)).toString(), u"ABCDEFG"_s);
        db().exec(u"UPDATE %1 SET %2 = ?"_s.arg(table, parent), {u"ABCDEFGHIJ"_s});
        EXPECT_EQ(db().scalar(u"SELECT %1 FROM %2"_s.arg(parent, table)).toString(),
                  u"ABCDEFGHIJ"_s);
    }
}

TEST_P(RepairTypeScreensTest, AFailedPostOfAGroupTellsTheErrorAndTheNode)
{
    using maintenance::repairtypes::RepairGroupTree;
    const core::db::DbError duplicate(core::db::DbError::Kind::DuplicateKey, u"unique"_s);
    const QString readable = core::db::TextChybyDB(duplicate.code());
    // An empty text here would leave nothing to tell this case from the second one, so the test
    // stops.
    ASSERT_FALSE(readable.isEmpty());
    // The text joins the readable message, the database's own message and the node, in this order
    // and parted by \n\r. The node is its code, a space and its name; with an empty name the space
    // stays, as in the second case.
    EXPECT_EQ(RepairGroupTree::postErrorText(duplicate, u"G1"_s, u"Lisy"_s),
              readable + u"\n\runique\n\rG1 Lisy"_s);
    const core::db::DbError other(core::db::DbError::Kind::Other, u"disk full"_s);
    EXPECT_EQ(RepairGroupTree::postErrorText(other, u"G1"_s, {}), u"disk full\n\rG1 "_s)
        << "without a readable text the database's message alone";
}

// TEST_P only registers the test bodies. They run through this instantiation, once for each
// backend it supplies, and without it GoogleTest would run none of them.
VELMARIS_INSTANTIATE_BACKENDS(RepairTypeScreensTest);

} // namespace
