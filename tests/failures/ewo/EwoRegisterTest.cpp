/*
 * Drives the EWO register through the real window: a test prepares rows with SQL, opens the screen
 * from its menu, acts on editors, buttons and actions, and mostly checks the stored rows instead
 * of the widgets. Questions and messages go through the scripted prompt, so answers are queued
 * before the action that asks. Modal dialogs block their caller, so their handler is registered
 * with whenModalShows beforehand. Behaviour bound to an installation is switched on by a registry
 * setting that carries the same code as Param.AdrKod, and this has to happen before the screen
 * opens. Direct SQL changes made while a register is open are followed by a refresh where the
 * screen must see them.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/EwoTbfTab.h"
#include "failures/forms/EwoMeasuresPage.h"
#include "failures/forms/EwoSketchPage.h"
#include "failures/forms/TfrmEvidUdrEWO.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridPopupMenu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QCalendarWidget>
#include <QShowEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTreeView>
#include <QDropEvent>
#include <QMimeData>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using failures::TfrmEvidUdrEWO;

namespace {

// The day is fixed at 2 January 2025; only the time varies, so at(0, 0) serves as a plain date.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2025, 1, 2), QTime(hour, minute, second));
}

// "Evidence EWO formulářů" from its menu item: machine L-01 with sheets 1
// and 2 of performed repairs 1 and 2.
class EwoRegisterTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATE below would touch nothing in an empty table, so a row is made first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // This is the code that installation() writes into a setting to switch a feature on.
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"EWO1"_s});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        for (int n : {1, 2}) {
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"L-01"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, u"PORUCHA"_s},
                       {u"ProfPC"_s, n},
                       {u"Datum"_s, at(0, 0)},
                       {u"Zamek"_s, false}});
            // The sheets get the default report numbers 101 and 102, which the print test looks
            // for in the PDF.
            sheet(n, {});
        }
    }

    // The four key and machine columns override the caller's values; PorHlas is only a default,
    // 100 plus the sheet number.
    void sheet(int n, QVariantMap values)
    {
        values.insert(u"EvidCisloStroje"_s, u"L-01"_s);
        values.insert(u"NazevStroje"_s, u"Lis"_s);
        values.insert(u"DruhUdrzby"_s, u"PORUCHA"_s);
        values.insert(u"ProfPC"_s, n);
        if (!values.contains(u"PorHlas"_s))
            values.insert(u"PorHlas"_s, 100 + n);
        insertRow(u"EWO"_s, values);
    }
    // The sheet number is appended behind the caller's values because the WHERE placeholder is the
    // last one in the statement. The values must therefore follow the order of the placeholders in
    // assignments.
    void update(int n, const QString &assignments, const QVariantList &values)
    {
        QVariantList all = values;
        all.append(n);
        db().exec(u"UPDATE EWO SET "_s + assignments + u" WHERE ProfPC = ?"_s, all);
    }
    // Reads the table itself, not the register's dataset, so a value still being edited on the
    // screen does not show up here.
    QVariant of(int n, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM EWO WHERE ProfPC = ?"_s, {n});
    }
    // Stores the code from Param.AdrKod under the given setting. Call it before the register is
    // opened, as the tests here do.
    void installation(const QString &setting)
    {
        // The program's data modules read the workstation's settings.
        context->modules->context().registry = registry.get();
        registry->setValue(setting, u"EWO1"_s);
    }

    // Runs check on the register opened from its menu, standing on sheet n.
    void onSheet(int n, const std::function<void(TfrmEvidUdrEWO &)> &check)
    {
        openRegisterFromMenu(u"EWOformul1"_s, [&](QWidget &form) {
            auto *r = qobject_cast<TfrmEvidUdrEWO *>(&form);
            ASSERT_TRUE(r);
            ASSERT_TRUE(r->sheets().locate(u"ProfPC"_s, {n}));
            r->showTab(u"TabSheet2"_s);
            check(*r);
        });
    }
    // Editors are found by object name, "edt" plus the column name; the result is null when the
    // form has none for that field.
    static ui::forms::FieldEditor *editor(QWidget &form, const QString &field)
    {
        return form.findChild<ui::forms::FieldEditor *>(u"edt"_s + field);
    }
    // Goes through the check box's own click, so the form's handlers run as they do for a user;
    // setting the field directly would bypass them. A failed assertion ends this helper, not the
    // test.
    static void click(QWidget &form, const QString &field)
    {
        auto *box = qobject_cast<QCheckBox *>(editor(form, field)->editor());
        ASSERT_TRUE(box) << field.toStdString();
        box->click();
    }
    // The role is given both the menu right and EditEWO. What closes a dated sheet in the test is
    // thus the date and not a missing right, as the undated sheet 2 staying editable confirms.
    void logInAsRole3()
    {
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"novak"_s},
                   {u"CELEJMENO"_s, u"Pavel Novák"_s},
                   {u"TypUIS"_s, 3}});
        insertRow(u"Rights"_s, {{u"TYPUIS"_s, 3}, {u"mniUdrzba"_s, true}, {u"EditEWO"_s, true}});
        module<core::modules::TDM>().copyLoggedUser(5);
        window->login(5, 3);
    }
};

// The same dated sheet is opened twice, first under the fixture's own login and then as role 3.
// The lock has to follow the current record: moving from sheet 1 to sheet 2 in the same open form
// must enable the editors again.
TEST_P(EwoRegisterTest, ADatedSheetIsClosedToRole3AndOpenToTheAdministrator)
{
    update(1, u"DatumAna = ?"_s, {at(9, 0)});
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        EXPECT_EQ(r.windowTitle(), u"Evidence EWO formulářů"_s);
        EXPECT_FALSE(r.sheets().isReadOnly()) << "the administrator changes a dated sheet";
        EXPECT_TRUE(editor(r, u"Ana1"_s)->isEnabled());
        EXPECT_TRUE(editor(r, u"EvidCisloStroje"_s)->spec().readOnly) << "read-only for everybody";
        auto *type = qobject_cast<QComboBox *>(editor(r, u"TypPoruchy"_s)->editor());
        ASSERT_TRUE(type) << "the failure type is picked, not typed";
        EXPECT_FALSE(type->isEditable());
        // findText returns -1 for a missing text, so any index from 0 up means the type is
        // offered.
        EXPECT_GE(type->findText(u"HYDRAULICKÁ"_s), 0);
    });
    logInAsRole3();
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        EXPECT_TRUE(r.sheets().isReadOnly());
        EXPECT_ANY_THROW(r.sheets().edit());
        EXPECT_FALSE(editor(r, u"Ana1"_s)->isEnabled());
        EXPECT_TRUE(r.findChild<QTabWidget *>(u"PageControl2"_s)->isEnabled())
            << "the sheet can still be read";
        ASSERT_TRUE(r.sheets().locate(u"ProfPC"_s, {2}));
        EXPECT_FALSE(r.sheets().isReadOnly()) << "an undated sheet stays open";
        EXPECT_TRUE(editor(r, u"Ana1"_s)->isEnabled());
    });
}

// Each click is stored at once, since the values are read back from the table. Ticking OK1 copies
// List1 into Ana5proc1; ticking OK1A clears OK1, which leaves cause 2 as the first one ticked, so
// OK2 then puts List2 at the head.
TEST_P(EwoRegisterTest, TheFirstCauseTickedHeadsTheWhyChainAndTheBoxesExcludeEachOther)
{
    update(1, u"List1 = ?, List2 = ?"_s, {u"Ložisko"_s, u"Řemen"_s});
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        click(r, u"OK1"_s);
        EXPECT_EQ(of(1, u"Ana5proc1"_s).toString(), u"Ložisko"_s);
        click(r, u"OK1A"_s);
        EXPECT_FALSE(of(1, u"OK1"_s).toBool()) << "\"není příčinou\" clears \"je příčinou\"";
        EXPECT_TRUE(of(1, u"OK1A"_s).toBool());
        click(r, u"OK2"_s);
        EXPECT_EQ(of(1, u"Ana5proc1"_s).toString(), u"Řemen"_s);
    });
}

// The repair lasts from 08:00 to 10:00, 120 minutes once the 40 seconds are dropped. In the first
// case 30 + 40 + 30 leaves 20, so an assembly of 30 is cut to 20. In the second 30 + 30 + 30 + 20
// makes 110, so the value stays and the missing 10 are reported. Counting the seconds would leave
// 119 whole minutes and change both results.
TEST_P(EwoRegisterTest, PhaseMinutesBeyondTheRepairAreCutAndTheRestIsTold)
{
    installation(u"Ewo/DowntimeInstallation"_s);
    const struct
    {
        int diagnosis, dismantling, stock, assembly;
        QString told;
        int assemblyAfter;
    } cases[] = {{30, 40, 30, 30, u"Nelze!"_s, 20},
                 {30, 30, 30, 20, u"Zbývá zapsat ještě 10 min!"_s, 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        // Both cases share one sheet, so MontazMin is set back to null here; otherwise the first
        // case's 20 would carry over into the second.
        update(1,
               u"PrevPoruchy = ?, StartStroje = ?, ZacDiagMin = ?, DemontazMin = ?, "
               "VyskladnenMin = ?, MontazMin = ?"_s,
               {at(8, 0, 40), at(10, 0), c.diagnosis, c.dismantling, c.stock, QVariant()});
        prompt.clear();
        onSheet(1, [&](TfrmEvidUdrEWO &r) {
            ASSERT_TRUE(r.findChild<QWidget *>(u"PanelFaze"_s));
            auto *spin = qobject_cast<QSpinBox *>(editor(r, u"MontazMin"_s)->editor());
            ASSERT_TRUE(spin);
            spin->setValue(c.assembly);
            // setValue does not emit editingFinished, the signal a spin box sends on Enter or loss
            // of focus, so it is emitted by hand. The events are then processed to let queued work
            // finish before the checks.
            Q_EMIT spin->editingFinished();
            QCoreApplication::processEvents();
            EXPECT_TRUE(prompt.texts().contains(c.told))
                << prompt.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(of(1, u"MontazMin"_s).toInt(), c.assemblyAfter);
        });
    }
}

// An empty phase's calendar opens on the day of the phase before it; a set
// one keeps its value.
TEST_P(EwoRegisterTest, APhasesCalendarOpensOnThePreviousPhasesDay)
{
    installation(u"Ewo/DowntimeInstallation"_s);
    update(1, u"Montaz = ?, StartStroje = ?, StartVyr = ?"_s, {at(9, 15), QVariant(), at(11, 0)});
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        // Sends the calendar a show event without opening the popup, then returns what the editor
        // holds. The lambda returns a value, so it cannot use ASSERT macros, which need a void
        // function.
        const auto shown = [&](const QString &phase) {
            auto *edit = qobject_cast<QDateTimeEdit *>(editor(r, phase)->editor());
            EXPECT_TRUE(edit && edit->calendarWidget());
            QShowEvent show;
            QApplication::sendEvent(edit->calendarWidget(), &show);
            return edit->dateTime();
        };
        // StartStroje is empty and the phase before it, Montaz, is set, so the editor takes
        // Montaz's day at midnight, not its 09:15. StartVyr already has 11:00 and must keep it.
        EXPECT_EQ(shown(u"StartStroje"_s), QDateTime(at(9, 15).date(), QTime(0, 0)));
        EXPECT_EQ(shown(u"StartVyr"_s), at(11, 0));

        // The diagnosis has no editor: the take-over's calendar presets it,
        // stored with the sheet, and a set diagnosis stays as it is.
        if (r.sheets().isEditing())
            r.sheets().cancel();
        // Opening either of these two calendars must preset the diagnosis, and in both cases the
        // day comes from PrevPoruchy, the value set below.
        for (const QString &phase : {u"ZacPoruchy"_s, u"PrevPoruchy"_s}) {
            SCOPED_TRACE(phase.toStdString());
            update(1, u"PrevPoruchy = ?, ZacDiag = ?"_s, {at(8, 10), QVariant()});
            // The row was changed behind the dataset's back; without the refresh the screen would
            // decide on the old values.
            r.sheets().refresh();
            shown(phase);
            // The preset sits in the record being edited until it is posted, and of() reads only
            // the table.
            r.sheets().post();
            EXPECT_EQ(of(1, u"ZacDiag"_s).toDateTime(), QDateTime(at(8, 10).date(), QTime(0, 0)));
            update(1, u"ZacDiag = ?"_s, {at(8, 30)});
            r.sheets().refresh();
            shown(phase);
            // With a diagnosis already set, the calendar must not even put the sheet into edit
            // mode, or merely looking at it would leave a pending change.
            EXPECT_FALSE(r.sheets().isEditing());
            EXPECT_EQ(of(1, u"ZacDiag"_s).toDateTime(), at(8, 30));
        }
    });
}

// Countermeasures 1, 2 and 4 are filled and 3 is empty. The database is made to refuse the report
// for number 2, so a report already written for number 1 has to be rolled back together with its
// link on the sheet. Once the refusal is lifted, the same button creates all three.
TEST_P(EwoRegisterTest, CountermeasuresBecomeReportsTogetherOrNotAtAll)
{
    installation(u"Ewo/MeasureReportInstallation"_s);
    update(1, u"OpaPro1 = ?, OpaProKdy1 = ?, OpaPro2 = ?, OpaPro4 = ?, OpaProKdy4 = ?"_s,
           {u"Mazat"_s, at(12, 0), u"Školit"_s, u"Vyměnit"_s, at(14, 0)});
    // A report of "Školit" cannot be written: nothing stays.
    if (GetParam() == core::db::Backend::Sqlite)
        db().exec(u"CREATE TRIGGER refuseTraining BEFORE INSERT ON Hlaseni WHEN NEW.Popis = "
                  "'Školit' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    else
        db().exec(u"CREATE FUNCTION refuse_training() RETURNS trigger AS $$ BEGIN IF NEW.popis = "
                  "'Školit' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE "
                  "plpgsql; CREATE TRIGGER refuseTraining BEFORE INSERT ON hlaseni FOR EACH ROW "
                  "EXECUTE FUNCTION refuse_training()"_s);
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        auto *create = r.findChild<QPushButton *>(u"btnVytvorHlas"_s);
        ASSERT_TRUE(create);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        create->click();
        EXPECT_EQ(count(u"Hlaseni"_s), 0) << "an injected failure creates none";
        EXPECT_TRUE(of(1, u"PorHlas1"_s).isNull());

        // PostgreSQL needs the table name when a trigger is dropped, while SQLite takes the
        // trigger name alone.
        db().exec(u"DROP TRIGGER refuseTraining"_s
                  + (GetParam() == core::db::Backend::Sqlite ? QString() : u" ON hlaseni"_s));
        r.sheets().refresh();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        create->click();
        EXPECT_EQ(count(u"Hlaseni"_s), 3);
        QSqlQuery reports =
            db().exec(u"SELECT PorHlas, TypHlas, VyresitDo, Popis FROM Hlaseni ORDER BY PorHlas"_s);
        QStringList lines;
        // Deadlines follow the order of the report numbers: countermeasures 1, 2 and 4. The second
        // has no date, and an empty QVariant converts to an invalid QDateTime, which equals what a
        // null column gives.
        const QVariant deadlines[] = {at(12, 0), QVariant(), at(14, 0)};
        for (int i = 0; reports.next(); ++i) {
            EXPECT_EQ(reports.value(1).toString(), u"EWO"_s);
            EXPECT_EQ(reports.value(2).toDateTime(), deadlines[i].toDateTime());
            lines.append(u"Vytvořeno nové hlášení č."_s + reports.value(0).toString());
        }
        // The new reports are announced in one message with a line for each, not in three separate
        // messages.
        EXPECT_TRUE(prompt.texts().contains(lines.join(u'\n')))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(of(1, u"StavHlas"_s).toString(), u"N"_s);

        // Link 1 open, link 4 resolved and accepted: still "N".
        db().exec(u"UPDATE Hlaseni SET Vyrizeno = ?, Prevzato = ? WHERE PorHlas = ?"_s,
                  {true, true, of(1, u"PorHlas4"_s)});
        r.sheets().refresh();
        prompt.clear();
        r.measuresPage()->NastavBarvyHlas();
        EXPECT_EQ(of(1, u"StavHlas"_s).toString(), u"N"_s);
        EXPECT_TRUE(prompt.texts().isEmpty()) << "no change, no message";
    });
}

// With number 2 marked, one report is created instead of two and PorHlas2 stays null. The click
// handler is called directly here; the button itself is exercised in the test above.
TEST_P(EwoRegisterTest, ARedCountermeasureIsLeftOut)
{
    installation(u"Ewo/MeasureReportInstallation"_s);
    update(1, u"OpaPro1 = ?, OpaPro2 = ?"_s, {u"Mazat"_s, u"Školit"_s});
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        r.measuresPage()->toggleMark(2);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        r.measuresPage()->btnVytvorHlasClick();
        EXPECT_EQ(count(u"Hlaseni"_s), 1);
        EXPECT_TRUE(of(1, u"PorHlas2"_s).isNull());
    });
}

TEST_P(EwoRegisterTest, ACountermeasureTakesItsOwnerFromTheWorkersList)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        // The handler must be in place before pickOwner, which does not return until the list
        // closes. It chooses by moving the shared workers dataset to number 7 and accepting; the
        // owner is then stored as surname and first name.
        whenModalShows([this](QWidget &list) {
            ASSERT_TRUE(module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {7}));
            qobject_cast<QDialog *>(&list)->accept();
        });
        r.measuresPage()->pickOwner(4);
        EXPECT_EQ(of(1, u"OpaProKdo4"_s).toString(), u"Dvořák Petr"_s);
    });
}

// Three workers are set up so that each restriction removes one: the user's filter drops number 7,
// the inactive flag drops number 9, and number 8 remains.
TEST_P(EwoRegisterTest, TheOwnersListOpensUnderTheUsersInputFilter)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 9},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"JeNeaktivni"_s, true}});
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Pracovnici"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[OsobniCislo] >= 8"_s}});
    core::data::TableDataset &workers = module<core::modules::TDM>().fftPracovnici;
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        int listed = 0;
        // The count is taken while the list is open, because that is when its filter applies. No
        // record is located before accepting: the only row left is the one picked.
        whenModalShows([&](QWidget &list) {
            // The inactive worker stays out too.
            listed = workers.recordCount();
            qobject_cast<QDialog *>(&list)->accept();
        });
        r.measuresPage()->pickOwner(2);
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(of(1, u"OpaProKdo2"_s).toString(), u"Malá Eva"_s);
    });
}

// No register is open here; the call goes through the screen registry by name, with the report
// number as text. Report 500 is linked in the third slot of sheet 2, so the sheet has to be found
// through its links. Resolved but not yet taken over turns the state from "N" to "V".
TEST_P(EwoRegisterTest, AReportsTakeOverRecoloursItsSheetByName)
{
    installation(u"Ewo/StateFollowInstallation"_s);
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 500},
               {u"EvidCislo"_s, u"L-01"_s},
               {u"Vyrizeno"_s, true},
               {u"Prevzato"_s, false}});
    update(2, u"PorHlas3 = ?, StavHlas = ?"_s, {500, u"N"_s});
    EXPECT_TRUE(window->shell().screens.open(u"TfrmEvidUdrEWONastavBarvyHlas"_s, u"500"_s));
    EXPECT_EQ(of(2, u"StavHlas"_s).toString(), u"V"_s);
    EXPECT_TRUE(prompt.texts().contains(u"EWO formulář - změna Stavu hlášení na \"V\""_s));
}

// The lock sits on the maintenance record and not on the sheet, so the form has to look it up by
// the shared key. Sheet 1 survives even with a Yes queued. Sheet 2, whose record is unlocked, is
// kept on No and deleted on Yes.
TEST_P(EwoRegisterTest, ASheetOfALockedRecordIsNeitherChangedNorDeleted)
{
    db().exec(u"UPDATE Udrzby SET Zamek = ? WHERE ProfPC = 1"_s, {true});
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        r.findChild<QPushButton *>(u"btnDelete"_s)->click();
        EXPECT_EQ(count(u"EWO"_s), 2);
        EXPECT_TRUE(prompt.texts().contains(u"Věta je zamčená. Nelze provést!"_s));
        ASSERT_TRUE(r.sheets().locate(u"ProfPC"_s, {2}));
        prompt.queueAnswer(core::Prompt::Answer::No);
        r.btnDeleteClick();
        EXPECT_EQ(count(u"EWO"_s), 2);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        r.btnDeleteClick();
        EXPECT_EQ(count(u"EWO"_s), 1);
    });
}

TEST_P(EwoRegisterTest, TheDateCheckFromTheListsMenuAsksBeforeRemovingSheetsWithoutAMachine)
{
    // 70 minutes from 08:00 put the start of production at 09:10, the value checked below.
    sheet(3, {{u"ProstojMin"_s, 70}, {u"ZavolaniCas"_s, at(8, 0)}});
    db().exec(u"UPDATE EWO SET EvidCisloStroje = '' WHERE ProfPC = 2"_s);
    openRegisterFromMenu(u"EWOformul1"_s, [&](QWidget &form) {
        auto *r = qobject_cast<TfrmEvidUdrEWO *>(&form);
        QAction *check =
            r->masterGrid()->popupMenu()->findChild<QAction *>(u"kontrolavyplnndatum1"_s);
        ASSERT_TRUE(check && check->isEnabled());
        // The first Yes starts the run, the second agrees to removing sheet 2, whose machine has
        // just been blanked. Three sheets become two, and only sheet 3 counts as repaired.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        check->trigger();
        EXPECT_EQ(count(u"EWO"_s), 2);
        EXPECT_EQ(of(3, u"StartVyr"_s).toDateTime(), at(9, 10));
        EXPECT_EQ(prompt.texts().last(), u"Celkem opraveno položek : 1"_s);
    });
}

// Both sheets belong to module M1, so the second row's TBF is the time since the first call: 08:00
// to 14:30 is 390 minutes. The unit is set explicitly beforehand, because the same gap in hours
// would be another number, and it is set to hours again at the end.
TEST_P(EwoRegisterTest, TheTbfTabListsTheSelectedModulesAndOpensASheet)
{
    update(1, u"KodModul = ?, ZavolaniCas = ?"_s, {u"M1"_s, at(8, 0)});
    update(2, u"KodModul = ?, ZavolaniCas = ?"_s, {u"M1"_s, at(14, 30)});
    openRegisterFromMenu(u"EWOformul1"_s, [&](QWidget &form) {
        auto *r = qobject_cast<TfrmEvidUdrEWO *>(&form);
        r->showTab(u"TabSheet3"_s);
        failures::EwoTbfTab *tbf = r->tbf();
        tbf->setUnit(failures::EwoTbfTab::Unit::Minutes);
        tbf->addModule(u"M1"_s);
        core::data::MemDataset &rows = tbf->rows();
        EXPECT_EQ(rows.recordCount(), 2);
        rows.last();
        EXPECT_EQ(rows[u"TBF"_s].asFloat(), 390);
        EXPECT_EQ(tbf->countLabel()->text(), u"2"_s);
        // The signal carries the report number, not ProfPC. Emitting it stands in for the user's
        // choice; the register has to switch to the sheet's tab and move to the sheet with that
        // report, number 2.
        Q_EMIT tbf->sheetChosen(rows[u"PorHlas"_s].asInt());
        EXPECT_EQ(r->tabs()->currentWidget(), r->page(u"TabSheet2"_s));
        EXPECT_EQ(r->sheets()[u"ProfPC"_s].asInt(), 2);
        tbf->setUnit(failures::EwoTbfTab::Unit::Hours);
    });
}

TEST_P(EwoRegisterTest, AModuleDraggedBackOntoTheTreeLeavesTheSelection)
{
    update(1, u"KodModul = ?, ZavolaniCas = ?"_s, {u"M1"_s, at(8, 0)});
    update(2, u"KodModul = ?, ZavolaniCas = ?"_s, {u"M2"_s, at(14, 30)});
    openRegisterFromMenu(u"EWOformul1"_s, [&](QWidget &form) {
        auto *r = qobject_cast<TfrmEvidUdrEWO *>(&form);
        r->showTab(u"TabSheet3"_s);
        failures::EwoTbfTab *tbf = r->tbf();
        tbf->addModule(u"M1"_s);
        tbf->addModule(u"M2"_s);
        ASSERT_EQ(tbf->rows().recordCount(), 2);
        auto *list = tbf->findChild<QListWidget *>(u"ListBoxModuly"_s);
        auto *tree = tbf->findChild<QWidget *>(u"TreeModuly"_s)->findChild<QTreeView *>();
        ASSERT_TRUE(list && tree);
        list->setCurrentRow(0);
        // The data comes from the list's own model, so it has the format of a real drag. mimeData
        // hands ownership to the caller, and the events below keep only a raw pointer, so the
        // unique_ptr must outlive them.
        std::unique_ptr<QMimeData> dragged(list->model()->mimeData({list->model()->index(0, 0)}));
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, dragged.get(), Qt::LeftButton,
                        Qt::NoModifier);
        // The drop follows the drag's entry, which makes the tree its target.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, dragged.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // Item views receive drag and drop events on their viewport, not on the view itself. If
        // the entry is not accepted, the drop cannot be expected to work either.
        QApplication::sendEvent(tree->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QApplication::sendEvent(tree->viewport(), &drop);
        // Row 0 was M1, so only M2 may remain, and the list, the selection and the computed rows
        // must agree on that.
        EXPECT_EQ(tbf->selection(), QStringList{u"M2"_s});
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(tbf->rows().recordCount(), 1);
    });
}

// Both sheets are of machine L-01: the next search goes on to the second.
TEST_P(EwoRegisterTest, TheFindGoesOnToTheNextSheetOfTheSameMachine)
{
    // The word is lower case on sheet 1 and capitalised at the start on sheet 2, so typing "olej"
    // reaches both only if the search ignores case.
    update(1, u"PopisPoruchy = ?"_s, {u"Unikal olej"_s});
    update(2, u"PopisPoruchy = ?"_s, {u"Olej na podlaze"_s});
    openRegisterFromMenu(u"EWOformul1"_s, [&](QWidget &form) {
        auto *r = qobject_cast<TfrmEvidUdrEWO *>(&form);
        ASSERT_TRUE(r && r->findButton());
        // Two searches, then the dialog ends on an empty text.
        prompt.queueInput(u"olej"_s);
        prompt.queueInput(u"olej"_s);
        prompt.queueInput(QString());
        // The click works through all three queued inputs before it returns, so they must be
        // queued beforehand.
        r->findButton()->click();
        EXPECT_EQ(r->sheets()[u"ProfPC"_s].asInt(), 2);
        EXPECT_TRUE(prompt.texts().filter(u"nebyl nalezen"_s).isEmpty())
            << prompt.texts().join(u" | "_s).toStdString();
    });
}

// The only entry of the list is "Při startu", and adding it again has to fail on post. Emitting
// the grid's signal replaces a real double click.
TEST_P(EwoRegisterTest, TheWhenListRefusesATwinAndADoubleClickFromTheMenuStaysOpen)
{
    insertRow(u"CisEwoKdy"_s, {{u"Kdy"_s, u"Při startu"_s}});
    openFromMenu(u"Ewodefinovnproblmukdy1"_s, [&](QWidget &form) {
        EXPECT_EQ(form.objectName(), u"TfrmCisEwoKdy"_s);
        auto *grid = form.findChild<ui::forms::DatasetGrid *>();
        ASSERT_TRUE(grid);
        Q_EMIT grid->rowDoubleClicked(0);
        EXPECT_TRUE(form.isVisible()) << "a double click never closes the list from the menu";
        core::data::TableDataset &list = module<core::modules::TDMdiag>().nxCisEwoKdy;
        list.append();
        list[u"Kdy"_s] = u"Při startu"_s;
        EXPECT_ANY_THROW(list.post());
        // A refused post leaves the new row pending; cancel drops it so that the shared dataset is
        // not left in the middle of an insert.
        list.cancel();
        EXPECT_EQ(count(u"CisEwoKdy"_s), 1);
    });
}

// The two periods do not overlap. If the first one lingered in the second print, no sheet would
// satisfy both and 20 January would be missing; if it stayed on the register, the final count
// would be below 2.
TEST_P(EwoRegisterTest, EachListPrintHasItsOwnPeriodAndTheListKeepsItsFilter)
{
    update(1, u"Datum = ?"_s, {at(0, 0)});
    update(2, u"Datum = ?"_s, {QDateTime(QDate(2025, 1, 20), QTime(0, 0))});
    openRegisterFromMenu(u"EWOformul1"_s, [&](QWidget &form) {
        auto *r = qobject_cast<TfrmEvidUdrEWO *>(&form);
        const auto printFor = [&](const QDate &from, const QDate &to) {
            // The old PDF is removed first, so a print that produces nothing cannot pass on the
            // output of the previous one.
            QFile::remove(printFile);
            whenModalShows([from, to](QWidget &shown) {
                // Only the print parameter dialog is filled in; any other modal window is left
                // alone.
                auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
                if (!dialog)
                    return;
                dialog->odDo()->setChecked(true);
                dialog->datumOD()->setDate(from);
                dialog->datumDO()->setDate(to);
                dialog->button(u"btnObecnyVyber"_s)->click();
            });
            r->findChild<QAction *>(u"EWOseznam1"_s)->trigger();
            return reportingtest::PdfText(printFile).text();
        };
        const QString first = printFor(QDate(2025, 1, 1), QDate(2025, 1, 10));
        EXPECT_TRUE(first.contains(u"02.01.2025"_s)) << first.toStdString();
        EXPECT_FALSE(first.contains(u"20.01.2025"_s)) << first.toStdString();
        EXPECT_FALSE(r->sheets().isFiltered()) << "the list keeps its own filter";
        const QString second = printFor(QDate(2025, 1, 15), QDate(2025, 1, 31));
        EXPECT_TRUE(second.contains(u"20.01.2025"_s)) << second.toStdString();
        EXPECT_FALSE(second.contains(u"02.01.2025"_s)) << second.toStdString();
        EXPECT_EQ(r->sheets().recordCount(), 2);
    });
}

// The sheets are told apart by their report numbers, 101 and 102. Printing every sheet has to
// bring the dataset back afterwards, so the user still stands on sheet 1.
TEST_P(EwoRegisterTest, TheSheetFormPrintsTheCurrentSheetOrEveryListedOne)
{
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        const auto print = [&](const QString &item) {
            QFile::remove(printFile);
            r.findChild<QAction *>(item)->trigger();
            return reportingtest::PdfText(printFile).text();
        };
        const QString current = print(u"aktuln1"_s);
        EXPECT_TRUE(current.contains(u"101"_s)) << current.toStdString();
        EXPECT_FALSE(current.contains(u"102"_s)) << current.toStdString();
        const QString all = print(u"ve1"_s);
        EXPECT_TRUE(all.contains(u"101"_s) && all.contains(u"102"_s)) << all.toStdString();
        EXPECT_EQ(r.sheets()[u"ProfPC"_s].asInt(), 1) << "back on its sheet";
    });
}

// The customer sheet carries the report's sketch; a sketch whose file is
// gone leaves the sheet without a picture.
TEST_P(EwoRegisterTest, TheCustomerSheetPrintsTheSketchOfItsReport)
{
    installation(u"Ewo/DowntimeInstallation"_s);
    update(1, u"PorHlas = ?, TypPoruchy = ?"_s, {57, u"MECHANICKÁ"_s});
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString sketch = folder.filePath(u"57.png"_s);
    ASSERT_TRUE(image.save(sketch, "PNG"));
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 57}, {u"FileName"_s, u"57.png"_s}, {u"FilePath"_s, sketch}});
    // Prints the given sheet and returns the raw bytes of the PDF. Extracted text would not reveal
    // a picture, so the callers look for the "/Subtype /Image" entry that marks an embedded image.
    const auto printed = [&](TfrmEvidUdrEWO &r, int sheet) {
        EXPECT_TRUE(r.sheets().locate(u"ProfPC"_s, {sheet}));
        QFile::remove(printFile);
        r.findChild<QAction *>(u"aktuln1"_s)->trigger();
        QFile pdf(printFile);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        return pdf.readAll();
    };
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        EXPECT_TRUE(printed(r, 1).contains("/Subtype /Image")) << "the sketch of report 57";
        EXPECT_FALSE(printed(r, 2).contains("/Subtype /Image")) << "report 102 has no sketch";
        ASSERT_TRUE(QFile::remove(sketch));
        EXPECT_FALSE(printed(r, 1).contains("/Subtype /Image")) << "the file is gone";
    });
}

TEST_P(EwoRegisterTest, ASketchIsFiledInTheReportsFolderUnderItsNumber)
{
    const QString store = folder.filePath(u"docs"_s);
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {store});
    update(1, u"PorHlas = ?"_s, {57});
    // Another document of the report is no sketch.
    insertRow(u"DokumentyHla"_s,
              {{u"PorHlas"_s, 57}, {u"FileName"_s, u"protokol.pdf"_s}, {u"FilePath"_s, u"x"_s}});
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picked = folder.filePath(u"skica.PNG"_s);
    ASSERT_TRUE(image.save(picked, "PNG"));
    onSheet(1, [&](TfrmEvidUdrEWO &r) {
        r.sketchPage()->showSketch();
        // The report already has a document, protokol.pdf, but the view must stay empty because it
        // is not a sketch.
        EXPECT_TRUE(r.sketchPage()->sketchView()->pixmap().isNull());
        ASSERT_TRUE(r.sketchPage()->addSketch(picked));
        const QString stored = QDir(store).filePath(u"HLAS/HLAS_57/57.PNG"_s);
        EXPECT_TRUE(QFileInfo::exists(stored)) << stored.toStdString();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE PorHlas = 57 AND "
                              "FileName = '57.PNG'"_s)
                      .toInt(),
                  1);
        EXPECT_FALSE(r.sketchPage()->sketchView()->pixmap().isNull());

        // The file gone: the sheet says so and names the path.
        ASSERT_TRUE(QFile::remove(stored));
        // Earlier texts are dropped so that the message checked below can come only from this
        // showSketch call.
        prompt.clear();
        r.sketchPage()->showSketch();
        EXPECT_TRUE(r.sketchPage()->sketchView()->pixmap().isNull());
        EXPECT_TRUE(prompt.texts().contains(u"Náčrtek nelze načíst!\n"_s
                                            + QDir::toNativeSeparators(stored)))
            << prompt.texts().join(u" | "_s).toStdString();

        // A taken name is replaced only on Yes.
        r.sketchPage()->removeSketch();
        // After the removal the file is put back by hand, so the name is taken on disk while no
        // row refers to it.
        ASSERT_TRUE(image.save(stored, "PNG"));
        prompt.queueAnswer(core::Prompt::Answer::No);
        EXPECT_FALSE(r.sketchPage()->addSketch(picked));
        // The one remaining row is protokol.pdf: removeSketch deleted the sketch's row, and the
        // refused attempt added none.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM DokumentyHla WHERE PorHlas = 57"_s).toInt(),
                  1);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_TRUE(r.sketchPage()->addSketch(picked));
    });
}

// Runs each test of the fixture on the instantiated backends; GetParam() tells a test which one it
// has, as the trigger setup above needs.
VELMARIS_INSTANTIATE_BACKENDS(EwoRegisterTest);

} // namespace
