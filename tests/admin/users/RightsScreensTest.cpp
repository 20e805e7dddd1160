/*
 * Opens the rights administration screens with seeded rows and checks both what the widgets show
 * and what the database holds afterwards. A test inserts its rows, hands over a callback and opens
 * the screen through the menu or by form name; the callback works the widgets while the screen is
 * up, and stored values are mostly read back after it has closed. Prompt answers and picker
 * callbacks must be queued before the click that raises the dialog, because the click does not
 * return until the dialog is finished. The logged-in administrator, user 1, comes from the
 * inherited fixture and counts in the expected user lists.
 */
#include "ScreenFixture.h"

#include "admin/users/forms/TfrmEvidMenuRights.h"
#include "admin/users/forms/TfrmFiltrHlas.h"
#include "admin/users/forms/TfrmMainMenu.h"
#include "admin/users/forms/TfrmObjectRights.h"
#include "admin/users/forms/TfrmPrava.h"

#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TDBFinderEdit.h"

#include "PdfText.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QFile>
#include <QFont>
#include "admin/users/forms/TfrmZalozkyRights.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/TfrmUISfiltr.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Adds stored-filter services and opening helpers to the inherited fixture, which supplies the
// window, the database, the scripted prompt and insertRow.
class RightsScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this test
        // the code below would run on for a skipped test.
        if (IsSkipped())
            return;
        // The address of a fixture member is registered. Derived members are destroyed before the
        // base part, so nothing in the base teardown after that point may use the services.
        context->services.set<ui::filters::FilterServices>(&filterServices);
    }

    // A stored filter of the administrator (user 1) unless another user is named.
    void storeFilter(const QString &list, const QString &text, int user = 1)
    {
        // File and Popis both get the list name. A row stored for another user lets a test prove
        // that the picker leaves it out.
        insertRow(u"UISFiltr"_s,
                  {{u"User"_s, user}, {u"File"_s, list}, {u"Popis"_s, list}, {u"Filter"_s, text}});
    }

    // Runs check on the stored-filter picker once it shows, then chooses its row.
    static void whenPickerShows(std::function<void(ui::forms::TfrmUISfiltr &)> check)
    {
        // Must be armed before the click that opens the picker. While another modal widget, such
        // as the rights screen itself, is still the active one, the cast gives null and the timer
        // is set again for 10 ms later.
        QTimer::singleShot(10, [check] {
            auto *picker =
                qobject_cast<ui::forms::TfrmUISfiltr *>(QApplication::activeModalWidget());
            if (!picker)
                return whenPickerShows(check);
            check(*picker);
            // Accepting takes the picker's current row and ends its modal loop, which lets the
            // click that opened it return to the test.
            picker->accept();
        });
    }

    ui::filters::FilterServices filterServices;
    // A failed ASSERT_TRUE leaves just this helper: check never runs, and the calling test carries
    // on with its later expectations.
    void openFromMenu(const QString &item, std::function<void(QWidget &)> check)
    {
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        // Queued first, since trigger() stays inside the modal screen until that screen closes.
        whenModalShows(std::move(check));
        action->trigger();
    }

    // Rows are zero-based positions in the dataset's current order, the same numbering recNo()
    // gives. The selection keeps bookmarks rather than positions, so a tick stays with its record
    // when the grid is sorted again.
    static void tick(ui::forms::DatasetGrid *grid, const QList<int> &rows)
    {
        for (const int row : rows)
            grid->SelectedRows().select(grid->dataset().bookmarkAt(row));
    }

    // Used for the screens that take an argument, here the code of the user whose rights are
    // edited. The result of open() is passed on, though the tests judge by what check and the
    // database show.
    bool openByName(const QString &form, const QString &argument,
                    std::function<void(QWidget &)> check)
    {
        whenModalShows(std::move(check));
        return window->shell().screens.open(form, argument);
    }
};

// Each click is expected to act at once on the preview and to be stored without a separate save.
// Maintenance control n belongs to register tab n - 1: box 2 locks tab 1 and hide button 3 hides
// tab 2.
TEST_P(RightsScreensTest, TabRightsOpenForTheUserAndStoreEachClick)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"Petr Novák"_s}});
    openByName(u"TfrmZalozkyRights"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmZalozkyRights &>(screen);
        form.cardBox(14)->click(); // "Foto"
        EXPECT_FALSE(form.cardPreview()->isTabEnabled(14));
        form.maintenanceBox(2)->click(); // "Profese/Prac" locked
        EXPECT_FALSE(form.registerPreview()->isTabEnabled(1));
        EXPECT_TRUE(form.entryPreview()->isTabEnabled(0));
        form.hideButton(3)->click(); // "Pracovníci" hidden
        EXPECT_FALSE(form.registerPreview()->isTabVisible(2));
        // Hiding a tab also clears its box, although the box itself was not clicked.
        EXPECT_FALSE(form.maintenanceBox(3)->isChecked());
    });
    EXPECT_FALSE(db().scalar(u"SELECT tsFoto FROM UisParam WHERE KodUIS = 7"_s).toBool());
    // One character stands for each tab, counted from 0: the click on box 2 put '1' (locked) at
    // index 1, hide button 3 put '2' (hidden) at index 2, and the untouched tabs stay blank.
    EXPECT_EQ(db().scalar(u"SELECT TabsUdr FROM UisParam WHERE KodUIS = 7"_s).toString(),
              u" 12     "_s);
    EXPECT_TRUE(registry->contains(u"TfrmZalozkyRights/Geometry"_s)); // size and place kept
}

TEST_P(RightsScreensTest, ATabRightThatCannotBeStoredIsReportedAndStaysAsItWas)
{
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}});
    openByName(u"TfrmZalozkyRights"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmZalozkyRights &>(screen);
        // Dropped only after the form has opened, so that loading succeeds and the write behind
        // the click is what fails. The box and the preview must then return to the stored state,
        // with a single message shown.
        db().exec(u"DROP TABLE UisParam"_s);
        form.cardBox(0)->click();
        EXPECT_TRUE(form.cardBox(0)->isChecked());
        EXPECT_TRUE(form.cardPreview()->isTabEnabled(0));
        EXPECT_EQ(prompt.shown().size(), 1);
    });
}

// The argument is a user code, not a role: user 7 has TypUIS 2, so the form opens on role 2,
// "Mistr".
TEST_P(RightsScreensTest, RoleRightsAskOnCloseAndNoKeepsTheRow)
{
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Mistr"_s}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"TypUIS"_s, 2}});
    // close() asks from inside the callback, so the answer has to be waiting before the screen
    // opens.
    prompt.queueAnswer(core::Prompt::Answer::No);
    openByName(u"TfrmPrava"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmPrava &>(screen);
        EXPECT_EQ(form.ownNameEdit()->text(), u"Mistr"_s);
        form.rightBox(u"mniSklad"_s)->click();
        form.close();
    });
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_FALSE(db().scalar(u"SELECT mniSklad FROM Rights WHERE TYPUIS = 2"_s).toBool());

    // The other way out: btnOK stores the change with no answer queued. User 1 leads to the role 1
    // row, which the final query reads.
    openByName(u"TfrmPrava"_s, u"1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmPrava &>(screen);
        form.rightBox(u"mniServis"_s)->click();
        EXPECT_TRUE(form.rightBox(u"mniServis"_s)->isChecked());
        form.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_TRUE(db().scalar(u"SELECT mniServis FROM Rights WHERE TYPUIS = 1"_s).toBool());
}

// The role sets the limit and the user's ticks work within it. Role 2 grants mniStroje and denies
// mniSklad, so Typystroj1 starts ticked and can be changed, while CisMat1 is shown disabled.
TEST_P(RightsScreensTest, MenuRightsStoreTheTicksForTheNextLogin)
{
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniStroje"_s, true}, {u"mniSklad"_s, false}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"TypUIS"_s, 2}});
    openByName(u"TfrmMainMenu"_s, u"7"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmMainMenu &>(screen);
        QAction *card = form.itemAction(u"Typystroj1"_s);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isChecked());
        card->trigger();
        EXPECT_FALSE(card->isChecked());
        EXPECT_FALSE(form.itemAction(u"CisMat1"_s)->isEnabled());
    });
    EXPECT_FALSE(
        db().scalar(u"SELECT Enable FROM MenuRights WHERE UIS = 7 AND Item = 'Typystroj1'"_s)
            .toBool());
    // The stored ticks are applied to the main menu at login, so user 7 is logged in again with
    // role 2 before the item is looked at.
    window->login(7, 2);
    EXPECT_FALSE(window->menuAction(u"Typystroj1"_s)->isEnabled());
}

TEST_P(RightsScreensTest, StoreRightsAddAndRemoveThroughTheMenu)
{
    for (const char16_t *store : {u"S1", u"S2", u"S3"})
        insertRow(u"CisSklad"_s,
                  {{u"Cislo"_s, QString::fromUtf16(store)}, {u"Nazev"_s, u"Sklad"_s}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"B Novák"_s}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 8},
               {u"JMENOUIS"_s, u"zed"_s},
               {u"CELEJMENO"_s, u"C Zedník"_s},
               {u"Blokace"_s, true}});
    openFromMenu(u"Prvakmstnmskladm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmObjectRights &>(screen);
        // Users 1 and 7 remain in the list, which is why rows 0 and 1 can both be ticked below.
        EXPECT_EQ(form.usersGrid()->dataset().recordCount(), 2); // the blocked user is not listed
        tick(form.objectsGrid(), {0, 2});
        tick(form.usersGrid(), {0, 1});
        form.addButton()->click();
        // Two stores for two users make four rows in SkladRights, yet the grid shows two records.
        // Removing at one record takes both rights of that user, so 4 - 2 = 2 rows are left.
        EXPECT_EQ(form.rightsGrid()->dataset().recordCount(), 2);
        form.rightsGrid()->dataset().first();
        // Read before the removal, because afterwards the current row no longer tells whose rights
        // were deleted.
        const int user = form.rightsGrid()->dataset().field(u"KodUIS"_s).value().toInt();
        form.removeButton()->click();
        EXPECT_EQ(count(u"SkladRights"_s), 2); // two stores for each of two users, less one user
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM SkladRights WHERE KodUIS = ?"_s, {user}).toInt(), 0);
        form.ownObjectsSwitch()->click();
        // isVisibleTo asks whether the widget would show if the form were shown, so the result
        // does not depend on the state of the form's own window.
        EXPECT_FALSE(form.addButton()->isVisibleTo(&form));
        EXPECT_TRUE(form.ownObjectsGrid()->isVisibleTo(&form));
    });
    EXPECT_EQ(count(u"SkladRights"_s), 2);
}

TEST_P(RightsScreensTest, WorkerRightsSwitchRebuildsTheListedUsersFilters)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 42}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(
        u"Uis"_s,
        {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"TypUIS"_s, 3}, {u"Group"_s, u"G1"_s}});
    insertRow(
        u"Uis"_s,
        {{u"KODUIS"_s, 8}, {u"JMENOUIS"_s, u"zed"_s}, {u"TypUIS"_s, 3}, {u"Group"_s, u"G1"_s}});
    insertRow(u"Param"_s, {{u"JeFiltrPrac"_s, false}});
    openFromMenu(u"Prvapstupukpracovnkm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmObjectRights &>(screen);
        // The group button takes the group from the current row, so the cursor must stand on user
        // 7 first. Users 7 and 8 share G1, which gives the two ticks.
        form.usersGrid()->dataset().locate(u"KODUIS"_s, {7});
        form.groupButton()->click();
        EXPECT_EQ(form.usersGrid()->tickedValues(u"KODUIS"_s).size(), 2);
        tick(form.objectsGrid(), {0});
        form.addButton()->click();
        EXPECT_EQ(count(u"UiStRightFiltry"_s), 0); // the switch is off
        // Turning the switch on builds the filters from rights that were added while it was off,
        // so the order of these clicks matters.
        form.filterSwitch()->click();
    });
    const QString filter = u"SELECT FiltrPrac FROM UiStRightFiltry WHERE KODUIS = ?"_s;
    EXPECT_EQ(db().scalar(filter, {7}).toString(), u"OsobniCislo=42"_s);
    // User 1 was given no worker right here and still gets a filter, one that holds for any worker
    // with a number. User 7 is narrowed to worker 42.
    EXPECT_EQ(db().scalar(filter, {1}).toString(), u"OsobniCislo IS NOT NULL"_s);
}

TEST_P(RightsScreensTest, FailureReportRightsClearOnlyTheActiveTabAndExport)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7},
               {u"JMENOUIS"_s, u"novak"_s},
               {u"CELEJMENO"_s, u"Novák"_s},
               {u"FiltrHlas"_s, u"A = 1"_s},
               {u"FiltrHlas3"_s, u"B = 2"_s}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 8}, {u"JMENOUIS"_s, u"blok"_s}, {u"Blokace"_s, true}});
    QString exported;
    openFromMenu(u"UivatelskfiltryprvproprcisHlenmi1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmFiltrHlas &>(screen);
        EXPECT_EQ(form.usersGrid()->dataset().recordCount(), 2);
        form.usersGrid()->dataset().locate(u"KODUIS"_s, {7});
        // recNo() supplies the position of user 7, so the tick does not rely on how the grid
        // happens to be sorted.
        tick(form.usersGrid(), {form.usersGrid()->dataset().recNo()});
        // Tab index 2 works on the column FiltrHlas3. Clearing there must set that column to NULL
        // and leave FiltrHlas at "A = 1".
        form.tabs()->setCurrentIndex(2);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.clearButton()->click();
        const QString path = folder.filePath(u"prava.xlsx"_s);
        // These two hooks stand in for the file dialog and for opening the workbook. The first
        // refers to path, which lives only in this callback, so the export has to run before the
        // callback ends; exported belongs to the test and is checked later.
        form.chooseExportFile = [&] { return path; };
        form.openWorkbook = [&](const QString &file) { exported = file; };
        form.exportButton()->click();
    });
    EXPECT_EQ(prompt.texts(), QStringList{u"Chcete opravdu vymazat filtr?"_s});
    EXPECT_EQ(db().scalar(u"SELECT FiltrHlas FROM Uis WHERE KODUIS = 7"_s).toString(), u"A = 1"_s);
    EXPECT_TRUE(db().scalar(u"SELECT FiltrHlas3 FROM Uis WHERE KODUIS = 7"_s).isNull());
    EXPECT_TRUE(QFile::exists(exported));
}

// Four rows are stored and opening the register removes the Anglictina one, leaving three. The
// rest follows Kartastroje1 of user 7: it is toggled off and on, then overwritten by the copy from
// user 1.
TEST_P(RightsScreensTest, MenuRightsRegisterTogglesCopiesAndPrints)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"Novák"_s}});
    const auto right = [&](int user, const QString &item, bool enable) {
        insertRow(u"MenuRights"_s, {{u"UIS"_s, user}, {u"Item"_s, item}, {u"Enable"_s, enable}});
    };
    right(7, u"Anglictina"_s, true);
    right(7, u"Kartastroje1"_s, true);
    right(1, u"Kartastroje1"_s, false);
    right(1, u"CisMat1"_s, true);
    // Reads the print file anew at each call, so the same lambda serves the unfiltered and the
    // filtered print.
    const auto pdf = [&] { return reportingtest::PdfText(printFile).words(); };
    openFromMenu(u"EvidenceMenuRights1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmEvidMenuRights &>(screen);
        core::data::Dataset &rows = form.rows();
        // The first row belongs to user 7: his language row is gone at once.
        EXPECT_EQ(count(u"MenuRights"_s), 3);
        ASSERT_TRUE(rows.locate(u"UIS;Item"_s, {7, u"Kartastroje1"_s}));
        EXPECT_EQ(form.userLabel()->text(), u" Novák "_s);
        // True when the first cell of the current row is both bold and red, the look of a right
        // that is switched off. The row is taken from recNo() at the time of the call.
        const auto look = [&] {
            const QModelIndex cell = form.grid()->model()->index(rows.recNo(), 0);
            return cell.data(Qt::FontRole).value<QFont>().bold()
                && cell.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
        };
        EXPECT_FALSE(look());
        // The signal is emitted directly in place of a mouse double click. The first one switches
        // the right off, the second back on, and the copy of the menu has to follow both times.
        Q_EMIT form.grid()->rowDoubleClicked(rows.recNo());
        EXPECT_FALSE(form.copyAction(u"Kartastroje1"_s)->isEnabled());
        EXPECT_TRUE(look());
        Q_EMIT form.grid()->rowDoubleClicked(rows.recNo());
        EXPECT_TRUE(form.copyAction(u"Kartastroje1"_s)->isEnabled());
        EXPECT_FALSE(look());

        // Resting on an item of the menu copy finds the user's row of it.
        ASSERT_TRUE(rows.locate(u"UIS;Item"_s, {7, u"Kartastroje1"_s}));
        // Users 1 and 7 both have a Kartastroje1 row. A search by item alone could land on the row
        // of user 1, so the user of the current row must be kept.
        form.followItem(u"Kartastroje1"_s);
        EXPECT_EQ(rows.field(u"UIS"_s).value().toInt(), 7);

        form.templateList()->setCurrentIndex(form.templateList()->findData(1));
        EXPECT_EQ(form.targetList()->findData(1), -1); // the template is not offered as target
        form.targetList()->setCurrentIndex(form.targetList()->findData(7));
        // Answers the question raised by the copy button, which writes the rights of template user
        // 1 to target user 7.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form.findChild<QPushButton *>(u"LMDButton1"_s)->click();
        EXPECT_EQ(rows.field(u"UIS"_s).value().toInt(), 7);

        QAction *print = form.printButton()->menu()->findChild<QAction *>(u"MenuItem1"_s);
        print->trigger();
        EXPECT_TRUE(pdf().contains(u"Evidence MenuRights"_s)) << pdf().toStdString();
        EXPECT_FALSE(pdf().contains(u"Filtr :"_s));
        rows.setFilterText(u"UIS = 7"_s);
        // The text alone does not switch the filter on. Once it is active, the report names the
        // filter and the rows of user 1, with that user's name, drop out.
        rows.setFiltered(true);
        print->trigger();
        EXPECT_TRUE(pdf().contains(u"Filtr : UIS = 7"_s)) << pdf().toStdString();
        EXPECT_FALSE(pdf().contains(u"Jana Správcová"_s));
    });
    const QString enable = u"SELECT Enable FROM MenuRights WHERE UIS = 7 AND Item = ?"_s;
    // The copy both overwrites and adds: Kartastroje1 was on again after the two toggles and takes
    // the template's false, while CisMat1, which user 7 did not have, arrives as true.
    EXPECT_FALSE(db().scalar(enable, {u"Kartastroje1"_s}).toBool());
    EXPECT_TRUE(db().scalar(enable, {u"CisMat1"_s}).toBool());
}

TEST_P(RightsScreensTest, FailureReportUsersSortByTheirTitlesKeepingTicks)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"adam"_s}, {u"CELEJMENO"_s, u"Zeman"_s}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 3}, {u"JMENOUIS"_s, u"zuzana"_s}, {u"CELEJMENO"_s, u"Adámková"_s}});
    openFromMenu(u"UivatelskfiltryprvproprcisHlenmi1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmFiltrHlas &>(screen);
        ui::forms::DatasetGrid &grid = *form.usersGrid();
        // Walks the dataset to its end and leaves the cursor there, so code that needs a certain
        // current row must position it after calling this.
        const auto order = [&] {
            QStringList codes;
            for (grid.dataset().first(); !grid.dataset().eof(); grid.dataset().next())
                codes << grid.dataset().field(u"KODUIS"_s).asString();
            return codes;
        };
        const auto click = [&](const QString &field) {
            Q_EMIT grid.titleClicked(grid.columns().indexOfField(field));
        };
        // The list opens sorted by CELEJMENO, which puts user 3 at position 0.
        tick(&grid, {0}); // Adámková
        ASSERT_EQ(grid.tickedValues(u"KODUIS"_s), QStringList{u"3"_s});
        const struct
        {
            const char16_t *title;
            QStringList codes;
        } cases[] = {
            {u"JMENOUIS", {u"7"_s, u"1"_s, u"3"_s}},
            {u"KODUIS", {u"1"_s, u"3"_s, u"7"_s}},
            {u"CELEJMENO", {u"3"_s, u"1"_s, u"7"_s}},
            {u"CELEJMENO", {u"3"_s, u"1"_s, u"7"_s}}, // a second click keeps the order
        };
        // The ticked user 3 moves to position 2 by JMENOUIS, 1 by KODUIS and 0 by CELEJMENO, yet
        // the ticked value must stay "3". The repeated last title shows that a second click does
        // not turn the order to descending.
        for (const auto &c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.title).toStdString());
            click(QString::fromUtf16(c.title));
            EXPECT_EQ(order(), c.codes);
            EXPECT_EQ(
                grid.columns()[grid.columns().indexOfField(QString::fromUtf16(c.title))].sortType,
                ui::grid::SortType::Ascending);
            EXPECT_EQ(grid.tickedValues(u"KODUIS"_s), QStringList{u"3"_s});
        }

        // One input is queued, so the search runs once and the question that follows finds no
        // input. The small letters "zem" still match "Zeman", user 7.
        prompt.queueInput(u"zem"_s);
        form.findChild<QPushButton *>(u"LMDButton15"_s)->click(); // then cancelled
        EXPECT_EQ(grid.dataset().field(u"KODUIS"_s).value().toInt(), 7);
    });
}

TEST_P(RightsScreensTest, LocateEditsSortingAndRegisterOrderFollowTheTitles)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"novak"_s}, {u"CELEJMENO"_s, u"B Novák"_s}});
    // Nazev is Cislo with an x added, so "C3" typed while searching Nazev can match "C3x" only as
    // a beginning, not as the whole value.
    for (const char16_t *store : {u"A1", u"B7", u"C3"})
        insertRow(u"CisSklad"_s,
                  {{u"Cislo"_s, QString::fromUtf16(store)},
                   {u"Nazev"_s, QString(QString::fromUtf16(store) + u"x"_s)}});
    openFromMenu(u"Prvakmstnmskladm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmObjectRights &>(screen);
        Q_EMIT form.locateEdit()->textEdited(u"b"_s); // as typed
        EXPECT_EQ(form.objectsGrid()->dataset().field(u"Cislo"_s).asString(), u"B7"_s);
        // Clicking a title sorts the grid and also moves the locate edit to that column, so the
        // next typed text is searched in Nazev.
        Q_EMIT form.objectsGrid()->titleClicked(
            form.objectsGrid()->columns().indexOfField(u"Nazev"_s));
        EXPECT_EQ(form.locateEdit()->DataField(), u"Nazev"_s);
        Q_EMIT form.locateEdit()->textEdited(u"C3"_s);
        EXPECT_EQ(form.objectsGrid()->dataset().field(u"Cislo"_s).asString(), u"C3"_s);

        core::data::Dataset &users = form.usersGrid()->dataset();
        users.first();
        EXPECT_EQ(users.field(u"KODUIS"_s).value().toInt(), 7); // "B Novák" before "Jana Správcová"
        tick(form.usersGrid(), {0});
        // User 7 was ticked at position 0 and now comes after user 1; the tick must go with the
        // record.
        form.sortUsers(u"KODUIS"_s);
        users.first();
        EXPECT_EQ(users.field(u"KODUIS"_s).value().toInt(), 1);
        EXPECT_EQ(form.usersGrid()->tickedValues(u"KODUIS"_s), QStringList{u"7"_s});
    });

    // Item and UIS run in opposite directions in these two rows, so the first row tells which
    // order is active: Aaa1 by Item, Zzz1 by UIS.
    insertRow(u"MenuRights"_s, {{u"UIS"_s, 1}, {u"Item"_s, u"Zzz1"_s}});
    insertRow(u"MenuRights"_s, {{u"UIS"_s, 2}, {u"Item"_s, u"Aaa1"_s}});
    openFromMenu(u"EvidenceMenuRights1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmEvidMenuRights &>(screen);
        core::data::Dataset &rows = form.rows();
        rows.first();
        EXPECT_EQ(rows.field(u"Item"_s).asString(), u"Aaa1"_s);
        Q_EMIT form.grid()->titleClicked(form.grid()->columns().indexOfField(u"UIS"_s));
        rows.first();
        EXPECT_EQ(rows.field(u"Item"_s).asString(), u"Zzz1"_s);
        EXPECT_EQ(form.locateEdit()->DataField(), u"UIS"_s);
    });
}

TEST_P(RightsScreensTest, StoredFiltersChooseFailureReportRightsWorkersAndRegisterRows)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7},
               {u"JMENOUIS"_s, u"novak"_s},
               {u"CELEJMENO"_s, u"Novák"_s},
               {u"FiltrHlas"_s, u"A = 1"_s}});
    // Two filters exist for the same list, one of user 1 and one of user 7. The picker must show a
    // single row, and "Stav = 'N'" is the text that should reach the ticked user.
    storeFilter(u"Hlaseni"_s, u"Stav = 'N'"_s);
    storeFilter(u"Hlaseni"_s, u"Stav = 'X'"_s, 7);
    storeFilter(u"Pracovnici"_s, u"Prijmeni = 'Dvořák'"_s);
    storeFilter(u"MenuRights"_s, u"UIS = 7"_s);
    for (const auto &[number, surname] : {std::pair{42, u"Dvořák"_s}, {43, u"Adam"_s}})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, number}, {u"Prijmeni"_s, surname}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(u"MenuRights"_s, {{u"UIS"_s, 1}, {u"Item"_s, u"CisMat1"_s}});
    insertRow(u"MenuRights"_s, {{u"UIS"_s, 7}, {u"Item"_s, u"DPH1"_s}});

    openFromMenu(u"UivatelskfiltryprvproprcisHlenmi1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmFiltrHlas &>(screen);
        form.usersGrid()->dataset().locate(u"KODUIS"_s, {7});
        tick(form.usersGrid(), {form.usersGrid()->dataset().recNo()});
        form.tabs()->setCurrentIndex(2);
        whenPickerShows([](ui::forms::TfrmUISfiltr &picker) {
            EXPECT_EQ(picker.browser().dataset().recordCount(), 1); // his own only
        });
        form.chooseButton()->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT FiltrHlas3 FROM Uis WHERE KODUIS = 7"_s).toString(),
              u"Stav = 'N'"_s);
    EXPECT_EQ(db().scalar(u"SELECT FiltrHlas FROM Uis WHERE KODUIS = 7"_s).toString(), u"A = 1"_s);

    openFromMenu(u"Prvapstupukpracovnkm1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmObjectRights &>(screen);
        // With no check to make, the empty callback just has the picker accept its row.
        whenPickerShows([](ui::forms::TfrmUISfiltr &) {});
        form.storedFiltersButton()->click();
        EXPECT_TRUE(form.filterButton()->isChecked());
        // Choosing the filter also ticks the workers it finds, here number 42. Releasing the
        // filter button brings both workers back and drops those ticks.
        EXPECT_EQ(form.objectsGrid()->tickedValues(u"OsobniCislo"_s), QStringList{u"42"_s});
        form.filterButton()->click(); // on: the filter goes
        EXPECT_FALSE(form.filterButton()->isChecked());
        EXPECT_EQ(form.objectsGrid()->dataset().recordCount(), 2);
        EXPECT_TRUE(form.objectsGrid()->tickedValues(u"OsobniCislo"_s).isEmpty());
    });

    openFromMenu(u"EvidenceMenuRights1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmEvidMenuRights &>(screen);
        whenPickerShows([](ui::forms::TfrmUISfiltr &) {});
        form.storedFiltersButton()->click();
        EXPECT_TRUE(form.filterButton()->isChecked());
        // "UIS = 7" leaves one of the two rows; clicking the pressed filter button lifts the
        // filter and both return.
        EXPECT_EQ(form.rows().recordCount(), 1);
        form.filterButton()->click();
        EXPECT_EQ(form.rows().recordCount(), 2);
    });
}

// Parameterized tests run only for a suite that is instantiated, so without this line none of the
// cases above would be executed.
VELMARIS_INSTANTIATE_BACKENDS(RightsScreensTest);

} // namespace
