/*
 * Saves maintenance records through the entry form and checks both what the user sees and what the
 * database holds afterwards. A test seeds settings and plan rows, opens the form directly with
 * entry() or through the machine card with writeOffFromPlanTab(), types into the shared record
 * dataset and queues the answers to the questions the save will ask. BitBtn5Click() then runs the
 * save and tells whether it succeeded. Settings must be in the database before the form is made,
 * and handlers for modal screens must be armed before the action that opens them. The second
 * fixture adds a scripted ERP, so that the same save also passes through the issue slip.
 */
#include "EntrySaveFixture.h"
#include "ScriptedSapRfc.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/forms/EntryMainPage.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/entry/save/EntrySave.h"
#include "maintenance/entry/save/RecordIssue.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/forms/WindowHost.h"
#include "stock/forms/TfrmSAPvydejka.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using namespace entrysavetest;
using maintenance::entry::RecordIssue;
using maintenance::entry::TfrmZapisUdrzby;

// The entry form's "Uložit jako provedenou" as a user meets it: from the
// machine card's plan tab, on the form's pages, with the screens its
// follow-ups open.
class EntryFormSaveTest : public EntrySaveData<apptest::ScreenTest>
{
protected:
    // The entry form on the record set up for plan row pc.
    std::unique_ptr<TfrmZapisUdrzby> entry(int pc = 7)
    {
        // The record is set up first, because the form takes over the finished state and does not
        // choose a plan row itself.
        EntryState state = setUpEntry(pc);
        return std::make_unique<TfrmZapisUdrzby>(*context, window->shell(), opener,
                                                 std::move(state), window.get());
    }

    // "Kartastroje1", "Plán údržeb" on M1's plan row pc, "Zapsat údržbu":
    // use runs on the entry form it shows.
    void writeOffFromPlanTab(int pc, const std::function<void(TfrmZapisUdrzby &)> &use)
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        ASSERT_TRUE(r);
        // Kept for the caller, which checks the register after the entry form has closed.
        machineRegister = r;
        auto &dm = module<core::modules::TDM>();
        ASSERT_TRUE(dm.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
        // The kind is not part of this key, so pc must be unique among M1's plan rows.
        ASSERT_TRUE(dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, pc}));
        auto *write = machines::PlanTab::of(*r)->findChild<QPushButton *>(u"btnZapsat"_s);
        ASSERT_TRUE(write && write->isEnabled());
        // Armed before the click, since the entry form is modal: use runs while click() is still
        // waiting for the form. That is why results a test sets inside use can be read as soon as
        // this method returns.
        whenModalShows([&](QWidget &modal) {
            auto *form = qobject_cast<TfrmZapisUdrzby *>(&modal);
            // A failed assertion here leaves only the handler; the test itself goes on, so callers
            // also check a result of their own.
            ASSERT_TRUE(form);
            use(*form);
        });
        write->click();
    }

    // Belongs to the fixture, so it outlives the forms that the tests hold as local variables.
    core::services::DesktopServicesOpener opener;
    // The machine card the last write-off was started from.
    machines::TfrmStroje *machineRegister = nullptr;
};

// As a user meets it: "Kartastroje1", "Plán údržeb", "Zapsat údržbu", then
// "Uložit jako provedenou".
TEST_P(EntryFormSaveTest, APlanRowWrittenOffFromThePlanTabIsSavedAsPerformed)
{
    // The user's setting asks to print the saved record.
    db().exec(u"UPDATE UisParam SET TiskHotUdr = ?"_s, {1});
    // A file left by an earlier run would satisfy the size check below even if nothing were
    // printed.
    QFile::remove(printFile);
    bool saved = false;
    writeOffFromPlanTab(7, [&](TfrmZapisUdrzby &entry) {
        TfrmZapisUdrzby *form = &entry;
        ASSERT_TRUE(form->okButton()->isEnabled());
        EXPECT_EQ(form->okButton()->text(), u"Uložit jako provedenou"_s);
        setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.95}});
        // Drops the texts of opening the form, so that the first one shown afterwards is the
        // save's own question.
        prompt.clear();
        // One Yes for saving the record and one for printing it, in the order the questions come.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        saved = form->BitBtn5Click();
    });
    ASSERT_TRUE(saved) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.shown().first().text.startsWith(
        u"Chcete opravdu uložit tuto údržbu jako provedenou?"_s));
    EXPECT_TRUE(prompt.texts().contains(u"Chcete vytisknout provedenou údržbu?"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_GT(QFileInfo(printFile).size(), 0) << "printed through the register's layout";
    // The register shows the new record among the performed ones.
    machines::TfrmStroje *r = machineRegister;
    // The register must have moved by itself: the test selects neither the tab nor the performed
    // record before these checks.
    auto &dm = module<core::modules::TDM>();
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet4"_s);
    EXPECT_EQ(dm.fftUdrzby[u"ProfPC"_s].asInt(), 7);
    // Row 7 is of kind K3, and its save also renews the levels below it. Levels 1 to 3 take the
    // record's date, 3 January 06:00, and a counter one higher: 10 becomes 11, 20 becomes 21, 30
    // becomes 31.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(machineValue(u"DatumUdrzba%1"_s.arg(k)).toDateTime(), at(3, 6)) << k;
        EXPECT_EQ(machineValue(u"PCUdrzba%1"_s.arg(k)).toInt(), 10 * k + 1) << k;
    }
    // The levels above stay as seeded: level 4 keeps 4 December and counter 40, level 5 keeps 5
    // December and counter 50.
    for (int k = 4; k <= 5; ++k) {
        EXPECT_EQ(machineValue(u"DatumUdrzba%1"_s.arg(k)).toDateTime(),
                  QDateTime(QDate(2024, 12, k), QTime(0, 0)));
        EXPECT_EQ(machineValue(u"PCUdrzba%1"_s.arg(k)).toInt(), 10 * k);
    }
    // From 3 December 00:00 to 3 January 06:00: 31.25 days.
    EXPECT_EQ(db().scalar(u"SELECT IntervalReal FROM Udrzby WHERE ProfPC = 7"_s).toInt(), 31);
    // The number is put together from the machine, the kind and the plan row's sequence: M1, K3
    // and 7.
    EXPECT_EQ(db().scalar(u"SELECT CisPracPri FROM Udrzby WHERE ProfPC = 7"_s).toString(),
              u"M1/K3/7"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
    // Of the two seeded plan rows, 7 and 8, the recorded one goes; row 8 stays and is now marked
    // as the one to be written off.
    EXPECT_EQ(count(u"Plan"_s), 1) << "the recorded row is gone, no replanning";
    EXPECT_TRUE(db().scalar(u"SELECT JeKzapisu FROM Plan WHERE PC = 8"_s).toBool());
}

// A repair written off from the plan tab and saved: its own repair row
// leaves the machine's repairs and its plan row goes with it, so the plan no
// longer shows the performed repair as planned.
TEST_P(EntryFormSaveTest, ASavedRepairLeavesThePlanWithItsRepairRow)
{
    // The repair is seeded both in the plan and among the machine's repairs, so the zero counts
    // below show two removals and not rows that never existed.
    planRow(3, u"OPR"_s, 0, at(3), {{u"TypUdr"_s, u"Oprava"_s}});
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"OPR"_s},
               {u"TypUdr"_s, u"Oprava"_s},
               {u"RidU"_s, u"KAL"_s},
               {u"Interval"_s, 0},
               {u"PoslPC"_s, 2},
               {u"PocPlan"_s, 1}});
    bool saved = false;
    writeOffFromPlanTab(3, [&](TfrmZapisUdrzby &form) {
        setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.0}, {u"TypOpr2"_s, u"X"_s}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        saved = form.BitBtn5Click();
    });
    ASSERT_TRUE(saved) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE IDstupneU = 'OPR'"_s).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = 'OPR'"_s).toInt(), 0)
        << "the performed repair is no longer planned";
    // A filled Zapsal marks the record as saved. An entry that is only set up also has a row in
    // Udrzby, so counting rows without this condition would prove nothing.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = 'OPR' AND "
                          "Zapsal IS NOT NULL"_s)
                  .toInt(),
              1);
    // Two seeded rows plus the repair make three; the save takes only the repair away.
    EXPECT_EQ(count(u"Plan"_s), 2) << "the other rows stay";
}

// A refused save turns to the refused field and shows its editor red.
TEST_P(EntryFormSaveTest, ARefusedTimeShowsItsEditorRed)
{
    db().exec(u"UPDATE UisParam SET FixHotUdr = ?"_s, {false});
    auto form = entry();
    // The end, 2 January, lies before the start, 3 January, which makes the times impossible.
    setRecord({{u"Datum"_s, at(3)}, {u"DatKonec"_s, at(2)}});
    // No answer is queued, because the refusal is expected to end the save.
    prompt.clear();
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    expectNothingWritten();
    auto *fields = form->findChild<ui::forms::FieldForm *>();
    ASSERT_TRUE(fields && fields->editor(u"Trvani"_s));
    // The dates are wrong, yet the mark is expected on the duration, the field the save turns to
    // for impossible times.
    EXPECT_EQ(fields->editor(u"Trvani"_s)->palette().color(QPalette::Base), QColor(Qt::red));
}

// Where late records take today, a plan row past its tolerance window (not a
// revision) is entered on today with its date locked, and its save needs the
// fourth repair type; a row within its window or a revision is not locked.
TEST_P(EntryFormSaveTest, ALateRowOfTheOverdueInstallationTakesTodayAndNeedsRepairType4)
{
    // The rule belongs to one installation: it applies when the code in Param matches the one
    // stored in the registry. The test gives both the value X1, and does so before entry(),
    // because the date is already chosen and locked when the record is set up.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveS1Installation"_s, u"X1"_s);
    // A row is late when today lies beyond its planned day plus the tolerance in days. Row 11 is
    // planned for 1 January with tolerance 1, so its window ends on 2 January and on the 3rd it is
    // locked. Row 12 has tolerance 2, its window ends on the 3rd itself, and it stays open. Row 13
    // has the dates of row 11, but its repair type marks a revision, which is exempt.
    struct Case
    {
        int pc;
        QDateTime planned;
        int tolerance; // To
        QString repairType1;
        bool locked;
    };
    // Today is 3 January.
    const Case cases[] = {
        {11, at(1), 1, {}, true}, {12, at(1), 2, {}, false}, {13, at(1), 1, u"Rev"_s, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pc);
        planRow(c.pc, u"K1"_s, 0, c.planned,
                {{u"To"_s, c.tolerance}, {u"TypOpr1"_s, c.repairType1}, {u"TypUdr"_s, u"X"_s}});
        auto form = entry(c.pc);
        auto *day = form->findChild<ui::forms::FieldEditor *>(u"Datum"_s);
        // When no editor carries the field's name as its object name, it is found by the field it
        // edits. The dataset is compared as well, since an editor of another dataset may show a
        // field of the same name.
        if (!day)
            for (auto *editor : form->findChildren<ui::forms::FieldEditor *>())
                if (editor->field().name() == u"Datum"_s && &editor->field().dataset() == &record())
                    day = editor;
        ASSERT_TRUE(day);
        EXPECT_EQ(!day->isEnabled(), c.locked);
        // A locked row takes today, 3 January; the others keep their planned day, 1 January.
        EXPECT_EQ(record()[u"Datum"_s].asDateTime().date(),
                  c.locked ? QDate(2025, 1, 3) : c.planned.date());
        if (c.locked) {
            // The duration is filled in so that the missing repair type is what stops the save.
            setRecord({{u"Trvani"_s, 1.0}});
            prompt.clear();
            EXPECT_FALSE(form->BitBtn5Click());
            EXPECT_EQ(prompt.lastText(), u"Není vyplněn Typ opravy 4 !"_s);
        }
        // The form goes before the next case sets up its own record, because both would work on
        // the same shared dataset.
        form.reset();
    }
}

// Where the installation asks for it, saving a planned record of a machine
// with an open mechanical report first shows its approved, urgent or safety
// reports in the failure-report list, then saves.
TEST_P(EntryFormSaveTest, ThePlannedRecordOfAMachineWithApprovedReportsShowsThemFirst)
{
    // As with the late rows, the check is switched on by giving Param and the registry the same
    // installation code.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveVennorInstallation"_s, u"X1"_s);
    // The first report is mechanical and opens the check; the second shows that the list also
    // takes other types when they are urgent; the third is mechanical, but its analysis is none of
    // the listed ones. Two of three are therefore expected.
    for (const auto &[type, analysis] :
         {std::pair{u"Mechan."_s, u"SCHVÁL."_s}, std::pair{u"Elektro"_s, u"URGENT"_s},
          std::pair{u"Mechan."_s, u"JINÉ"_s}})
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"TypHlas"_s, type},
                   {u"RozbTyp2"_s, analysis},
                   {u"Vyrizeno"_s, false},
                   {u"Kdy"_s, at(2)}});
    auto form = entry();
    setRecord({{u"Datum"_s, at(3, 6)}, {u"Trvani"_s, 1.95}});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Both start with values that fail the checks below, so a list that never appears cannot pass
    // unnoticed.
    int listed = -1;
    bool withOk = true;
    whenModalShows([&](QWidget &modal) {
        EXPECT_EQ(modal.objectName(), u"TfrmHlaseni"_s);
        listed = module<core::modules::TDMdiag>().fftHlaseniAll.recordCount();
        auto *ok = modal.findChild<QPushButton *>(u"btnOK"_s);
        // Visibility has to be read while the list is open, because a child of a closed window is
        // not visible in any case.
        withOk = ok && ok->isVisible();
        // Rejecting the list does not stop the save: it only informs, and the record is still
        // expected to be written.
        qobject_cast<QDialog *>(&modal)->reject();
    });
    EXPECT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(listed, 2) << "the approved and the urgent one";
    EXPECT_FALSE(withOk);
    ASSERT_FALSE(prompt.shown().isEmpty());
    // The notice comes before the save's own question, and its number counts the urgent report
    // together with the approved one.
    EXPECT_EQ(prompt.shown().first().text,
              u"Existuje nevyřízené schválené hlášení na tento stroj\r\nPočet hlášení: 2"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// Where the installation moves tools, a repaired tool moves to "Po oprave"
// once the record is saved; the code list gets the kind the first time.
TEST_P(EntryFormSaveTest, ASavedRepairOfAToolMovesItAfterTheRepair)
{
    // Moving tools is likewise switched on by equal installation codes in Param and the registry.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"X1"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntrySaveS23Installation"_s, u"X1"_s);
    planRow(9, u"OPR"_s, 0, at(3),
            {{u"TypUdr"_s, u"Oprava"_s}, {u"RidU"_s, u"DG"_s}, {u"PorPoh"_s, 5}});
    // The tool has been under repair since 06:00, and the program's clock says 08:00, which gives
    // the two hours expected in the movement.
    db().exec(u"UPDATE Stroje SET Stav = ?, DatCasPoh = ?"_s, {u"Oprava"_s, at(3, 6)});
    auto form = entry(9);
    setRecord({{u"Datum"_s, at(3, 6)},
               {u"Trvani"_s, 1.0},
               {u"TypOpr2"_s, u"X"_s},
               {u"StavDg"_s, 1234.0}});
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    // The test never adds this state to the code list, so the code must come from the save.
    EXPECT_EQ(db().scalar(u"SELECT KodStav FROM CisDrPnastr WHERE Stav = ?"_s, {u"Po oprave"_s})
                  .toString(),
              u"POPK"_s);
    QSqlQuery moved = db().exec(
        u"SELECT Stav, KodStav, StavDg, MinStav, Trvani, PorPoh FROM PohNastr WHERE EvidCislo = ?"_s,
        {u"M1"_s});
    // A query starts before its first row, so next() must succeed before values are read.
    ASSERT_TRUE(moved.next());
    EXPECT_EQ(moved.value(0).toString(), u"Po oprave"_s);
    EXPECT_EQ(moved.value(1).toString(), u"POPK"_s);
    EXPECT_DOUBLE_EQ(moved.value(2).toDouble(), 1234.0);
    // The movement also keeps the state the tool came from and how long it lasted. The 2.0 below
    // is that time, not the duration of 1.0 typed into the record.
    EXPECT_EQ(moved.value(3).toString(), u"Oprava"_s);
    EXPECT_DOUBLE_EQ(moved.value(4).toDouble(), 2.0) << "hours since 06:00";
    EXPECT_EQ(machineValue(u"Stav"_s).toString(), u"Po oprave"_s);
    // The machine carries the sequence number of its newest movement, so the two must agree.
    EXPECT_EQ(machineValue(u"PorPohybu"_s), moved.value(5));
}

// The entry form hands its step hook to the save it runs.
TEST_P(EntryFormSaveTest, TheEntryFormsSaveTakesTheStepHook)
{
    auto form = entry();
    int reached = 0;
    // The step is stored before the throw, so reached holds the step at which the save broke off.
    // The save is expected to catch the exception, show its text as the last message and return
    // false, with nothing left written.
    form->setSaveStepHook([&reached](int step) {
        reached = step;
        if (step == maintenance::entry::EntrySave::Step::Header)
            throw std::runtime_error("injected");
    });
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_FALSE(form->BitBtn5Click());
    EXPECT_EQ(reached, int(maintenance::entry::EntrySave::Step::Header));
    EXPECT_EQ(prompt.lastText(), u"injected"_s);
    expectNothingWritten();
}

// Material of a record that stays in the store is said at the save: the
// automatic issue is off on a new plant, or it has no movement kind. The
// register then shows the record's material on its "Materiál" tab.
TEST_P(EntryFormSaveTest, MaterialLeftInTheStoreIsSaidAtTheSaveAndShownInTheRegister)
{
    {
        // Automatic issue is on but has no movement kind to issue by. This is an error in the
        // settings, so the save is refused and not merely commented on.
        db().exec(u"UPDATE Param SET AutoVydej = ?, ImplDruhPohybu = NULL"_s, {true});
        auto form = entry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        EXPECT_FALSE(form->BitBtn5Click());
        EXPECT_EQ(prompt.lastText(), RecordIssue::noMovementKindText());
        expectNothingWritten();
    }
    // With automatic issue off, the same material no longer blocks the save; the user is only told
    // that it was not issued.
    db().exec(u"UPDATE Param SET AutoVydej = ?"_s, {false});
    // The refused attempt has left its unsaved record, its material and the mark on the plan row.
    // All three are cleared so that row 7 can be entered again and the later checks find one
    // record with one line of material.
    db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    db().exec(u"DELETE FROM Udrzby"_s);
    db().exec(u"DELETE FROM UdrzbyMat"_s);
    {
        auto form = entry();
        material();
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(prompt.texts().contains(RecordIssue::notIssuedText()))
            << prompt.texts().join(u" | "_s).toStdString();
    }
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
    // The record is saved, but no stock document has been made for it.
    EXPECT_EQ(count(u"SklDokH"_s), 0);

    QAction *item = window->menuAction(u"PrUdrzby"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    auto *r =
        qobject_cast<maintenance::TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(r);
    // The detail tabs follow the record the dataset stands on, so it is moved to the saved one
    // before they are looked at.
    ASSERT_TRUE(module<core::modules::TDM>().fftUdrzbyAll.locate(u"ProfPC"_s, {7}));
    r->showTab(u"TabDetail"_s);
    QTabWidget *tabs = r->detailTabs();
    QWidget *sheet = tabs->findChild<QWidget *>(u"TabSheet3"_s);
    ASSERT_TRUE(sheet);
    // From here on the name means the tab's index and hides the fixture's date helper at().
    const int at = tabs->indexOf(sheet);
    EXPECT_TRUE(tabs->isTabEnabled(at));
    tabs->setCurrentIndex(at);
    auto *grid = sheet->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid4"_s);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // The column is looked up by its field, so the check does not depend on the order of the
    // columns.
    EXPECT_EQ(grid->model()->index(0, grid->columnOf(u"KodMat"_s)).data().toString(), u"LOZ"_s);
    EXPECT_EQ(grid->model()->headerData(grid->columnOf(u"KodMat"_s), Qt::Horizontal).toString(),
              u"Kód materiálu"_s);
    // Its documents are listed too, its tasks and external
    // invoices on their own tabs.
    for (const QString &tab : {u"TabSheet8"_s, u"TabSheet9"_s, u"TabSheet13"_s}) {
        QWidget *list = tabs->findChild<QWidget *>(tab);
        ASSERT_TRUE(list) << tab.toStdString();
        // The tab page may itself be the grid or hold one, and the grid's name differs from tab to
        // tab; one match is enough.
        EXPECT_TRUE(qobject_cast<ui::forms::DatasetGrid *>(list)
                    || list->findChild<ui::forms::DatasetGrid *>(u"RxDBGrid5"_s)
                    || list->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid5"_s)
                    || list->findChild<ui::forms::DatasetGrid *>(u"SMDBGrid14"_s))
            << tab.toStdString();
        EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(list))) << tab.toStdString();
    }
    r->close();
}

// On a database whose stock settings the user made on the parameters'
// "Sklad" page, the save issues the material by the kind chosen there.
TEST_P(EntryFormSaveTest, TheSaveIssuesByTheKindChosenInTheParameters)
{
    // Two kinds are offered, so that finding V2 on the document shows the user's choice was
    // followed.
    for (const QString &kind : {u"V1"_s, u"V2"_s})
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"V"_s}, {u"DrP"_s, kind}});
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"S1"_s}, {u"Nazev"_s, u"Hlavní"_s}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Mnozstvi"_s, 5.0}});
    // Five pieces are in store S1 before the save; the material of the record takes two of them.
    insertRow(u"SkladStav"_s,
              {{u"KodMat"_s, u"LOZ"_s}, {u"CisSklad"_s, u"S1"_s}, {u"Mnozstvi"_s, 5.0}});
    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        auto *automatic = screen.findChild<ui::forms::FieldEditor *>(u"AutoVydej"_s);
        ASSERT_TRUE(automatic);
        // Clicked as a user would, so the change goes through the editor and not straight into the
        // table.
        qobject_cast<QCheckBox *>(automatic->editor())->click();
        auto *picker = screen.findChild<QPushButton *>(u"ImplDruhPohybuPicker"_s);
        ASSERT_TRUE(picker && picker->isEnabled());
        // Armed inside the handler of the parameters screen, because the list of kinds opens on
        // top of it while that screen is still running.
        whenModalShows([&](QWidget &kinds) {
            // The picker takes the row its dataset stands on, so the choice is made by moving
            // there and accepting.
            ASSERT_TRUE(module<core::modules::TDMsklad>().fftDruhyPoh.locate(u"DrP"_s, {u"V2"_s}));
            static_cast<QDialog &>(kinds).accept();
        });
        picker->click();
        // Accepting the screen stores the settings; the entry form is made only afterwards and so
        // works with them.
        static_cast<QDialog &>(screen).accept();
    });
    auto form = entry();
    material();
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
    // The record keeps the number of its stock document, which leads to the document's header.
    // Without one the number would be 0 and the kind below would come back empty.
    const qint64 number =
        db().scalar(u"SELECT SklDokl FROM Udrzby WHERE ProfPC = 7"_s).toLongLong();
    EXPECT_EQ(db().scalar(u"SELECT DrP FROM SklDokH WHERE CDokl = ?"_s, {number}).toString(),
              u"V2"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    // 5.0 in store less the 2.0 issued leaves 3.0.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM SkladStav WHERE CisSklad = 'S1'"_s).toDouble(), 3.0);
}

// "naplnit do MTBF" follows the kind's downtime type, then its first repair
// type's own downtime type; the user cannot change it. A failure's downtime
// reaches the journal with nobody ticking anything.
TEST_P(EntryFormSaveTest, TheKindsDowntimeTypeDecidesWhetherTheDowntimeGoesToMtbf)
{
    // Downtime type P counts as a failure and Q does not; the cases below are built from these
    // two.
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"Q"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
    insertRow(u"TypOpr1"_s,
              {{u"Typ1"_s, u"N"_s}, {u"TypProstoje"_s, u"P"_s}, {u"NaplnitMTBF"_s, true}});
    insertRow(u"TypOpr1"_s,
              {{u"Typ1"_s, u"V"_s}, {u"TypProstoje"_s, u"Q"_s}, {u"NaplnitMTBF"_s, false}});
    // E has no downtime type of its own. Its NaplnitMTBF is false, yet the case using it expects
    // the box ticked, so the kind's type P still decides.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"E"_s}, {u"NaplnitMTBF"_s, false}});
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"K3"_s}, {u"Interval"_s, 30}});
    struct Case
    {
        const char *what;
        QVariant downtimeType;
        QVariant repairType;
        bool mtbf;
    };
    // A repair type with its own downtime type wins over the kind, in both directions: Q with N
    // gives P and ticks the box, P with V gives Q and clears it. Where neither names a type, the
    // box stays clear.
    const Case cases[] = {
        {"a failure", u"P"_s, QVariant(), true},
        {"no failure", u"Q"_s, QVariant(), false},
        {"the repair type's failure", u"Q"_s, u"N"_s, true},
        {"the repair type's other type", u"P"_s, u"V"_s, false},
        {"a repair type without a downtime type leaves the kind's", u"P"_s, u"E"_s, true},
        // Last: its record is not saved.
        {"neither", QVariant(), QVariant(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // K3 is the only kind in the table here, so the statement needs no condition. It runs
        // before entry(), which takes the downtime type over from the kind.
        db().exec(u"UPDATE StupneUdrzby SET TypProstoje = ?, TypOpr1 = ?, Prostoj = ?"_s,
                  {c.downtimeType, c.repairType, 2.0});
        auto form = entry();
        form->show();
        // Lets the shown form handle its pending events before the state of the box is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(form->mainPage()->mtbfBox()->isChecked(), c.mtbf);
        EXPECT_FALSE(form->mainPage()->mtbfBox()->isEnabled());
        // A downtime needs its type to be saved at all.
        if (c.downtimeType.isNull())
            continue;
        // Downtime from 06:00 to 08:00 makes two hours, the same as the 2.0 set on the kind.
        setRecord({{u"DatZacatekP"_s, at(3)},
                   {u"ZacatekP"_s, QTime(6, 0)},
                   {u"DatKonecP"_s, at(3)},
                   {u"KonecP"_s, QTime(8, 0)}});
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        ASSERT_TRUE(form->BitBtn5Click()) << prompt.texts().join(u" | "_s).toStdString();
        // The journal gets one row when the box is ticked and none otherwise; the test itself
        // never touches the box.
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M1'"_s).toInt(),
            c.mtbf ? 1 : 0);
        form.reset();
        // The journal is counted by machine and not by record, so a row left by one case would
        // spoil the next: the first case leaves one and the second expects none.
        for (const QString &table : {u"StrSledPro"_s, u"UdrzbyMat"_s, u"UkonyUdrzby"_s})
            db().exec(u"DELETE FROM %1"_s.arg(table));
        db().exec(u"DELETE FROM Udrzby"_s);
        // The save uses up its plan row, so row 7 is planned afresh for the next case.
        db().exec(u"DELETE FROM Plan WHERE PC = 7"_s);
        planRow(7, u"K3"_s, 3, at(3));
    }
}

// TEST_P alone runs nothing; the suite needs this line to get its parameters.
VELMARIS_INSTANTIATE_BACKENDS(EntryFormSaveTest);

// The record's material posted to the ERP system by the SAP issue slip the
// save opens before its transaction (the ERP played by a script).
class EntrySapIssueTest : public EntryFormSaveTest
{
protected:
    void SetUp() override
    {
        // The script learns its modules before the base set-up, so a program started there already
        // finds them.
        testsupport::declareStockModules(*rfc);
        EntryFormSaveTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The slip is expected to offer this store, and the cost centre NS1 is sent with movements
        // that need one.
        db().exec(u"UPDATE Param SET JeVydejSAP = ?, ImplSkladSAP = '0001', ImplNSSAP = 'NS1'"_s,
                  {true});
        insertRow(
            u"MatCis"_s,
            {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"Jednotka"_s, u"ks"_s}});
    }

    app::ProgramServices programServices() override
    {
        // All other services stay as the base gives them. The program shares the object in rfc, so
        // the test can script answers and read the recorded calls on the same one.
        app::ProgramServices services = EntryFormSaveTest::programServices();
        services.stock.sap = rfc;
        return services;
    }

    // The module answers the message type and, for any other, the document.
    void answer(const QString &type)
    {
        // The type is captured by value, because the handler runs long after this method has
        // returned. A document is answered even with an error and the handler still returns true,
        // so the message type is the only thing that tells a refusal from a success.
        rfc->handlers.insert(u"Z_VELMARIS_VYDEJ"_s, [type](auto &call) {
            call.table(u"I_MESSAGE"_s).add({type, u"Zakázka neexistuje"_s});
            call.table(u"I_DOKLAD"_s).add({u"4900000077"_s, u"2025"_s});
            return true;
        });
    }

    // Saves with the slip: the movement typed, "Fixovat" pressed; `more`
    // sees the slip after that.
    bool saveWithSlip(TfrmZapisUdrzby &form, const QString &movement,
                      const std::function<void(stock::TfrmSAPvydejka &)> &more = {})
    {
        bool slipShown = false;
        // Armed before the save, which opens the slip itself and waits for it. If the ERP refuses,
        // the slip stays open, so `more` must then close it or the save would not come back.
        whenModalShows([&](QWidget &modal) {
            auto *slip = qobject_cast<stock::TfrmSAPvydejka *>(&modal);
            ASSERT_TRUE(slip);
            slipShown = true;
            EXPECT_EQ(slip->store()->text(), u"0001"_s);
            slip->movement()->setCurrentText(movement);
            slip->order()->setText(u"Z-77"_s);
            // This button sends the slip to the ERP; the movement and the order must be filled in
            // before it is pressed.
            slip->findChild<QPushButton *>(u"btnFixovat"_s)->click();
            if (more)
                more(*slip);
        });
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        const bool saved = form.BitBtn5Click();
        // Without this check, a save that skipped the slip altogether could pass as a good one.
        EXPECT_TRUE(slipShown);
        return saved;
    }

    // Created together with the fixture, so it exists before SetUp() and programServices() use it.
    std::shared_ptr<testsupport::ScriptedSapRfc> rfc =
        std::make_shared<testsupport::ScriptedSapRfc>();
};

// An accepted slip: the document number the ERP returns ends up both in the message to the user
// and in the saved record.
TEST_P(EntrySapIssueTest, TheSavedRecordKeepsTheErpDocument)
{
    answer(u"S"_s);
    auto form = entry();
    material();
    ASSERT_TRUE(saveWithSlip(*form, u"261"_s)) << prompt.texts().join(u" | "_s).toStdString();

    ASSERT_EQ(rfc->calls.size(), 1);
    // Rows and columns count from 1. In the head, column 4 is the movement, 5 the cost centre and
    // 6 the order; movement 261 issues to an order, so column 5 must stay empty.
    const auto &head = rfc->calls.first().table(u"I_HLAV"_s);
    EXPECT_EQ(head.value(1, 4), u"261"_s);
    EXPECT_EQ(head.value(1, 6), u"Z-77"_s);
    EXPECT_FALSE(head.value(1, 5).isValid()) << "an order movement sends no cost centre";
    const auto &items = rfc->calls.first().table(u"I_POL"_s);
    ASSERT_EQ(items.rowCount(), 1);
    // In an item, column 1 is the material, 3 its unit from the material list and 4 the store
    // preset in Param.
    EXPECT_EQ(items.value(1, 1), u"LOZ"_s);
    EXPECT_EQ(items.value(1, 3), u"ks"_s);
    EXPECT_EQ(items.value(1, 4), u"0001"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Výdejka č. 4900000077(2025) byla úspěšně vytvořena."_s));
    EXPECT_EQ(db().scalar(u"SELECT SklDoklSAP FROM Udrzby WHERE ProfPC = 7"_s), u"4900000077"_s);
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// A refused slip: the user can correct it or give up, and giving up also abandons the save.
TEST_P(EntrySapIssueTest, AnErpErrorKeepsTheSlipOpenAndCancellingSavesNothing)
{
    answer(u"E"_s);
    auto form = entry();
    material();
    const bool saved = saveWithSlip(*form, u"201"_s, [this](stock::TfrmSAPvydejka &slip) {
        EXPECT_TRUE(slip.isVisible()) << "the user may correct the head";
        EXPECT_TRUE(prompt.lastText().startsWith(u"Hlášení ze SAPu!!"_s));
        slip.findChild<QPushButton *>(u"btnZrusit"_s)->click();
    });
    EXPECT_FALSE(saved);
    // Movement 201 issues to a cost centre, so the one preset in Param is sent.
    EXPECT_EQ(rfc->calls.first().table(u"I_HLAV"_s).value(1, 5), u"NS1"_s);
    expectNothingWritten();
    // The answer did carry a document number, but with an error it must not reach the record.
    EXPECT_TRUE(db().scalar(u"SELECT SklDoklSAP FROM Udrzby WHERE ProfPC = 7"_s).isNull());
}

// The ERP document is made before the transaction begins, so undoing the transaction cannot take
// it back. The user has to be told its number in order to cancel it there.
TEST_P(EntrySapIssueTest, ASaveFailingAfterTheErpDocumentTellsItsNumber)
{
    using Step = maintenance::entry::EntrySave::Step;
    answer(u"S"_s);
    auto form = entry();
    material();
    form->setSaveStepHook([](int step) {
        // The last moment to fail: the slip is done and the record written, but not yet committed.
        if (step == Step::Commit)
            throw std::runtime_error("injected");
    });
    EXPECT_FALSE(saveWithSlip(*form, u"201"_s));
    expectNothingWritten();
    // Here the last message is not the exception's text, as it is in the step hook test without a
    // slip, but the one naming the document.
    EXPECT_EQ(prompt.lastText(),
              u"Výdejka SAP č. 4900000077 byla vytvořena, ale údržba se "
              "nezapsala. Stornujte výdejku v SAPu!"_s);
}

// The derived fixture is a suite of its own and needs its own instantiation; the tests of the base
// fixture are not repeated with it.
VELMARIS_INSTANTIATE_BACKENDS(EntrySapIssueTest);

} // namespace
