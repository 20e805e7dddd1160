/*
 * Drives the capacity screens through the main window's menu and checks what the user sees and
 * what the tables hold afterwards. The fixture seeds one operation type, SVA, one machine, M1, and
 * a short calendar, then logs in. Tests add further rows, open a form by its menu action and work
 * its widgets from a callback while the form is shown. Answers are queued before the step that
 * asks for them, and messages are read back from the same prompt object. Results are checked in
 * the database, in the widgets or in the printed PDF.
 */
#include "ScreenFixture.h"

#include "core/db/Connection.h"
#include "jobs/capacity/forms/TfrmDialogPlanZak.h"
#include "jobs/capacity/forms/TfrmRezimDornfeld.h"
#include "ui/forms/DatasetGrid.h"
#include "core/modules/TDMzak.h"
#include "core/data/TableDataset.h"
#include "ui/forms/GridPopupMenu.h"

#include "PdfQrCodes.h"
#include "PdfText.h"

#include <QAction>
#include <QEventLoop>
#include <QListWidget>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using jobs::capacity::forms::TfrmDialogPlanZak;
using jobs::capacity::forms::TfrmRezimDornfeld;

namespace {

// The tool shop's submenu "Dornfeld" of "Zakázky" as a user of that
// installation meets it: calendar from 1 January 2025 (weekends off), today
// Friday 3 January 2025, five working days of horizon, open period 202412.
class CapacityScreensTest : public apptest::ScreenTest
{
protected:
    // The order matters: Param and the registry have to agree on the installation before the
    // login, and the calendar and machine rows have to exist before a test opens a form.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base class only leaves the base method. Without this
        // check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATE below changes existing rows only, so an empty Param table gets a row first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // AdrKod has to equal the registry value set further down. Five working days from Friday 3
        // January are the 3rd, 6th, 7th, 8th and 9th, so the horizon ends on 9 January.
        db().exec(u"UPDATE Param SET AdrKod = 'DF', PocPracDnuPlanZak = 5, ZakUco = '202412'"_s);
        // Twenty days reach 20 January, past the end of the horizon. Qt numbers Monday as 1, so a
        // day of the week above 5 is a Saturday or Sunday.
        for (int i = 0; i < 20; ++i) {
            const QDate day = QDate(2025, 1, 1).addDays(i);
            insertRow(u"KalPrac"_s, {{u"Datum"_s, day}, {u"JeNeprac"_s, day.dayOfWeek() > 5}});
        }
        insertRow(u"TypyOperaci"_s,
                  {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}, {u"DenKapacita"_s, 8.0}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        // M1 gives half of its time to SVA. The 7:30 available below are 7.5 hours, and 50 % of
        // them are the 3.75 hours that the planning test expects.
        insertRow(
            u"OperStroje"_s,
            {{u"TypOp"_s, u"SVA"_s}, {u"IDstroje"_s, u"M1"_s}, {u"ProcDispCasStrNaOp"_s, 50}});
        // Only 6 January has machine time, so the figure of that day and the sum over the whole
        // horizon come out the same.
        insertRow(u"StrDispCas"_s,
                  {{u"EvidCisStroje"_s, u"M1"_s},
                   {u"VyrDat"_s, QDate(2025, 1, 6)},
                   {u"DispCas"_s, QTime(7, 30)}});
        registry->setValue(u"Jobs/ToolShopInstallation"_s, u"DF"_s);
        window->login(1, 1);
    }

    QString period() { return db().scalar(u"SELECT ZakUco FROM Param"_s).toString(); }

    // "Plánovat" of the dialog, waiting for the run's end.
    static void runPlanning(QWidget &shown)
    {
        // The ASSERT below leaves only this helper. The calling test runs on, with the failure
        // recorded.
        auto *dialog = qobject_cast<TfrmDialogPlanZak *>(&shown);
        ASSERT_TRUE(dialog);
        QEventLoop loop;
        // Connected before the click, so that the end of a quick run is not missed.
        QObject::connect(dialog, &TfrmDialogPlanZak::runEnded, &loop, &QEventLoop::quit);
        dialog->findChild<QPushButton *>(u"btnPlanovat"_s)->click();
        // The run may be over when click() returns. The signal has then already fired, and a
        // quit() before exec() has no effect, so entering the loop regardless would wait for ever.
        if (dialog->isRunning())
            loop.exec();
        // A finished run cannot be repeated from the same dialog; closing it is what remains.
        EXPECT_FALSE(dialog->findChild<QPushButton *>(u"btnPlanovat"_s)->isEnabled());
        EXPECT_TRUE(dialog->findChild<QPushButton *>(u"btnZpet"_s)->isEnabled());
    }
};

TEST_P(CapacityScreensTest, TheSubmenuShowsOnlyAtTheToolShopInstallation)
{
    QAction *submenu = window->menuAction(u"Dornfeld"_s);
    ASSERT_TRUE(submenu);
    EXPECT_TRUE(submenu->isVisible());
    // XY no longer equals Param.AdrKod, which is DF. The login is repeated so that the menu is set
    // up again with the new value.
    registry->setValue(u"Jobs/ToolShopInstallation"_s, u"XY"_s);
    window->login(1, 1);
    EXPECT_FALSE(submenu->isVisible());
}

TEST_P(CapacityScreensTest, PlanningFromTheMenuFillsTheCapacityOverTheHorizon)
{
    // Both texts are copied out while the dialog is shown, because the checks come after it has
    // closed.
    QString horizon;
    QString state;
    openFromMenu(u"PlanZak"_s, [&](QWidget &shown) {
        horizon = shown.findChild<QLabel *>(u"Label1"_s)->text();
        runPlanning(shown);
        state = shown.findChild<QLineEdit *>(u"edStav"_s)->text();
    });
    // Only the start of the label is compared; the date that follows is left open.
    EXPECT_TRUE(horizon.startsWith(u"Plán se spočítá na 5 pracovních dnů až do "_s))
        << horizon.toStdString();
    EXPECT_EQ(state, u"HOTOVO"_s) << prompt.texts().join(u'\n').toStdString();
    // 7.5 hours of M1 at 50 %. The query needs no date, since 6 January is the only day with
    // machine time.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT StrDispHodin FROM OperDny WHERE TypOp = 'SVA'"_s).toDouble(), 3.75);
    // The day's ceiling comes from DenKapacita of the type, not from the machine time.
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT MaxPlanHodin FROM OperDny WHERE TypOp = 'SVA'"_s).toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT DispPlanHodin FROM TypyOperaci WHERE Typ = 'SVA'"_s).toDouble(), 3.75);
    EXPECT_EQ(period(), u"202412"_s) << "a plain planning run closes nothing";
}

TEST_P(CapacityScreensTest, ACalendarShortOfTheHorizonRefusesThePlanning)
{
    // With 8 January as the last day, the working days left are the 3rd, 6th, 7th and 8th: four
    // where five are needed.
    db().exec(u"DELETE FROM KalPrac WHERE Datum > ?"_s, {QDate(2025, 1, 8)});
    // Triggered directly, with no callback for a form, because the refusal comes before a dialog
    // opens.
    window->menuAction(u"PlanZak"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Není vyplněný kalendář na 5 pracovních dnů dopředu!"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM OperDny"_s).toInt(), 0);
}

// Three attempts follow one another on the same data. The first two have to leave 202412
// untouched, or the third would not end at 202501.
TEST_P(CapacityScreensTest, TheClosingMovesThePeriodOnlyAfterARunToTheEnd)
{
    // No: nothing opens.
    prompt.queueAnswer(Answer::No);
    window->menuAction(u"UzvrkaUco1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Chcete uzavřít Uco 202412 ?"_s);
    EXPECT_EQ(period(), u"202412"_s);

    // "Zavřít" before "Plánovat".
    prompt.queueAnswer(Answer::Yes);
    // The callback is set up before the trigger, because the modal dialog keeps the trigger from
    // returning until it is closed.
    whenModalShows([](QWidget &shown) { shown.findChild<QPushButton *>(u"btnZpet"_s)->click(); });
    window->menuAction(u"UzvrkaUco1"_s)->trigger();
    EXPECT_EQ(period(), u"202412"_s);

    // Cleared so that the message checked at the end can only come from this third attempt.
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    whenModalShows([](QWidget &shown) { runPlanning(shown); });
    window->menuAction(u"UzvrkaUco1"_s)->trigger();
    // December rolls over into January of the next year, not into a month 13.
    EXPECT_EQ(period(), u"202501"_s);
    EXPECT_EQ(prompt.lastText(), u"Nastaveno nové ZakUco : 202501"_s);
}

TEST_P(CapacityScreensTest, AnOpenReportOfThePeriodRefusesTheClosing)
{
    // The job is due in March 2025, after the period being closed, so its own due date cannot
    // block the closing. The open report is left as the reason for the refusal.
    insertRow(u"ZakH"_s,
              {{u"IDradyZak"_s, 1},
               {u"NazevZak"_s, u"Rám"_s},
               {u"PocetKs"_s, 1.0},
               {u"AktTermin"_s, QDateTime(QDate(2025, 3, 1), QTime(0, 0))}});
    // The database assigns CisZak, so the number is read back as the highest one after the insert.
    const int job = db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    insertRow(u"ZakOp"_s,
              {{u"CisZak"_s, job},
               {u"CisVykres"_s, u"V1"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"JeKon"_s, false}});
    // The report belongs to the operation above by job, drawing and order number (PorOp equals
    // Por). That operation is unfinished and Uco names the period being closed.
    insertRow(u"ZakVyk"_s,
              {{u"CisZak"_s, job},
               {u"CisVykres"_s, u"V1"_s},
               {u"PorOp"_s, 1},
               {u"OsobniCislo"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2024, 12, 12), QTime(0, 0))},
               {u"Hodin"_s, 2.0},
               {u"Uco"_s, u"202412"_s}});
    // The question has to be answered with Yes first; the refusal appears only after it.
    prompt.queueAnswer(Answer::Yes);
    window->menuAction(u"UzvrkaUco1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Nelze! Neukončené ZakVyk!"_s);
    EXPECT_EQ(period(), u"202412"_s);
}

TEST_P(CapacityScreensTest, MachinesOfTheTypesAreEditedCheckedAndKeptByOk)
{
    // A second type on M1 with 60 % brings the machine to 60 + 50 = 110 %, which the check below
    // has to report.
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"OBR"_s}, {u"Nazev"_s, u"Obrábění"_s}});
    insertRow(u"OperStroje"_s,
              {{u"TypOp"_s, u"OBR"_s}, {u"IDstroje"_s, u"M1"_s}, {u"ProcDispCasStrNaOp"_s, 60}});
    openFromMenu(u"OperStroje1"_s, [&](QWidget &shown) {
        auto *grid = shown.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        core::data::Dataset &rows = grid->dataset();
        ASSERT_EQ(rows.recordCount(), 2);
        rows.first();
        // The OBR row is expected first although the SVA row was inserted earlier.
        EXPECT_EQ(rows[u"NazevOpCalc"_s].asString(), u"Obrábění"_s);
        EXPECT_EQ(rows[u"NazevStrojeCalc"_s].asString(), u"Lis"_s);
        // Writes through the grid's model with the edit role, as a cell editor does, so that the
        // form's own checks take part. The row is the dataset's current record, so rows has to
        // stand on the record meant.
        const auto set = [&](const QString &field, const QVariant &value) {
            const QModelIndex index = grid->model()->index(rows.recNo(), grid->columnOf(field));
            return grid->model()->setData(index, value, Qt::EditRole);
        };
        // A main operation that is no operation type is refused.
        set(u"HlavniOper"_s, u"XX"_s);
        EXPECT_EQ(prompt.lastText(), u"Operace \"XX\" neexistuje!"_s);
        // The refused value must not linger in the row; the field is empty as before.
        EXPECT_TRUE(rows[u"HlavniOper"_s].isNull());

        prompt.clear();
        grid->findChild<QAction *>(u"op"_s)->trigger();
        EXPECT_EQ(prompt.lastText(), u"Evid.č. M1 suma proc.podílů = 110% !!!"_s);

        // The new sum is 40 + 50 = 90 %, still not 100, and the value is expected in the table all
        // the same.
        EXPECT_TRUE(set(u"ProcDispCasStrNaOp"_s, 40));
        shown.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    // Read after the form has closed, so this sees what OK stored and not the grid's own state.
    EXPECT_EQ(
        db().scalar(u"SELECT ProcDispCasStrNaOp FROM OperStroje WHERE TypOp = 'OBR'"_s).toInt(),
        40);
}

TEST_P(CapacityScreensTest, FillingMakesTheMissingCombinationsAndTheirLabelsReadBack)
{
    for (const QString &m : {u"M2"_s, u"M3"_s})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, m}, {u"Nazev"_s, QString(u"Stroj "_s + m)}});
    // No share is given here: for the filling it is enough that a machine is assigned to the type.
    for (const QString &m : {u"M2"_s, u"M3"_s})
        insertRow(u"OperStroje"_s, {{u"TypOp"_s, u"SVA"_s}, {u"IDstroje"_s, m}});
    for (int worker : {11, 12}) {
        insertRow(
            u"Pracovnici"_s,
            {{u"OsobniCislo"_s, worker}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
        insertRow(u"ZakOpPrac"_s, {{u"TypOp"_s, u"SVA"_s}, {u"OsobniCislo"_s, worker}});
    }
    openFromMenu(u"ZakOpPracStr1"_s, [&](QWidget &shown) {
        auto *grid = shown.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s);
        ASSERT_TRUE(grid);
        // SVA has three machines, M1 from the fixture and the two above, and two workers: 3 × 2 =
        // 6 combinations. The second run finds them all present and must add none.
        for (int run = 0; run < 2; ++run) {
            prompt.queueAnswer(Answer::Yes);
            shown.findChild<QPushButton *>(u"btnAll"_s)->click();
            EXPECT_EQ(grid->dataset().recordCount(), 6) << "run " << run;
        }
        EXPECT_EQ(count(u"ZakOpPracStr"_s), 6);
        // New combinations start as invalid, so filling by itself lets nobody log in at the
        // terminal.
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM ZakOpPracStr WHERE JePlatny = ?"_s, {false}).toInt(),
            6);
        // Only the validity and the note are the user's to change.
        core::data::Dataset &rows = grid->dataset();
        EXPECT_TRUE(rows[u"IDstroje"_s].isReadOnly());
        EXPECT_FALSE(rows[u"JePlatny"_s].isReadOnly());
        shown.findChild<QAction *>(u"vse1"_s)->trigger();
    });
    // The dataset belongs to the data module and outlives the form. A read-only flag left behind
    // would hinder the terminal, which uses the same dataset.
    EXPECT_FALSE(module<core::modules::TDMzak>().nxZakOpPracStr[u"IDstroje"_s].isReadOnly())
        << "the shared combinations are writable again for the terminal";
    QStringList codes = reportingtest::qrCodesOf(printFile, folder.path());
    // Sorted because the order of the labels on the page is not what is tested.
    codes.sort();
    // The labels carry type, machine and worker behind the markers [1], [2] and [3], the same
    // layout that the terminal reads at login.
    EXPECT_EQ(codes,
              (QStringList{u"[1]SVA[2]M1[3]11"_s, u"[1]SVA[2]M1[3]12"_s, u"[1]SVA[2]M2[3]11"_s,
                           u"[1]SVA[2]M2[3]12"_s, u"[1]SVA[2]M3[3]11"_s, u"[1]SVA[2]M3[3]12"_s}));
}

TEST_P(CapacityScreensTest, TheListPerWorkerPrintsByWorkerAndLeavesTheGridsOrder)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"A0"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    // By machine the workers come as 12, 11, 12, which would break into three groups. Sorted by
    // worker they make two, so the page count below shows which order the report used.
    for (const auto &[worker, machine] :
         {std::pair{12, u"A0"_s}, std::pair{11, u"M1"_s}, std::pair{12, u"M1"_s}})
        insertRow(u"ZakOpPracStr"_s,
                  {{u"TypOp"_s, u"SVA"_s}, {u"OsobniCislo"_s, worker}, {u"IDstroje"_s, machine}});
    QString order;
    openFromMenu(u"ZakOpPracStr1"_s, [&](QWidget &shown) {
        core::data::TableDataset &rows = module<core::modules::TDMzak>().nxZakOpPracStr;
        // Puts the shared dataset into an order other than the report's, so that a report which
        // failed to restore it would be noticed.
        rows.setIndexName(u"byIDstroje"_s);
        shown.findChild<QAction *>(u"TiskSeznamu1"_s)->trigger();
        order = rows.indexName();
    });
    EXPECT_EQ(order, u"byIDstroje"_s);
    reportingtest::PdfText pdf(printFile);
    ASSERT_EQ(pdf.pages(), 2) << "a worker a page";
    // Worker 11 sorts before 12 and has only M1. The drill A0 (Vrtačka) belongs to worker 12 and
    // so may appear on the second page only.
    EXPECT_TRUE(pdf.words(1).contains(u"11"_s));
    EXPECT_TRUE(pdf.words(2).contains(u"Vrtačka"_s)) << pdf.words(2).toStdString();
    EXPECT_FALSE(pdf.words(1).contains(u"Vrtačka"_s));
}

TEST_P(CapacityScreensTest, TheCapacityRegisterShowsWhatIsLeftAndPrintsTheMonths)
{
    insertRow(u"OperDny"_s,
              {{u"Datum"_s, QDate(2025, 1, 6)},
               {u"TypOp"_s, u"SVA"_s},
               {u"Uco"_s, u"202501"_s},
               {u"StrDispHodin"_s, 7.5},
               {u"RealHodin"_s, 9.0}});
    insertRow(u"OperMes"_s,
              {{u"Uco"_s, u"202501"_s},
               {u"TypOp"_s, u"SVA"_s},
               {u"StrDispHodin"_s, 20.0},
               {u"RealHodin"_s, 12.5},
               {u"PlanHodin"_s, 15.0}});
    // The type GONE has no row in TypyOperaci. Its name stays empty, but its hours still count in
    // the printed totals.
    insertRow(u"OperMes"_s,
              {{u"Uco"_s, u"202501"_s},
               {u"TypOp"_s, u"GONE"_s},
               {u"StrDispHodin"_s, 4.0},
               {u"RealHodin"_s, 1.0},
               {u"PlanHodin"_s, 0.0}});
    openFromMenu(u"OperMesOperDny1"_s, [&](QWidget &shown) {
        core::data::Dataset &days =
            shown.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid1"_s)->dataset();
        days.first();
        // 7.5 available less 9 worked: an overrun is shown as a negative number, not cut off at
        // zero.
        EXPECT_DOUBLE_EQ(days[u"ZbyloDispHodinCalc"_s].asFloat(), -1.5);
        EXPECT_EQ(days[u"NazevOpCalc"_s].asString(), u"Svařování"_s);
        core::data::Dataset &months =
            shown.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid2"_s)->dataset();
        months.first();
        EXPECT_EQ(months[u"TypOp"_s].asString(), u"GONE"_s);
        EXPECT_TRUE(months[u"NazevOpCalc"_s].asString().isEmpty());
        shown.findChild<QAction *>(u"Tisk1"_s)->trigger();
    });
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"Plan - Real :"_s)) << words.toStdString();
    // Both months' rows are summed: plan 15 + 0, real 12.5 + 1 = 13.5, available 20 + 4 = 24. The
    // numbers are formatted with the default locale, so the decimal sign matches the print.
    EXPECT_TRUE(words.contains(QLocale().toString(1.5, 'f', 2))) << "plan 15 − real 13.5";
    EXPECT_TRUE(words.contains(QLocale().toString(10.5, 'f', 2))) << "available 24 − real 13.5";
}

TEST_P(CapacityScreensTest, AWorkerStartsAndEndsAnOperationAtTheTerminal)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 11}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(u"ZakH"_s,
              {{u"IDradyZak"_s, 1},
               {u"NazevZak"_s, u"Rám"_s},
               {u"PocetKs"_s, 1.0},
               {u"AktTermin"_s, QDateTime(QDate(2025, 3, 1), QTime(0, 0))}});
    const int job = db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    insertRow(u"ZakR"_s,
              {{u"CisZak"_s, job}, {u"Por"_s, 1}, {u"CisVykres"_s, u"V1"_s}, {u"PocetKs"_s, 2.0}});
    // NazevOp differs from the name of the type on purpose: the summary at the terminal has to
    // show the operation's own name.
    insertRow(u"ZakOp"_s,
              {{u"CisZak"_s, job},
               {u"CisVykres"_s, u"V1"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"NazevOp"_s, u"Svaření rámu"_s},
               {u"PlanHodin"_s, 1.0},
               {u"JeKon"_s, false}});
    // The two combinations differ only in worker and validity, so the refusal of worker 12 below
    // can only come from these.
    for (const auto &[worker, valid] : {std::pair{11, true}, std::pair{12, false}})
        insertRow(u"ZakOpPracStr"_s,
                  {{u"TypOp"_s, u"SVA"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"IDstroje"_s, u"M1"_s},
                   {u"JePlatny"_s, valid},
                   {u"JeStart"_s, false}});
    openFromMenu(u"N6Poizovnvkonnstroja1"_s, [&](QWidget &shown) {
        auto *terminal = qobject_cast<TfrmRezimDornfeld *>(&shown);
        ASSERT_TRUE(terminal);
        auto *tabs = terminal->findChild<QTabWidget *>(u"PageControl1"_s);
        // The trailing line break of a scan is accepted; the error is about the combination, not
        // about the code.
        terminal->scanLogin(u"[1]SVA[2]M1[3]12\r\n"_s);
        EXPECT_EQ(terminal->findChild<QLabel *>(u"lChyba"_s)->text(),
                  u"Chyba - přihlášení není platné!"_s);
        // The same field takes a new scan straight after the refusal, with no reset in between.
        terminal->scanLogin(u"[1]SVA[2]M1[3]11"_s);
        EXPECT_EQ(tabs->currentWidget()->objectName(), u"TabZahajeniOperace"_s);
        terminal->scanTraveller(u"[1]%1[2]V1"_s.arg(job));
        EXPECT_TRUE(terminal->findChild<QPushButton *>(u"btnStartNow"_s)->isVisible());
        // The traveller's summary: the worker, then the job's own operation.
        const QStringList lines =
            terminal->findChild<QPlainTextEdit *>(u"MemoZahajeni"_s)->toPlainText().split(u'\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], u"Pracovník [11] Novák Jan"_s);
        EXPECT_EQ(lines[1], u"Operace [SVA] Svaření rámu"_s);
        // Yes confirms the start. The terminal then returns to the login page, ready for the next
        // worker.
        prompt.queueAnswer(Answer::Yes);
        terminal->startNow();
        EXPECT_EQ(tabs->currentWidget()->objectName(), u"TabPrihlaseni"_s);

        // The clock moves on two hours; the worker ends the operation.
        clock.set(clock.now().addSecs(2 * 3600));
        // The same code now leads to the end page, because the stored combination is marked as
        // running.
        terminal->scanLogin(u"[1]SVA[2]M1[3]11"_s);
        EXPECT_EQ(tabs->currentWidget()->objectName(), u"TabUkonceniOperace"_s);
        const QString summary =
            terminal->findChild<QPlainTextEdit *>(u"MemoUkonceni"_s)->toPlainText();
        EXPECT_TRUE(summary.contains(u"byla vámi [Novák Jan) odstartována:"_s))
            << summary.toStdString();
        EXPECT_TRUE(summary.contains(u"na stroji [M1] Lis"_s));
        EXPECT_TRUE(summary.contains(u"podsestava [V1]"_s));
        prompt.queueAnswer(Answer::Yes);
        terminal->endNow();
        // Set after endNow() and before recordOutput(), which stores the pieces and asks whether
        // the operation is finished.
        terminal->findChild<QDoubleSpinBox *>(u"cxPocetKs"_s)->setValue(2);
        prompt.queueAnswer(Answer::Yes); // finished
        terminal->recordOutput();
        EXPECT_EQ(terminal->findChild<QDoubleSpinBox *>(u"cxPocetKs"_s)->value(), 2.0)
            << "pieces stay while the terminal is open";
    });
    EXPECT_EQ(count(u"ZakVyk"_s), 1);
    // Start and end are two hours apart on the same day, so there is one report of 2.0 hours and
    // no split at midnight.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodin FROM ZakVyk"_s).toDouble(), 2.0);
    EXPECT_TRUE(db().scalar(u"SELECT JeKon FROM ZakOp"_s).toBool());
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT RealHodin FROM ZakR"_s).toDouble(), 2.0)
        << "the sub-assembly's hours rolled up";
}

TEST_P(CapacityScreensTest, AWorkerWithTwoRunningOperationsChoosesOneAndTheOtherIsReported)
{
    insertRow(u"ZakH"_s,
              {{u"IDradyZak"_s, 1},
               {u"NazevZak"_s, u"Rám"_s},
               {u"PocetKs"_s, 1.0},
               {u"AktTermin"_s, QDateTime(QDate(2025, 3, 1), QTime(0, 0))}});
    const int job = db().scalar(u"SELECT MAX(CisZak) FROM ZakH"_s).toInt();
    insertRow(u"ZakOp"_s,
              {{u"CisZak"_s, job},
               {u"CisVykres"_s, u"V1"_s},
               {u"Por"_s, 1},
               {u"TypOp"_s, u"SVA"_s},
               {u"JeKon"_s, false}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}});
    // One worker has two running combinations, an inconsistent state that the terminal has to
    // resolve before it can end an operation.
    for (const auto &[machine, started] :
         {std::pair{u"M1"_s, QTime(6, 0)}, std::pair{u"M2"_s, QTime(7, 0)}})
        insertRow(u"ZakOpPracStr"_s,
                  {{u"TypOp"_s, u"SVA"_s},
                   {u"OsobniCislo"_s, 11},
                   {u"IDstroje"_s, machine},
                   {u"JePlatny"_s, true},
                   {u"JeStart"_s, true},
                   {u"CisZak"_s, job},
                   {u"CisVykres"_s, u"V1"_s},
                   {u"DatCasStart"_s, QDateTime(QDate(2025, 1, 3), started)}});
    // The remark about the double start is written into this row's Pozn, so the row has to exist
    // first.
    insertRow(u"Login"_s,
              {{u"UIS"_s, 1},
               {u"Jmeno"_s, u"MASTER"_s},
               {u"Od"_s, QDateTime(QDate(2025, 1, 3), QTime(5, 0))}});
    openFromMenu(u"N6Poizovnvkonnstroja1"_s, [&](QWidget &shown) {
        auto *terminal = qobject_cast<TfrmRezimDornfeld *>(&shown);
        ASSERT_TRUE(terminal);
        terminal->scanLogin(u"[1]SVA[2]M1[3]11"_s);
        EXPECT_EQ(prompt.lastText(),
                  u"Odstartováno více operací!\n\rVýberte operaci, která je "
                  u"opravdu v běhu."_s);
        auto *running = terminal->findChild<QListWidget *>(u"SMDBGrid6"_s);
        ASSERT_EQ(running->count(), 2);
        // The first entry is preselected, and chooseRunning() takes the current row, so M1 stays
        // running and M2 is ended.
        EXPECT_EQ(running->currentRow(), 0);
        prompt.queueAnswer(Answer::Yes);
        terminal->chooseRunning();
        EXPECT_EQ(
            terminal->findChild<QTabWidget *>(u"PageControl1"_s)->currentWidget()->objectName(),
            u"TabUkonceniOperace"_s);
    });
    // The other one ended now (08:00) with its report, not dropped.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM ZakOpPracStr WHERE JeStart = ?"_s, {true}).toInt(),
              1);
    // M2 ran from 07:00 to 08:00, which makes one hour.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodin FROM ZakVyk WHERE IDstroje = 'M2'"_s).toDouble(),
                     1.0);
    EXPECT_TRUE(db().scalar(u"SELECT Pozn FROM Login"_s)
                    .toString()
                    .contains(u"Zakázky - víc odstartovaných vět pro jedno osobní číslo"_s));
}

// Tests written with TEST_P run only for a suite that is instantiated; this runs each of them once
// per backend.
VELMARIS_INSTANTIATE_BACKENDS(CapacityScreensTest);

} // namespace
