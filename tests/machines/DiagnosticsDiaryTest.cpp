/*
 * Drives the readings diaries through the application's own windows and checks what each reading
 * leaves in the database. Most tests open the machine card or a menu entry, let a handler work the
 * modal window that appears, and then compare the diary rows with the machine's counters. The
 * handlers queue the prompt answers before the click that asks for them, and the clock is the
 * fixture's, so stored times can be compared exactly. A few tests call the saving classes directly
 * where a rule is easier to reach without a window. The card, the diaries and the tests share the
 * datasets of the data modules, so a filter or a current row set in one place is seen by the
 * others.
 */
#include "ScreenFixture.h"

#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/db/Backend.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "machines/diagnostics/BulkReadings.h"
#include "machines/diagnostics/ReadingRows.h"
#include "machines/diagnostics/ReadingSave.h"
#include "machines/diagnostics/StoredFilterReadings.h"
#include "core/modules/NamedTable.h"
#include "machines/forms/StoredFilterReadingsPage.h"
#include "machines/forms/TfrmCisDG.h"
#include "machines/forms/TfrmDenikDg.h"
#include "machines/forms/TfrmDenikDgO.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/CalculatorDelegate.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/TfrmUISfiltr.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// The readings diaries as a user meets them: a press M1 counted by
// increments, a press M2 read by state, both with the diagnostic "ZDV", and
// a tool N1 attached to M1.
class DiagnosticsDiaryTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Returning on a fatal failure as well keeps the inserts below from running on a screen
        // that was only half set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later tests switch options on with UPDATE, which would change nothing if Param had no
        // row.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        addMachine(u"M1"_s, u"Napocet"_s, 1200, false);
        addMachine(u"M2"_s, u"Stav"_s, 1200, false);
        addMachine(u"N1"_s, u"Napocet"_s, 10, true);
        db().exec(u"UPDATE Stroje SET PripojenK = 'M1' WHERE EvidCislo = 'N1'"_s);
    }

    void addMachine(const QString &number, const QString &type, double state, bool tool)
    {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Lis "_s + number)},
                   {u"JeNastroj"_s, tool},
                   {u"TypOdectu"_s, type},
                   {u"StavDg"_s, QVariant(state)},
                   {u"Diagnostika"_s, u"ZDV"_s}});
    }

    // Opens the card on the diagnostics tab with the given machine current. It returns a value, so
    // it cannot use the ASSERT macros, which need a void function; callers check the pointer
    // themselves.
    machines::TfrmStroje *openCard(const QString &number)
    {
        window->menuAction(u"Kartastroje1"_s)->trigger();
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        if (!r)
            return nullptr;
        // The card has no machine argument: it follows the shared dataset, so moving that dataset
        // chooses the machine.
        EXPECT_TRUE(machines().locate(u"EvidCislo"_s, {number}));
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet16"_s));
        return r;
    }
    // The name matches the namespace, yet machines::TfrmStroje still compiles inside the class,
    // because lookup of a name before :: ignores functions.
    core::data::TableDataset &machines() { return module<core::modules::TDM>().fftStroje; }
    core::modules::TDMdiag &diag() { return module<core::modules::TDMdiag>(); }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    // Types a value into the editor of a field as a user does.
    static void type(ui::forms::FieldForm &form, const QString &field, const QString &text)
    {
        ui::forms::FieldEditor *editor = form.editor(field);
        // A failed ASSERT leaves only this helper; the calling test carries on and fails at its
        // later checks.
        ASSERT_TRUE(editor) << field.toStdString();
        ASSERT_TRUE(editor->isEnabled()) << field.toStdString();
        QWidget *input = editor->editor();
        input->setFocus();
        // Ctrl+A selects the old content, so the typed text replaces it instead of being added to
        // it.
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, text);
        // Focus never leaves the input here, so the value is handed over explicitly.
        editor->commit();
    }
    // Enters a reading of the card's current machine in the diary the card
    // opens: the text typed into the field, then "Uložit" answered Yes.
    void enterFromCard(machines::TfrmStroje &card, const QString &field, const QString &text)
    {
        // The handler is registered before the click at the end, because that click opens the
        // diary and the handler has to work it while it is up.
        whenModalShows([this, field, text](QWidget &modal) {
            auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
            ASSERT_TRUE(diary);
            EXPECT_EQ(diary->entry(), machines::TfrmDenikDg::Entry::Single);
            type(*diary->entryForm(), field, text);
            // The answer must be waiting before the save button is clicked, since the question
            // comes up during that click.
            prompt.queueAnswer(Answer::Yes);
            diary->findChild<QPushButton *>(u"LMDButton1"_s)->click();
            EXPECT_FALSE(diary->isVisible()) << "the card's diary closes after the save";
        });
        card.findChild<QPushButton *>(u"LMDButton25"_s)->click();
    }
};

TEST_P(DiagnosticsDiaryTest, ACountingReadingFromTheCardAddsItsBatchToTheMachine)
{
    machines::TfrmStroje *r = openCard(u"M1"_s);
    ASSERT_TRUE(r);
    enterFromCard(*r, u"DavkaDg"_s, u"35"_s);
    EXPECT_EQ(count(u"DenikDg"_s), 1);
    // The stored state is the machine's old state plus the batch, 1200 + 35 = 1235, and the old
    // state stays in the row as MinStavDg.
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM DenikDg"_s).toDouble(), 1235);
    EXPECT_DOUBLE_EQ(value(u"SELECT MinStavDg FROM DenikDg"_s).toDouble(), 1200);
    EXPECT_EQ(value(u"SELECT Kdo FROM DenikDg"_s).toString(),
              module<core::modules::TDM>().loggedUserName());
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(), 1235);
    // The machine points at its latest reading by number, so the two values must agree.
    EXPECT_EQ(value(u"SELECT PorOdectu FROM Stroje WHERE EvidCislo = 'M1'"_s).toLongLong(),
              value(u"SELECT PorOdectu FROM DenikDg"_s).toLongLong());
    EXPECT_EQ(value(u"SELECT DatZapDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDateTime(),
              clock.now());
    r->close();
}

// With replanning after readings, a reading from the card plans the machine
// and the card's plan button shows the new plan date.
TEST_P(DiagnosticsDiaryTest, AReadingFromTheCardReplansAndThePlanButtonShowsTheDate)
{
    db().exec(u"UPDATE Param SET PlanPoDG = ?"_s, {true});
    machines::TfrmStroje *r = openCard(u"M1"_s);
    ASSERT_TRUE(r);
    // The plan tab seen first, then the reading entered on "Diag.".
    const int diagnostics = r->tabs()->currentIndex();
    // Showing the plan tab before the reading gives the button a chance to take its text while
    // there is no plan date. The later check then proves that the text is refreshed after the
    // reading.
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
    auto *plan = r->findChild<QPushButton *>(u"btnSestavPlan"_s);
    ASSERT_TRUE(plan);
    r->tabs()->setCurrentIndex(diagnostics);
    // With no plan date beforehand, a valid date after the reading can only come from the
    // replanning it set off.
    EXPECT_TRUE(value(u"SELECT DatumPlan FROM Stroje WHERE EvidCislo = 'M1'"_s).isNull());
    enterFromCard(*r, u"DavkaDg"_s, u"35"_s);
    const QDateTime planned =
        value(u"SELECT DatumPlan FROM Stroje WHERE EvidCislo = 'M1'"_s).toDateTime();
    ASSERT_TRUE(planned.isValid()) << "the machine was planned";
    EXPECT_EQ(plan->text(),
              u"Plánovat\n\r(posled. : "_s + core::data::formatDateTime(planned) + u')');
    r->close();
}

TEST_P(DiagnosticsDiaryTest, AStateBelowThePreviousIsStoredSilentlyAsANegativeBatch)
{
    machines::TfrmStroje *r = openCard(u"M2"_s);
    ASSERT_TRUE(r);
    // Drops earlier messages, so the exact list compared below holds just those of this save.
    prompt.clear();
    enterFromCard(*r, u"StavDg"_s, u"1180"_s);
    // For a machine read by state the batch is derived: 1180 - 1200 = -20.
    EXPECT_DOUBLE_EQ(value(u"SELECT DavkaDg FROM DenikDg"_s).toDouble(), -20);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 1180);
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Chcete opravdu uložit nový odečet diagnostiky nástroje?"_s})
        << "no warning about the lower state";
    r->close();
}

TEST_P(DiagnosticsDiaryTest, AMachineWithoutReadingTypeCannotBeChosen)
{
    addMachine(u"M3"_s, QString(), 0, false);
    core::data::TableDataset &readings = diag().fftDenikDgAll;
    readings.open();
    // The refused and the accepted choice use the same unposted row. It is cancelled at the end,
    // so the test stores no reading.
    readings.append();
    machines::diagnostics::ReadingSave save(db(), prompt, clock, u"admin"_s);
    EXPECT_FALSE(save.takeMachine(readings, u"M3"_s));
    EXPECT_EQ(prompt.lastText(),
              u"Není zadán typ odečtu nástroje!(doplňte na kartě)\n\r"
              "Odečet tohoto nástroje nelze zapsat!"_s);
    EXPECT_TRUE(readings[u"EvidCislo"_s].isNull()) << "the reading is left unchanged";
    // The result tests as false on refusal and otherwise holds the machine's reading type. Taking
    // the machine also copies its present state into MinStavDg.
    EXPECT_EQ(save.takeMachine(readings, u"M2"_s), u"Stav"_s);
    EXPECT_DOUBLE_EQ(readings[u"MinStavDg"_s].asFloat(), 1200);
    readings.cancel();
}

TEST_P(DiagnosticsDiaryTest, AStateThatRoundsToZeroResetsTheDiagnosticCounters)
{
    struct Case
    {
        double state;
        bool resets;
    };
    // Exactly half still counts as zero, unlike std::round, which would turn 0.5 into 1. Just
    // above half it no longer does, and a small negative state counts as zero too.
    for (const Case &c : {Case{0.5, true}, Case{-0.4, true}, Case{0.51, false}, Case{1.5, false}}) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(machines::diagnostics::ReadingSave::countsAsZero(c.state), c.resets);
    }
    // Only the first slot gets a kind. The second has a state but no kind, which shows that the
    // reset looks at the kind.
    db().exec(
        u"UPDATE Stroje SET UdrDg1 = 'LIS', PoslDg1 = 80, PoslDg2 = 70 WHERE EvidCislo = 'M2'"_s);
    // Two rows match the machine's diagnostic with a DG or DGK control. The third differs by its
    // diagnostic and the fourth by its control, so each condition of the reset has a row that
    // would expose its loss.
    for (const auto &[control, diagnostic] :
         {std::pair{u"DG"_s, u"ZDV"_s}, std::pair{u"DGK"_s, u"ZDV"_s}, std::pair{u"DG"_s, u"HOD"_s},
          std::pair{u"K"_s, u"ZDV"_s}})
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"M2"_s},
                   {u"IDstupneU"_s, int(count(u"StrojeProf"_s)) + 1},
                   {u"RidU"_s, control},
                   {u"Diagnostika"_s, diagnostic},
                   {u"PoslStavDg"_s, 900.0}});
    machines::TfrmStroje *r = openCard(u"M2"_s);
    ASSERT_TRUE(r);
    enterFromCard(*r, u"StavDg"_s, u"0,5"_s);
    // Rounding only decides about the reset; the machine keeps the state as typed, 0.5 and not 0.
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 0.5);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf WHERE PoslStavDg = 0"_s).toInt(), 2)
        << "only DG and DGK kinds of the machine's own diagnostic";
    // Both matching rows lose their last state, but only the DGK one also gets a maintenance date.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf WHERE PoslUdrzba IS NOT NULL"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT RidU FROM StrojeProf WHERE PoslUdrzba IS NOT NULL"_s).toString(),
              u"DGK"_s);
    EXPECT_DOUBLE_EQ(value(u"SELECT PoslDg1 FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(value(u"SELECT PoslDg2 FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 70)
        << "a slot without a kind keeps its state";

    // Puts the last states back to 900, so any zero found after the second reading would come from
    // that reading. A state of 1.5 does not round to zero and must reset nothing.
    db().exec(u"UPDATE StrojeProf SET PoslStavDg = 900"_s);
    enterFromCard(*r, u"StavDg"_s, u"1,5"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf WHERE PoslStavDg = 0"_s).toInt(), 0);
    r->close();
}

TEST_P(DiagnosticsDiaryTest, AnInducedStateMovesTheToolAndKeepsTheHoursInThePreviousState)
{
    // Turns on the option under which a reading may also move a tool to another state.
    db().exec(u"UPDATE Param SET JePohNastrVSzDavky = ?"_s, {true});
    insertRow(u"CisDrPnastr"_s, {{u"KodStav"_s, u"OP"_s}, {u"Stav"_s, u"Oprava"_s}});
    // The last movement is put 30 hours back, which is the duration the new movement must record.
    db().exec(u"UPDATE Stroje SET Stav = 'Vyroba', KodStav = 'V', DatCasPoh = ? "
              "WHERE EvidCislo = 'N1'"_s,
              {clock.now().addSecs(-30 * 3600)});
    core::data::TableDataset &readings = diag().fftDenikDgAll;
    readings.open();
    // Takes one reading of N1 through all its steps and returns the state the tool was moved to,
    // or a false result when it was not moved. The machine is taken first because that fills in
    // the reading's machine data, and the movement comes last because it needs the number of the
    // saved reading.
    const auto reading = [&](const QDateTime &taken) {
        readings.append();
        machines::diagnostics::ReadingSave save(db(), prompt, clock, u"admin"_s);
        save.takeMachine(readings, u"N1"_s);
        readings[u"DatOdectu"_s] = taken.date();
        readings[u"CasOdectu"_s] = taken.time();
        readings[u"DavkaDg"_s] = 5.0;
        readings[u"VyvolKodStav"_s] = u"OP"_s;
        readings[u"VyvolStav"_s] = u"Oprava"_s;
        const qint64 number = save.save(readings);
        return save.moveTool(number);
    };
    EXPECT_EQ(reading(clock.now()), u"Oprava"_s);
    EXPECT_DOUBLE_EQ(value(u"SELECT Trvani FROM PohNastr"_s).toDouble(), 30.0);
    // The 30 hours belong to the state the tool is leaving, so the movement row names Vyroba as
    // the previous state.
    EXPECT_EQ(value(u"SELECT MinStav FROM PohNastr"_s).toString(), u"Vyroba"_s);
    EXPECT_EQ(value(u"SELECT Stav FROM Stroje WHERE EvidCislo = 'N1'"_s).toString(), u"Oprava"_s);
    // The tool keeps the number of its latest movement, just as it keeps that of its latest
    // reading.
    EXPECT_EQ(value(u"SELECT PorPohybu FROM Stroje WHERE EvidCislo = 'N1'"_s),
              value(u"SELECT PorPoh FROM PohNastr"_s));

    // A reading at the time of the last movement asks first; No keeps the
    // reading without a movement.
    prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(reading(clock.now()));
    EXPECT_TRUE(prompt.lastText().contains(u"Skutečně dát do stavu Oprava ?"_s));
    EXPECT_EQ(count(u"PohNastr"_s), 1);
    // Refusing the movement does not undo the reading: two readings stand against one movement.
    EXPECT_EQ(count(u"DenikDg"_s), 2);
}

TEST_P(DiagnosticsDiaryTest, TheFilterReadingOfMixedTypesListsThemAndWritesNothing)
{
    machines::TfrmStroje *r = openCard(u"M1"_s);
    ASSERT_TRUE(r);
    // The filter leaves M1, which counts increments, and M2, which is read by state. One common
    // value cannot serve both types.
    machines().setFilterText(u"JeNastroj = false"_s);
    machines().setFiltered(true);
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        diary->findChild<QPushButton *>(u"btnHrOdecet"_s)->click();
        // Finding mixed types ends the attempt before any entry form opens.
        EXPECT_EQ(diary->entry(), machines::TfrmDenikDg::Entry::None);
        diary->reject();
    });
    // Without the main window's log window the lines come as one message.
    EXPECT_TRUE(prompt.texts().join(u'\n').contains(
        u"Rozdílný typ odečtu u stroje : M2 [Napocet x Stav]"_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(count(u"DenikDg"_s), 0);
    // The dataset is shared with the card, so the filter is lifted before the card closes.
    machines().setFiltered(false);
    r->close();
}

TEST_P(DiagnosticsDiaryTest, TheFilterReadingAddsTheBatchToEveryMachineOfTheFilter)
{
    addMachine(u"M3"_s, u"Napocet"_s, 50, false);
    machines::TfrmStroje *r = openCard(u"M1"_s);
    ASSERT_TRUE(r);
    // M1 and M3 pass this filter. M2 is read by state and N1 is a tool, so neither may get a
    // reading.
    machines().setFilterText(u"TypOdectu = 'Napocet' and JeNastroj = false"_s);
    machines().setFiltered(true);
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        // A batch of 0 is refused before any question.
        prompt.queueAnswer(Answer::Yes);
        // This first click asks a question and, after Yes, opens the entry form.
        diary->findChild<QPushButton *>(u"btnHrOdecet"_s)->click();
        ASSERT_EQ(diary->entry(), machines::TfrmDenikDg::Entry::Filter);
        // Clearing the messages here lets the next check show that the refusal is the only thing
        // said.
        prompt.clear();
        diary->findChild<QPushButton *>(u"btnFiltrOdecet"_s)->click();
        EXPECT_EQ(prompt.texts(), QStringList{u"Není zadána dávka odečtu!"_s});
        type(*diary->entryForm(), u"DavkaDg"_s, u"100"_s);
        prompt.queueAnswer(Answer::Yes);
        diary->findChild<QPushButton *>(u"btnFiltrOdecet"_s)->click();
        EXPECT_EQ(diary->entry(), machines::TfrmDenikDg::Entry::None);
        EXPECT_EQ(prompt.lastText(), u"Hromadný odečet proběhl v pořádku."_s);
        diary->reject();
    });
    EXPECT_EQ(count(u"DenikDg"_s), 2);
    // Each machine adds the batch to its own state: 1200 + 100 = 1300 for M1 and 50 + 100 = 150
    // for M3.
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(), 1300);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M3'"_s).toDouble(), 150);
    EXPECT_DOUBLE_EQ(value(u"SELECT MinStavDg FROM DenikDg WHERE EvidCislo = 'M3'"_s).toDouble(),
                     50);
    machines().setFiltered(false);
    r->close();
}

TEST_P(DiagnosticsDiaryTest, AFailureOnTheLastMachineLeavesEveryMachineAsItWas)
{
    // The last machine's reading is refused by the database.
    if (db().backend() == core::db::Backend::Sqlite)
        db().exec(u"CREATE TRIGGER refuse_m2 BEFORE INSERT ON DenikDg WHEN NEW.EvidCislo = 'M2' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    else {
        db().exec(
            u"CREATE FUNCTION refuse_m2() RETURNS trigger AS $$ BEGIN IF NEW.EvidCislo = 'M2' "
            "THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"_s);
        // PostgreSQL triggers call a function, so the refusal is created in two steps there, while
        // SQLite takes the body inside the trigger.
        db().exec(u"CREATE TRIGGER refuse_m2 BEFORE INSERT ON DenikDg FOR EACH ROW "
                  "EXECUTE FUNCTION refuse_m2()"_s);
    }
    machines::diagnostics::BulkReadings bulk(db(), clock, u"admin"_s);
    // The batch of 0 is only a placeholder, because for a reading by state each machine's batch is
    // worked out from its own previous state.
    const QVariantMap reading{{u"TypOdectu"_s, u"Stav"_s},
                              {u"DatOdectu"_s, clock.today()},
                              {u"StavDg"_s, 500.0},
                              {u"DavkaDg"_s, 0.0}};
    // M2 stands last, so M1 and N1 have already had their turn when the insert fails. The checks
    // below hold only if all the machines are written as one unit.
    EXPECT_ANY_THROW(bulk.writeFilter(reading, {u"M1"_s, u"N1"_s, u"M2"_s}, u"Stav"_s));
    EXPECT_EQ(count(u"DenikDg"_s), 0);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(), 1200);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N1'"_s).toDouble(), 10);

    // Without the refusal the state is each machine's new state.
    db().exec(u"DROP TRIGGER refuse_m2"_s
              + (db().backend() == core::db::Backend::Sqlite ? QString() : u" ON DenikDg"_s));
    // The same object is used again, so a failed run must leave it fit for the next one. Both
    // machines count increments on their cards, yet the type passed here makes the value a state.
    EXPECT_EQ(bulk.writeFilter(reading, {u"M1"_s, u"N1"_s}, u"Stav"_s), 2);
    // M1 goes from 1200 to 500, a batch of -700, and N1 goes from 10 to 500, a batch of 490.
    EXPECT_DOUBLE_EQ(value(u"SELECT DavkaDg FROM DenikDg WHERE EvidCislo = 'M1'"_s).toDouble(),
                     -700);
    EXPECT_DOUBLE_EQ(value(u"SELECT DavkaDg FROM DenikDg WHERE EvidCislo = 'N1'"_s).toDouble(),
                     490);
}

TEST_P(DiagnosticsDiaryTest, TheAttachedToolsGetTheBatchInOneSave)
{
    addMachine(u"N2"_s, u"Napocet"_s, 3, true);
    // The common setup has already attached N1, so M1 now has two tools.
    db().exec(u"UPDATE Stroje SET PripojenK = 'M1' WHERE EvidCislo = 'N2'"_s);
    machines::TfrmStroje *r = openCard(u"M1"_s);
    ASSERT_TRUE(r);
    // Two windows follow each other: first the choice of tools, then the diary. The inner handler
    // is registered while the first is showing, before btnOK lets the second one open.
    whenModalShows([this](QWidget &tools) {
        whenModalShows([this](QWidget &modal) {
            auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
            ASSERT_TRUE(diary);
            EXPECT_EQ(diary->entry(), machines::TfrmDenikDg::Entry::AttachedTools);
            type(*diary->entryForm(), u"DavkaDg"_s, u"7"_s);
            prompt.queueAnswer(Answer::Yes);
            diary->findChild<QPushButton *>(u"btnHromOdecet"_s)->click();
        });
        tools.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    // The card and the diary each have a button of this name; the search starts from the card here
    // and from the diary above.
    r->findChild<QPushButton *>(u"btnHromOdecet"_s)->click();
    // Two rows, one for each tool: the machine that carries them gets no reading of its own.
    EXPECT_EQ(count(u"DenikDg"_s), 2);
    // Each tool adds the batch to its own state: 10 + 7 = 17 for N1 and 3 + 7 = 10 for N2.
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N1'"_s).toDouble(), 17);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N2'"_s).toDouble(), 10);
    EXPECT_EQ(value(u"SELECT PripojenK FROM DenikDg WHERE EvidCislo = 'N2'"_s).toString(), u"M1"_s);
    r->close();
}

TEST_P(DiagnosticsDiaryTest, AnAdministratorCorrectsTheDayOfAStoredReading)
{
    insertRow(u"DenikDg"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"DavkaDg"_s, 5.0},
               {u"StavDg"_s, 1205.0},
               {u"DatOdectu"_s, QDate(2025, 1, 2)}});
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        QWidget *detail = diary->findChild<QWidget *>(u"TabSheet3"_s);
        ASSERT_TRUE(detail);
        // The detail page is brought to the front first, as a user would do before typing into its
        // fields.
        diary->pages()->setCurrentWidget(detail);
        auto *fields = detail->findChild<ui::forms::FieldForm *>(u"detailFields"_s);
        ASSERT_TRUE(fields);
        EXPECT_FALSE(fields->editor(u"StavDg"_s)->isEnabled()) << "only the day and time";
        type(*fields, u"DatOdectu"_s, u"01.01.2025"_s);
        // No save button is pressed, so the corrected day must reach the table even though the
        // diary is closed with reject.
        diary->reject();
    });
    EXPECT_EQ(value(u"SELECT DatOdectu FROM DenikDg"_s).toDate(), QDate(2025, 1, 1));
}

TEST_P(DiagnosticsDiaryTest, TheCardJumpShowsTheMachinesDiaryOnTheReading)
{
    // M2 gets two readings on the same day and M1 a later one. The test aims at M2's first, so
    // landing on the newest row, or matching by day alone, could give the wrong reading.
    for (const double state : {1205.0, 1210.0})
        insertRow(u"DenikDg"_s,
                  {{u"EvidCislo"_s, u"M2"_s},
                   {u"TypOdectu"_s, u"Stav"_s},
                   {u"DavkaDg"_s, 5.0},
                   {u"StavDg"_s, state},
                   {u"DatOdectu"_s, QDate(2025, 1, 2)}});
    insertRow(u"DenikDg"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"DavkaDg"_s, 5.0},
               {u"StavDg"_s, 1205.0},
               {u"DatOdectu"_s, QDate(2025, 1, 3)}});
    const QVariant first = value(u"SELECT MIN(PorOdectu) FROM DenikDg WHERE EvidCislo = 'M2'"_s);
    // The card was left on M1's tool movements.
    machines::TfrmStroje *before = openCard(u"M1"_s);
    ASSERT_TRUE(before);
    QWidget *movements = before->findChild<QWidget *>(u"TabSheet18"_s);
    ASSERT_TRUE(movements);
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is two parents
    // above the page.
    auto *inner = qobject_cast<QTabWidget *>(movements->parentWidget()->parentWidget());
    ASSERT_TRUE(inner);
    inner->setCurrentWidget(movements);
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        // The jump works from the diary's current row, so the wanted reading is made current
        // first.
        ASSERT_TRUE(diag().fftDenikDgAll.locate(u"PorOdectu"_s, {first}));
        diary->findChild<QPushButton *>(u"btnNastroj"_s)->click();
        EXPECT_FALSE(diary->isVisible()) << "the diary closes";
    });
    auto *card =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(card);
    // The card was on M1, so the jump has to change the machine as well as the page.
    EXPECT_EQ(machines()[u"EvidCislo"_s].asString(), u"M2"_s);
    EXPECT_TRUE(card->isCurrentTab(u"TabSheet16"_s)) << "Diag.";
    QWidget *page = card->findChild<QWidget *>(u"TabSheet17"_s);
    ASSERT_TRUE(page);
    // isVisibleTo asks whether the page would show if the card did, so the check does not depend
    // on the card being on the screen.
    EXPECT_TRUE(page->isVisibleTo(card)) << "its page \"Deník odečtů\" in front";
    // This is the card's own diary dataset, separate from the one the jump started from, so the
    // reading has to be found again there.
    EXPECT_EQ(diag().fftDenikDg[u"PorOdectu"_s].value(), first) << "on the reading";
}

TEST_P(DiagnosticsDiaryTest, AnEmptyListIsNotExported)
{
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        // The replaced chooser keeps a file dialog from opening and waiting for a user.
        diary->chooseExportFile = [] { return QString(); };
        diary->list()->popupMenu()->findChild<QAction *>(u"ExportExcel1"_s)->trigger();
        EXPECT_EQ(prompt.lastText(), u"Žádné věty pro export!"_s);
        diary->reject();
    });
}

TEST_P(DiagnosticsDiaryTest, AnotherDiagnosticKeepsItsOwnState)
{
    // Two other diagnostics of the same machine, so an update that left out the diagnostic in its
    // condition would show up in TEP.
    for (const auto &[code, state] : {std::pair{u"TLK"_s, 55.0}, std::pair{u"TEP"_s, 20.0}})
        insertRow(u"DGoStavy"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Diagnostika"_s, code},
                   {u"TypOdectu"_s, u"Stav"_s},
                   {u"StavDg"_s, state}});
    machines::TfrmStroje *r = openCard(u"M1"_s);
    ASSERT_TRUE(r);
    // The card's button enters a reading for the current row of this dataset, so TLK is made
    // current before the click.
    ASSERT_TRUE(diag().nxDGoStavy.locate(u"Diagnostika"_s, {u"TLK"_s}));
    whenModalShows([this](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDgO *>(&modal);
        ASSERT_TRUE(diary);
        EXPECT_TRUE(diary->entering());
        type(*diary->entryForm(), u"StavDg"_s, u"40"_s);
        prompt.queueAnswer(Answer::Yes);
        diary->findChild<QPushButton *>(u"LMDButton1"_s)->click();
    });
    r->findChild<QPushButton *>(u"LMDButton74"_s)->click();
    // The batch is the new state less that diagnostic's own old one, 40 - 55 = -15, and not less
    // the machine's 1200.
    EXPECT_DOUBLE_EQ(value(u"SELECT DavkaDg FROM DGoOdecty"_s).toDouble(), -15);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM DGoStavy WHERE Diagnostika = 'TLK'"_s).toDouble(),
                     40);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM DGoStavy WHERE Diagnostika = 'TEP'"_s).toDouble(),
                     20);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(), 1200)
        << "the machine's own counter is not touched";
    r->close();
}

TEST_P(DiagnosticsDiaryTest, TheCodeListRefusesATakenCode)
{
    insertRow(u"CisDG"_s, {{u"Diagnostika"_s, u"ZDV"_s}, {u"Nazev"_s, u"Zdvihy"_s}});
    openFromMenu(u"selnkdiagnostik1"_s, [&](QWidget &modal) {
        auto *list = qobject_cast<machines::TfrmCisDG *>(&modal);
        ASSERT_TRUE(list);
        core::data::TableDataset &codes = diag().fftCisDG;
        codes.append();
        codes[u"Diagnostika"_s] = u"ZDV"_s;
        // The taken code is refused at post, and the row stays in editing until cancel drops it,
        // which must happen before the list closes.
        EXPECT_ANY_THROW(codes.post());
        codes.cancel();
        list->reject();
    });
    EXPECT_EQ(count(u"CisDG"_s), 1);
}

TEST_P(DiagnosticsDiaryTest, TheFilterCellsButtonChoosesTheRowsStoredFilter)
{
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1}, {u"File"_s, u"Stroje"_s}, {u"Filter"_s, u"EvidCislo = 'M1'"_s}});
    // The row just inserted has the highest key. The filter cell must end up holding this key and
    // not the filter's text.
    const int stored = value(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
    insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, 1}, {u"Filtr"_s, 0}, {u"Odecet"_s, 1234.5}});
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        diary->pages()->setCurrentWidget(diary->storedFilters());
        ui::forms::DatasetGrid *grid = diary->storedFilters()->grid();
        // This index counts the grid's columns, while the model index below counts the dataset's
        // fields, so the two are looked up separately.
        const int filter = grid->columns().indexOfField(u"Filtr"_s);
        ASSERT_GE(filter, 0);
        EXPECT_TRUE(grid->columns()[filter].ellipsisButton) << "an administrator's button";
        const QModelIndex entered =
            grid->model()->index(0, diag().nxFiltrDenikDg.field(u"Odecet"_s).index());
        // The grouping space may be a plain or a no-break one depending on the locale data, so
        // both are removed before comparing. Three decimals and a comma remain.
        EXPECT_EQ(entered.data().toString().remove(QChar(0xa0)).remove(u' '), u"1234,500"_s);
        EXPECT_TRUE(entered.data(Qt::FontRole).value<QFont>().bold());
        // The picker is accepted as it opens, without moving in it, so the filter it starts on is
        // the one taken.
        whenModalShows([](QWidget &picker) {
            ASSERT_TRUE(qobject_cast<ui::forms::TfrmUISfiltr *>(&picker));
            qobject_cast<QDialog *>(&picker)->accept();
        });
        // The signal stands in for a click on the cell's button. It carries the header's logical
        // index, which can differ from the column's position.
        Q_EMIT grid->editButtonClicked(grid->logicalIndexOf(filter));
        diary->reject();
    });
    EXPECT_EQ(value(u"SELECT Filtr FROM FiltrDenikDg WHERE Por = 1"_s).toInt(), stored);
}

// The value cell is typed into, worked on with its calculator, and Enter
// writes the row and moves on to the next column.
TEST_P(DiagnosticsDiaryTest, TheValueCellsCalculatorFillsItAndEnterMovesOn)
{
    insertRow(u"FiltrDenikDg"_s, {{u"Por"_s, 1}, {u"Filtr"_s, 0}});
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        diary->pages()->setCurrentWidget(diary->storedFilters());
        ui::forms::DatasetGrid *grid = diary->storedFilters()->grid();
        core::data::TableDataset &groups = diag().nxFiltrDenikDg;
        const QModelIndex cell = grid->model()->index(0, groups.field(u"Odecet"_s).index());
        grid->setCurrentIndex(cell);
        // The key both opens the editor and becomes its first character, so the 2 typed next makes
        // 12.
        QTest::keyClick(grid, Qt::Key_1);
        auto *editor = qobject_cast<QAbstractSpinBox *>(grid->indexWidget(cell));
        ASSERT_TRUE(editor) << "a key in the value column starts its editor";
        QTest::keyClicks(editor, u"2"_s);
        auto *open = editor->findChild<QAction *>(u"OpenCalculator"_s);
        ASSERT_TRUE(open);
        open->trigger();
        auto *calculator = editor->findChild<ui::forms::CalculatorPopup *>();
        ASSERT_TRUE(calculator);
        // The calculator starts from the number already in the cell.
        EXPECT_EQ(calculator->display(), u"12"_s);
        // It works from left to right without precedence: 12 + 3 = 15, and 15 * 2 = 30. Ordinary
        // precedence would give 18.
        QTest::keyClicks(calculator, u"+3*2"_s);
        QTest::keyClick(calculator, Qt::Key_Return);
        EXPECT_FALSE(calculator->isVisible());
        // The first Enter only closed the calculator and passed on its result. This one, sent to
        // the cell's editor, writes the row.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid->currentIndex().column(), groups.field(u"PoslOdecet"_s).index());
        EXPECT_EQ(grid->currentIndex().row(), 0);
        diary->reject();
    });
    EXPECT_DOUBLE_EQ(value(u"SELECT Odecet FROM FiltrDenikDg WHERE Por = 1"_s).toDouble(), 30);
}

TEST_P(DiagnosticsDiaryTest, StoredFilterRowsAreWrittenEachOnItsOwnAndReplanningIsOffered)
{
    addMachine(u"M3"_s, u"Napocet"_s, 10, false);
    // Stores a filter and returns its key, by which the groups below refer to it.
    const auto storedFilter = [this](const QString &text) {
        insertRow(u"UISFiltr"_s, {{u"User"_s, 1}, {u"File"_s, u"Stroje"_s}, {u"Filter"_s, text}});
        return value(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
    };
    const int counting = storedFilter(u"EvidCislo = 'M1' or EvidCislo = 'M3'"_s);
    const int mixed = storedFilter(u"JeNastroj = false"_s);
    const int state = storedFilter(u"EvidCislo = 'M2'"_s);
    struct Group
    {
        int por;
        int filter;
        QVariant value;
    };
    // Only groups 1 and 3 can be written. Group 2 mixes reading types, group 4 has no value and
    // group 5 has no filter.
    for (const Group &g : {Group{1, counting, 5.0}, Group{2, mixed, 7.0}, Group{3, state, 1300.0},
                           Group{4, counting, QVariant()}, Group{5, 0, 3.0}})
        insertRow(u"FiltrDenikDg"_s,
                  {{u"Por"_s, g.por}, {u"Filtr"_s, g.filter}, {u"Odecet"_s, g.value}});
    openFromMenu(u"Denkdiagnostik1"_s, [&](QWidget &modal) {
        auto *diary = qobject_cast<machines::TfrmDenikDg *>(&modal);
        ASSERT_TRUE(diary);
        diary->pages()->setCurrentWidget(diary->storedFilters());
        bool replanned = false;
        // The callback replaces the real replanning, so the test sees only that it was started.
        diary->storedFilters()->replan = [&] { replanned = true; };
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        diary->findChild<QPushButton *>(u"btnFiltryHrOdecet"_s)->click();
        // The message about group 2 comes first, and group 3 after it is still written, so one bad
        // row does not stop the others.
        EXPECT_TRUE(prompt.texts().value(0).contains(u"Poř.2 : Rozdílný typ odečtu"_s))
            << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(prompt.lastText(), u"Chete spustit přeplánování?"_s);
        EXPECT_TRUE(replanned);
        // The rows this run wrote stand out.
        QAbstractItemModel *rows = diary->storedFilters()->grid()->model();
        int marked = 0;
        for (int row = 0; row < rows->rowCount(); ++row)
            marked += rows->index(row, 1).data(Qt::BackgroundRole) == QVariant(QColor(Qt::green));
        // These are groups 1 and 3, the two that were written.
        EXPECT_EQ(marked, 2);
        diary->reject();
    });
    // Group 1 adds 5 to M1 and M3, giving 1205 and 15, while group 3 sets M2 to the state 1300.
    // Had group 2 also run, its 7 would show in these numbers.
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M1'"_s).toDouble(), 1205);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M3'"_s).toDouble(), 15);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'M2'"_s).toDouble(), 1300);
    // A written row moves its value to PoslOdecet and empties Odecet, so a second run would find
    // nothing to write for it.
    EXPECT_TRUE(value(u"SELECT Odecet FROM FiltrDenikDg WHERE Por = 1"_s).isNull());
    EXPECT_DOUBLE_EQ(value(u"SELECT PoslOdecet FROM FiltrDenikDg WHERE Por = 1"_s).toDouble(), 5);
    EXPECT_DOUBLE_EQ(value(u"SELECT Odecet FROM FiltrDenikDg WHERE Por = 2"_s).toDouble(), 7)
        << "the mixed row keeps its value";
    EXPECT_DOUBLE_EQ(value(u"SELECT Odecet FROM FiltrDenikDg WHERE Por = 5"_s).toDouble(), 3)
        << "a row without a filter is skipped";
    // Three readings from two written groups: M1 and M3 from the first, M2 from the third.
    EXPECT_EQ(count(u"DenikDg"_s), 3);

    // A state row asks before a value not above its last one.
    EXPECT_TRUE(
        machines::diagnostics::StoredFilterReadings::asksAboutValue(u"Stav"_s, 1000, 1000.0));
    EXPECT_TRUE(
        machines::diagnostics::StoredFilterReadings::asksAboutValue(u"Stav"_s, 999, 1000.0));
    EXPECT_FALSE(
        machines::diagnostics::StoredFilterReadings::asksAboutValue(u"Stav"_s, 1000.001, 1000.0));
    // For a counting row the value is an increment, so being far below the last state is normal
    // and needs no question.
    EXPECT_FALSE(
        machines::diagnostics::StoredFilterReadings::asksAboutValue(u"Napocet"_s, 1, 1000.0));
}

} // namespace

// The suite class sits in the unnamed namespace closed above, but its name is still visible here
// within the same source file.
VELMARIS_INSTANTIATE_BACKENDS(DiagnosticsDiaryTest);
