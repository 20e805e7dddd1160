/*
 * Drives the journal viewer, the SQL editor and the table editor through the main window as a user
 * does, then checks the database, the prompts and the ServisAudit records. A test first inserts
 * its rows and queues its answers, then opens a screen; the checks run in a callback while that
 * modal screen is up. The callback therefore has to be registered before the call that opens the
 * screen. Window, prompt, registry and database come from the fixture, and every test runs once
 * per backend.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "admin/service/ChangeStatement.h"
#include "admin/service/QueryRefused.h"
#include "admin/service/ReadOnlyQuery.h"
#include "admin/service/forms/TfrmJournal.h"
#include "admin/service/forms/TfrmSQLeditor.h"
#include "admin/service/forms/TfrmSQLskript.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/text/CodePage1250.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/GridPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QWizard>
#include <QXmlStreamReader>
#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include <shapefil.h>

using namespace Qt::StringLiterals;

namespace {

using Answer = core::Prompt::Answer;
using admin::service::TfrmJournal;
using admin::service::TfrmSQLeditor;
using admin::service::TfrmSQLskript;

// With VELMARIS_SCREENSHOTS set, the screen as the user sees it, to look at.
void saveScreenshot(QWidget &screen, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELMARIS_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Pending layout and paint events are handled first, otherwise the grab could show a
    // half-built screen.
    QApplication::processEvents();
    EXPECT_TRUE(screen.grab().save(QDir(folder).filePath(name + u".png"_s), "PNG"));
}

// Adds to the screen fixture the service-code gate, journal rows, a way to take the service right
// away, and typing helpers. Its helpers read the database directly, so a check does not depend on
// what a screen claims to have done.
class ServiceScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it must be asked for here
        // before the window is touched.
        if (IsSkipped())
            return;
        // Answers the service-code gate with yes, so no code dialog holds up a test.
        window->shell().gates.serviceCodeDialog = [] { return true; };
    }

    // Writes a journal row directly, without a real change to a machine. State is the kind of
    // change and Stav its side, Old or New; together they decide the colours.
    void addJournalRow(const QString &machine, const QString &state, const QString &stav,
                       const QString &name)
    {
        insertRow(u"JouStroje"_s,
                  {{u"EvidCislo"_s, machine},
                   {u"State"_s, state},
                   {u"Stav"_s, stav},
                   {u"Nazev"_s, name},
                   {u"Kdo"_s, u"ADMIN"_s}});
    }

    // Changes the stored right only. Call it before opening the screen under test; the toolbar
    // test also logs in again before it looks at its button.
    void withoutServiceRight()
    {
        db().exec(u"UPDATE Rights SET mniServis = ? WHERE TYPUIS = 1"_s, {false});
    }

    // Clears first, because key clicks would otherwise be added to the text a screen starts with.
    static void type(QPlainTextEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Types the text into the editor and presses EXECUTE, as a user does.
    static void run(TfrmSQLeditor &editor, const QString &text)
    {
        type(editor.textEdit(), text);
        editor.executeButton()->click();
    }

    // Names are put in upper case so that checks do not hang on the case in which a backend
    // reports them.
    static QStringList fieldNames(const core::data::Dataset &rows)
    {
        QStringList names;
        for (int i = 0; i < rows.fieldCount(); ++i)
            names.append(rows.fieldAt(i).name().toUpper());
        return names;
    }

    // Sorted, so a comparison does not depend on the order of inserting: ks and then kg come back
    // as kg, ks.
    QStringList units()
    {
        QStringList found;
        auto rows = db().select(u"SELECT MJ FROM CisMJ ORDER BY MJ"_s);
        while (rows->next())
            found.append(rows->value(0).toString());
        return found;
    }
};

// The argument holds the journal table and the machine, separated by a tab. M1 has three of the
// four rows, so its viewer shows 3; M9 has none, so open returns false.
TEST_P(ServiceScreensTest, AMachinesJournalOpensFilteredToItColouredAndWithoutDeleting)
{
    addJournalRow(u"M1"_s, u"Insert"_s, u"New"_s, u"Lis"_s);
    addJournalRow(u"M1"_s, u"Edit"_s, u"Old"_s, u"Lis"_s);
    addJournalRow(u"M1"_s, u"Edit"_s, u"New"_s, u"Lis 2"_s);
    addJournalRow(u"M2"_s, u"Delete"_s, u"Old"_s, u"Vrtačka"_s);
    const core::ScreenRegistry &screens = window->shell().screens;
    EXPECT_FALSE(screens.open(u"TfrmJournal"_s, u"JouStroje\tM9"_s)) << "no rows, no viewer";
    bool shown = false;
    // The flag proves that the callback ran. Without it, a viewer that failed to open would skip
    // every check inside and the test would still pass.
    whenModalShows([&](QWidget &screen) {
        shown = true;
        auto &journal = dynamic_cast<TfrmJournal &>(screen);
        EXPECT_EQ(journal.pages()->count(), 1);
        EXPECT_EQ(journal.current().recordCount(), 3);
        EXPECT_EQ(journal.deleteItem(u"JouStroje"_s), nullptr) << "a register never deletes";
        ui::forms::DatasetGrid *grid = journal.grid(u"JouStroje"_s);
        // Reads the colour through the model's role, as the grid does when it paints, instead of
        // asking JournalCellColours again.
        const auto cell = [&](int row, const QString &field, int role) {
            return grid->model()->index(row, grid->columnOf(field)).data(role).value<QColor>();
        };
        // From the first record on, the rows are the Insert, the Old side of the Edit and its New
        // side.
        journal.current().first();
        EXPECT_EQ(cell(0, u"Nazev"_s, Qt::BackgroundRole), QColor(0, 255, 0));
        EXPECT_EQ(cell(1, u"Nazev"_s, Qt::ForegroundRole), QColor(Qt::red));
        EXPECT_EQ(cell(1, u"Nazev"_s, Qt::BackgroundRole), QColor(Qt::yellow));
        // The rule's green is the dark (0, 128, 0). Qt::green is (0, 255, 0), the lime expected
        // for the Insert row.
        EXPECT_EQ(cell(2, u"Nazev"_s, Qt::ForegroundRole), QColor(0, 128, 0));
        EXPECT_EQ(cell(2, u"EvidCislo"_s, Qt::BackgroundRole), QColor(Qt::white));
        saveScreenshot(screen, u"journal-machine"_s);
    });
    screens.open(u"TfrmJournal"_s, u"JouStroje\tM1"_s);
    EXPECT_TRUE(shown);
    // The filter sits on the module's own dataset, which outlives the viewer. Left on, it would go
    // on hiding the other machines' rows from later users of that dataset.
    auto &machines = module<core::modules::TDMarchiv>().nxJouStroje;
    EXPECT_FALSE(machines.isFiltered()) << "the filter goes with the viewer";
}

// Opened from the menu, the journal shows four tabs and offers deleting, unlike the viewer of a
// single machine. The filter for M1 leaves 2 of the 3 rows, and only those may go.
TEST_P(ServiceScreensTest, AnAdministratorDeletesTheFilteredJournalRowsAndTheDeletionIsRecorded)
{
    addJournalRow(u"M1"_s, u"Insert"_s, u"New"_s, u"Lis"_s);
    addJournalRow(u"M1"_s, u"Edit"_s, u"New"_s, u"Lis 2"_s);
    addJournalRow(u"M2"_s, u"Insert"_s, u"New"_s, u"Vrtačka"_s);
    openFromMenu(u"urnlzmn1"_s, [&](QWidget &shown) {
        auto &journal = dynamic_cast<TfrmJournal &>(shown);
        EXPECT_EQ(journal.pages()->count(), 4);
        saveScreenshot(shown, u"journal-menu"_s);
        QAction *remove = journal.deleteItem(u"JouStroje"_s);
        ASSERT_TRUE(remove);
        journal.current().setFilterText(u"[EvidCislo] = 'M1'"_s);
        journal.current().setFiltered(true);
        // The menu is never really popped up, so its signal is sent by hand; the item's text with
        // the current count is checked right after it.
        Q_EMIT journal.grid(u"JouStroje"_s)->popupMenu()->aboutToShow();
        EXPECT_EQ(remove->text(), u"Delete 2 records"_s);
        // The answer is queued before the trigger, because the question comes up inside that call.
        prompt.queueAnswer(Answer::No);
        remove->trigger();
        EXPECT_EQ(count(u"JouStroje"_s), 3) << "No deletes nothing";
        prompt.queueAnswer(Answer::Yes);
        remove->trigger();
        EXPECT_EQ(count(u"JouStroje"_s), 1);
        EXPECT_EQ(journal.current().recordCount(), 0);
    });
    EXPECT_EQ(db().scalar(u"SELECT EvidCislo FROM JouStroje"_s).toString(), u"M2"_s);
    // The record keeps the filter text and the number of rows deleted, so it still tells which
    // rows went after they are gone.
    auto audit = db().select(u"SELECT Akce, Tabulka, Text, Pocet FROM ServisAudit"_s);
    ASSERT_TRUE(audit->next());
    EXPECT_EQ(audit->value(0).toString(), u"JournalDelete"_s);
    EXPECT_EQ(audit->value(1).toString(), u"JouStroje"_s);
    EXPECT_EQ(audit->value(2).toString(), u"[EvidCislo] = 'M1'"_s);
    EXPECT_EQ(audit->value(3).toInt(), 2);
}

// The journal itself still opens; the delete item is missing altogether, not merely disabled.
TEST_P(ServiceScreensTest, WithoutTheServiceRightTheJournalOffersNoDeleting)
{
    addJournalRow(u"M1"_s, u"Insert"_s, u"New"_s, u"Lis"_s);
    withoutServiceRight();
    openFromMenu(u"urnlzmn1"_s, [&](QWidget &shown) {
        EXPECT_EQ(dynamic_cast<TfrmJournal &>(shown).deleteItem(u"JouStroje"_s), nullptr);
    });
}

TEST_P(ServiceScreensTest, TheSqlEditorShowsRowsButNeverAPassword)
{
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        // Drops prompts left from before, since the next check expects an empty list.
        prompt.clear();
        run(editor, u"select * from Udrzby"_s);
        EXPECT_EQ(editor.status(), TfrmSQLeditor::Status::Done);
        EXPECT_TRUE(prompt.texts().isEmpty()) << "a plain query asks nothing";
        EXPECT_TRUE(fieldNames(editor.result()).contains(u"DATUM"_s));

        // A star query on Uis is not refused. It runs, and the two password columns are left out
        // of the result while JMENOUIS stays.
        run(editor, u"select * from Uis"_s);
        EXPECT_EQ(editor.status(), TfrmSQLeditor::Status::Done);
        EXPECT_EQ(editor.result().recordCount(), 1);
        EXPECT_FALSE(fieldNames(editor.result()).contains(u"HESLO"_s));
        EXPECT_FALSE(fieldNames(editor.result()).contains(u"HESLOKON"_s));
        EXPECT_TRUE(fieldNames(editor.result()).contains(u"JMENOUIS"_s));
        saveScreenshot(shown, u"sql-editor"_s);

        // Naming the column is refused in whatever form: plain, inside a function, with an alias
        // with or without "as", or joined to another field.
        for (const QString &text : {u"SELECT Heslo FROM Uis"_s, u"SELECT upper(Heslo) FROM Uis"_s,
                                    u"SELECT Heslo x FROM Uis"_s, u"SELECT Heslo as x FROM Uis"_s,
                                    u"SELECT JMENOUIS || HesloKon FROM Uis"_s}) {
            SCOPED_TRACE(text.toStdString());
            prompt.clear();
            run(editor, text);
            EXPECT_EQ(editor.status(), TfrmSQLeditor::Status::Refused);
            EXPECT_EQ(prompt.lastText(), u"This is not allowed!"_s);
            // The refusal also closes the result, so rows of the previous query do not stay on
            // screen under the new text.
            EXPECT_FALSE(editor.result().isActive());
        }
        // This text fails at the first check, for its opening word, and gets a different message
        // from the password refusals.
        run(editor, u"UPDATE Plan SET Nazev = 'x'"_s);
        EXPECT_EQ(prompt.lastText(), u"SQL SELECT missing!"_s);
    });
}

TEST_P(ServiceScreensTest, APlainQueryChangesNothingWhateverItHolds)
{
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        for (const QString &text :
             {u"SELECT 1; DELETE FROM CisMJ"_s, u"SELECT * INTO Kopie FROM CisMJ"_s}) {
            SCOPED_TRACE(text.toStdString());
            // The gates of DELETE are passed: the statement still changes nothing.
            prompt.queueAnswer(Answer::Yes);
            // Answers are queued so that a question does not end the run early: the refusal has to
            // come from the execution and not from a No.
            prompt.queueAnswer(Answer::Yes);
            run(editor, text);
            EXPECT_EQ(editor.status(), TfrmSQLeditor::Status::Refused);
        }
        EXPECT_EQ(units(), QStringList{u"ks"_s});
    });
    // The same promise without the editor in front. The WITH text would never pass the editor's
    // check of the first word, so here the query itself has to refuse it.
    const admin::service::ReadOnlyQuery query(db());
    for (const QString &text : {u"SELECT 1; DELETE FROM CisMJ"_s,
                                u"WITH d AS (DELETE FROM CisMJ RETURNING MJ) SELECT * FROM d"_s,
                                u"SELECT * FROM CisMJ; ATTACH DATABASE 'x.db' AS x"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(query.run(text), admin::service::QueryRefused);
    }
    EXPECT_EQ(units(), QStringList{u"ks"_s});
    // One closing semicolon starts no second statement and is accepted.
    EXPECT_EQ(query.run(u"SELECT MJ FROM CisMJ;"_s).rows.size(), 1u);
}

// The statement runs before the question, which is how the question can name the number of changed
// rows. No takes the change back, Yes commits it. The same UPDATE is run twice to show both ways.
TEST_P(ServiceScreensTest, InChangeModeAnUpdateShowsItsRowsAndCommitsOnlyOnYesWithItsRecord)
{
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"kg"_s}});
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        ASSERT_TRUE(editor.changeMode()->isVisibleTo(&editor));
        // Clicked like a user's tick; the mode has to be on before the statement is executed.
        editor.changeMode()->click();
        ASSERT_TRUE(editor.changeMode()->isChecked());
        prompt.clear();
        prompt.queueAnswer(Answer::No);
        run(editor, u"UPDATE CisMJ SET MJ = MJ || 'x'"_s);
        // Both units are changed by the one statement, hence 2 rows. After No they must read kg
        // and ks again, without the x.
        EXPECT_TRUE(prompt.texts().contains(u"The statement changed 2 rows. Commit the change?"_s));
        EXPECT_EQ(units(), (QStringList{u"kg"_s, u"ks"_s})) << "No undoes it";
        prompt.queueAnswer(Answer::Yes);
        run(editor, u"UPDATE CisMJ SET MJ = MJ || 'x'"_s);
        EXPECT_EQ(units(), (QStringList{u"kgx"_s, u"ksx"_s}));
        EXPECT_EQ(prompt.lastText(), u"Committed: 2 rows changed."_s);
    });
    auto audit = db().select(u"SELECT Akce, Text, Pocet, KodUIS FROM ServisAudit"_s);
    // Two runs, one record: only the committed run is written down, with its full text and its
    // count of 2.
    ASSERT_TRUE(audit->next());
    EXPECT_EQ(audit->value(0).toString(), u"SQL"_s);
    EXPECT_EQ(audit->value(1).toString(), u"UPDATE CisMJ SET MJ = MJ || 'x'"_s);
    EXPECT_EQ(audit->value(2).toInt(), 2);
    EXPECT_FALSE(audit->next()) << "the undone change left no record";
}

TEST_P(ServiceScreensTest, WithoutTheServiceRightThereIsNoChangeMode)
{
    withoutServiceRight();
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        // Asked relative to the screen, so the answer concerns the control's own setting and not
        // whether the window is showing at that moment.
        EXPECT_FALSE(dynamic_cast<TfrmSQLeditor &>(shown).changeMode()->isVisibleTo(&shown));
    });
}

TEST_P(ServiceScreensTest, TheTableEditorOpensTheRequestedTableAndField)
{
    insertRow(u"Udrzby"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"NazevStroje"_s, u"Lis"_s}});
    openFromMenu(u"SQLskript1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLskript &>(shown);
        // Only a lower-case "from" is understood. The refused request leaves table() null, so
        // nothing has been opened yet when the next request is typed.
        type(editor.requestEdit(), u"select Datum FROM Udrzby"_s);
        editor.executeButton()->click();
        EXPECT_EQ(editor.table(), nullptr) << "FROM in capitals does nothing";
        type(editor.requestEdit(), u"select Datum from Udrzby"_s);
        editor.executeButton()->click();
        ASSERT_TRUE(editor.table());
        // Without "byDefault" the table's first index.
        EXPECT_EQ(editor.table()->indexName(),
                  core::schema::findTable(u"Udrzby"_s)->indices.front().name);
        EXPECT_EQ(editor.caption()->text(), u" Table Udrzby"_s);
        // The single-field request hides the other columns instead of dropping them, so hidden
        // ones have to be counted out.
        int visible = 0;
        for (int c = 0; c < editor.grid()->model()->columnCount(); ++c)
            visible += editor.grid()->isColumnHidden(c) ? 0 : 1;
        EXPECT_EQ(visible, 1);
        EXPECT_FALSE(editor.grid()->isColumnHidden(editor.grid()->columnOf(u"Datum"_s)));

        // Typed in lower case: the read-only rule and the password rule must find Uis all the
        // same.
        type(editor.requestEdit(), u"select * from uis"_s);
        editor.executeButton()->click();
        ASSERT_TRUE(editor.table());
        EXPECT_TRUE(editor.table()->isReadOnly());
        // The column may be missing or hidden. The order of the two tests matters: a negative
        // column must not reach isColumnHidden.
        EXPECT_EQ(editor.grid()->columnOf(u"HESLO"_s) < 0
                      || editor.grid()->isColumnHidden(editor.grid()->columnOf(u"HESLO"_s)),
                  true);
        EXPECT_TRUE(editor.table()->field(u"HESLO"_s).isNull()) << "never even read";
        saveScreenshot(shown, u"table-editor"_s);

        type(editor.requestEdit(), u"select * from PARAM"_s);
        editor.executeButton()->click();
        using Button = ui::forms::DatasetNavigator::Button;
        // Param allows changing a row but neither adding nor removing one, so Edit alone stays of
        // these three buttons.
        EXPECT_FALSE(editor.navigator()->button(Button::Insert)->isVisibleTo(&editor));
        EXPECT_FALSE(editor.navigator()->button(Button::Delete)->isVisibleTo(&editor));
        EXPECT_TRUE(editor.navigator()->button(Button::Edit)->isVisibleTo(&editor))
            << prompt.texts().join(u'|').toStdString();
        // Nor through the grid's own keys.
        const int rows = editor.table()->recordCount();
        // Insert and Down, which in a database grid can begin a new row, must leave the table in
        // Browse; Ctrl+Delete must leave the number of rows as it was.
        editor.grid()->setFocus();
        QTest::keyClick(editor.grid(), Qt::Key_Insert);
        QTest::keyClick(editor.grid(), Qt::Key_Down);
        EXPECT_EQ(editor.table()->state(), core::data::Dataset::State::Browse);
        QTest::keyClick(editor.grid(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(editor.table()->recordCount(), rows);
    });
}

TEST_P(ServiceScreensTest, NoToAreYouSureLeavesTheRowAndYesPostsItWithItsRecord)
{
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
    openFromMenu(u"SQLskript1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLskript &>(shown);
        type(editor.requestEdit(), u"select * from CisMJ"_s);
        editor.executeButton()->click();
        ASSERT_TRUE(editor.table());
        core::data::TableDataset &table = *editor.table();
        using Button = ui::forms::DatasetNavigator::Button;
        // No has to come first. It must leave ks in place; after a Yes the row would already hold
        // kus, and the No pass could not show that nothing was written.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            editor.navigator()->button(Button::Edit)->click();
            table.field(u"MJ"_s).setValue(u"kus"_s);
            prompt.queueAnswer(answer);
            editor.navigator()->button(Button::Post)->click();
            // Editing ends after either answer: No drops the typed value and does not leave the
            // row open.
            EXPECT_FALSE(table.isEditing());
            EXPECT_EQ(units(), QStringList{answer == Answer::Yes ? u"kus"_s : u"ks"_s});
        }
        ASSERT_FALSE(prompt.shown().isEmpty());
        const auto &question = prompt.shown().last();
        EXPECT_EQ(question.text, u"Are you sure?"_s);
        EXPECT_EQ(question.buttons, core::Prompt::Buttons::YesNoDefaultNo)
            << "Enter out of habit writes nothing";
    });
    // Only the Yes pass leaves a record. It holds the field before and after as name=value lines,
    // so the earlier value can be read back from it.
    auto audit = db().select(u"SELECT Akce, Tabulka, Text FROM ServisAudit"_s);
    ASSERT_TRUE(audit->next());
    EXPECT_EQ(audit->value(0).toString(), u"TablePost"_s);
    EXPECT_EQ(audit->value(1).toString(), u"CisMJ"_s);
    EXPECT_EQ(audit->value(2).toString(), u"Old:\nMJ=ks\nNew:\nMJ=kus"_s);
    EXPECT_FALSE(audit->next());
}

// The refusal comes before any screen exists: openMenuItem returns false and the user gets a
// message.
TEST_P(ServiceScreensTest, ANonAdministratorCannotOpenTheTableEditor)
{
    withoutServiceRight();
    EXPECT_FALSE(window->shell().screens.openMenuItem(u"SQLskript1"_s));
    EXPECT_EQ(prompt.lastText(), u"Editor tabulek smí otevřít jen správce."_s);
}

// A text with no table after FROM stays Idle, and so does one holding a changing keyword. The
// third case has "delete" only inside a literal, yet that is enough, since keywords are looked for
// there too.
TEST_P(ServiceScreensTest, FromTheToolbarTheStoredTextRunsUnlessItIsBareOrChangesData)
{
    const core::Screen *screen = window->shell().screens.find(u"TfrmSQLeditor"_s);
    ASSERT_TRUE(screen);
    const struct
    {
        QString stored;
        TfrmSQLeditor::Status after;
    } cases[] = {
        {u"SELECT * FROM"_s, TfrmSQLeditor::Status::Idle},
        {u"select * from CisMJ"_s, TfrmSQLeditor::Status::Done},
        {u"select * from CisMJ where MJ = 'delete'"_s, TfrmSQLeditor::Status::Idle},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Stored before the screen is created, so that each new editor starts with this case's
        // text.
        registry->setValue(u"frmSQLeditor/SQL"_s, QStringList{c.stored});
        core::ScreenCall call{.owner = window.get(), .argument = u"toolbar"_s};
        // Created directly and not opened as a modal screen, so the test holds the editor and gets
        // a fresh one for each case.
        std::unique_ptr<TfrmSQLeditor> editor(dynamic_cast<TfrmSQLeditor *>(screen->create(call)));
        ASSERT_TRUE(editor);
        // A fixed wait, because Idle is the expected result in two cases and there is no change of
        // status to wait for.
        QTest::qWait(300);
        EXPECT_EQ(editor->status(), c.after);
    }
}

// The text left in the editor runs as soon as the toolbar's button opens it;
// from the menu it waits for EXECUTE.
TEST_P(ServiceScreensTest, TheToolbarsSqlButtonRunsTheTextLeftInTheEditor)
{
    insertRow(u"CisMJ"_s, {{u"MJ"_s, u"ks"_s}});
    // Typing without EXECUTE is enough: closing the screen leaves the text for the next opening.
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        type(dynamic_cast<TfrmSQLeditor &>(shown).textEdit(), u"select MJ from CisMJ"_s);
    });
    auto *button = window->SMToolbar1()->findChild<QAction *>(u"tbSQLeditor"_s);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    bool ran = false;
    whenModalShows([&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        // Handles events until the status is Done or the wait times out. On a timeout ran stays
        // false and the check after the trigger fails.
        ran = QTest::qWaitFor([&] { return editor.status() == TfrmSQLeditor::Status::Done; });
        EXPECT_EQ(editor.result().recordCount(), 1);
    });
    button->trigger();
    EXPECT_TRUE(ran) << "the stored text ran without EXECUTE";
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        // Time enough for a wrongly started run to show; the text is there, but the menu must not
        // run it.
        QTest::qWait(300);
        EXPECT_EQ(editor.status(), TfrmSQLeditor::Status::Idle);
    });

    withoutServiceRight();
    // The new login makes the window take up the changed right. The button is then looked up again
    // instead of trusting the earlier pointer.
    window->login(1, 1);
    button = window->SMToolbar1()->findChild<QAction *>(u"tbSQLeditor"_s);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled()) << "without the service right";
}

// The blanks around the text are gone after the round trip, and loading also runs the text without
// EXECUTE.
TEST_P(ServiceScreensTest, ATextSavedToAFileComesBackAndRuns)
{
    const QString file = folder.filePath(u"Gridy/dotaz.sql"_s);
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        type(editor.textEdit(), u"  select * from CisMJ  "_s);
        ASSERT_TRUE(editor.saveFile(file));
        // Replaces the text first, so that what is found after loading can only come from the
        // file.
        type(editor.textEdit(), u"select 1"_s);
        editor.loadFile(file);
        EXPECT_EQ(editor.textEdit()->toPlainText(), u"select * from CisMJ"_s);
        EXPECT_EQ(editor.fileLabel()->text(), u"SQL: dotaz.sql"_s);
        EXPECT_EQ(editor.status(), TfrmSQLeditor::Status::Done);
    });
}

// Each format of the result's export, chosen in the wizard as a user does,
// keeps a text with markup, quotes and Czech letters as it is.
TEST_P(ServiceScreensTest, TheResultExportsInEveryFormatTheWizardOffers)
{
    using Format = ui::grid::GridExport::Format;
    // Holds what the formats treat differently: a letter outside ASCII, markup signs, double
    // quotes and an apostrophe.
    const QString value = u"kč <b> & \"x\" it's"_s;
    const auto read = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    };
    // One check per format, run on the finished file. The ODT is tested only for PK, the signature
    // of the ZIP archive it is.
    const struct
    {
        Format format;
        std::function<void(const QString &path)> check;
    } cases[] = {
        {Format::Html,
         [&](const QString &path) {
             EXPECT_TRUE(QString::fromUtf8(read(path))
                             .contains(u"<td>kč &lt;b&gt; &amp; &quot;x&quot; it's</td>"_s));
         }},
        {Format::Xml,
         [&](const QString &path) {
             // Read back with a parser, so it is the decoded text that must match, however the
             // writer escaped it.
             QXmlStreamReader xml(read(path));
             QStringList values;
             while (!xml.atEnd())
                 if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"value"_s)
                     values.append(xml.readElementText());
             EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
             EXPECT_EQ(values, (QStringList{value, u"2.5"_s}));
         }},
        {Format::Json,
         [&](const QString &path) {
             const QJsonArray rows = QJsonDocument::fromJson(read(path)).array();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows.at(0)[u"Text"_s].toString(), value);
             EXPECT_EQ(rows.at(0)[u"Cislo"_s].toDouble(), 2.5);
         }},
        {Format::Sql,
         [&](const QString &path) {
             // Only the apostrophe is doubled, as SQL literals need; the double quotes stay
             // single. The number is written without quotes.
             EXPECT_EQ(QString::fromUtf8(read(path)),
                       u"INSERT INTO \"vysledek\" (\"Text\", \"Cislo\") VALUES "
                       u"('kč <b> & \"x\" it''s', 2.5);\n"_s);
         }},
        {Format::Rtf,
         [&](const QString &path) {
             const QByteArray rtf = read(path);
             EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
             // The letter č is U+010D, 269 in decimal; the question mark after it is what a reader
             // without Unicode shows instead.
             EXPECT_TRUE(rtf.contains("k\\u269?")) << "č as a Unicode escape";
         }},
        {Format::Pdf,
         [&](const QString &path) {
             EXPECT_TRUE(reportingtest::PdfText(path).words().contains(value));
         }},
        {Format::Odt, [&](const QString &path) { EXPECT_TRUE(read(path).startsWith("PK")); }},
        {Format::Dif,
         [&](const QString &path) {
             const QString dif = QString::fromUtf8(read(path));
             EXPECT_TRUE(dif.startsWith(u"TABLE\r\n"_s));
             // DIF doubles the quotes inside a text. The leading 1 marks a text, the leading 0 a
             // number.
             EXPECT_TRUE(dif.contains(u"1,0\r\n\"kč <b> & \"\"x\"\" it's\"\r\n"_s));
             EXPECT_TRUE(dif.contains(u"0,2.5\r\nV\r\n"_s));
         }},
        {Format::Sylk,
         [&](const QString &path) {
             const QString sylk = QString::fromUtf8(read(path));
             // Y is the row and X the column, so the only record stands in the second row. Unlike
             // in DIF, the inner quotes are not doubled.
             EXPECT_TRUE(sylk.contains(u"C;Y2;X1;K\"kč <b> & \"x\" it's\"\r\n"_s));
             EXPECT_TRUE(sylk.contains(u"C;Y2;X2;K2.5\r\n"_s));
         }},
        {Format::Ldif,
         [&](const QString &path) {
             const QString ldif = QString::fromUtf8(read(path));
             // LDIF marks a base64 value with two colons. The plain number below keeps a single
             // one.
             EXPECT_TRUE(ldif.contains(u"\nText:: "_s
                                       + QString::fromLatin1(value.toUtf8().toBase64()) + u'\n'))
                 << "a value past ASCII in base64";
             EXPECT_TRUE(ldif.contains(u"\nCislo: 2.5\n"_s));
         }},
        {Format::Dbf,
         [&](const QString &path) {
             DBFHandle dbf = DBFOpen(QFile::encodeName(path).constData(), "rb");
             ASSERT_TRUE(dbf);
             EXPECT_EQ(DBFGetRecordCount(dbf), 1);
             // The file holds Windows-1250 bytes, so the text is decoded before comparing; a
             // comparison as UTF-8 would fail on č.
             EXPECT_EQ(core::text::decodeCp1250(DBFReadStringAttribute(dbf, 0, 0)), value);
             EXPECT_EQ(DBFReadDoubleAttribute(dbf, 0, 1), 2.5);
             DBFClose(dbf);
         }},
        {Format::Clipboard,
         [&](const QString &) {
             // There is no file to read. The number carries a decimal comma here, 2,5, whereas the
             // file formats checked above write 2.5.
             EXPECT_TRUE(QApplication::clipboard()->text().endsWith(value + u"\t2,5\n"_s));
         }},
    };
    openFromMenu(u"SQLeditor1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLeditor &>(shown);
        // Pasted: key clicks carry no Czech letters.
        editor.textEdit()->setPlainText(
            u"select 'kč <b> & \"x\" it''s' AS \"Text\", 2.5 AS \"Cislo\""_s);
        // The doubled apostrophe in the statement yields the single one in the value. The quoted
        // aliases keep their capital letters, which the JSON and SQL checks rely on.
        editor.executeButton()->click();
        ASSERT_EQ(editor.status(), TfrmSQLeditor::Status::Done);
        for (const auto &c : cases) {
            const QString path =
                folder.filePath(u"vysledek."_s + ui::grid::GridExport::suffixOf(c.format));
            SCOPED_TRACE(path.toStdString());
            // Registered anew for every format, before the click below opens the wizard.
            whenModalShows([&](QWidget &wizardWindow) {
                auto &wizard = dynamic_cast<ui::forms::ExportWizard &>(wizardWindow);
                saveScreenshot(wizard, u"sql-editor-export"_s);
                QRadioButton *format = wizard.formatButton(c.format);
                ASSERT_TRUE(format);
                format->click();
                wizard.next();
                wizard.next();
                // The clipboard export has no target file, so the field is filled only for the
                // others.
                if (c.format != Format::Clipboard)
                    wizard.fileEdit()->setText(path);
                // Unticked, so that no other program is started with the exported file.
                wizard.openBox()->setChecked(false);
                wizard.button(QWizard::FinishButton)->click();
            });
            // The click must not return before the wizard is finished, since the check reads the
            // file straight after it.
            shown.findChild<QPushButton *>(u"LMDButton2"_s)->click();
            c.check(path);
        }
    });
}

TEST_P(ServiceScreensTest, SelectFieldColoursTheNamedColumnOrSaysItIsNotThere)
{
    openFromMenu(u"SQLskript1"_s, [&](QWidget &shown) {
        auto &editor = dynamic_cast<TfrmSQLskript &>(shown);
        type(editor.requestEdit(), u"select * from Udrzby"_s);
        editor.executeButton()->click();
        ASSERT_TRUE(editor.table());
        // Inserted behind the open editor's back, hence the refresh. Without a row, index(0,
        // column) would have no cell to take a colour from.
        insertRow(u"Udrzby"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"NazevStroje"_s, u"Lis"_s}});
        editor.table()->refresh();
        // The blanks and the small letter are on purpose: the name is trimmed and matched whatever
        // its case.
        prompt.queueInput(u" datum "_s);
        editor.selectField();
        const int datum = editor.grid()->columnOf(u"Datum"_s);
        const int machine = editor.grid()->columnOf(u"EvidCisloStroje"_s);
        const auto background = [&](int column) {
            return editor.grid()->model()->index(0, column).data(Qt::BackgroundRole);
        };
        EXPECT_EQ(background(datum).value<QColor>(), QColor(Qt::yellow));
        EXPECT_NE(background(machine).value<QColor>(), QColor(Qt::yellow));
        prompt.queueInput(u"Neni"_s);
        // An unknown name gives the message and also takes the colour off the column found before.
        editor.selectField();
        EXPECT_EQ(prompt.lastText(), u"Field \"Neni\" not found!"_s);
        EXPECT_NE(background(datum).value<QColor>(), QColor(Qt::yellow));
    });
}

// A journal opened for one key shows only that key's rows: partner 5 gives 1 of the 2 inserted.
// The material's journal brings a second tab with it.
TEST_P(ServiceScreensTest, APartnersAndAMaterialsJournalShowTheirTabsOnTheirRows)
{
    insertRow(u"JouPartneri"_s, {{u"Kod"_s, 5}, {u"State"_s, u"Insert"_s}, {u"Stav"_s, u"New"_s}});
    insertRow(u"JouPartneri"_s, {{u"Kod"_s, 6}, {u"State"_s, u"Insert"_s}, {u"Stav"_s, u"New"_s}});
    // The quote in A'1 has to be doubled when the filter is built, or this row would not be found.
    insertRow(u"JouMatCis"_s,
              {{u"KodMat"_s, u"A'1"_s}, {u"State"_s, u"Edit"_s}, {u"Stav"_s, u"Old"_s}});
    const core::ScreenRegistry &screens = window->shell().screens;
    const struct
    {
        QString argument;
        QStringList tabs;
        int rows;
    } cases[] = {
        {u"JouPartneri\t5"_s, {u"Partneři"_s}, 1},
        {u"JouMatCis\tA'1"_s, {u"Číselník materiálu"_s, u"SklDokR"_s}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        // Set back for each case, so that a viewer shown for the first cannot stand in for the
        // second.
        bool shown = false;
        whenModalShows([&](QWidget &screen) {
            shown = true;
            auto &journal = dynamic_cast<TfrmJournal &>(screen);
            QStringList tabs;
            for (int i = 0; i < journal.pages()->count(); ++i)
                tabs.append(journal.pages()->tabText(i));
            EXPECT_EQ(tabs, c.tabs);
            EXPECT_EQ(journal.current().recordCount(), c.rows);
        });
        screens.open(u"TfrmJournal"_s, c.argument);
        EXPECT_TRUE(shown);
    }
}

// Parameterised tests run only once they are instantiated; this does it for the whole fixture.
VELMARIS_INSTANTIATE_BACKENDS(ServiceScreensTest);

} // namespace
