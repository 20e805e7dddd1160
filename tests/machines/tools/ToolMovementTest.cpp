/*
 * Follows tool movements from entry to their effects: the saved movement row, the tool's current
 * state, the assigned repair kind, the plan item and the step log. Most tests build an entry in
 * the shared movements dataset and save it through ToolMovementSave with a confirming answer
 * queued, while others work through the journal, the list of kinds or the tool card. A refused or
 * failed save leaves the entry in insert state, so a test has to cancel it before it starts
 * another. Results are mostly read back by SQL, not from the dataset that was edited.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/Abort.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/forms/TfrmCisDrPnastr.h"
#include "machines/forms/MachineDiagnosticsTab.h"
#include "machines/forms/ToolMovementsPage.h"
#include "machines/forms/TfrmPohNastr.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"
#include "machines/tools/MovementEntry.h"
#include "machines/tools/RepairFromMovement.h"
#include "machines/tools/ToolMovementLog.h"
#include "machines/tools/ToolMovementSave.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using machines::tools::RepairFromMovement;
using machines::tools::ToolMovementSave;
using Answer = core::Prompt::Answer;

namespace {

// The moment of the tool's previous movement, from which the time spent in a state is counted. It
// is written to the tool in SetUp, so the direct calculation and the stored duration start from
// the same value.
const QDateTime lastMove(QDate(2025, 1, 1), QTime(10, 0));

// Gives every test one stored tool, F-1, and the code lists a movement refers to, together with
// helpers that enter and save a movement in the way the journal does.
class ToolMovementTest : public apptest::ScreenTest
{
protected:
    // The rows depend on each other by code: the repair kind OPR-F requires profession NAS, and
    // the one worker has that profession.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base SetUp returns only from the base, so it is tested again before
        // anything is inserted.
        if (IsSkipped())
            return;
        // The tool starts in store with a known last movement, so the first movement of a test
        // already has a previous state, Sklad, and a time to count from.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"F-1"_s},
                   {u"Nazev"_s, u"Forma"_s},
                   {u"JeNastroj"_s, true},
                   {u"Stav"_s, u"Sklad"_s},
                   {u"KodStav"_s, u"S"_s},
                   {u"DatCasPoh"_s, lastMove},
                   {u"Typ1"_s, u"FO"_s}});
        // An ordinary machine, not a tool, for the movement into production to be connected to.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"LIS-1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"JeNastroj"_s, false}});
        // Five kinds of movement, one per state. The printed list of kinds relies on this number:
        // with the one added there, it totals six.
        for (const auto &[code, state] :
             std::initializer_list<std::pair<QString, QString>>{{u"V"_s, u"Vyroba"_s},
                                                                {u"S"_s, u"Sklad"_s},
                                                                {u"O"_s, u"Oprava"_s},
                                                                {u"U"_s, u"Udrzba"_s},
                                                                {u"PO"_s, u"Po oprave"_s}})
            insertRow(u"CisDrPnastr"_s,
                      {{u"KodStav"_s, code}, {u"Stav"_s, state}, {u"Nazev"_s, state}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"NAS"_s},
                   {u"JeNeaktivni"_s, false}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OPR-F"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 30}});
        // The hours for a profession are what a planned OPR-F repair copies into PlanProfs, so
        // this row decides whether the plan item gets a profession.
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"OPR-F"_s}, {u"KodProfs"_s, u"NAS"_s}, {u"Hodiny"_s, 2.0}});
    }

    core::modules::TDMdiag &diag() { return module<core::modules::TDMdiag>(); }
    // The same dataset is used by the helpers, the save and the journal window. An entry or a
    // filter left on it is therefore visible to all of them.
    core::data::TableDataset &movements() { return diag().fftPohNastrAll; }
    // Reads one value over the connection, past the open datasets, so it shows what was stored and
    // not what is being edited.
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return context->connection.scalar(sql, values);
    }
    QVariant tool(const QString &field)
    {
        return value(u"SELECT "_s + field + u" FROM Stroje WHERE EvidCislo = 'F-1'"_s);
    }
    // Built anew on each call, but from the same base folder, so its path leads to the file the
    // save has written.
    machines::tools::ToolMovementLog log() const
    {
        return machines::tools::ToolMovementLog(context->baseFolder);
    }

    // A movement of F-1 in the state of the code, inserted as the entry tab
    // leaves it.
    void startMovement(const QString &code, const QDate &day = QDate(2025, 1, 3),
                       const QTime &time = QTime(8, 0))
    {
        // The order follows the entry tab: open the record, take over the tool, then set the
        // state. Setting the code checks it against the list of kinds and fills in the state's
        // name, so it may throw. An invalid time leaves CasPoh unset.
        machines::tools::MovementEntry::start(movements(), u"admin"_s, day);
        machines::tools::MovementEntry::takeTool(movements(), context->connection, u"F-1"_s);
        movements()[u"KodStav"_s] = code;
        if (time.isValid())
            movements()[u"CasPoh"_s] = time;
    }

    // The hook is called with the save's steps, and a test can throw from it to make one fail. The
    // confirming answer is queued before run, because the question is asked inside it.
    ToolMovementSave::Result saveMovement(std::function<void(ToolMovementSave::Step)> hook = {})
    {
        const machines::tools::ToolMovementLog steps = log();
        ToolMovementSave save(*context->modules, prompt, steps);
        save.setStepHook(std::move(hook));
        prompt.queueAnswer(Answer::Yes);
        return save.run(movements());
    }

    // An empty repair kind leaves DruhOpravy untouched, which is how the test of a missing kind
    // gets its entry.
    ToolMovementSave::Result move(const QString &code, const QString &repairKind = {})
    {
        startMovement(code);
        if (!repairKind.isEmpty())
            movements()[u"DruhOpravy"_s] = repairKind;
        return saveMovement();
    }
};

TEST_P(ToolMovementTest, TheJournalFromTheMenuSavesATypedMovementAndTheToolRowFollowsIt)
{
    openFromMenu(u"Denkpohybnstroj1"_s, [this](QWidget &shown) {
        auto *journal = qobject_cast<machines::TfrmPohNastr *>(&shown);
        ASSERT_TRUE(journal);
        // The entry page stays hidden until a new movement is started, and after the save the
        // journal goes back to the list page.
        EXPECT_FALSE(journal->tabs()->isTabVisible(journal->tabs()->indexOf(journal->entryPage())));
        QTest::mouseClick(journal->newMovementButton(), Qt::LeftButton);
        ASSERT_EQ(journal->tabs()->currentWidget(), journal->entryPage());
        // Types as a user does, because the lookups belong to the field editors. Return ends each
        // entry, so the code has been taken and its state filled in before the next field is
        // typed.
        const auto type = [journal](const QString &field, const QString &text) {
            QWidget *editor = journal->entryForm()->editor(field)->editor();
            editor->setFocus();
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        type(u"EvidCislo"_s, u"F-1"_s);
        type(u"KodStav"_s, u"V"_s);
        type(u"PripojenK"_s, u"LIS-1"_s);
        // "Kdo pohyb" from the workers' list: first name and surname.
        whenModalShows([](QWidget &workers) { qobject_cast<QDialog *>(&workers)->accept(); });
        // The handler accepts the list without choosing, which takes the row it opens on, here the
        // only worker. The stored name puts the first name before the surname.
        journal->entryForm()->picker(u"KdoPoh"_s)->click();
        EXPECT_EQ(movements()[u"KdoPoh"_s].asString(), u"Jan Novák"_s);
        EXPECT_EQ(movements()[u"Stav"_s].asString(), u"Vyroba"_s);
        // The connection field has to be visible for a movement into production, the state chosen
        // by code V.
        EXPECT_TRUE(journal->entryForm()->editor(u"PripojenK"_s)->isVisibleTo(journal));
        prompt.queueAnswer(Answer::Yes);
        QTest::mouseClick(journal->saveButton(), Qt::LeftButton);
        EXPECT_EQ(journal->tabs()->currentWidget(), journal->listPage());
        EXPECT_TRUE(journal->isVisible()) << "the list stays open after a save from the menu";
    });
    EXPECT_EQ(count(u"PohNastr"_s), 1);
    // One movement exists, so the query needs no condition. The number is read back and not
    // assumed, as the database may start its numbering anywhere.
    const QVariant number = value(u"SELECT PorPoh FROM PohNastr"_s);
    EXPECT_EQ(tool(u"Stav"_s).toString(), u"Vyroba"_s);
    EXPECT_EQ(tool(u"KodStav"_s).toString(), u"V"_s);
    EXPECT_EQ(tool(u"PripojenK"_s).toString(), u"LIS-1"_s);
    EXPECT_EQ(tool(u"PorPohybu"_s), number);
    // No time was typed, so the day's midnight is stored on the tool. The previous state is kept
    // in the movement's MinStav, since the tool row has by now been overwritten.
    EXPECT_EQ(tool(u"DatCasPoh"_s).toDateTime(), QDateTime(QDate(2025, 1, 3), QTime(0, 0)));
    EXPECT_EQ(value(u"SELECT MinStav FROM PohNastr"_s).toString(), u"Sklad"_s);
    EXPECT_EQ(value(u"SELECT KdoPoh FROM PohNastr"_s).toString(), u"Jan Novák"_s);
    EXPECT_EQ(value(u"SELECT Kdo FROM PohNastr"_s).toString(),
              module<core::modules::TDM>().loggedUserName());
    EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu uložit daný pohyb nástroje?"_s));
    // The log is checked for the movement's own step, the tool's step and the closing line, which
    // together show that the save went through to its end.
    QFile steps(log().path());
    ASSERT_TRUE(steps.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(steps.readAll());
    for (const QString &line :
         {u"7.zápis PohNastrAll OK - F-1"_s, u"8.zápis PorPoh do Stroje OK - F-1"_s,
          u"--------- KONEC OK ----------"_s})
        EXPECT_TRUE(written.contains(line)) << line.toStdString();
}

TEST_P(ToolMovementTest, ARepeatedStateIsRefusedOnlyForMaintenanceAndAfterRepair)
{
    struct Case
    {
        QString code;
        QStringList refusal;
    };
    // The cases run on one tool in turn, so each first movement changes the state and only the
    // second repeats it: store, repair twice, maintenance, its refused repeat, after repair, its
    // refused repeat.
    const Case cases[] = {
        {u"O"_s, {}},
        {u"U"_s,
         {u"Aktuální Stav nástroje ÚDRŽBA je shodný se zapisovaným pohybem."_s,
          u"Pohyb ÚDRŽBA nelze zapsat!"_s}},
        {u"PO"_s,
         {u"Aktuální Stav nástroje PO OPRAVĚ je shodný se zapisovaným pohybem."_s,
          u"Pohyb PO OPRAVĚ nelze zapsat!"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        ASSERT_EQ(move(c.code, u"OPR-F"_s), ToolMovementSave::Result::Saved);
        const int before = count(u"PohNastr"_s);
        // The first save leaves its own messages, and clearing them ties the text checked below to
        // the repeated movement.
        prompt.clear();
        const ToolMovementSave::Result again = move(c.code, u"OPR-F"_s);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(again, ToolMovementSave::Result::Saved);
            EXPECT_EQ(count(u"PohNastr"_s), before + 1);
            continue;
        }
        EXPECT_EQ(again, ToolMovementSave::Result::Refused);
        EXPECT_EQ(count(u"PohNastr"_s), before);
        // The two sentences are shown as one message, joined by a line feed followed by a carriage
        // return, so the order of these characters matters to the comparison.
        EXPECT_EQ(prompt.lastText(), c.refusal.join(u"\n\r"_s));
        EXPECT_EQ(movements().state(), core::data::Dataset::State::Insert)
            << "the entry stays open";
        // The refused entry is still open on the shared dataset and must be dropped before the
        // next case starts its own.
        movements().cancel();
    }
}

TEST_P(ToolMovementTest, ARepairWithoutItsKindIsRefused)
{
    // The kind is left out on purpose. The refusal comes before anything is written, so no
    // movement row exists afterwards.
    EXPECT_EQ(move(u"O"_s), ToolMovementSave::Result::Refused);
    EXPECT_EQ(prompt.lastText(), u"Není vyplněn Druh opravy! Vyplňte a uložte znovu."_s);
    EXPECT_EQ(count(u"PohNastr"_s), 0);
}

TEST_P(ToolMovementTest, TheTimeInThePreviousStateIsCountedInHours)
{
    struct Case
    {
        QDate day;
        QTime time;
        double hours;
    };
    // From 10:00 on 1 January to 22:20 on 2 January is 36 hours 20 minutes, 36.333 hours, kept as
    // 36.33 with two decimals. Midnight of 2 January is 14 hours on, and the same moment gives 0.
    const Case cases[] = {
        {QDate(2025, 1, 2), QTime(22, 20), 36.33},
        {QDate(2025, 1, 2), QTime(), 14.0}, // an empty time counts from midnight
        {QDate(2025, 1, 1), QTime(10, 0), 0.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(*ToolMovementSave::hoursSince(lastMove, c.day, c.time), c.hours);
    // Without a previous movement there is nothing to count from, and the result is empty, which
    // is not the same as zero hours.
    EXPECT_FALSE(ToolMovementSave::hoursSince({}, QDate(2025, 1, 2), QTime(1, 0)));

    // The same figures go through a whole save, which shows that the calculated duration and the
    // previous moment both reach the movement row.
    startMovement(u"V"_s, QDate(2025, 1, 2), QTime(22, 20));
    ASSERT_EQ(saveMovement(), ToolMovementSave::Result::Saved);
    EXPECT_DOUBLE_EQ(value(u"SELECT Trvani FROM PohNastr"_s).toDouble(), 36.33);
    EXPECT_EQ(value(u"SELECT MinDatCasPoh FROM PohNastr"_s).toDateTime(), lastMove);
}

TEST_P(ToolMovementTest, ARepairMovementAssignsTheKindAfterTheLastPerformedRepairAndPlansTheNext)
{
    // The last performed repair has sequence number 4. The assignment takes over 4 as the last one
    // done, and the plan item gets the next, 4 + 1 = 5.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"F-1"_s},
               {u"NazevStroje"_s, u"Forma"_s},
               {u"DruhUdrzby"_s, u"OPR-F"_s},
               {u"ProfPC"_s, 4},
               {u"Datum"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0))}});
    ASSERT_EQ(move(u"O"_s, u"OPR-F"_s), ToolMovementSave::Result::Saved);
    EXPECT_EQ(value(u"SELECT PoslPC FROM StrojeProf WHERE IDstupneU = 'OPR-F'"_s).toInt(), 4);
    EXPECT_EQ(value(u"SELECT TypUdr FROM StrojeProf WHERE IDstupneU = 'OPR-F'"_s).toString(),
              u"Oprava"_s);
    EXPECT_EQ(value(u"SELECT PC FROM Plan WHERE DruhUdrzby = 'OPR-F'"_s).toInt(), 5);
    // The plan item keeps the number of the movement that caused it, so the plan can lead back to
    // that movement.
    EXPECT_EQ(value(u"SELECT PorPoh FROM Plan WHERE DruhUdrzby = 'OPR-F'"_s),
              value(u"SELECT PorPoh FROM PohNastr"_s));
    // One row, copied from the single profession of OPR-F and filed under the new sequence number
    // 5, not under the performed 4.
    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM PlanProfs WHERE IDprof = 'OPR-F' AND ProfPC = 5"_s).toInt(),
        1);
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);

    // A repair of a kind the tool has plans nothing more.
    prompt.clear();
    // The tool already has this kind assigned after the first save. The movement is stored, but
    // the plan stays at one item and no success message appears.
    ASSERT_EQ(move(u"O"_s, u"OPR-F"_s), ToolMovementSave::Result::Saved);
    EXPECT_EQ(count(u"Plan"_s), 1);
    EXPECT_FALSE(prompt.texts().contains(u"Oprava úspěšně zařazena do plánu!"_s));

    // Planning the assignment again finds its item.
    const machines::tools::ToolMovementLog steps = log();
    // Planning is called directly here, as the save above does not plan a kind the tool already
    // has. Deciding and telling are separate: the first call returns an outcome and tell turns it
    // into the message.
    RepairFromMovement planning(*context->modules, steps);
    EXPECT_EQ(planning.ZaplanovatOpravu(u"F-1"_s, u"OPR-F"_s),
              RepairFromMovement::Outcome::AlreadyPlanned);
    planning.tell(RepairFromMovement::Outcome::AlreadyPlanned, prompt);
    EXPECT_EQ(prompt.lastText(), u"Tato oprava je již v plánu zařazena."_s);
    EXPECT_EQ(count(u"Plan"_s), 1);
}

TEST_P(ToolMovementTest, ATooloutOfOperationKeepsItsAssignmentWithoutAPlanItem)
{
    // The flag stops planning only. The movement is saved and the kind assigned, and the message
    // explains why no plan item follows.
    context->connection.exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'F-1'"_s,
                             {true});
    ASSERT_EQ(move(u"O"_s, u"OPR-F"_s), ToolMovementSave::Result::Saved);
    EXPECT_EQ(prompt.lastText(), u"Tento stroj je mimo provoz. Nelze plánovat."_s);
    EXPECT_EQ(count(u"StrojeProf"_s), 1);
    EXPECT_EQ(count(u"Plan"_s), 0);
}

TEST_P(ToolMovementTest, AnUnknownRepairKindIsAssignedAndPlannedWithoutItsData)
{
    // NEZNAMA is not in StupneUdrzby, so there is no type to copy and there are no professions to
    // plan. With no earlier repair either, the sequence starts at 1.
    ASSERT_EQ(move(u"O"_s, u"NEZNAMA"_s), ToolMovementSave::Result::Saved);
    EXPECT_TRUE(value(u"SELECT TypUdr FROM StrojeProf WHERE IDstupneU = 'NEZNAMA'"_s).isNull());
    EXPECT_EQ(value(u"SELECT PC FROM Plan WHERE DruhUdrzby = 'NEZNAMA'"_s).toInt(), 1);
    EXPECT_EQ(count(u"PlanProfs"_s), 0);
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
}

TEST_P(ToolMovementTest, AFailureAtAnyStepWritesNothingAndKeepsTheEntry)
{
    // Failures are injected from the first write up to the commit. The later the step, the more
    // has been written already, so the empty tables show that the work is undone as a whole.
    for (const ToolMovementSave::Step failing :
         {ToolMovementSave::Movement, ToolMovementSave::MovementNumber, ToolMovementSave::Repair,
          ToolMovementSave::Commit}) {
        SCOPED_TRACE(int(failing));
        startMovement(u"O"_s);
        movements()[u"DruhOpravy"_s] = u"OPR-F"_s;
        // A typed text that nothing else fills in. Finding it after the failure shows that the
        // user's own input survived.
        movements()[u"Popis"_s] = u"prasklina"_s;
        const ToolMovementSave::Result result =
            saveMovement([failing](ToolMovementSave::Step step) {
                if (step == failing)
                    throw std::runtime_error("injected");
            });
        EXPECT_EQ(result, ToolMovementSave::Result::Failed);
        EXPECT_EQ(count(u"PohNastr"_s), 0);
        EXPECT_EQ(count(u"Plan"_s), 0);
        EXPECT_EQ(count(u"StrojeProf"_s), 0);
        EXPECT_EQ(tool(u"Stav"_s).toString(), u"Sklad"_s);
        // Accepts NULL as well as 0 as "no movement", since the tool was inserted without a
        // number.
        EXPECT_TRUE(tool(u"PorPohybu"_s).isNull() || tool(u"PorPohybu"_s).toInt() == 0);
        ASSERT_EQ(movements().state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(movements()[u"Popis"_s].asString(), u"prasklina"_s);
        EXPECT_EQ(movements()[u"Stav"_s].asString(), u"Oprava"_s);
        // Each failed save leaves its entry open, and the next round has to begin with a new one.
        movements().cancel();
    }
    // The log file is outside the database transaction: lines of steps already reached stay in it
    // although their rows were taken back.
    QFile steps(log().path());
    ASSERT_TRUE(steps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(steps.readAll()).contains(u"7.zápis PohNastrAll OK - F-1"_s))
        << "the log shows the steps reached";
}

TEST_P(ToolMovementTest, AnUnknownKindCodeCancelsTheMovementAndAStateOutsideTheSixIsRefused)
{
    startMovement(u"S"_s);
    // The unknown code throws at the assignment, before any save. It also ends the insert, so
    // unlike a refused save this entry needs no cancel.
    EXPECT_ANY_THROW(movements()[u"KodStav"_s] = u"XX"_s);
    EXPECT_EQ(prompt.lastText(), u"Kód stavu není v číselníku!"_s);
    EXPECT_NE(movements().state(), core::data::Dataset::State::Insert);

    openFromMenu(u"selnkdruhpohybnstroj1"_s, [this](QWidget &shown) {
        core::data::TableDataset &kinds = diag().fftCisDrPnastr;
        kinds.append();
        kinds[u"KodStav"_s] = u"X"_s;
        // The state is checked while it is being assigned, so a wrong one does not get as far as
        // post.
        EXPECT_ANY_THROW(kinds[u"Stav"_s] = u"Jinde"_s);
        EXPECT_EQ(prompt.lastText(),
                  u"Vyberte z nabízených možností [Vyroba,Sklad,Oprava,Udrzba,Po oprave]"_s);
        kinds.append();
        kinds[u"KodStav"_s] = u"P"_s;
        kinds[u"Stav"_s] = u"Prestavba"_s;
        kinds[u"Popis"_s] = u"přestavba na jiný výrobek"_s;
        // Posted before printing so that the new kind is among the printed ones: five from SetUp
        // and this one make the total of 6.
        kinds.post();
        auto *list = qobject_cast<machines::TfrmCisDrPnastr *>(&shown);
        ASSERT_TRUE(list);
        list->printKinds();
        const QString printed = reportingtest::PdfText(printFile).words();
        for (const QString &text : {u"Číselník druhů pohybů nástroje"_s, u"Prestavba"_s,
                                    u"přestavba na jiný výrobek"_s, u"CELKEM DRUHŮ POHYBŮ : 6"_s})
            EXPECT_TRUE(printed.contains(text))
                << text.toStdString() << ": " << printed.toStdString();
    });
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM CisDrPnastr WHERE KodStav = 'P'"_s).toInt(), 1);
}

TEST_P(ToolMovementTest, AMovementNumberOpensItsDetailAndTheRegisterListsEveryMovement)
{
    ASSERT_EQ(move(u"V"_s), ToolMovementSave::Result::Saved);
    ASSERT_EQ(move(u"S"_s), ToolMovementSave::Result::Saved);
    // The older of two movements is chosen, so a journal that simply opened on the newest one
    // would fail.
    const QVariant first = value(u"SELECT MIN(PorPoh) FROM PohNastr"_s);
    bool shown = false;
    // The handler runs while the open call below is still waiting for the window. The flag proves
    // that it ran, as its own checks would otherwise be skipped unnoticed.
    whenModalShows([&](QWidget &form) {
        auto *journal = qobject_cast<machines::TfrmPohNastr *>(&form);
        ASSERT_TRUE(journal);
        shown = true;
        EXPECT_EQ(journal->tabs()->currentWidget(), journal->detailPage());
        EXPECT_EQ(movements()[u"PorPoh"_s].value(), first);
    });
    // As the plan's "Ukaž pohyb" opens it.
    window->shell().screens.open(u"TfrmPohNastr"_s, first.toString());
    EXPECT_TRUE(shown);

    openRegisterFromMenu(u"EvidenceDenkupohyb1"_s, [](QWidget &shownRegister) {
        auto *grid = shownRegister.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->model()->rowCount(), 2);
        // The movement row holds the tool's number, and the name shown beside it is looked up from
        // the tool.
        EXPECT_EQ(grid->dataset()[u"NazevLookUp"_s].asString(), u"Forma"_s);
        EXPECT_TRUE(grid->isReadOnly());
    });
}

TEST_P(ToolMovementTest, TheJournalPrintsItsFilteredListAndTheDeliveryNote)
{
    insertRow(u"Partneri"_s,
              {{u"Kod"_s, 9}, {u"Nazev"_s, u"Opravna forem"_s}, {u"Mesto"_s, u"Brno"_s}});
    // Marks the repair kind as external and gives it partner 9, whose name is then expected on the
    // delivery note.
    context->connection.exec(u"UPDATE CisDrPnastr SET JeExt = ?, Partner = 9 WHERE KodStav = 'O'"_s,
                             {true});
    // Entered step by step instead of through move(), because the partner and the description have
    // to be set before the save.
    startMovement(u"O"_s);
    movements()[u"DruhOpravy"_s] = u"OPR-F"_s;
    movements()[u"Partner"_s] = 9;
    movements()[u"Popis"_s] = u"prasklá vložka"_s;
    ASSERT_EQ(saveMovement(), ToolMovementSave::Result::Saved);
    ASSERT_EQ(move(u"V"_s), ToolMovementSave::Result::Saved);
    openFromMenu(u"Denkpohybnstroj1"_s, [this](QWidget &shown) {
        auto *journal = qobject_cast<machines::TfrmPohNastr *>(&shown);
        ASSERT_TRUE(journal);
        // Two movements exist and the filter keeps the repair, so a printed total of 1 shows that
        // the list follows the filter.
        movements().setFilterText(u"[Stav] = 'Oprava'"_s);
        movements().setFiltered(true);
        journal->printList();
        QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(u"Deník pohybů nástrojů"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"Filtr :"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"CELKEM POHYBŮ : 1"_s)) << printed.toStdString();

        // With the filter still on, the repair is the only row and thus the current one, and the
        // note is printed for it. It goes to the same print file, which is read again.
        journal->printDeliveryNote();
        printed = reportingtest::PdfText(printFile).words();
        for (const QString &text :
             {u"Dodací list"_s, u"Opravna forem"_s, u"prasklá vložka"_s, u"Forma"_s, u"Převzal:"_s})
            EXPECT_TRUE(printed.contains(text))
                << text.toStdString() << ": " << printed.toStdString();
    });
    // The dataset outlives the window, so a filter left on it would narrow whatever uses the
    // movements next.
    EXPECT_FALSE(movements().isFiltered()) << "the journal leaves no filter behind";
}

TEST_P(ToolMovementTest, OneInstallationPlansTheStoreReturnKindOnceAndDatesStoreMovementsByMonth)
{
    // The special rules apply when the code in the registry equals the installation's own code in
    // Param, so both are set to the same value.
    registry->setValue(ToolMovementSave::documentNumberInstallation, u"K42"_s);
    insertRow(u"Param"_s, {{u"AdrKod"_s, u"K42"_s}});
    // The data modules read the workstation's settings as the program hands them over.
    context->modules->context().registry = registry.get();
    // Returns the tool to store under a document number, which this installation limits to 1 to
    // 12. The number is set before the save, as the save refuses an empty one.
    const auto storeReturn = [this](const QString &number) {
        startMovement(u"S"_s);
        movements()[u"CDoklPoh"_s] = number;
        return saveMovement();
    };
    // Each round moves the tool out and back into store. The first return plans the repair and
    // reports it, and the second finds that item still open, so the plan keeps one item and the
    // success message is missing.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(move(u"V"_s), ToolMovementSave::Result::Saved);
        // Clears the messages of the movement into production, so the texts checked below come
        // from the return alone.
        prompt.clear();
        ASSERT_EQ(storeReturn(u"12"_s), ToolMovementSave::Result::Saved);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ?"_s,
                        {RepairFromMovement::storeReturnKind})
                      .toInt(),
                  1);
        EXPECT_TRUE(prompt.lastText().startsWith(u"V plánu je neodepsaná oprava [NS-běžUdr]"_s))
            << prompt.lastText().toStdString();
        EXPECT_EQ(prompt.texts().contains(u"Oprava úspěšně zařazena do plánu!"_s), round == 1);
    }
    ASSERT_EQ(move(u"V"_s), ToolMovementSave::Result::Saved);
    // The field refuses other numbers as they are typed, the save an empty one.
    for (const QString &refused : {u"01"_s, u"13"_s}) {
        // "01" fails for its leading zero although its value is in range, and "13" for being above
        // 12. The throw leaves the entry open here, so it is cancelled by hand.
        startMovement(u"S"_s);
        EXPECT_THROW(movements()[u"CDoklPoh"_s] = refused, core::data::Abort);
        movements().cancel();
    }
    startMovement(u"S"_s);
    // The number was not touched, so the field's own check did not run and the save has to catch
    // the empty value. It reports this with a result of its own, not as an ordinary refusal.
    EXPECT_EQ(saveMovement(), ToolMovementSave::Result::DocumentNumber);
    EXPECT_EQ(prompt.lastText(), u"Nelze!\r\nZadejte hodnotu 1-12"_s);
    movements().cancel();
    openFromMenu(u"Denkpohybnstroj1"_s, [](QWidget &shown) {
        bool relabelled = false;
        // The label is looked for by its new text among all labels of the window, so the test does
        // not depend on the label's name.
        for (QLabel *label : shown.findChildren<QLabel *>())
            relabelled = relabelled || label->text() == u"Datum (1-12)"_s;
        EXPECT_TRUE(relabelled);
    });
}

TEST_P(ToolMovementTest, TheToolCardOpensOnTheToolsMovements)
{
    ASSERT_EQ(move(u"V"_s), ToolMovementSave::Result::Saved);
    openFromMenu(u"Denkpohybnstroj1"_s, [](QWidget &shown) {
        auto *journal = qobject_cast<machines::TfrmPohNastr *>(&shown);
        ASSERT_TRUE(journal);
        // The button closes the journal and opens the card, so the card's own state is checked
        // only after the menu call has returned.
        journal->findChild<QPushButton *>(u"btnKartaNastroje"_s)->click();
        EXPECT_FALSE(journal->isVisible()) << "the journal closes for the card";
    });
    auto *card =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(card);
    EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"F-1"_s);
    // Two levels of tabs have to be right: the diagnostics page of the card, checked here, and the
    // movements page inside it, checked below.
    EXPECT_EQ(card->tabs()->currentWidget()->objectName(), u"TabSheet16"_s);
    auto *diagnostics = card->findChild<machines::MachineDiagnosticsTab *>();
    ASSERT_TRUE(diagnostics);
    EXPECT_EQ(diagnostics->pages()->currentWidget(), diagnostics->movementsPage());
    card->close();
}

} // namespace

// Placed after the unnamed namespace. The fixture can still be named here because its members stay
// visible in the rest of the same source file.
VELMARIS_INSTANTIATE_BACKENDS(ToolMovementTest);
