/*
 * Drives the short repair entry through its real widgets and then reads the database to see what
 * the save wrote. The fixture seeds one report, one kind of repair, two workers and a repair type
 * for each of four levels; openShortEntry() triggers the menu action and runs a test's callback on
 * the modal form, which the other helpers fill in. Dialogs opened from inside the form are met the
 * same way, by a callback registered before the click that opens them. So a test first writes
 * settings and rows, then works in the callback, which has to leave the form closed, and last
 * checks tables and prompts. Answers to questions are queued before the click that asks.
 */
#include "ReportRegisterFixture.h"
#include "Screenshot.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "failures/forms/TfrmHlaseni.h"
#include "maintenance/forms/TfrmZkrDruhyUdr.h"
#include "stock/forms/StorePickerDialog.h"
#include "stock/forms/TfrmCisMat.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// "Zkrácený zápis opravy" from a report's repair menu, typed and saved as a
// user does.
class ShortRepairFromReportTest : public failuretest::ReportRegisterTest
{
protected:
    // The tests build on exactly these rows. Some change the kind or the report by an UPDATE
    // without WHERE, so a second row in StupneUdrzby or Hlaseni here would widen what those
    // statements touch.
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // A skip or a failed ASSERT in the base only returns from the base function, so its state
        // is tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE Rights SET HlasZapOpr = ?, mniUdrzba = ? WHERE TYPUIS = 1"_s,
                  {true, true});
        // The number 1 comes back as PorHlas of a saved repair, which is how the tests see that
        // the repair belongs to this report.
        report(1);
        // TypUdr "Oprava" is what makes the kind appear in the picker. It has no rows in
        // UkonyDrUdr, and so may be entered the short way; a test that adds one shuts the entry.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Oprava"_s}, {u"TypUdr"_s, u"Oprava"_s}, {u"Interval"_s, 0}});
        // The two workers have different professions, ZAM and ELE, so that hours can be checked
        // for each profession. Lists show them as surname and first name, and the tests look them
        // up by that text.
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"JePracUdrzby"_s, true},
                   {u"HodSazba"_s, 200}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 8},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"JePracUdrzby"_s, true},
                   {u"HodSazba"_s, 150}});
        // Level n fills table TypOpr n with the code "T" in its column Typ n. The form's combo
        // boxes are numbered one higher: level 1 is cxDBLookupComboBox2 and level 4 is
        // cxDBLookupComboBox5.
        for (int level = 1; level <= 4; ++level)
            insertRow(u"TypOpr%1"_s.arg(level),
                      {{u"Typ%1"_s.arg(level), u"T"_s}, {u"Nazev"_s, u"obecná %1"_s.arg(level)}});
    }

    // Opens the short entry from the repair menu and runs fill on it.
    void openShortEntry(const std::function<void(QWidget &)> &fill)
    {
        // An ASSERT here leaves only this helper, so the calling test still runs its later checks
        // and may report further failures that follow from the first.
        failures::TfrmHlaseni *r = openRegister();
        ASSERT_TRUE(r);
        // Showing the menu emits aboutToShow, so handlers that prepare its actions run before the
        // trigger, as they would for a user. QAction::trigger() does nothing on a disabled action.
        r->PopupMenuStroj()->popup(QPoint());
        r->PopupMenuStroj()->close();
        QAction *action = r->PopupMenuStroj()->findChild<QAction *>(u"Zkrcenzpisopravy1"_s);
        ASSERT_TRUE(action);
        bool shown = false;
        // Registered before trigger(), which returns only after the form has been dealt with. That
        // is also why the callback may hold the local variables by reference, and why fill has to
        // close the form.
        whenModalShows([&](QWidget &form) {
            shown = true;
            fill(form);
        });
        action->trigger();
        // When the form did not come up, the last prompt is printed, since a refusal to open the
        // entry is told to the user there.
        EXPECT_TRUE(shown) << prompt.lastText().toStdString();
        r->close();
    }

    // The keys go in at the cursor and nothing is cleared first, so it is meant for lines that are
    // still empty.
    static void type(QWidget &form, const QString &name, const QString &text)
    {
        auto *edit = form.findChild<QLineEdit *>(name);
        ASSERT_TRUE(edit) << name.toStdString();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    // Gives null when the form has no button of that name. The test of "btnDoplnit" asserts the
    // result before using it.
    static QPushButton *button(QWidget &form, const QString &name)
    {
        return form.findChild<QPushButton *>(name);
    }

    // The kind's "…" button and the picker: check sees it, then the row of
    // that kind is double-clicked (none: the picker is left with "Zpět").
    static void
    pickKind(QWidget &form, const QString &kind,
             const std::function<void(maintenance::forms::TfrmZkrDruhyUdr &)> &check = {})
    {
        bool shown = false;
        // The picker is a second modal window over the entry, so its callback too is registered
        // before the click. The ASSERTs inside return from the callback only, not from pickKind().
        whenModalShows([&](QWidget &modal) {
            auto *picker = qobject_cast<maintenance::forms::TfrmZkrDruhyUdr *>(&modal);
            ASSERT_TRUE(picker);
            shown = true;
            // The check runs before the rows are read, so it may change the list: one test drops
            // the input filter here, and only then can the kind the filter had hidden be found.
            if (check)
                check(*picker);
            if (kind.isEmpty()) {
                picker->findChild<QPushButton *>(u"btnZpet"_s)->click();
                return;
            }
            const QStringList rows = listed(*picker);
            // listed() reads the same model as the grid shows, so the position in the list is the
            // row number. A kind that is not listed gives -1 and stops at the ASSERT.
            const int row = int(rows.indexOf(kind));
            ASSERT_GE(row, 0) << kind.toStdString();
            ui::forms::DatasetGrid *grid = picker->grid();
            const QRect cell = grid->visualRect(grid->model()->index(row, 0));
            // The single click presses the cell first, because an item view takes a double-click
            // as such only on the index pressed before it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        });
        // The "…" button is named after its edit line with "Button" added; the material lines
        // follow the same pattern.
        auto *pick = form.findChild<QToolButton *>(u"cxDBButtonEdit1Button"_s);
        ASSERT_TRUE(pick);
        pick->click();
        EXPECT_TRUE(shown);
    }
    // An hour's repair of the kind "Oprava" with its description, typed;
    // withTypes: the four repair types too.
    static void enterOneHour(QWidget &form, bool withTypes)
    {
        // The kind comes first, because picking it brings its own repair types, which would
        // replace those chosen earlier. The start is set before the end, because a start later
        // than the end makes the form propose a new end.
        pickKind(form, u"Oprava"_s);
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit1"_s)
            ->setDateTime(QDateTime(QDate(2025, 3, 3), QTime(8, 0)));
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit2"_s)
            ->setDateTime(QDateTime(QDate(2025, 3, 3), QTime(9, 0)));
        // Without the types the entry is complete only where the installation has its own list of
        // required fields.
        if (withTypes)
            chooseTypes(form);
        QTest::keyClicks(form.findChild<QPlainTextEdit *>(u"Popis"_s), u"dotazeno"_s);
    }
    // Every repair type picked from its list.
    static void chooseTypes(QWidget &form)
    {
        // Combo boxes 2 to 5 are the four type levels; number 1 is the worker and 6 the second
        // worker.
        for (int combo = 2; combo <= 5; ++combo) {
            auto *types = form.findChild<QComboBox *>(u"cxDBLookupComboBox%1"_s.arg(combo));
            ASSERT_TRUE(types);
            // The choice goes by the stored code, not by the text shown. An unknown code would
            // give index -1, which leaves the box empty.
            types->setCurrentIndex(types->findData(u"T"_s));
        }
    }
    // Column 0 of the picker's grid is the name of the kind. The names come in the order of the
    // rows, so a comparison with a fixed list checks the sorting too.
    static QStringList listed(maintenance::forms::TfrmZkrDruhyUdr &picker)
    {
        QStringList names;
        QAbstractItemModel *model = picker.grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }
    static QStringList workersListed(QWidget &form)
    {
        auto *combo = form.findChild<QComboBox *>(u"cxDBLookupComboBox1"_s);
        QStringList names;
        // Entry 0 is passed over, so the result holds what is offered below it and an empty list
        // means that no worker can be chosen.
        for (int i = 1; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
};

TEST_P(ShortRepairFromReportTest, EveryGapIsMarkedAndNothingIsWrittenUntilTheEntryIsComplete)
{
    openShortEntry([this](QWidget &form) {
        // Nothing chosen: the kind, the dates, the four types and the
        // description are all marked, and the form stays open.
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        shelltest::saveScreenshot(form, u"short-repair-gaps"_s);
        // Of the four types the first and the last stand for all.
        for (const QString &name :
             {u"cxDBButtonEdit1"_s, u"cxDBDateEdit1"_s, u"cxDBDateEdit2"_s,
              u"cxDBLookupComboBox2"_s, u"cxDBLookupComboBox5"_s, u"Popis"_s}) {
            auto *control = form.findChild<QWidget *>(name);
            ASSERT_TRUE(control) << name.toStdString();
            // The mark is a background colour in the control's style sheet, compared as text, so
            // the spaces between the numbers count.
            EXPECT_TRUE(control->styleSheet().contains(u"255, 230, 230"_s)) << name.toStdString();
        }
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        // isVisibleTo() tells whether the control itself is hidden within the form, whatever the
        // state of the window around it.
        EXPECT_FALSE(form.findChild<QWidget *>(u"cxDBLookupComboBox6"_s)->isVisibleTo(&form))
            << "one worker unless the installation names more";

        // Storno answered No keeps the typed text; Yes closes.
        auto *description = form.findChild<QPlainTextEdit *>(u"Popis"_s);
        QTest::keyClicks(description, u"nic"_s);
        // Each answer is queued just before the click that asks the question, the No for the first
        // click and the Yes for the second.
        prompt.queueAnswer(Answer::No);
        button(form, u"BitBtn2"_s)->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(description->toPlainText(), u"nic"_s);
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    // Counted again after the form is gone: closing with Yes must not write the entry either.
    EXPECT_EQ(count(u"Udrzby"_s), 0);
}

TEST_P(ShortRepairFromReportTest, ARepairOverMidnightIsSavedForTheReportWithARowPerDay)
{
    // The installation names a second and third worker.
    ASSERT_EQ(count(u"Param"_s), 1);
    db().exec(u"UPDATE Param SET Wendrik3prac = ?"_s, {true});
    openShortEntry([this](QWidget &form) {
        pickKind(form, u"Oprava"_s);
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit1"_s)->text(), u"Oprava"_s);
        // From 22:00 to 06:00 is 8 hours over two days: 2 hours on 1 March and 6 hours on 2 March.
        // The later checks on duration and rows rest on these numbers.
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit1"_s)
            ->setDateTime(QDateTime(QDate(2025, 3, 1), QTime(22, 0)));
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit2"_s)
            ->setDateTime(QDateTime(QDate(2025, 3, 2), QTime(6, 0)));
        chooseTypes(form);
        auto *worker = form.findChild<QComboBox *>(u"cxDBLookupComboBox1"_s);
        worker->setCurrentIndex(worker->findText(u"Novák Jan"_s));
        auto *second = form.findChild<QComboBox *>(u"cxDBLookupComboBox6"_s);
        // The second worker's box is there only because Wendrik3prac was set; without that setting
        // it stays hidden.
        ASSERT_TRUE(second && second->isVisibleTo(&form));
        second->setCurrentIndex(second->findText(u"Dvořák Petr"_s));
        QTest::keyClicks(form.findChild<QPlainTextEdit *>(u"Popis"_s), u"vymena lozisek"_s);
        shelltest::saveScreenshot(form, u"short-repair-entry"_s);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    // The report was resolved with the repair.
    EXPECT_EQ(prompt.lastText(),
              u"Oprava byla úspěšně zapsána.\nHlášení bylo automaticky vyřízeno."_s);
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_TRUE(stored(u"JeOpr"_s).toBool());
    EXPECT_TRUE(stored(u"Popis"_s)
                    .toString()
                    .contains(u"--- Hlášení vyřízeno zkráceným zápisem údržby :P-7/Oprava/1"_s))
        << stored(u"Popis"_s).toString().toStdString();
    // The record carries the report's number 1 and machine P-7, neither of which was typed, so
    // both come from the report the entry was opened on.
    QSqlQuery record = db().exec(u"SELECT PorHlas, Trvani, EvidCisloStroje, ProfPC FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(record.value(1).toDouble(), 8);
    EXPECT_EQ(record.value(2).toString(), u"P-7"_s);
    EXPECT_EQ(record.value(3).toInt(), 1);
    // Two rows per worker; each profession 8 hours of two rows.
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 4);
    QSqlQuery professions =
        db().exec(u"SELECT KodProfs, Hodiny, PocPrac FROM UdrzbyProfs ORDER BY KodProfs"_s);
    // ELE comes before ZAM by the ORDER BY, so the loop can step through both result rows in a
    // fixed order.
    for (const QString &code : {u"ELE"_s, u"ZAM"_s}) {
        ASSERT_TRUE(professions.next());
        EXPECT_EQ(professions.value(0).toString(), code);
        EXPECT_DOUBLE_EQ(professions.value(1).toDouble(), 8);
        EXPECT_EQ(professions.value(2).toInt(), 2);
    }
}

TEST_P(ShortRepairFromReportTest, ThePickedKindBringsItsTypesAndItsPlannedWorker)
{
    // This has to come before the other kinds are inserted, because without a WHERE it changes
    // every row, and "Oprava" is still the only one. Only levels 1 and 3 get a type, so that
    // levels 2 and 4 show what an unset type does.
    db().exec(u"UPDATE StupneUdrzby SET Popis40 = ?, TypOpr1 = ?, TypOpr3 = ?"_s,
              {u"oprava lisu"_s, u"M"_s, u"L"_s});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"M"_s}, {u"Nazev"_s, u"mechanická"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"L"_s}, {u"Nazev"_s, u"lisování"_s}});
    // Worker 8, Dvořák, is planned for the kind with profession ELE. That is why he is in the list
    // before the kind is picked and gone from it afterwards.
    insertRow(u"StupneUdrzbyProfs"_s, {{u"IDprof"_s, u"Oprava"_s}, {u"KodProfs"_s, u"ELE"_s}});
    insertRow(u"StupneUdrzbyPrac"_s,
              {{u"IDprof"_s, u"Oprava"_s}, {u"KodProfs"_s, u"ELE"_s}, {u"OsobniCislo"_s, 8}});
    // "Revize" has another TypUdr and must stay out of the picker even though the input filter
    // names it.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Revize"_s}, {u"TypUdr"_s, u"Nestupnovita"_s}, {u"Interval"_s, 0}});
    // "Seřízení" is a repair, but the task added for it below makes it unfit for the short entry.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Seřízení"_s}, {u"TypUdr"_s, u"Oprava"_s}, {u"Interval"_s, 0}});
    insertRow(u"UkonyDrUdr"_s,
              {{u"IDprof"_s, u"Seřízení"_s},
               {u"KodUkon"_s, u"1"_s},
               {u"NazevUkon"_s, u"kontrola"_s},
               {u"Format"_s, u"B"_s}});
    // The user's input filter names a kind that is no repair too.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"StupneUdrzby"_s},
               {u"Popis"_s, u"lisy"_s},
               {u"Filter"_s, u"[Nazev] = 'Oprava' OR [Nazev] = 'Revize'"_s},
               {u"JeVstupni"_s, true}});
    openShortEntry([this](QWidget &form) {
        EXPECT_EQ(workersListed(form), (QStringList{u"Dvořák Petr"_s, u"Novák Jan"_s}));
        pickKind(form, u"Oprava"_s, [](maintenance::forms::TfrmZkrDruhyUdr &picker) {
            // The filter lets through "Oprava" and "Revize", and the picker's own rule keeps
            // repairs only, so a single row is left. "Seřízení" falls to the filter.
            EXPECT_EQ(listed(picker), QStringList{u"Oprava"_s});
            shelltest::saveScreenshot(picker, u"short-repair-kind-picker"_s);
            EXPECT_TRUE(picker.inputNotice()->isVisible());
            EXPECT_TRUE(picker.filterLamp()->lit());
        });
        EXPECT_EQ(form.findChild<QLabel *>(u"lPopis40"_s)->text(), u"oprava lisu"_s);
        // The argument is the number of the combo box, one higher than the level, so typeOf(2) is
        // checked against TypOpr1 and the label lTyp1nazev.
        const auto typeOf = [&form](int combo) {
            return form.findChild<QComboBox *>(u"cxDBLookupComboBox%1"_s.arg(combo))->currentData();
        };
        EXPECT_EQ(typeOf(2).toString(), u"M"_s);
        EXPECT_EQ(form.findChild<QLabel *>(u"lTyp1nazev"_s)->text(), u"mechanická"_s);
        // TypOpr2 was not set for the kind, and an empty type is shown as such instead of keeping
        // or guessing a value.
        EXPECT_EQ(typeOf(3).toString(), QString());
        EXPECT_EQ(typeOf(4).toString(), u"L"_s);
        EXPECT_EQ(form.findChild<QLabel *>(u"lTyp3nazev"_s)->text(), u"lisování"_s);
        // Delete empties a type and its name.
        auto *first = form.findChild<QComboBox *>(u"cxDBLookupComboBox2"_s);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Delete);
        EXPECT_EQ(typeOf(2).toString(), QString());
        EXPECT_TRUE(form.findChild<QLabel *>(u"lTyp1nazev"_s)->text().isEmpty());
        // A typed key picks nothing.
        QTest::keyClicks(first, u"M"_s);
        EXPECT_EQ(typeOf(2).toString(), QString());
        // A pick moves on to the next level, from the last to the description.
        QTest::keyClick(first, Qt::Key_Down);
        EXPECT_EQ(typeOf(2).toString(), u"M"_s);
        // focusWidget() of the form names the child that holds the focus within it, so the check
        // does not need the window to be the active one.
        EXPECT_EQ(form.focusWidget(), form.findChild<QComboBox *>(u"cxDBLookupComboBox3"_s));
        auto *last = form.findChild<QComboBox *>(u"cxDBLookupComboBox5"_s);
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Down);
        EXPECT_EQ(typeOf(5).toString(), u"T"_s);
        EXPECT_EQ(form.focusWidget(), form.findChild<QPlainTextEdit *>(u"Popis"_s));
        // The kind's own worker is written by the save, not chosen.
        EXPECT_EQ(workersListed(form), QStringList{u"Novák Jan"_s});
        // Delete empties a chosen worker.
        auto *worker = form.findChild<QComboBox *>(u"cxDBLookupComboBox1"_s);
        worker->setCurrentIndex(worker->findText(u"Novák Jan"_s));
        worker->setFocus();
        QTest::keyClick(worker, Qt::Key_Delete);
        EXPECT_TRUE(worker->currentText().isEmpty());
        QTest::keyClicks(worker, u"N"_s);
        EXPECT_TRUE(worker->currentText().isEmpty());

        // The lamp drops the input filter back to every repair.
        pickKind(form, u"Seřízení"_s, [](maintenance::forms::TfrmZkrDruhyUdr &picker) {
            // Clicked while the picker is open and before pickKind() looks for its row; with the
            // filter on, "Seřízení" would not be listed. "Revize" stays out even then, because it
            // is no repair.
            picker.filterLamp()->lamp()->click();
            EXPECT_EQ(listed(picker), (QStringList{u"Oprava"_s, u"Seřízení"_s}));
            EXPECT_FALSE(picker.inputNotice()->isVisible());
            EXPECT_FALSE(picker.filterLamp()->lit());
        });
        EXPECT_EQ(prompt.lastText(), u"Opravu s úkony nelze zapsat zkráceně!"_s);
        // The refused kind stays in the line, and what stops the user is the disabled save button.
        EXPECT_FALSE(button(form, u"btnUlozit"_s)->isEnabled());
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit1"_s)->text(), u"Seřízení"_s);
        // "Zpět" changes nothing; another kind without tasks saves again.
        pickKind(form, QString());
        EXPECT_FALSE(button(form, u"btnUlozit"_s)->isEnabled());
        pickKind(form, u"Oprava"_s);
        EXPECT_TRUE(button(form, u"btnUlozit"_s)->isEnabled());
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
}

TEST_P(ShortRepairFromReportTest, DoplnitWritesTheRepairAndLeavesTheReportOpen)
{
    // Without this setting the "Doplnit" button is not offered, so the visibility check in the
    // callback tests the setting as well.
    db().exec(u"UPDATE Param SET WendrikDopln = ?"_s, {true});
    openShortEntry([this](QWidget &form) {
        enterOneHour(form, true);
        QPushButton *complete = button(form, u"btnDoplnit"_s);
        ASSERT_TRUE(complete && complete->isVisibleTo(&form));
        complete->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(prompt.lastText(), u"Oprava byla úspěšně zapsána."_s);
    EXPECT_EQ(db().scalar(u"SELECT PorHlas FROM Udrzby"_s).toInt(), 1);
    // The repair is tied to the report by its number, yet the report itself is not marked as
    // resolved; that is the difference from the plain save.
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
}

TEST_P(ShortRepairFromReportTest, AFieldTheInstallationRequiresStopsTheSaveUntilFilled)
{
    // The switch and the row work together: PovUdaje in Param turns the list on, and the row names
    // the field that must be filled and the caption the prompt quotes.
    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {true});
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"ZkrOprava"_s},
               {u"Field"_s, u"OsobniCislo"_s},
               {u"Caption"_s, u"Pracovník"_s},
               {u"DataType"_s, u"Word32"_s}});
    openShortEntry([this](QWidget &form) {
        // The types are left empty on purpose. Without the installation's list they would be
        // marked as gaps, so the save at the end shows that the list replaces the built-in rule.
        enterOneHour(form, false);
        // With the list switched on the repair types are not required.
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(prompt.lastText(), u"Zadejte 'Pracovník' !"_s);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        auto *worker = form.findChild<QComboBox *>(u"cxDBLookupComboBox1"_s);
        worker->setCurrentIndex(worker->findText(u"Novák Jan"_s));
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(count(u"Udrzby"_s), 1);
}

TEST_P(ShortRepairFromReportTest, ATypedMaterialCodeIsLookedUpAndSavedWithTheRepair)
{
    // The price goes in through Money::toSqlValue() and is read back through fromSqlValue(), so
    // the test does not depend on how a money amount is stored in the column.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Cena"_s, core::services::Money::fromWhole(45).toSqlValue()}});
    openShortEntry([this](QWidget &form) {
        enterOneHour(form, true);
        auto *code = form.findChild<QLineEdit *>(u"cxDBButtonEdit6"_s);
        auto *quantity = form.findChild<QDoubleSpinBox *>(u"cxDBSpinEdit1"_s);
        ASSERT_TRUE(code && quantity);
        code->setFocus();
        QTest::keyClicks(code, u"XX"_s);
        // Return is what starts the look-up here. An unknown code is said and wiped from the line,
        // so the next code can be typed into an empty field.
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);
        EXPECT_TRUE(code->text().isEmpty()) << "the unknown code's line is emptied";

        code->setFocus();
        QTest::keyClicks(code, u"LOZ"_s);
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(form.findChild<QLabel *>(u"lNazev1"_s)->text(), u"Ložisko"_s);
        // A code that is found proposes a quantity of 1. It is raised to 2 here, so the two rows
        // of the same material can be told apart later.
        EXPECT_DOUBLE_EQ(quantity->value(), 1);
        quantity->setValue(2);

        // The second line's "…" picks from the material card.
        bool carded = false;
        // The card opens over the entry, so its callback is registered before the button is
        // clicked. It finds the material in the card's own dataset and confirms with OK.
        whenModalShows([&](QWidget &inner) {
            auto *card = qobject_cast<stock::TfrmCisMat *>(&inner);
            ASSERT_TRUE(card);
            carded = true;
            ASSERT_TRUE(card->list()->dataset().locate(u"KodMat"_s, {u"LOZ"_s}));
            card->okButton()->click();
        });
        // The numbers in the names do not run with the lines: the first line is cxDBButtonEdit6
        // with lNazev1, the second cxDBButtonEdit9 with lNazev2.
        form.findChild<QToolButton *>(u"cxDBButtonEdit9Button"_s)->click();
        EXPECT_TRUE(carded);
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit9"_s)->text(), u"LOZ"_s);
        EXPECT_EQ(form.findChild<QLabel *>(u"lNazev2"_s)->text(), u"Ložisko"_s);
        EXPECT_DOUBLE_EQ(form.findChild<QDoubleSpinBox *>(u"cxDBSpinEdit2"_s)->value(), 1);

        // A code typed and saved straight away is looked up by the save.
        auto *second = form.findChild<QLineEdit *>(u"cxDBButtonEdit7"_s);
        second->setFocus();
        QTest::keyClicks(second, u"YY"_s);
        // click() does not move the focus out of the line and no Return was pressed, so it is the
        // save that has to notice the open code. It refuses this time and writes nothing; the next
        // click goes through.
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible()) << prompt.lastText().toStdString();
    });
    // Both rows have the code LOZ, so the descending quantity fixes their order: first the 2
    // pieces, then the 1.
    QSqlQuery row = db().exec(
        u"SELECT KodMat, Mnozstvi, CenaMJ FROM UdrzbyMat ORDER BY KodMat, Mnozstvi DESC"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"LOZ"_s);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 2);
    EXPECT_EQ(core::services::Money::fromSqlValue(row.value(2)),
              core::services::Money::fromWhole(45));
    ASSERT_TRUE(row.next()) << "the picked line is a row of its own";
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 1);
    // Two pieces and one piece at 45 each: 2 × 45 + 1 × 45 = 135.
    EXPECT_EQ(core::services::Money::fromSqlValue(db().scalar(u"SELECT MatNaklady FROM Udrzby"_s)),
              core::services::Money::fromWhole(135));
}

TEST_P(ShortRepairFromReportTest, AUserAskedAboutSparePartsGoesBackToEnterOne)
{
    db().exec(u"UPDATE UisParam SET DotazUdrMat = ?"_s, {true});
    openShortEntry([this](QWidget &form) {
        enterOneHour(form, true);
        // Yes means that a part was used, so the user is sent back to enter it and nothing is
        // written. No lets the same entry be saved without material.
        prompt.queueAnswer(Answer::Yes);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Použil jste náhradní díl?"_s);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        prompt.queueAnswer(Answer::No);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(count(u"Udrzby"_s), 1);
}

TEST_P(ShortRepairFromReportTest, ADefaultKindWithTasksKeepsTheEntryShut)
{
    // One task on "Oprava" is enough to bar it from the short entry. Here the kind comes from the
    // user's default and not from the picker, so the refusal comes before the form is shown.
    insertRow(u"UkonyDrUdr"_s,
              {{u"IDprof"_s, u"Oprava"_s},
               {u"KodUkon"_s, u"1"_s},
               {u"NazevUkon"_s, u"kontrola"_s},
               {u"Format"_s, u"B"_s}});
    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = 1"_s, {u"Oprava"_s});
    // An UPDATE whose WHERE matches no row does not fail, so the value is read back; otherwise the
    // test could pass through setup without a default kind.
    ASSERT_EQ(db().scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = 1"_s).toString(),
              u"Oprava"_s);
    failures::TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    QAction *action = r->PopupMenuStroj()->findChild<QAction *>(u"Zkrcenzpisopravy1"_s);
    ASSERT_TRUE(action);
    // openShortEntry() is not used, because it expects the form to appear. This action must end
    // with a prompt and no modal window.
    action->trigger();
    EXPECT_EQ(prompt.lastText(), u"Opravu s úkony nelze zapsat zkráceně!"_s);
    EXPECT_FALSE(QApplication::activeModalWidget());
    r->close();
}

TEST_P(ShortRepairFromReportTest, TheDefaultKindAndItsHoursAreProposed)
{
    // 1.5 hours are 90 minutes, the 90 * 60 seconds added to the start in the check below.
    db().exec(u"UPDATE StupneUdrzby SET ImplHodin = ? WHERE Nazev = ?"_s, {1.5, u"Oprava"_s});
    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = 1"_s, {u"Oprava"_s});
    openShortEntry([this](QWidget &form) {
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit1"_s)->text(), u"Oprava"_s);
        auto *start = form.findChild<QDateTimeEdit *>(u"cxDBDateEdit1"_s);
        auto *end = form.findChild<QDateTimeEdit *>(u"cxDBDateEdit2"_s);
        EXPECT_EQ(end->dateTime(), start->dateTime().addSecs(90 * 60));
        // An end the user set stays when the start moves before it.
        end->setDateTime(QDateTime(QDate(2025, 3, 1), QTime(12, 0)));
        start->setDateTime(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
        EXPECT_EQ(end->dateTime(), QDateTime(QDate(2025, 3, 1), QTime(12, 0)));
        // A start after it proposes the kind's hours again.
        start->setDateTime(QDateTime(QDate(2025, 3, 1), QTime(13, 0)));
        EXPECT_EQ(end->dateTime(), QDateTime(QDate(2025, 3, 1), QTime(14, 30)));
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
}

// Where the installation asks, the report gives the repair's start (its first
// reaction before the time it was written) and the entry's time its end; the
// kind's hours run from a start so taken.
TEST_P(ShortRepairFromReportTest, TheReportGivesTheTimesTheInstallationAsksFor)
{
    const QDateTime written(QDate(2025, 3, 10), QTime(6, 0));
    const QDateTime reacted(QDate(2025, 3, 10), QTime(7, 30));
    // The first reaction lies an hour and a half after the report was written, so the two possible
    // starts, 06:00 and 07:30, cannot be confused.
    db().exec(u"UPDATE Hlaseni SET Dat1Reakce = ?"_s, {reacted});
    db().exec(u"UPDATE StupneUdrzby SET ImplHodin = ? WHERE Nazev = ?"_s, {1.5, u"Oprava"_s});
    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = 1"_s, {u"Oprava"_s});
    // With nothing asked for, the start is the present hour with the minutes dropped: at 14:37 it
    // would be 14:00.
    const QDateTime ownStart(clock.now().date(), QTime(clock.now().time().hour(), 0));
    struct Case
    {
        bool fromReaction, fromWritten, endNow;
        QDateTime start, end;
    };
    // In turn: own start; the written time, 06:00 to 07:30; both switches on, where the reaction
    // wins, 07:30 to 09:00; and the reaction with the end taken from the clock, where the kind's
    // hours do not count. The expected end is read from the clock when the table is built, so the
    // clock must stand still until the form opens.
    for (const Case &c : {Case{false, false, false, ownStart, ownStart.addSecs(90 * 60)},
                          Case{false, true, false, written, written.addSecs(90 * 60)},
                          Case{true, true, false, reacted, reacted.addSecs(90 * 60)},
                          Case{true, false, true, reacted, clock.now()}}) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        db().exec(u"UPDATE Param SET WendrikZacUdr = ?, ZkrZapisZacUdr = ?, WendrikKonUdr = ?"_s,
                  {c.fromReaction, c.fromWritten, c.endNow});
        openShortEntry([this, &c](QWidget &form) {
            EXPECT_EQ(form.findChild<QDateTimeEdit *>(u"cxDBDateEdit1"_s)->dateTime(), c.start);
            EXPECT_EQ(form.findChild<QDateTimeEdit *>(u"cxDBDateEdit2"_s)->dateTime(), c.end);
            // Every case is cancelled, so the report stays open and the next case can start an
            // entry from it again.
            prompt.queueAnswer(Answer::Yes);
            button(form, u"BitBtn2"_s)->click();
        });
    }
}

// The material card of an empty line lists the machine's active spare
// parts only; a line with a code opens it among all materials, and the card
// lists all of them again afterwards.
TEST_P(ShortRepairFromReportTest, AnEmptyLinesCardOffersTheMachinesActivePartsOnly)
{
    // Three codes for three cases: LOZ is an active part of machine P-7, OLD a part no longer
    // active, and SRB is in the catalogue but no part of the machine. Soucasti refers to them by
    // EvidCislo, which holds the material code.
    for (const QString &code : {u"LOZ"_s, u"SRB"_s, u"OLD"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s}, {u"EvidCislo"_s, u"LOZ"_s}, {u"Nazev"_s, u"L"_s}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"EvidCislo"_s, u"OLD"_s},
               {u"Nazev"_s, u"O"_s},
               {u"JeNeaktivni"_s, true}});
    openShortEntry([this](QWidget &form) {
        // Returns what the card behind the given button lists. It also takes LOZ with OK each
        // time, so the line it was opened from holds LOZ afterwards.
        const auto cardLists = [&](const QString &button) {
            QStringList codes;
            whenModalShows([&](QWidget &inner) {
                auto *card = qobject_cast<stock::TfrmCisMat *>(&inner);
                ASSERT_TRUE(card);
                core::data::Dataset &rows = card->list()->dataset();
                for (rows.first(); !rows.eof(); rows.next())
                    codes << rows[u"KodMat"_s].asString();
                rows.locate(u"KodMat"_s, {u"LOZ"_s});
                card->okButton()->click();
            });
            form.findChild<QToolButton *>(button)->click();
            // Sorted, so that the comparison does not depend on the order in which the card shows
            // its rows.
            codes.sort();
            return codes;
        };
        EXPECT_EQ(cardLists(u"cxDBButtonEdit6Button"_s), QStringList{u"LOZ"_s});
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit6"_s)->text(), u"LOZ"_s);
        // SRB is confirmed with Return, so the second line holds a code before its card is opened.
        // That takes the card to the whole catalogue, OLD included.
        type(form, u"cxDBButtonEdit9"_s, u"SRB"_s);
        QTest::keyClick(form.findChild<QLineEdit *>(u"cxDBButtonEdit9"_s), Qt::Key_Return);
        EXPECT_EQ(cardLists(u"cxDBButtonEdit9Button"_s),
                  (QStringList{u"LOZ"_s, u"OLD"_s, u"SRB"_s}));
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
}

// The failure-report notice waits while the entry is open; a read-only user
// has the tables writable only meanwhile, and the material card read-only.
TEST_P(ShortRepairFromReportTest, TheNoticeWaitsAndTheReadOnlyModeIsLiftedOnlyWhileTheEntryIsOpen)
{
    auto *notice = window->findChild<QTimer *>(u"TimerHlas"_s);
    ASSERT_TRUE(notice);
    // A minute is far longer than the test takes, so the timer cannot run out by itself and
    // isActive() tells only whether the entry has stopped or restarted it.
    notice->start(60'000);
    db().exec(u"UPDATE Uis SET ReadOnly = ?"_s, {true});
    module<core::modules::TDM>().copyLoggedUser(1);
    // The flag alone is not enough: NastavReadOnly() applies it, and the assertion below makes
    // sure the tables are read-only before the entry opens. Without that, the check inside the
    // form would prove nothing.
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    // A reference to the live dataset, so the same object is asked before, during and after the
    // entry.
    const core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    ASSERT_TRUE(machines.isReadOnly());
    openShortEntry([&](QWidget &form) {
        EXPECT_FALSE(notice->isActive());
        EXPECT_FALSE(machines.isReadOnly());
        bool carded = false;
        whenModalShows([&](QWidget &inner) {
            auto *card = qobject_cast<stock::TfrmCisMat *>(&inner);
            ASSERT_TRUE(card);
            carded = true;
            // The lift covers the tables the entry writes to, while the card opened from it must
            // still refuse changes.
            EXPECT_TRUE(card->list()->dataset().isReadOnly());
        });
        form.findChild<QToolButton *>(u"cxDBButtonEdit6Button"_s)->click();
        EXPECT_TRUE(carded);
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
    EXPECT_TRUE(notice->isActive());
    EXPECT_TRUE(machines.isReadOnly());
}

// The installation whose picks never offer the main store: "S" takes a
// line's material from the stock of its only branch store, at that store's
// price, and material new to the catalogue is not offered.
TEST_P(ShortRepairFromReportTest, TheBranchStoresInstallationPicksALinesMaterialFromStock)
{
    // AdrKod has to equal the registry value set below; the match of the two "X1" turns on the
    // picks from branch stores. AutoVydej makes the save issue the material, with the movement
    // type V1 as its default.
    db().exec(u"UPDATE Param SET AdrKod = ?, AutoVydej = ?, ImplDruhPohybu = ?"_s,
              {u"X1"_s, true, u"V1"_s});
    insertRow(u"DruhyPoh"_s,
              {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}, {u"NazevDrP"_s, u"Spotřeba"_s}});
    auto &settings = context->modules->context().registry;
    // The module context is pointed at the test's registry for this test only. The guard puts the
    // old one back on every way out, a failed ASSERT included.
    const auto before = std::exchange(settings, registry.get());
    const auto restore = qScopeGuard([&] { settings = before; });
    registry->setValue(u"Maintenance/EntryBranchStoresInstallation"_s, u"X1"_s);
    insertRow(u"CisSklad"_s,
              {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}, {u"JeHlavni"_s, true}});
    insertRow(u"CisSklad"_s,
              {{u"Cislo"_s, u"03"_s}, {u"Nazev"_s, u"Dílna"_s}, {u"JeHlavni"_s, false}});
    for (const QString &code : {u"LOZ"_s, u"SRB"_s})
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, code == u"LOZ"_s ? u"Ložisko"_s : u"Šroub"_s},
                   {u"Cena"_s, core::services::Money::fromWhole(45).toSqlValue()}});
    // The stock price of 40 differs from the catalogue price of 45, so the two prices can be told
    // apart in the data.
    const auto stock = [&](const QString &code, const QString &store, double quantity) {
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, code},
                   {u"CisSklad"_s, store},
                   {u"Mnozstvi"_s, quantity},
                   {u"Cena"_s, core::services::Money::fromWhole(40).toSqlValue()}});
    };
    // Only LOZ is in stock in branch store 03. SRB has none there and its 9 pieces lie in the main
    // store 01, so it must not be offered.
    stock(u"LOZ"_s, u"03"_s, 5);
    stock(u"SRB"_s, u"03"_s, 0);
    stock(u"SRB"_s, u"01"_s, 9);
    openShortEntry([this](QWidget &form) {
        // This box chooses the group of a new material, which this installation does not let the
        // user enter.
        EXPECT_FALSE(form.findChild<QComboBox *>(u"cxDBButtonEdit10"_s)->isVisible());
        auto *fromStock = form.findChild<QToolButton *>(u"btnS1"_s);
        ASSERT_TRUE(fromStock && fromStock->isVisible());
        enterOneHour(form, true);
        QStringList offered;
        QString shown;
        whenModalShows([&](QWidget &view) {
            shown = view.objectName();
            QAbstractItemModel *rows = view.findChild<ui::forms::DatasetGrid *>()->model();
            for (int row = 0; row < rows->rowCount(); ++row)
                offered << rows->index(row, 0).data().toString();
            // accept() is called by name, because the callback gets the view as a plain QWidget,
            // which has no such method.
            QMetaObject::invokeMethod(&view, "accept");
        });
        fromStock->click();
        EXPECT_EQ(shown, u"TfrmStavNaSkladech"_s) << "the only branch store needs no picker";
        EXPECT_EQ(offered, QStringList{u"LOZ"_s}) << "stock of that store only";
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit6"_s)->text(), u"LOZ"_s);
        EXPECT_EQ(form.findChild<QLabel *>(u"lNazev1"_s)->text(), u"Ložisko"_s);
        EXPECT_DOUBLE_EQ(form.findChild<QDoubleSpinBox *>(u"cxDBSpinEdit1"_s)->value(), 1);
        shelltest::saveScreenshot(form, u"short-repair-branch-stores"_s);
        // The issue offers the branch store alone: no store picker opens (one
        // opened by mistake is cancelled, so the test goes on to fail).
        QString picker;
        // The zero timer fires in the next event loop: inside the save if a picker opens one, or
        // else in the processEvents() after it. The form is modal itself and is therefore left out
        // of the check.
        QTimer::singleShot(0, [&form, &picker] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != &form) {
                picker = modal->objectName();
                modal->close();
            }
        });
        button(form, u"btnUlozit"_s)->click();
        // Lets the timer run now if no dialog did so. Left pending, it would fire after this
        // callback has ended and write to a variable that is gone.
        QCoreApplication::processEvents();
        EXPECT_TRUE(picker.isEmpty()) << picker.toStdString();
        EXPECT_FALSE(form.isVisible()) << prompt.lastText().toStdString();
    });
    // One piece, the proposed quantity, was issued from the 5 in store 03, which leaves 4. CisVyd
    // on the material row shows that the row is tied to the issue.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '03'"_s)
            .toDouble(),
        4);
    EXPECT_FALSE(db().scalar(u"SELECT CisVyd FROM UdrzbyMat"_s).isNull());
    EXPECT_EQ(module<core::modules::TDMsklad>().fftCisSklad.isFiltered(), false)
        << "the store list is whole again once the entry is closed";
}

// Where every store's stock is picked from, the code's "…" lists the active
// stock of all stores; the line keeps the store its material came from.
TEST_P(ShortRepairFromReportTest, InHybridStoreModeALineKeepsTheStoreItsMaterialCameFrom)
{
    db().exec(u"UPDATE Param SET JeHybrSklad = ?"_s, {true});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"03"_s}, {u"Nazev"_s, u"Dílna"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Cena"_s, core::services::Money::fromWhole(45).toSqlValue()}});
    // The same material lies in both stores in the same quantity, so the code alone cannot tell
    // where it was taken from.
    for (const QString &store : {u"01"_s, u"03"_s})
        insertRow(u"SkladStav"_s,
                  {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, store}, {u"Mnozstvi"_s, 5.0}});
    openShortEntry([this](QWidget &form) {
        enterOneHour(form, true);
        QString shown;
        whenModalShows([&](QWidget &view) {
            shown = view.objectName();
            core::data::Dataset &rows = view.findChild<ui::forms::DatasetGrid *>()->dataset();
            // The row is found by both columns, the code and the store. Store 03 is taken because
            // a value that merely fell back to the first store would be 01.
            ASSERT_TRUE(rows.locate(u"KodMat;CisSklad"_s, {u"LOZ"_s, u"03"_s}));
            QMetaObject::invokeMethod(&view, "accept");
        });
        form.findChild<QToolButton *>(u"cxDBButtonEdit6Button"_s)->click();
        EXPECT_EQ(shown, u"TfrmStavNaSkladech"_s);
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit6"_s)->text(), u"LOZ"_s);
        EXPECT_EQ(form.findChild<QLabel *>(u"lNazev1"_s)->text(), u"Ložisko"_s);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible()) << prompt.lastText().toStdString();
    });
    // The store picked in the view is written with the material row, although the form's line
    // shows only the code.
    EXPECT_EQ(db().scalar(u"SELECT HybridSklad FROM UdrzbyMat"_s).toString(), u"03"_s);
}

// The entry opens again in the size the user gave it (one the test screen
// holds).
TEST_P(ShortRepairFromReportTest, TheEntryKeepsTheSizeTheUserGaveIt)
{
    openShortEntry([this](QWidget &form) {
        // The size has to differ at first, or the second opening would show nothing about whether
        // it was remembered.
        EXPECT_NE(form.size(), QSize(786, 575));
        form.resize(786, 575);
        // The entry is left by Storno, so the size must be kept even when no repair is saved.
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
    openShortEntry([this](QWidget &form) {
        EXPECT_EQ(form.size(), QSize(786, 575));
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
}

// A save the database layer refuses (here a new material whose group numbers
// no code) is said, rolls back whole and keeps everything typed on screen.
TEST_P(ShortRepairFromReportTest, AFailedSaveIsSaidAndKeepsTheEntryOnScreen)
{
    // The group has no numbering of codes, so a new material in it cannot be given one. That makes
    // the save fail after the form's own checks have passed.
    insertRow(u"CisSkupMat"_s,
              {{u"Skupina"_s, u"RUC"_s}, {u"Nazev"_s, u"Ruční"_s}, {u"DalsiIntCis"_s, 1}});
    openShortEntry([this](QWidget &form) {
        enterOneHour(form, true);
        auto *group = form.findChild<QComboBox *>(u"cxDBButtonEdit10"_s);
        ASSERT_TRUE(group);
        group->setCurrentIndex(group->findText(u"RUC"_s));
        // A name, a group and a price without a code are what make the line a new material.
        type(form, u"cxDBTextEdit1"_s, u"Klin"_s);
        form.findChild<QDoubleSpinBox *>(u"cxDBCurrencyEdit2"_s)->setValue(10);
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        // All prompts are searched for the heading, because the reason, which names the group, is
        // said after it and is the last text.
        EXPECT_TRUE(prompt.texts().contains(u"Chyba zápisu opravy!"_s))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(prompt.lastText().contains(u"RUC"_s)) << prompt.lastText().toStdString();
        // Counted while the form is still open, so the rollback must be complete by the time the
        // user sees the entry again. The new material must be gone as well as the repair.
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        EXPECT_EQ(count(u"UdrzbyPrac"_s), 0);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MatCis WHERE ArtGrp = 'RUC'"_s).toInt(), 0);
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBTextEdit1"_s)->text(), u"Klin"_s);
        EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
}

// With the automatic issue the store and the stock are asked before anything
// is written: the picker left without a store or a store short of the
// material is said, nothing is saved and the entry stays on screen as typed;
// the next try with a store holding it saves and issues.
TEST_P(ShortRepairFromReportTest, AnIssueWithoutAStoreOrStockWritesNothingAndKeepsTheEntry)
{
    db().exec(u"UPDATE Param SET AutoVydej = ?, ImplDruhPohybu = ?"_s, {true, u"V1"_s});
    insertRow(u"DruhyPoh"_s,
              {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V1"_s}, {u"NazevDrP"_s, u"Spotřeba"_s}});
    // The user gets rights to two stores, so there is a real choice and the picker has to ask.
    // Only store 02 has any stock.
    for (const QString &store : {u"01"_s, u"02"_s}) {
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, store}, {u"Nazev"_s, QString(u"Sklad "_s + store)}});
        insertRow(u"SkladRights"_s, {{u"CisSklad"_s, store}, {u"KodUIS"_s, 1}});
    }
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"NazevMat"_s, u"Ložisko"_s},
               {u"Cena"_s, core::services::Money::fromWhole(45).toSqlValue()}});
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"02"_s},
               {u"Mnozstvi"_s, 5.0},
               {u"Cena"_s, core::services::Money::fromWhole(40).toSqlValue()}});
    stock::StorePickerDialog stores(*context);
    // The module only holds a pointer to the picker. The guard is declared after the dialog and so
    // runs before the dialog is destroyed, which keeps the pointer from outliving it.
    auto &dm2 = module<core::modules::TDM2>();
    dm2.setStorePicker(&stores);
    const auto unset = qScopeGuard([&dm2] { dm2.setStorePicker(nullptr); });
    openShortEntry([this](QWidget &form) {
        enterOneHour(form, true);
        auto *code = form.findChild<QLineEdit *>(u"cxDBButtonEdit6"_s);
        code->setFocus();
        QTest::keyClicks(code, u"LOZ"_s);
        QTest::keyClick(code, Qt::Key_Return);
        bool asked = false;
        // First try: the picker is closed without a choice. The save has to stop before the
        // repair, its material and the stock document are written.
        whenModalShows([&](QWidget &modal) {
            asked = qobject_cast<stock::TfrmVyberSklad *>(&modal) != nullptr;
            modal.close();
        });
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(asked);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(prompt.lastText(), u"Sklad musí být vybrán! Zápis údržby je přerušen."_s);
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        EXPECT_EQ(count(u"UdrzbyMat"_s), 0);
        EXPECT_EQ(count(u"SklDokH"_s), 0);
        EXPECT_EQ(code->text(), u"LOZ"_s);

        // Registers the choice of store 02 for the next save. It is called again before each try
        // that has to get past the picker.
        const auto pickSecondStore = [&] {
            whenModalShows([&](QWidget &modal) {
                auto *picker = qobject_cast<stock::TfrmVyberSklad *>(&modal);
                ASSERT_TRUE(picker);
                ui::forms::DatasetGrid *grid = picker->grid();
                ASSERT_TRUE(grid->dataset().locate(u"Cislo"_s, {u"02"_s}));
                picker->okButton()->click();
            });
        };
        // An issue the store cannot cover is refused before anything is written.
        db().exec(u"UPDATE SkladStav SET Mnozstvi = 0"_s);
        // Cleared so that the texts checked below come from this try alone and not from the
        // refusal before it.
        prompt.clear();
        pickSecondStore();
        button(form, u"btnUlozit"_s)->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(prompt.texts().isEmpty()) << "the refusal is said";
        EXPECT_EQ(count(u"Udrzby"_s), 0);
        EXPECT_EQ(count(u"SklDokH"_s), 0);

        // The issue leaves the bearing below its minimum: the under-limit
        // mail runs after the commit (here it has nobody to go to, and says so).
        db().exec(u"UPDATE SkladStav SET Mnozstvi = 5"_s);
        db().exec(u"UPDATE MatCis SET MinLimit = 10"_s);
        db().exec(u"UPDATE Param SET PodlimitMail = 1"_s);
        prompt.clear();
        pickSecondStore();
        button(form, u"btnUlozit"_s)->click();
        EXPECT_FALSE(form.isVisible()) << prompt.lastText().toStdString();
        // The whole list is compared, so the order counts too: the success is said first, and the
        // mail's complaint after it does not undo the save.
        EXPECT_EQ(
            prompt.texts(),
            QStringList({u"Oprava byla úspěšně zapsána.\nHlášení bylo automaticky vyřízeno."_s,
                         u"Mail není zadán!"_s}));
    });
    // Three tries and one repair: the two refused ones left nothing behind, and the stock fell
    // once, from 5 to 4.
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '02'"_s)
            .toDouble(),
        4);
}

// Where a report is repaired by the short entry only, the "Oprava" button
// itself opens it.
TEST_P(ShortRepairFromReportTest, TheRepairButtonOpensTheShortEntryWhereItIsTheOnlyRepair)
{
    db().exec(u"UPDATE Param SET HlasJenZkrOprava = ?"_s, {true});
    failures::TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    QString shown;
    // Registered here and not through openShortEntry(), which goes by the menu; this test is about
    // the button on the register itself.
    whenModalShows([&](QWidget &form) {
        shown = form.objectName();
        prompt.queueAnswer(Answer::Yes);
        button(form, u"BitBtn2"_s)->click();
    });
    r->LMDButton3()->click();
    // The form is told by its object name. If something else stopped the button, the last prompt
    // is printed.
    EXPECT_EQ(shown, u"TfrmZkrOprava"_s) << prompt.lastText().toStdString();
    r->close();
}

// The tests above are written as TEST_P and run only for the parameters an instantiation gives
// them, which this line supplies.
VELMARIS_INSTANTIATE_BACKENDS(ShortRepairFromReportTest);

} // namespace
