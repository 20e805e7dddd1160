/*
 * Drives the program's screens through the main window as a user would and checks what reaches the
 * database, the prompts and the printed or exported files. A test typically queues a check,
 * triggers a menu item and, while the modal screen is up, lets the check press navigator buttons,
 * type into the grid or click OK. Answers to questions are queued on the scripted prompt before
 * the click that asks, and the prompt's collected texts show whether anything unexpected was said.
 * Some tests walk the screen registry itself, so a newly registered screen is covered without a
 * test of its own.
 */
#include "ScreenFixture.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "machines/forms/TfrmTypyStroje.h"
#include "stock/labels/DbaseTable.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/LimitedLineEdit.h"
#include "ui/grid/TDBGridSaver.h"
#include "ui/kit/DocumentsFolder.h"

#include "PdfText.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QProcess>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <QAbstractSpinBox>

using namespace Qt::StringLiterals;

namespace {

using apptest::ScreenTest;
using Button = ui::forms::DatasetNavigator::Button;

// Helpers that find a screen's grid and navigator by their type, not by object name. Those that
// ASSERT return only from themselves or from the check around them, so a test goes on after such a
// failure and may report more than one.
class ScreensTest : public ScreenTest
{
protected:
    // Opens a list as a user does; the closed screen is gone afterwards, so
    // its grid has stored what it keeps.
    void openList(const QString &item, const std::function<void(ui::forms::DatasetGrid &)> &check)
    {
        openFromMenu(item, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            ASSERT_TRUE(grid);
            check(*grid);
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The one of its kind the screen shows (the active tab's, say).
    template<typename W>
    static W *shown(QWidget &screen)
    {
        // Widgets on a tab page that is not current are hidden within the screen and passed over.
        // If several are visible the first found wins; with none the answer is null, which callers
        // have to test.
        for (W *widget : screen.findChildren<W *>())
            if (widget->isVisibleTo(&screen))
                return widget;
        return nullptr;
    }

    static void press(QWidget &screen, Button button)
    {
        auto *navigator = shown<ui::forms::DatasetNavigator>(screen);
        ASSERT_TRUE(navigator);
        // A disabled button ignores click(), so a press that was not allowed shows up in the
        // test's next expectation, not here.
        navigator->button(button)->click();
    }

    // Opens the editor of the current record's cell as a user's typing does.
    static QWidget *openCellEditor(ui::forms::DatasetGrid &grid, const QString &field)
    {
        // The dataset's record number serves as the grid row, counted from zero. The returned
        // widget belongs to the view and is null when no editor opened, so callers cast and assert
        // it.
        const QModelIndex cell = grid.model()->index(grid.dataset().recNo(), grid.columnOf(field));
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        return grid.indexWidget(cell);
    }

    // Writes a cell as the grid's editor does, through the model.
    static bool typeInto(ui::forms::DatasetGrid &grid, const QString &field, const QVariant &value)
    {
        // This path skips the editor widget, and with it the editor's length limit or key filter;
        // what the model and the field do with the value is what gets tested. The result is false
        // when the model refuses it.
        const QModelIndex index = grid.model()->index(grid.dataset().recNo(), grid.columnOf(field));
        return grid.model()->setData(index, value, Qt::EditRole);
    }
};

TEST_P(ScreensTest, EveryRegisteredScreenOpensFromItsMenuItemAndClosesWithoutAnError)
{
    // One order series: the order form opens through its series choice at once.
    addOrderSeries(u"Nákup"_s);
    // The job planning's gate finds its horizon.
    addJobPlanningCalendar();
    showInstallationMenus();
    // Two stores: a stock document opens through the store picker.
    for (const QString &store : {u"01"_s, u"02"_s})
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, store}});
    const QString dbf = folder.filePath(u"screens.dbf"_s);
    // The unnamed table object ends with this statement. What stays is a file with one character
    // column of width 15 and no record added, enough for the import screens to open.
    stock::labels::DbaseTable(dbf, {{u"EVIDCISLO"_s, 'C', 15}}, clock.now().date());
    const core::ScreenRegistry &screens = window->shell().screens;
    // The form's object name, or its class for a form that sets none.
    const auto nameOf = [](const QWidget &form) {
        // The class name carries its namespace: "machines::TfrmTypyStroje" is cut at the last "::"
        // to "TfrmTypyStroje", the form in which the registry keeps names.
        return form.objectName().isEmpty()
            ? QString::fromLatin1(form.metaObject()->className()).section(u"::"_s, -1)
            : form.objectName();
    };
    int modals = 0;
    int registers = 0;
    for (const core::Screen &screen : screens.screens()) {
        SCOPED_TRACE(screen.formName.toStdString());
        // A command need not show a screen, so a check queued for it could hit the wrong one; the
        // program's own commands have their own test below.
        if (screen.kind == core::ScreenKind::Command)
            continue;
        if (screen.kind == core::ScreenKind::EntityRegister) {
            // A register without a menu item opens by its form name (the whole plan).
            openRegisterOf(screen, [&](QWidget &shown) {
                // A register's object name is its instance's ("frmZpravy").
                EXPECT_EQ(QString::fromLatin1(shown.metaObject()->className()).section(u"::"_s, -1),
                          screen.formName);
                EXPECT_EQ(shown.parentWidget(), window.get()) << "above the main window";
                EXPECT_TRUE(shown.isWindow());
            });
            ++registers;
            continue;
        }
        // The setter statistics take the register's filter: with one of the
        // user's they open without their question.
        if (screen.formName == u"TfrmGrafSeriz"_s)
            module<core::modules::TDM>().fftUdrzbyAll.setFilterText(u"[Trvani] >= 0"_s);
        // Empty again for each screen, so the name left by the previous one cannot satisfy the
        // comparison at the end of the loop.
        QString shownName;
        const auto checkShown = [&](QWidget &modal) {
            shownName = nameOf(modal);
            EXPECT_EQ(modal.parentWidget(), window.get()) << "owned by the main window";
        };
        // The DBF imports open on a file chosen in their file dialog.
        whenModalShows([&, checkShown](QWidget &modal) {
            if (auto *files = qobject_cast<QFileDialog *>(&modal)) {
                // Queued before the file dialog is accepted: the import screen that follows runs
                // its own event loop, and the check has to be waiting for it. checkShown is copied
                // because it is used after this lambda has returned.
                whenModalShows(checkShown);
                files->selectFile(dbf);
                // accept() is protected in QFileDialog but public in QDialog; the call through the
                // base is virtual and still runs the file dialog's own version.
                static_cast<QDialog *>(files)->accept();
                return;
            }
            checkShown(modal);
        });
        // The material imports ask first whether to go on: the one question
        // the walk answers.
        const bool asks = screen.formName.startsWith(u"TfrmImportSkladu"_s);
        // Remembers whether an earlier screen already left a message, so that the clearing below
        // cannot wipe it out.
        const bool quietBefore = prompt.shown().isEmpty();
        if (asks)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        if (screen.menuItem.isEmpty()) {
            screens.open(screen.formName);
        } else {
            QAction *action = window->menuAction(screen.menuItem);
            ASSERT_TRUE(action && action->isEnabled());
            action->trigger();
        }
        // Just the one expected question is forgotten. If the import said more, or something was
        // there before, the texts stay and the final check on an empty prompt fails and prints
        // them.
        if (asks && quietBefore && prompt.shown().size() == 1)
            prompt.clear();
        // A form registered a second time for another mode ("TfrmLoginAll")
        // shows its own name.
        EXPECT_TRUE(shownName == screen.formName || screens.contains(shownName))
            << shownName.toStdString();
        ++modals;
    }
    // Both counters guard against a walk that passes because the registry was empty or held just
    // one kind of screen.
    EXPECT_GT(modals, 0);
    EXPECT_GT(registers, 0);
    // No screen of the walk may complain. The texts are printed on failure, since the message
    // itself tells which screen it came from better than a count does.
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_FALSE(window->shell().state.OtevrenoZMenu);
}

// The program's own commands of the main menu are registered with the screens.
TEST_P(ScreensTest, TheProgramCommandsRunFromTheirMenuItems)
{
    const QStringList items{u"Zmnahesla2"_s, u"Zjitnnovchverz1"_s, u"Zamknout"_s, u"Odemknout"_s};
    for (const QString &item : items) {
        SCOPED_TRACE(item.toStdString());
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
    }
    // The lists are compared whole, so a command that ran twice, out of order or under another
    // item's name fails here.
    EXPECT_EQ(commandsRun, items);
}

TEST_P(ScreensTest, TheMenuAndTheRegistryAgreeBothWays)
{
    // The stores keep accounting periods, so their closing commands are open.
    db().exec(u"INSERT INTO Param (JeUcoSkl, AktUcoSkl) VALUES (?, '202501')"_s, {true});
    window->login(1, 1);
    // The Param row inserted above is kept: the helper adds one only to an empty table and
    // otherwise just updates it. It also logs in again, so the menu reflects both settings.
    showInstallationMenus();
    const shell::Shell &shell = window->shell();
    // A toolbar button's own command ("tbOsobniOprava") has no menu line: its
    // button runs it.
    const auto toolbarCommand = [&](const QString &item) {
        // Both names must equal the item. A button whose command has a name other than its own
        // does not excuse an item from the menu.
        for (const shell::ToolbarLayout::Button &button : shell.toolbar.buttons())
            if (button.field == item && button.command == item)
                return true;
        return false;
    };
    for (const core::Screen &screen : shell.screens.screens()) {
        if (screen.menuItem.isEmpty() || toolbarCommand(screen.menuItem))
            continue;
        SCOPED_TRACE(screen.menuItem.toStdString());
        // First direction: a registered item has a line in the menu's table, an action in the
        // window, and is enabled for the administrator.
        EXPECT_TRUE(shell.menu.find(screen.menuItem))
            << "every registered menu item is in the main menu's table";
        ASSERT_TRUE(window->menuAction(screen.menuItem));
        EXPECT_TRUE(window->menuAction(screen.menuItem)->isEnabled());
    }
    for (const shell::MainMenu::Item &item : shell.menu.items()) {
        QAction *action = window->menuAction(item.name);
        // The other direction looks at enabled commands. Submenus, lines without an action and
        // disabled lines may stand without a screen.
        if (item.kind != shell::MainMenu::Kind::Command || !action || !action->isEnabled())
            continue;
        EXPECT_TRUE(shell.screens.hasMenuItem(item.name))
            << item.name.toStdString() << " is enabled without a screen";
    }
}

// The lists with one key field: insert, edit and delete through the navigator.
TEST_P(ScreensTest, EveryCodeListInsertsEditsAndDeletesThroughItsNavigator)
{
    struct Case
    {
        QString menuItem;
        QString table;
        QString key;
        QVariant value;
    };
    const Case cases[] = {
        {u"selnkTypprce1"_s, u"TypyPrace"_s, u"Typ"_s, u"SVA"_s},
        {u"Priority1"_s, u"CisPrior"_s, u"Prior"_s, u"A"_s},
        {u"Bezpenostnlisty1"_s, u"CisBezpList"_s, u"KodBezpListu"_s, u"BL-01"_s},
        {u"selnkzvad1"_s, u"CisZavPrVyk"_s, u"Typ"_s, u"Z1"_s},
        {u"Typyobjednvek1"_s, u"TypyOBJ"_s, u"TypObj"_s, u"EXT"_s},
        {u"selnktypyoperac1"_s, u"CisTypOpePozad"_s, u"Typ"_s, u"OP"_s},
        {u"DPH1"_s, u"CisDPH"_s, u"DPH"_s, 21.0},
        {u"selnkMJ1"_s, u"CisMJ"_s, u"MJ"_s, u"ks"_s},
        {u"Typystroj1"_s, u"Typ1"_s, u"Typ1"_s, u"LIS"_s},
        {u"Typyhlen1"_s, u"TypHlas"_s, u"Typ"_s, u"PORUCHA"_s},
        {u"Typyeenhlen1"_s, u"CisTypRes"_s, u"Typ"_s, u"OPRAVA"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.menuItem.toStdString());
        openFromMenu(c.menuItem, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            ASSERT_TRUE(grid);
            core::data::Dataset &list = grid->dataset();
            press(screen, Button::Insert);
            EXPECT_EQ(list.state(), core::data::Dataset::State::Insert);
            EXPECT_TRUE(typeInto(*grid, c.key, c.value));
            // Both spellings of the name column are tried. A list that lacks the column, or where
            // it is optional, is posted with its key alone.
            for (const char *required : {"Nazev", "NazevTypObj"}) {
                core::data::Field *name = list.findField(QString::fromLatin1(required));
                if (name && name->isRequired()) {
                    EXPECT_TRUE(typeInto(*grid, name->name(), u"Název"_s));
                }
            }
            press(screen, Button::Post);
            EXPECT_EQ(list.state(), core::data::Dataset::State::Browse);
            // The tables start empty in the copied database, so the count is exactly the row just
            // posted.
            EXPECT_EQ(count(c.table), 1);

            // A list without Nazev has its key changed instead. The new value follows the key's
            // type: 21.0 becomes 15.0, since the text X would not fit a number, and the text keys
            // get X.
            const QString edited = list.findField(u"Nazev"_s) ? u"Nazev"_s : c.key;
            const QVariant newValue =
                c.value.typeId() == QMetaType::Double ? QVariant(15.0) : QVariant(u"X"_s);
            press(screen, Button::Edit);
            EXPECT_TRUE(typeInto(*grid, edited, newValue));
            press(screen, Button::Post);
            // The typed value is converted to the field's own type first, so the comparison does
            // not fail merely because the variants differ in type.
            EXPECT_EQ(list.field(edited).value(), list.field(edited).convert(newValue));
            EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM "_s + c.table + u" WHERE "_s + edited
                                      + u" = ?"_s,
                                  {newValue})
                          .toInt(),
                      1);

            // The delete asks before it acts, and the scripted answer must already be waiting when
            // the button is pressed.
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            press(screen, Button::Delete);
            EXPECT_EQ(count(c.table), 0);
        });
    }
    // The prompt is not cleared between the cases, so it holds one delete question for each of the
    // eleven lists; a list that deleted without asking makes the count fall short.
    EXPECT_EQ(size_t(prompt.texts().filter(u"Smazat"_s).size()), std::size(cases))
        << prompt.texts().join(u'\n').toStdString();
}

// A value a user could type into a field of that type; none for a field the
// database fills.
QVariant sampleValue(const core::data::Field &field)
{
    using Type = core::schema::FieldType;
    // Text is cut to the field's size: "K7" becomes "K" in a one-character field and stays whole
    // in a longer one or where the size is 0. Types that answer an empty variant leave a required
    // field null, so the caller's post would show it.
    switch (field.type()) {
    case Type::Boolean: return true;
    case Type::Byte:
    case Type::Int8:
    case Type::Int16:
    case Type::Word16:
    case Type::Integer:
    case Type::Word32: return 7;
    case Type::Float:
    case Type::Currency: return 7.5;
    case Type::Date:
    case Type::DateTime: return QDate(2025, 1, 3);
    case Type::Time: return QTime(8, 0);
    case Type::AutoInc:
    case Type::Blob:
    case Type::GraphicBlob: return {};
    default: return u"K7"_s.left(field.size() > 0 ? field.size() : 2);
    }
}

// Every code list made of a column table and a registration line stores and
// deletes a row from its menu item: a new one is walked here without a test
// of its own. Lists with a form class of their own have their own tests.
TEST_P(ScreensTest, EveryPlainCodeListStoresAndDeletesARowFromItsMenuItem)
{
    // Counts the lists really exercised, as the check returns early for the others and a walk that
    // skipped them all would otherwise pass.
    int walked = 0;
    for (const core::Screen &screen : window->shell().screens.screens()) {
        if (screen.kind != core::ScreenKind::CodeList || screen.menuItem.isEmpty())
            continue;
        SCOPED_TRACE(screen.formName.toStdString());
        openFromMenu(screen.menuItem, [&](QWidget &shown) {
            // The meta-object comparison asks for exactly this class, so derived dialogs are left
            // out, and it is what makes the static_cast below valid. Returning here is enough;
            // whenModalShows closes the screen.
            if (shown.metaObject() != &ui::forms::CodeListDialog::staticMetaObject)
                return;
            auto &list = static_cast<ui::forms::CodeListDialog &>(shown);
            auto *rows = dynamic_cast<core::data::TableDataset *>(&list.dataset());
            ASSERT_TRUE(rows) << "a code list shows a table";
            const QString table = rows->table().name;
            // Counted relative to what is there, so the test also holds for a table that already
            // has rows.
            const int before = count(table);
            press(shown, Button::Insert);
            EXPECT_TRUE(
                typeInto(*list.grid(), list.keyField(), sampleValue(rows->field(list.keyField()))));
            // The key was typed above and is no longer null. Of the rest, required fields that are
            // still empty are filled, while calculated ones and those with a default are left as
            // they are.
            for (int i = 0; i < rows->fieldCount(); ++i) {
                core::data::Field &field = rows->fieldAt(i);
                if (field.isRequired() && !field.isCalculated() && field.isNull())
                    field.setValue(sampleValue(field));
            }
            press(shown, Button::Post);
            EXPECT_EQ(rows->state(), core::data::Dataset::State::Browse);
            EXPECT_EQ(count(table), before + 1);
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            // After the post the new row is still the current record, so the delete takes that one
            // and the count returns to its start.
            press(shown, Button::Delete);
            EXPECT_EQ(count(table), before);
            ++walked;
        });
    }
    EXPECT_GT(walked, 0);
    for (const QString &text : prompt.texts())
        EXPECT_TRUE(text.contains(u"Smazat"_s))
            << "only the delete question: " << text.toStdString();
}

TEST_P(ScreensTest, ADuplicateOrEmptyKeyIsRefusedOnceAndTheRowStaysInEdit)
{
    struct Case
    {
        QString menuItem;
        QVariant key;
    };
    // The stored row that the first case collides with; the second case fails on its missing key
    // instead.
    insertRow(u"CisPrior"_s, {{u"Prior"_s, u"A"_s}, {u"Nazev"_s, u"Havárie"_s}});
    for (const Case &c : {Case{u"Priority1"_s, u"A"_s}, Case{u"Priority1"_s, QVariant()}}) {
        SCOPED_TRACE(c.key.toString().toStdString());
        prompt.clear();
        openFromMenu(c.menuItem, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            press(screen, Button::Insert);
            typeInto(*grid, u"Prior"_s, c.key);
            typeInto(*grid, u"Nazev"_s, u"Druhá"_s);
            screen.findChild<QPushButton *>(u"btnOK"_s)->click();
            EXPECT_TRUE(screen.isVisible()) << "OK keeps the list open while the row is refused";
            EXPECT_EQ(grid->dataset().state(), core::data::Dataset::State::Insert);
            // One message for one click: the refusal must not be repeated by the closing that OK
            // also attempts.
            EXPECT_EQ(prompt.shown().size(), 1) << prompt.texts().join(u'\n').toStdString();
            // Without the cancel, closing the list would meet a pending row and ask about it.
            grid->dataset().cancel();
        });
    }
    EXPECT_EQ(count(u"CisPrior"_s), 1);
}

// What a user types into a cell reaches the database whichever way the row
// is posted, and a row the database never got leaves with the list.
TEST_P(ScreensTest, ACellStillBeingEditedIsPostedByTheNavigatorAndThePopup)
{
    for (const bool popup : {false, true}) {
        SCOPED_TRACE(popup ? "popup" : "navigator");
        openFromMenu(u"Priority1"_s, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            ASSERT_TRUE(grid);
            press(screen, Button::Insert);
            // The two ways use different keys because the first row stays in the table; the same
            // key again would be refused as a duplicate.
            const QString key = popup ? u"B"_s : u"A"_s;
            typeInto(*grid, u"Nazev"_s, u"Běžná"_s);
            // From here the text lives in the open editor alone. The post has to commit the editor
            // into the field first, or the row would go out without its key.
            auto *editor = qobject_cast<QLineEdit *>(openCellEditor(*grid, u"Prior"_s));
            ASSERT_TRUE(editor);
            editor->setText(key); // typed, the editor still open
            if (popup) {
                auto *menu = grid->findChild<QMenu *>();
                ASSERT_TRUE(menu);
                QAction *post = nullptr;
                // The popup's action is found by its caption, the same text the navigator's post
                // button carries as its hint.
                for (QAction *action : menu->actions())
                    if (action->text() == u"Uložit změny"_s)
                        post = action;
                ASSERT_TRUE(post);
                post->trigger();
            } else {
                press(screen, Button::Post);
            }
            EXPECT_EQ(grid->dataset().state(), core::data::Dataset::State::Browse);
            EXPECT_EQ(
                db().scalar(u"SELECT COUNT(*) FROM CisPrior WHERE Prior = ?"_s, {key}).toInt(), 1);
        });
    }
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(ScreensTest, NavigatorButtonsAreNamedByTheirHintsForAScreenReader)
{
    openFromMenu(u"Priority1"_s, [&](QWidget &screen) {
        auto *navigator = shown<ui::forms::DatasetNavigator>(screen);
        ASSERT_TRUE(navigator);
        for (const Button button : ui::kit::NavigatorActions::allButtons) {
            QToolButton *tool = navigator->button(button);
            EXPECT_FALSE(tool->accessibleName().isEmpty()) << int(button);
            EXPECT_EQ(tool->accessibleName(), tool->toolTip()) << int(button);
        }
        // The loop would pass with any text as long as both sides agree; this pins one of them to
        // its actual wording.
        EXPECT_EQ(navigator->button(Button::Post)->accessibleName(), u"Uložit změny"_s);
    });
}

TEST_P(ScreensTest, ANewRowTheDatabaseNeverGotIsAskedAboutWhenTheListCloses)
{
    struct Case
    {
        const char *what;
        core::Prompt::Answer answer;
        bool stays;
        int stored;
    };
    // With No the row is thrown away and the list closes after one message. With Yes the post is
    // tried, fails on the missing key and the list stays, so there are two messages: the question
    // and the refusal.
    const Case cases[] = {
        {"discarded", core::Prompt::Answer::No, false, 0},
        {"posted but refused: the list stays", core::Prompt::Answer::Yes, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        openFromMenu(u"Priority1"_s, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            press(screen, Button::Insert);
            typeInto(*grid, u"Nazev"_s, u"Bez klíče"_s);
            prompt.queueAnswer(c.answer);
            screen.findChild<QPushButton *>(u"btnZpet"_s)->click();
            EXPECT_EQ(screen.isVisible(), c.stays);
            EXPECT_EQ(prompt.shown().size(), c.stays ? 2 : 1)
                << prompt.texts().join(u'\n').toStdString();
            EXPECT_TRUE(prompt.texts().value(0).contains(u"nepotvrzené změny"_s));
            // The refused row is still pending; dropping it lets the screen close without asking a
            // second time.
            if (c.stays)
                grid->dataset().cancel();
        });
        // Neither answer may leave a row behind, and reopening the list shows that the dataset did
        // not keep the unsaved one either.
        EXPECT_EQ(count(u"CisPrior"_s), c.stored);
        // Opened again, the list shows what the database holds.
        openFromMenu(u"Priority1"_s, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            EXPECT_EQ(grid->dataset().state(), core::data::Dataset::State::Browse);
            EXPECT_EQ(grid->model()->rowCount(), 0);
        });
    }
}

TEST_P(ScreensTest, LettersTypedIntoANumberCellAreRefusedAsTypedAndTheDigitsStay)
{
    openFromMenu(u"DPH1"_s, [&](QWidget &screen) {
        auto *grid = shown<ui::forms::DatasetGrid>(screen);
        ASSERT_TRUE(grid);
        press(screen, Button::Insert);
        auto *editor = qobject_cast<QAbstractSpinBox *>(openCellEditor(*grid, u"DPH"_s));
        ASSERT_TRUE(editor);
        // The keys go to the spin box's inner line edit, as real typing does; typeInto would skip
        // the filter under test. Of "2a1x" the 2 and the 1 remain.
        QLineEdit *line = editor->findChild<QLineEdit *>();
        QTest::keyClicks(line, u"2a1x"_s);
        EXPECT_EQ(line->text(), u"21"_s) << "the letters never enter the cell";
        // Posted with the editor still open, so this also shows that the number is committed
        // before the row is stored.
        press(screen, Button::Post);
        EXPECT_EQ(grid->dataset().state(), core::data::Dataset::State::Browse);
        EXPECT_EQ(db().scalar(u"SELECT DPH FROM CisDPH"_s).toDouble(), 21.0);
    });
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}

TEST_P(ScreensTest, ARegisterLeftAtTheScreensTopOpensWithRoomForItsTitleBar)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect area = screen->availableGeometry();
    // The user pulls the workers' register up to the screen's top edge and
    // closes it; the place is kept for the next opening.
    openRegisterFromMenu(u"Kartapracovnka1"_s,
                         [&](QWidget &workers) { workers.setGeometry(area); });
    openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &workers) {
        // geometry() leaves out the frame, so the title bar lies above its top. With a work area
        // starting at 0 and a bar 24 pixels high, the contents must start at 24 or lower, although
        // the place was stored at 0.
        const int titleBar =
            workers.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &workers);
        EXPECT_GE(workers.geometry().top(), area.top() + titleBar)
            << "its title bar stays on the screen";
        EXPECT_LE(workers.geometry().bottom(), area.bottom());
    });
}

TEST_P(ScreensTest, APasteLongerThanItsCellIsCutAndSaysSo)
{
    openFromMenu(u"Profese1"_s, [&](QWidget &screen) {
        auto *grid = shown<ui::forms::DatasetGrid>(screen);
        ASSERT_TRUE(grid);
        press(screen, Button::Insert);
        // The cast proves that the code column uses the limiting editor; a plain line edit has no
        // pasteCut signal to count.
        auto *editor =
            qobject_cast<ui::forms::LimitedLineEdit *>(openCellEditor(*grid, u"KodProfs"_s));
        ASSERT_TRUE(editor) << "a code of five characters";
        struct Case
        {
            const char *what;
            QString pasted;
            QString kept;
            bool told;
        };
        // The column takes five characters: "ELE" goes in whole and silently, "ELEKTRO" has seven
        // and is cut to "ELEKT" with one signal.
        const Case cases[] = {
            {"a code that fits", u"ELE"_s, u"ELE"_s, false},
            {"a longer text", u"ELEKTRO"_s, u"ELEKT"_s, true},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            editor->clear();
            int told = 0;
            // The counter belongs to this round of the loop, so the connection is cut before it
            // goes out of scope; otherwise the next paste would write through a dangling
            // reference.
            const auto counting = QObject::connect(editor, &ui::forms::LimitedLineEdit::pasteCut,
                                                   [&told] { ++told; });
            QApplication::clipboard()->setText(c.pasted);
            // A real paste shortcut, because setText would not pass through the editor's paste
            // handling.
            QTest::keySequence(editor, QKeySequence::Paste);
            QObject::disconnect(counting);
            EXPECT_EQ(editor->text(), c.kept);
            EXPECT_EQ(told, c.told ? 1 : 0);
        }
        grid->dataset().cancel();
    });
}

TEST_P(ScreensTest, ARefusedRowIsToldInTheProgramsWordsNamingTheField)
{
    insertRow(u"CisPrior"_s, {{u"Prior"_s, u"A"_s}, {u"Nazev"_s, u"Havárie"_s}});
    struct Case
    {
        const char *what;
        QVariant key;
        QVariant name;
        QString told;
    };
    // The expected messages are built from the fields' display labels, so a renamed label does not
    // break the test as long as the message uses the same one.
    core::data::Dataset &priorities = module<core::modules::TDM2>().nxCisPrior;
    const QString key = priorities.field(u"Prior"_s).displayLabel();
    const QString name = priorities.field(u"Nazev"_s).displayLabel();
    const Case cases[] = {
        {"duplicate key", u"A"_s, u"Druhá"_s,
         u"Hodnota 'A' pole '%1' už má jiný záznam."_s.arg(key)},
        {"required key missing", QVariant(), u"Druhá"_s, u"Pole '%1' musí mít hodnotu."_s.arg(key)},
        {"required name missing", u"C"_s, QVariant(), u"Pole '%1' musí mít hodnotu."_s.arg(name)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        openFromMenu(u"Priority1"_s, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            press(screen, Button::Insert);
            typeInto(*grid, u"Prior"_s, c.key);
            typeInto(*grid, u"Nazev"_s, c.name);
            screen.findChild<QPushButton *>(u"btnOK"_s)->click();
            ASSERT_EQ(prompt.shown().size(), 1);
            const QString text = prompt.texts().value(0);
            EXPECT_TRUE(text.contains(c.told)) << text.toStdString();
            // The word would betray the database's own error text shown to the user instead of the
            // program's sentence.
            EXPECT_FALSE(text.contains(u"constraint"_s, Qt::CaseInsensitive)) << text.toStdString();
            // Each case leaves a refused row; it is cancelled so that the closing does not ask and
            // the next case starts from a list in Browse.
            grid->dataset().cancel();
        });
    }
    EXPECT_EQ(count(u"CisPrior"_s), 1);
}

TEST_P(ScreensTest, ASecondProfessionOfTheSameCodeIsRefusedNamingTheFieldAndValue)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELE"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"MECH"_s}, {u"NazevProfs"_s, u"Mechanik"_s}});
    struct Case
    {
        const char *what;
        bool insert;
        QString code;
        QString told; // empty: stored
    };
    // The two rows above are ELE and MECH. Cases that insert try a new row; the others change the
    // MECH row, once to the code ELE and once to its own, which must not count as a duplicate of
    // itself.
    const Case cases[] = {
        {"a new row of a code there", true, u"ELE"_s,
         u"Hodnota 'ELE' pole 'Kód' už má jiný záznam."_s},
        {"case ignored", true, u"ele"_s, u"Hodnota 'ele' pole 'Kód' už má jiný záznam."_s},
        {"a row changed to another's code", false, u"ELE"_s,
         u"Hodnota 'ELE' pole 'Kód' už má jiný záznam."_s},
        {"a row keeping its own code", false, u"MECH"_s, {}},
        {"a new row without a code", true, {}, u"Pole 'Kód' musí mít hodnotu."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        openFromMenu(u"Profese1"_s, [&](QWidget &screen) {
            auto *grid = shown<ui::forms::DatasetGrid>(screen);
            core::data::Dataset &list = grid->dataset();
            if (c.insert) {
                press(screen, Button::Insert);
                typeInto(*grid, u"NazevProfs"_s, u"Druhý"_s);
            } else {
                // No Edit button is pressed: typing into the located row is what puts it into
                // edit.
                ASSERT_TRUE(list.locate(u"KodProfs"_s, {u"MECH"_s}));
            }
            // An empty code is not typed at all, so the field keeps the null the insert gave it
            // and the required check has to catch it.
            if (!c.code.isEmpty())
                typeInto(*grid, u"KodProfs"_s, c.code);
            screen.findChild<QPushButton *>(u"btnOK"_s)->click();
            if (c.told.isEmpty()) {
                EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
            } else {
                EXPECT_TRUE(prompt.texts().value(0).contains(c.told))
                    << prompt.texts().join(u'\n').toStdString();
                list.cancel();
            }
        });
    }
    // UPPER also counts a row stored as 'ele', so a duplicate that differs just in case would make
    // this 2.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Profese WHERE UPPER(KodProfs) = 'ELE'"_s).toInt(),
              1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Profese WHERE KodProfs = 'MECH'"_s).toInt(), 1);
}

TEST_P(ScreensTest, AClickOnAnotherRowAfterAnEmptyInsertEditsTheClickedRecord)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELE"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"MECH"_s}, {u"NazevProfs"_s, u"Mechanik"_s}});
    openFromMenu(u"Profese1"_s, [&](QWidget &screen) {
        auto *grid = shown<ui::forms::DatasetGrid>(screen);
        ASSERT_TRUE(grid);
        core::data::Dataset &list = grid->dataset();
        ASSERT_TRUE(list.locate(u"KodProfs"_s, {u"ELE"_s}));
        press(screen, Button::Insert);
        const int column = grid->columnOf(u"KodProfs"_s);
        // The insert puts the empty row where the current record stood and pushes that one down.
        // If ELE was in row 0, the empty row is now 0 and ELE is 1; the assertion below confirms
        // it before the click.
        const int below = list.recNo() + 1;
        ASSERT_EQ(grid->model()->index(below, column).data().toString(), u"ELE"_s);
        // The rectangle is taken before the click, because the click removes the empty row and the
        // records move up again.
        const QRect cell = grid->visualRect(grid->model()->index(below, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(list.state(), core::data::Dataset::State::Browse) << "the empty row is gone";
        EXPECT_EQ(list.field(u"KodProfs"_s).asString(), u"ELE"_s) << "the clicked record";
        // The clicked row number is out of date once the empty row is gone; the highlight has to
        // follow the record and not the number, or the typing below would land in the neighbour.
        EXPECT_EQ(grid->currentIndex().row(), list.recNo()) << "the highlight is on it";
        // Typing opens the editor on the highlighted row; Enter stores it
        // in the clicked record.
        QTest::keyClick(grid, 'X');
        auto *typed = qobject_cast<QLineEdit *>(
            grid->indexWidget(grid->model()->index(list.recNo(), column)));
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->text(), u"X"_s);
        QTest::keyClick(typed, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(); // the delegate commits queued
    });
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    // The names tell which record was changed: the new code X must sit beside ELE's name, and MECH
    // must still have its own.
    EXPECT_EQ(db().scalar(u"SELECT NazevProfs FROM Profese WHERE KodProfs = 'X'"_s).toString(),
              u"Elektrikář"_s);
    EXPECT_EQ(db().scalar(u"SELECT NazevProfs FROM Profese WHERE KodProfs = 'MECH'"_s).toString(),
              u"Mechanik"_s);
    EXPECT_EQ(count(u"Profese"_s), 2);
}

TEST_P(ScreensTest, AWindowWhoseStoredPlaceIsOffTheScreenOpensOnIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A place stored on a larger screen, its title bar above the top; the
    // screens set their own size afterwards.
    const auto storedPlace = [&] {
        // A widget that is never shown serves to produce the saved form. On an area of 800 by 600
        // at 0, 0 it is 266 wide and 300 high and stands at 400, -20.
        QWidget away;
        away.setGeometry(area.left() + area.width() / 2, area.top() - 20, area.width() / 3,
                         area.height() / 2);
        return away.saveGeometry();
    };
    // Its title bar and top-left corner are on the screen, and so is the
    // rest of it unless it is wider than the screen.
    const auto onScreen = [&](QWidget &shown) {
        const QRect frame = shown.frameGeometry();
        EXPECT_TRUE(area.contains(frame.topLeft()))
            << shown.objectName().toStdString() << " at " << frame.x() << ", " << frame.y();
        // A frame wider than the area cannot be contained in it; then it must at least start at
        // the left edge.
        EXPECT_TRUE(area.contains(frame) || frame.left() == area.left())
            << shown.objectName().toStdString() << " at " << frame.x() << ", " << frame.width()
            << " wide";
    };
    struct Case
    {
        const char *what;
        QString item;
        // The settings key is the form's name followed by /Geometry, the entry the form reads when
        // it opens.
        QString key;
        bool isRegister;
    };
    const Case cases[] = {
        {"a register", u"Kartapracovnka1"_s, u"TfrmPrac/Geometry"_s, true},
        {"a dialog with its own place", u"Parametry2"_s, u"TfrmParam/Geometry"_s, false},
        {"a dialog placed by the kit", u"Manaeruivatelskchfiltr1"_s, u"TfrmManazFiltr/Geometry"_s,
         false},
        {"the machine card", u"Kartastroje1"_s, u"TfrmStroje/Geometry"_s, true},
        {"the performed maintenances", u"PrUdrzby"_s, u"TfrmUdrzby/Geometry"_s, true},
        {"the order series", u"adyobjednvek1"_s, u"TfrmRadyObj/Geometry"_s, true},
        {"the orders", u"Objednvky1"_s, u"TfrmObjednavky/Geometry"_s, true},
    };
    // One series: the orders open through its choice at once.
    addOrderSeries(u"Nákup"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew before each opening, as a screen closed earlier may have stored a place of
        // its own.
        registry->setValue(c.key, storedPlace());
        if (c.isRegister)
            openRegisterFromMenu(c.item, onScreen);
        else
            openFromMenu(c.item, onScreen);
    }
}

TEST_P(ScreensTest, ARegisterOpenedWhileADialogIsUpOpensAboveItAndOutlivesIt)
{
    // Declared outside the check because the register has to be looked at after the dialog has
    // gone; a QPointer turns null if it was deleted with it.
    QPointer<QWidget> opened;
    openFromMenu(u"Profese1"_s, [&](QWidget &dialog) {
        ASSERT_TRUE(window->shell().screens.open(u"TfrmPrac"_s));
        opened = window->windowHost().openRegister(u"TfrmPrac"_s);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->isVisible());
        // Qt blocks the other windows while a modal dialog is up, but not the dialog's own
        // children, hence the dialog as parent.
        EXPECT_EQ(opened->parentWidget(), &dialog) << "stacked on the dialog and not blocked by it";
    });
    // Deleting the dialog would delete its children too. The register outlives this only if it was
    // handed to the main window first, which the parent check below confirms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(opened) << "the register stays when the dialog goes";
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->parentWidget(), window.get());
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(ScreensTest, AFiveCharacterMachineTypeCodeCannotBeStored)
{
    openFromMenu(u"Typystroj1"_s, [&](QWidget &screen) {
        auto &types = static_cast<machines::TfrmTypyStroje &>(screen);
        // Tabs count from 0 and levels from 1, so index 2 is the third level and its table Typ3.
        types.tabs()->setCurrentIndex(2);
        EXPECT_EQ(types.activeLevel(), 3);
        EXPECT_TRUE(module<core::modules::TDM2>().fftTyp3.isActive())
            << "showing a tab opens its list";
        // Searched within the current page, since each tab has a grid and a navigator of its own.
        auto *grid = types.tabs()->currentWidget()->findChild<ui::forms::DatasetGrid *>();
        press(*types.tabs()->currentWidget(), Button::Insert);
        const QModelIndex code =
            grid->model()->index(grid->dataset().recNo(), grid->columnOf(u"Typ3"_s));
        // The editor is made by hand just to read its limit. It is freed at the end of this check,
        // while the viewport that is its parent still exists, and so leaves the parent's children
        // in time.
        std::unique_ptr<QWidget> editor(
            grid->itemDelegate()->createEditor(grid->viewport(), {}, code));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_TRUE(line);
        EXPECT_EQ(line->maxLength(), 4);
        // This goes past the editor and its limit of four, so the field itself has to cut "ABCDE"
        // to the "ABCD" found in the table.
        typeInto(*grid, u"Typ3"_s, u"ABCDE"_s);
        screen.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT Typ3 FROM Typ3"_s).toString(), u"ABCD"_s);
}

TEST_P(ScreensTest, FromTheMenuADoubleClickNeverClosesAList)
{
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
    openFromMenu(u"selnkMJ1"_s, [&](QWidget &screen) {
        auto *grid = shown<ui::forms::DatasetGrid>(screen);
        grid->setCurrentIndex(grid->model()->index(0, grid->columnOf(u"MJ"_s)));
        // The grid's signal is emitted directly. In a list opened from the menu it must have no
        // effect, whereas the picker in the next test accepts on the same signal.
        Q_EMIT grid->recordDoubleClicked();
        EXPECT_TRUE(screen.isVisible());
        EXPECT_TRUE(window->shell().state.OtevrenoZMenu);
    });
}

TEST_P(ScreensTest, APickerStandsOnTheCallersValueAndADoubleClickChoosesTheRow)
{
    for (const auto &[key, name] :
         {std::pair{u"A"_s, u"Havárie"_s}, {u"B"_s, u"Běžná"_s}, {u"C"_s, u"Nízká"_s}})
        insertRow(u"CisPrior"_s, {{u"Prior"_s, key}, {u"Nazev"_s, name}});
    core::data::Dataset &priorities = module<core::modules::TDM2>().nxCisPrior;
    const ui::forms::CodeListDialog::Definition definition{
        "TfrmCisPrior", "Priority", u"Prior"_s, {{u"Prior"_s, nullptr, 3}}};
    // The picker is built directly and not from the menu, so the double click chooses a row. It
    // works on the module's own dataset, whose current record is how the caller learns the choice.
    ui::forms::CodeListDialog picker(priorities, definition, prompt, window.get());
    picker.positionOn(u"B"_s);
    EXPECT_EQ(priorities.field(u"Prior"_s).asString(), u"B"_s);
    picker.positionOn(u"X"_s);
    EXPECT_EQ(priorities.field(u"Prior"_s).asString(), u"A"_s) << "an unknown value: the first row";

    whenModalShows([&](QWidget &) {
        // Row 2 is the third of A, B and C. The check is queued before exec(), which does not
        // return until the picker closes.
        const QModelIndex third =
            picker.grid()->model()->index(2, picker.grid()->columnOf(u"Prior"_s));
        picker.grid()->setCurrentIndex(third);
        Q_EMIT picker.grid()->recordDoubleClicked();
    });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(priorities.field(u"Prior"_s).asString(), u"C"_s);
    EXPECT_EQ(priorities.state(), core::data::Dataset::State::Browse) << "the list wrote nothing";
}

TEST_P(ScreensTest, OkOfTheWorkReportDefectsPostsAPendingEdit)
{
    insertRow(u"CisZavPrVyk"_s, {{u"Typ"_s, u"Z1"_s}, {u"Nazev"_s, u"Staré"_s}});
    openFromMenu(u"selnkzvad1"_s, [&](QWidget &screen) {
        auto *grid = shown<ui::forms::DatasetGrid>(screen);
        // Typing alone starts the edit; nothing posts it before OK is clicked, so the stored new
        // name is the button's doing.
        typeInto(*grid, u"Nazev"_s, u"Nové"_s);
        screen.findChild<QPushButton *>(u"btnOK"_s)->click();
        EXPECT_FALSE(screen.isVisible());
    });
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM CisZavPrVyk"_s).toString(), u"Nové"_s);
    EXPECT_FALSE(module<core::modules::TDM2>().fftCisZavPrVyk.isEditing());
}

// The print of the active tab's machine types: "Číselník - Typy strojů" of the
// print button's menu.
TEST_P(ScreensTest, MachineTypesPrintTheActiveTabWithItsHeadingAlsoFromALayoutDesignedOnAnother)
{
    insertRow(u"Typ1"_s, {{u"Typ1"_s, u"LIS"_s}, {u"Nazev"_s, u"Lisy"_s}});
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"CNC"_s}, {u"Nazev"_s, u"Obráběcí centra"_s}});
    // Prints one tab and answers the words of the resulting PDF. Each print goes to the same file,
    // so the words are read before the next one starts.
    const auto printTab = [&](int tab) {
        openFromMenu(u"Typystroj1"_s, [&](QWidget &screen) {
            auto &types = static_cast<machines::TfrmTypyStroje &>(screen);
            EXPECT_TRUE(types.printButton()->isEnabled());
            types.tabs()->setCurrentIndex(tab);
            types.printButton()->menu()->findChild<QAction *>(u"Ciselnik1"_s)->trigger();
        });
        return reportingtest::PdfText(printFile).words();
    };

    const QString typ3 = printTab(2);
    EXPECT_TRUE(typ3.contains(u"Číselník - Typy strojů"_s)) << typ3.toStdString();
    EXPECT_TRUE(typ3.contains(u"Typ3 Název"_s)) << typ3.toStdString();
    EXPECT_TRUE(typ3.contains(u"CNC Obráběcí centra"_s)) << typ3.toStdString();
    // LIS is stored for the first tab, so finding it here would mean that another tab's rows were
    // printed.
    EXPECT_FALSE(typ3.contains(u"LIS"_s));

    // A layout the user stored while on tab Typ1.
    reporting::ReportLayout own = prints->frmTisky().reportForKey(u"TypyStroje"_s)->builtInLayout();
    reporting::ReportElement mark;
    mark.name = u"lblVlastni"_s;
    mark.text = u"Vlastní šablona"_s;
    mark.rect = QRectF(0, 0, 60, 5);
    own.title.elements.push_back(mark);
    prints->templates().saveLayout(u"TypyStroje"_s, u"TypyStroje"_s, own);
    // A layout does not bind the print to the tab it was designed on: the same stored one must
    // give Typ3's heading and rows here and Typ1's in the print after it.
    const QString stored = printTab(2);
    EXPECT_TRUE(stored.contains(u"Vlastní šablona"_s)) << stored.toStdString();
    EXPECT_TRUE(stored.contains(u"Typ3 Název"_s)) << stored.toStdString();
    EXPECT_TRUE(stored.contains(u"CNC Obráběcí centra"_s)) << stored.toStdString();
    const QString typ1 = printTab(0);
    EXPECT_TRUE(typ1.contains(u"Typ1 Název"_s) && typ1.contains(u"LIS Lisy"_s))
        << typ1.toStdString();
}

TEST_P(ScreensTest, MachineTypesGoBackToTheBuiltInLayoutAfterAskingAndTellTheRestartEvenWithoutOne)
{
    struct Case
    {
        bool stored;
        core::Prompt::Answer answer;
        int rowsLeft;
        bool told;
    };
    // Yes removes the stored layout and tells about the restart, No keeps the row and tells
    // nothing, and Yes with nothing stored still tells it.
    const Case cases[] = {
        {true, core::Prompt::Answer::Yes, 0, true},
        {true, core::Prompt::Answer::No, 1, false},
        {false, core::Prompt::Answer::Yes, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // The database is shared by the three cases, and the second leaves its row behind, so each
        // starts from an empty table.
        db().exec(u"DELETE FROM Template"_s);
        if (c.stored)
            insertRow(u"Template"_s,
                      {{u"Name"_s, u"TypyStroje"_s}, {u"Report"_s, u"TypyStroje"_s}});
        prompt.clear();
        prompt.queueAnswer(c.answer);
        openFromMenu(u"Typystroj1"_s, [&](QWidget &screen) {
            static_cast<machines::TfrmTypyStroje &>(screen)
                .printButton()
                ->menu()
                ->findChild<QAction *>(u"Nastavitzpet1"_s)
                ->trigger();
        });
        EXPECT_EQ(count(u"Template"_s), c.rowsLeft);
        // contains() on a string list looks for a whole entry, so the message has to match this
        // sentence exactly.
        EXPECT_EQ(prompt.texts().contains(u"Změna se projeví až při dalším spuštění programu."_s),
                  c.told)
            << prompt.texts().join(u'\n').toStdString();
    }
}

TEST_P(ScreensTest, AListKeepsTheUsersColumnWidthAndFilterBarFromTheMenu)
{
    for (const auto &[key, name] :
         {std::pair{u"A"_s, u"Havárie"_s}, {u"B"_s, u"Běžná"_s}, {u"C"_s, u"Nízká"_s}})
        insertRow(u"CisPrior"_s, {{u"Prior"_s, key}, {u"Nazev"_s, name}});
    // The path is made of the user's name from SetUp, the form and the grid, so another user or
    // list has a file of its own.
    const QString file = folder.filePath(u"Gridy/MASTER/TfrmCisPrior.SMDBGrid1.grd"_s);
    openList(u"Priority1"_s, [&](ui::forms::DatasetGrid &grid) {
        EXPECT_TRUE(grid.hasExOption(ui::forms::TSMDBGrid::eoShowFilterBar));
        grid.horizontalHeader()->resizeSection(grid.columnOf(u"Nazev"_s), 213);
        ui::grid::GridColumns &columns = grid.columns();
        // Setting the value alone filters nothing; ApplyFilter takes it from the columns and
        // leaves one of the three rows.
        columns[columns.indexOfField(u"Nazev"_s)].filterValue = u"Běžná"_s;
        grid.ApplyFilter();
        EXPECT_EQ(grid.dataset().recordCount(), 1);
        EXPECT_EQ(grid.dataset().field(u"Prior"_s).asString(), u"B"_s);
    });
    EXPECT_TRUE(QFile::exists(file)) << "saved when the list closed";

    // A second opening gets a new screen, so the width can come only from the saved file. The
    // three rows show that the filter was not saved with it.
    openList(u"Priority1"_s, [&](ui::forms::DatasetGrid &grid) {
        EXPECT_EQ(grid.horizontalHeader()->sectionSize(grid.columnOf(u"Nazev"_s)), 213);
        EXPECT_EQ(grid.dataset().recordCount(), 3)
            << "the bar's condition ended with the list it was typed in";
        // Restoring the defaults must also keep the closing list from saving its current look, or
        // the file would be there again.
        grid.saver()->SetDefault();
    });
    EXPECT_FALSE(QFile::exists(file)) << "the design comes back: nothing saved over it";
}

TEST_P(ScreensTest, AListExportsItsRowsToExcelFromThePopup)
{
    for (const auto &[key, name] : {std::pair{u"A"_s, u"Havárie"_s}, {u"B"_s, u"Běžná"_s}})
        insertRow(u"CisPrior"_s, {{u"Prior"_s, key}, {u"Nazev"_s, name}});
    openList(u"Priority1"_s, [&](ui::forms::DatasetGrid &grid) {
        // The program's own dialog starts in the user's documents, not the program's folder.
        QString started;
        // Notes where the dialog starts and closes it without a choice. It must be queued before
        // the signal, because the export waits in the dialog.
        whenModalShows([&](QWidget &dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(&dialog))
                started = files->directory().absolutePath();
            dialog.close();
        });
        Q_EMIT grid.exportRequested();
        EXPECT_EQ(started, QDir(ui::kit::documentsPath()).absolutePath());
        // From here the chooser answers in place of the dialog. It gives a name without an
        // extension, while the file read below is priority.xlsx, so the export has to add it.
        grid.setExportFileChooser([&] { return folder.filePath(u"priority"_s); });
        ASSERT_TRUE(grid.isHandled(&ui::forms::TSMDBGrid::exportRequested));
        Q_EMIT grid.exportRequested();
    });
    QProcess python;
    // The workbook is read back by another library, so an error the writer made cannot hide in its
    // own reader. The test needs Python with openpyxl on the machine and fails at the exit code
    // without it.
    python.start(
        u"/usr/bin/python3"_s,
        {u"-c"_s,
         u"import sys, openpyxl\n"
         "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):\n"
         "    print('|'.join(str(v) for v in row))"_s,
         folder.filePath(u"priority.xlsx"_s)});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList rows =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // One heading row and the two records; the cells are joined with a bar, so the first record
    // reads A|Havárie.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].contains(u"A|Havárie"_s)) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].contains(u"B|Běžná"_s)) << rows[2].toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(ScreensTest);

} // namespace
