/*
 * Runs the repair panel of the report register through its buttons: starting, interrupting and
 * ending work on a report, choosing a planned repair, and printing the worker's hours. A press is
 * judged by the prompts it raised and by the rows it left for the repair, its professions, workers
 * and material, and for the report itself. Answers to questions are queued before the press, in
 * the order in which they will be asked. Times come from the fixture's clock, which tests move
 * forward to get known hours. Failures thrown from hooks between the steps show that a repair is
 * stored whole or not at all.
 */
#include "PdfText.h"
#include "PrintPeriodAnswer.h"
#include "ReportRegisterFixture.h"
#include "Screenshot.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmHlaseniPanel2.h"
#include "core/modules/TDM.h"
#include "failures/panel/ReportRepair.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/Shell.h"
#include "shell/forms/WindowHost.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using failures::TfrmHlaseni;

namespace {

// "Zápis opravy" on the register's report 1 of P-7: the worker Jan Novák
// (100) is the logged user's; the personal repair kind "OSOBNI" is a repair.
class ReportWorkPanelTest : public failuretest::ReportRegisterTest
{
protected:
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // Skipping or failing in the base does not stop this method by itself, and nothing below
        // makes sense without a ready database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // X1 is the code that the tests for installation A and B put into the registry to switch
        // their rules on. Until they do, the panel runs without either.
        db().exec(u"UPDATE Param SET AdrKod = ?, KopieDoPozn = ?"_s, {u"X1"_s, true});
        // The modules get a plain pointer and the fixture keeps ownership, so keys a test sets
        // through registry later are found by the modules too.
        context->modules->context().registry = registry.get();
        db().exec(u"UPDATE Rights SET HlasZapOpr = ?, mniUdrzba = ? WHERE TYPUIS = 1"_s,
                  {true, true});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 100},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"HodSazba"_s, 300}});
        // Links the logged user to worker 100; the panel takes its worker from this, and one test
        // sets it to 0 to have nobody.
        db().exec(u"UPDATE Uis SET OsCis = 100 WHERE KODUIS = 1"_s);
        kind(u"OSOBNI"_s);
        kind(u"VYMENA"_s);
        kind(u"SERIZENI"_s);
        // Deleting first leaves exactly one parameter row, whatever the base set-up stored, with
        // OSOBNI as the personal kind.
        db().exec(u"DELETE FROM UisParam WHERE KodUIS = 1"_s);
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, 1}, {u"ImplOsOpr"_s, u"OSOBNI"_s}});
        report(1, {{u"Popis"_s, u"Pila drhne"_s}});
        // Set last and kept still, so each press happens at 8:30 until a test moves the clock.
        clock.set(QDateTime(QDate(2025, 3, 10), QTime(8, 30)));
    }
    void kind(const QString &name)
    {
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, name},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0}});
    }
    // Works for report 1 only and returns null when the register or its button is missing, so
    // callers assert the result before using it. The panel comes from the register and is not the
    // caller's to delete.
    failures::TfrmHlaseniPanel2 *openPanel()
    {
        TfrmHlaseni *r = openRegister(1);
        if (!r)
            return nullptr;
        auto *button = r->findChild<QPushButton *>(u"btnZapisOpravyBrixom"_s);
        if (!button)
            return nullptr;
        button->click();
        return r->repairPanel();
    }
    // click() on a disabled button does nothing, so the enabled state is asserted first. As in any
    // helper, a failed ASSERT does not end the calling test.
    static void press(QWidget &panel, const QString &name)
    {
        auto *button = panel.findChild<QPushButton *>(name);
        ASSERT_TRUE(button && button->isEnabled()) << name.toStdString();
        button->click();
    }
    // Reads the first value of the result as a number. Meant for counts: a NULL or non-numeric
    // value would come back as 0 as well.
    int rows(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values).toInt();
    }
    // A planned repair lives in two tables, the plan and the machine's own list of repairs. PoslPC
    // is the last number done, one below the planned one: for pc 4 it is 3.
    void planned(const QString &kind, int pc, QDate day)
    {
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"Nazev"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"PC"_s, pc},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"JeVynech"_s, false},
                   {u"PorHlas"_s, 1},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"DatumP"_s, QDateTime(day, QTime(0, 0))}});
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"P-7"_s},
                   {u"IDstupneU"_s, kind},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"PoslPC"_s, pc - 1},
                   {u"Zamek"_s, true},
                   {u"PoslUdrzba"_s, QDateTime(day, QTime(0, 0))}});
    }
};

// The start writes the repair, its profession, an open worker row and the report's new state
// together, then the interrupt closes the worker row with its hours.
TEST_P(ReportWorkPanelTest, TheFirstStartMakesTheUnfinishedRepairAndStartsTheReport)
{
    // An older repair of the same kind with number 2, so the new one has to become 3. It names no
    // report, which keeps it out of the queries by PorHlas below.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"P-7"_s},
               {u"NazevStroje"_s, u"Pila"_s},
               {u"DruhUdrzby"_s, u"OSOBNI"_s},
               {u"ProfPC"_s, 2},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 5), QTime(0, 0))}});
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    prompt.clear();
    // Answers are used up in the order queued: the first goes to the question about the repair,
    // the second to the one that follows the record.
    prompt.queueAnswer(Answer::Yes); // a new unfinished repair
    prompt.queueAnswer(Answer::No);  // stays logged
    press(*panel, u"btnZacatekPrace"_s);
    ASSERT_EQ(prompt.texts().size(), 2) << prompt.texts().join(u" | ").toStdString();
    EXPECT_EQ(prompt.texts().first(), u"Chcete zapsat novou nedokončenou opravu k hlášení č.1 ?"_s);
    EXPECT_TRUE(prompt.texts().last().startsWith(u"Oprava zapsána.\r\nJste nově veden jako "
                                                 "pracovník opravy u hlášení č. 1 na stroji "
                                                 "evid.č. P-7"_s))
        << prompt.texts().last().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = 1 AND JeNP = ?"_s, {true}), 1);
    EXPECT_EQ(db().scalar(u"SELECT CisPracPri FROM Udrzby WHERE PorHlas = 1"_s).toString(),
              u"P-7/OSOBNI/3"_s);
    EXPECT_EQ(db().scalar(u"SELECT Poznamka FROM Udrzby WHERE PorHlas = 1"_s).toString(),
              u"Pila drhne"_s);
    // CasDo stays NULL while the work is running; that is how an open row is told from a closed
    // one.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDprof = 'OSOBNI' AND ProfPC = 3 AND "
                   "OsobniCislo = 100 AND CasDo IS NULL"_s),
              1);
    EXPECT_EQ(db().scalar(u"SELECT KodProfs FROM UdrzbyProfs WHERE ProfPC = 3"_s).toString(),
              u"XXX"_s)
        << "a worker without profession on a kind without professions";
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"TypRes"_s).toString(), u"ZahPra"_s);
    EXPECT_TRUE(stored(u"Popis"_s).toString().contains(u"[Zahájení práce]"_s));

    // An interrupt closes the row; a second start in one minute is refused.
    clock.set(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
    prompt.clear();
    // From the start at 8:30 to 10:00 makes the 1.5 hours checked below.
    press(*panel, u"btnPreruseniPrace"_s);
    EXPECT_EQ(prompt.lastText(), u"Na této opravě bylo zapsáno přerušení vaší započaté práce"_s);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM UdrzbyProfs WHERE ProfPC = 3"_s).toDouble(),
                     1.5);
    // Starts again at 10:00 and opens a second row. The next press, at the same minute, first
    // closes that row and is then refused, so no open row is left at the end.
    prompt.queueAnswer(Answer::No);
    press(*panel, u"btnZacatekPrace"_s);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // interrupt the running one
    press(*panel, u"btnZacatekPrace"_s);
    EXPECT_EQ(prompt.lastText(), u"Nelze, v tento čas již máte zapsanou práci!"_s)
        << prompt.texts().join(u" | ").toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE CasDo IS NULL"_s), 0);
}

// Both cases fail after the user agreed to a new repair, when the kind is looked up. Nothing may
// be stored by then, neither repair nor worker row.
TEST_P(ReportWorkPanelTest, NoRepairIsWrittenWithoutAKnownPersonalKind)
{
    struct Case
    {
        const char *name;
        QString kind;
        QString message;
    };
    const Case cases[] = {
        {"no personal kind", QString(), u"Osobní kód opravy není v uživ.parametrech zadán!!!"_s},
        {"unknown kind", u"NEZNAMY"_s, u"Druh údržby nenalezen"_s},
    };
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = 1"_s, {c.kind});
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        press(*panel, u"btnZacatekPrace"_s);
        EXPECT_EQ(prompt.lastText(), c.message);
        EXPECT_FALSE(prompt.texts().join(u'|').contains(u"Oprava zapsána."_s));
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby"_s), 0);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyPrac"_s), 0);
        // The report must not count as started here. This differs from a declined repair, which
        // does start the report.
        EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    }
}

// The hook throws once the worker row has been written, so the empty tables show that rows already
// written were taken back, not that the work stopped before them.
TEST_P(ReportWorkPanelTest, AFailureAfterTheWorkerRowLeavesNeitherRepairNorStartedReport)
{
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    // The exception must not leave the button's handler; its text is expected as the last prompt.
    panel->logic().setAfterWorkerRow([] { throw core::data::DatasetError(u"Disk je plný"_s); });
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    press(*panel, u"btnZacatekPrace"_s);
    EXPECT_EQ(prompt.lastText(), u"Disk je plný"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby"_s), 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyProfs"_s), 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyPrac"_s), 0);
    EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    EXPECT_NE(stored(u"TypRes"_s).toString(), u"ZahPra"_s);
}

// One planned repair leads to a question, two lead to a list. The chosen one becomes a record and
// leaves both planning tables, while the other stays in both.
TEST_P(ReportWorkPanelTest, TwoPlannedRepairsAreChosenAndTheChosenOneLeavesThePlan)
{
    planned(u"VYMENA"_s, 4, QDate(2025, 3, 11));
    planned(u"SERIZENI"_s, 2, QDate(2025, 3, 12));
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    prompt.clear();
    // No answer is queued, because this press only opens the list; the repair is written when the
    // choice is confirmed.
    press(*panel, u"btnZacatekPrace"_s);
    EXPECT_EQ(prompt.lastText(),
              u"V plánu již existují opravy [2] s daným hlášením č.1\r\n"
              "Vyberte požadovanou opravu ze seznamu."_s);
    ASSERT_TRUE(panel->PanelVyberOprZplanu()->isVisible());
    shelltest::saveScreenshot(*panel->parentWidget(), u"report-work-panel-choice"_s);
    ASSERT_EQ(panel->gridPlan()->rowCount(), 2);
    EXPECT_EQ(panel->gridPlan()->item(1, 0)->text(), u"SERIZENI"_s);
    // Row indexes start at 0, so 1 is the second row, SERIZENI.
    panel->gridPlan()->selectRow(1);
    prompt.clear();
    prompt.queueAnswer(Answer::No); // stays logged
    // The button is searched for inside the choice panel, so a btnOK elsewhere in the window
    // cannot be pressed by mistake.
    press(*panel->PanelVyberOprZplanu(), u"btnOK"_s);
    EXPECT_TRUE(prompt.lastText().startsWith(
        u"Oprava byla zapsána a vymazána z plánu i ze záložky oprav stroje."_s))
        << prompt.lastText().toStdString();
    EXPECT_FALSE(panel->PanelVyberOprZplanu()->isVisible());
    // The machine has no earlier SERIZENI record, so the planned number 2 is kept as it is.
    EXPECT_EQ(db().scalar(u"SELECT ProfPC FROM Udrzby WHERE PorHlas = 1 AND DruhUdrzby = "
                          "'SERIZENI'"_s)
                  .toInt(),
              2);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = 'SERIZENI'"_s), 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM StrojeProf WHERE IDstupneU = 'SERIZENI'"_s), 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = 'VYMENA'"_s), 1);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM StrojeProf WHERE IDstupneU = 'VYMENA'"_s), 1);
}

// The plan says number 4, but the machine already has records 5 and 6 of the kind. The repair
// takes 7, the highest plus one, since going by the plan would put it below existing records.
TEST_P(ReportWorkPanelTest, APlannedNumberBelowTheMachinesRecordsTakesTheNextOne)
{
    for (int pc : {5, 6})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"VYMENA"_s},
                   {u"ProfPC"_s, pc},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, pc), QTime(0, 0))}});
    planned(u"VYMENA"_s, 4, QDate(2025, 3, 11));
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // the report already has records, finished
    prompt.queueAnswer(Answer::Yes); // record the planned one
    prompt.queueAnswer(Answer::No);
    // Ties both older records to the report, with no WHERE because the table holds only these two.
    // It runs after the panel opened but before the press, so the start has to read it from the
    // database.
    db().exec(u"UPDATE Udrzby SET PorHlas = 1"_s);
    press(*panel, u"btnZacatekPrace"_s);
    // The second prompt is the one about the plan. value(1) gives an empty string if fewer were
    // raised, so a missing question fails here without an invalid access.
    EXPECT_EQ(prompt.texts().value(1),
              u"V plánu již existuje oprava [VYMENA] s daným hlášením "
              "č.1\r\nChcete nyní provést zápis této opravy?"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby WHERE ProfPC = 7 AND JeNP = ?"_s, {true}), 1);
}

// Covers three states of the panel: blocked by a report being edited, marked as running during its
// work, and finding no unfinished repair.
TEST_P(ReportWorkPanelTest, TheGuardAndTheMarkOfTheRunningPanel)
{
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    reports().edit();
    prompt.clear();
    press(*panel, u"btnZacatekPrace"_s);
    EXPECT_EQ(prompt.lastText(), u"Nejprve uložte rozpracované hlášení!"_s);
    // Ends the edit, or the next press would meet the same guard again.
    reports().cancel();
    bool seen = false;
    // The mark exists only while the handler runs, so it is read from the hook in the middle of
    // the work. After the press it has to be off again.
    panel->logic().setAfterWorkerRow([&] { seen = window->shell().state.PanelHlasBezi; });
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    press(*panel, u"btnZacatekPrace"_s);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window->shell().state.PanelHlasBezi);
    prompt.clear();
    press(*panel, u"btnKonecPrace"_s);
    prompt.clear();
    // Marks the repairs as finished directly in the table, so the interrupt has nothing left to
    // work on.
    db().exec(u"UPDATE Udrzby SET JeNP = ?"_s, {false});
    press(*panel, u"btnPreruseniPrace"_s);
    EXPECT_EQ(prompt.lastText(), u"Žádná nedokončená oprava k hlášení č.1"_s);
}

// Installation A ends a failure ("PORUCHA") with the machine's downtime from
// the report's time, one row a day.
TEST_P(ReportWorkPanelTest, TheEndOfAFailureWritesOneDowntimeRowADay)
{
    // Equal to Param.AdrKod from the set-up, which makes this installation A.
    registry->setValue(u"WorkPanel/InstallationA"_s, u"X1"_s);
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"Porucha"_s}, {u"Nazev"_s, u"Porucha"_s}});
    // The row marked JePorucha is where the code POR comes from that the ended repair must carry.
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"POR"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    report(2,
           {{u"TypHlas"_s, u"Porucha"_s}, {u"Kdy"_s, QDateTime(QDate(2025, 5, 10), QTime(20, 0))}});
    // A row of the machine, day and start there already is not written twice.
    insertRow(u"StrSledPro"_s,
              {{u"EvidCisStroje"_s, u"P-7"_s},
               {u"VyrDat"_s, QDate(2025, 5, 11)},
               {u"CasProstOd"_s, QTime(0, 0)},
               {u"CasProstDo"_s, QTime(23, 59, 59)},
               {u"TypProstoje"_s, u"POR"_s}});
    // Work starts half an hour after the report's time of 20:00. The downtime below is 34 hours
    // and not 33.5, so it counts from the report and not from the start of work.
    clock.set(QDateTime(QDate(2025, 5, 10), QTime(20, 30)));
    TfrmHlaseni *r = openRegister(2);
    ASSERT_TRUE(r);
    // Clicked by hand because openPanel() always opens report 1.
    r->findChild<QPushButton *>(u"btnZapisOpravyBrixom"_s)->click();
    failures::TfrmHlaseniPanel2 *panel = r->repairPanel();
    ASSERT_TRUE(panel);
    prompt.clear();
    press(*panel, u"btnZacatekPrace"_s);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = 2"_s), 1)
        << prompt.texts().join(u" | ").toStdString();
    EXPECT_EQ(db().scalar(u"SELECT TypOpr5 FROM Udrzby WHERE PorHlas = 2"_s).toString(), u"OPR"_s);
    // From 10 May 20:00 to 12 May 6:00 is 4 + 24 + 6 = 34 hours over three days.
    clock.set(QDateTime(QDate(2025, 5, 12), QTime(6, 0)));
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // end it
    press(*panel, u"btnKonecPrace"_s);
    EXPECT_EQ(prompt.lastText(), u"Oprava ukončena a hlášení vyřízeno"_s)
        << prompt.texts().join(u" | ").toStdString();
    EXPECT_EQ(db().scalar(u"SELECT TypProstoje FROM Udrzby WHERE PorHlas = 2"_s).toString(),
              u"POR"_s);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Prostoj FROM Udrzby WHERE PorHlas = 2"_s).toDouble(),
                     34.0);
    // Three days give three rows, but the one for 11 May from 0:00 was there before. Only 10 and
    // 12 May are new, which is why two rows carry report 2.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'P-7'"_s), 3);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM StrSledPro WHERE PorHlas = 2"_s), 2);
    EXPECT_TRUE(stored(u"Vyrizeno"_s, 2).toBool());
}

// Three rows separate the two conditions: worker 100 today, worker 100 yesterday, and worker 200
// today. The last must never be printed, whatever the period.
TEST_P(ReportWorkPanelTest, TheWorkReportPrintsTheSignedInWorkersHoursOfTodayOrTheDates)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 200}, {u"Jmeno"_s, u"Eva"_s}, {u"Prijmeni"_s, u"Malá"_s}});
    const QDate today = clock.today();
    // Every row gets a different number of hours, so a figure found in the print tells which row
    // it came from.
    const auto workRow = [&](int worker, QDate day, double hours) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"P-7"_s},
                   {u"IDprof"_s, u"OSOBNI"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, day.startOfDay()},
                   {u"Hodiny"_s, hours}});
    };
    workRow(100, today, 1.25);
    workRow(100, today.addDays(-1), 4.5);
    workRow(200, today, 2.75);
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    auto *link = panel->findChild<QLabel *>(u"lVykazPrace"_s);
    ASSERT_TRUE(link);
    shelltest::saveScreenshot(*panel, u"report-work-panel-work-report"_s);
    struct Case
    {
        const char *name;
        // Without a value the dialog is answered with today, otherwise with the two dates.
        std::optional<std::pair<QDate, QDate>> period;
        QStringList printed, left;
    };
    for (const Case &c :
         {Case{"dnes", std::nullopt, {u"1.25"_s}, {u"4.50"_s, u"2.75"_s}},
          Case{
              "od-do", std::pair{today.addDays(-1), today}, {u"1.25"_s, u"4.50"_s}, {u"2.75"_s}}}) {
        SCOPED_TRACE(c.name);
        // Removes the print of the case before, so that finding the file afterwards proves this
        // case printed.
        QFile::remove(printFile);
        QString firstChoice;
        // Set before the link is activated, because the dialog appears during that call. The
        // preselected choice is read first, since answering the dialog ends it.
        whenModalShows([&](QWidget &shown) {
            if (auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown)) {
                firstChoice = dialog->vse()->text();
                shelltest::saveScreenshot(*dialog, u"work-report-dialog"_s);
            }
            reportingtest::printPeriodAnswer(c.period, u"btnUdrPracBrixom"_s)(shown);
        });
        // Emits the label's signal directly, which spares the test from hitting the link's
        // position with the mouse.
        Q_EMIT link->linkActivated(u"v"_s);
        EXPECT_EQ(firstChoice, u"dnes"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Výkaz práce"_s)) << words.toStdString();
        // The decimal sign may be a point or a comma, so 1.25 is accepted as 1,25 too. Hours that
        // must be missing are searched for in both forms below.
        for (const QString &hours : c.printed)
            EXPECT_TRUE(words.contains(hours) || words.contains(QString(hours).replace(u'.', u',')))
                << hours.toStdString() << ": " << words.toStdString();
        for (const QString &hours : c.left)
            EXPECT_FALSE(words.contains(hours)
                         || words.contains(QString(hours).replace(u'.', u',')))
                << hours.toStdString();
    }
}

// Who may use the panel's buttons as it opens: the logged user's worker
// opens the repair only with his right to the maintenance register, a
// worker who shows his card always; installation A starts with the buttons
// off until somebody is identified.
TEST_P(ReportWorkPanelTest, TheButtonsFollowTheWorkerAndHowHeWasIdentified)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 200}, {u"Jmeno"_s, u"Eva"_s}, {u"Prijmeni"_s, u"Malá"_s}});
    // A second user linked to worker 200, with the card number that is typed in later.
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7},
               {u"JMENOUIS"_s, u"mala"_s},
               {u"TypUIS"_s, 1},
               {u"OsCis"_s, 200},
               {u"RFID"_s, u"0042"_s}});
    // The first row of flags sets up the case, the second holds what is expected. actions stands
    // for start, interrupt and end together, edit for opening the repair.
    struct Case
    {
        const char *name;
        bool installationA, maintenanceRight, loggedWorker;
        bool actions, edit, logOffShown;
    };
    const Case cases[] = {
        {"worker with the right", false, true, true, true, true, true},
        {"worker without the right", false, false, true, true, false, true},
        {"installation A, nobody", true, true, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registry->setValue(u"WorkPanel/InstallationA"_s, c.installationA ? u"X1"_s : QString());
        db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {c.maintenanceRight});
        db().exec(u"UPDATE Uis SET OsCis = ? WHERE KODUIS = 1"_s, {c.loggedWorker ? 100 : 0});
        // This value lives in the shared shell values and outlasts the panel, so it is set back
        // for each case.
        context->shellValues.reportPanel.PanelBezPrac = false;
        TfrmHlaseni *r = openRegister(1);
        ASSERT_TRUE(r);
        // Drops a panel left from the case before, so that the click builds one that reads the
        // changed rights and settings. Deleting a null pointer is harmless.
        delete r->repairPanel();
        r->findChild<QPushButton *>(u"btnZapisOpravyBrixom"_s)->click();
        failures::TfrmHlaseniPanel2 *panel = r->repairPanel();
        ASSERT_TRUE(panel);
        const auto enabled = [&](const QString &name) {
            return panel->findChild<QPushButton *>(name)->isEnabled();
        };
        for (const QString &name :
             {u"btnZacatekPrace"_s, u"btnPreruseniPrace"_s, u"btnKonecPrace"_s})
            EXPECT_EQ(enabled(name), c.actions) << name.toStdString();
        EXPECT_EQ(enabled(u"btnEditaceOpravy"_s), c.edit);
        // Asks whether the button itself is hidden within the panel, which does not depend on the
        // panel being on screen.
        EXPECT_EQ(panel->findChild<QPushButton *>(u"btnRFID"_s)->isVisibleTo(panel), c.logOffShown);
        shelltest::saveScreenshot(
            *panel, u"report-work-panel-"_s + QString::fromLatin1(c.name).replace(u' ', u'-'));

        // A card's worker may open the repair without the right.
        auto *reader = panel->findChild<QLineEdit *>(u"MemoSnimacHlaseni"_s);
        ASSERT_TRUE(reader);
        // The card reader is imitated by typing its number and closing it with Return.
        QTest::keyClicks(reader, u"0042"_s);
        QTest::keyClick(reader, Qt::Key_Return);
        // Holds in all three cases: identified by card, worker 200 may start and open the repair
        // even where the right is missing or nobody was logged in.
        EXPECT_TRUE(enabled(u"btnZacatekPrace"_s));
        EXPECT_TRUE(enabled(u"btnEditaceOpravy"_s));
    }
}

// The maintenance register's own filter would hide the repair the panel
// makes and "editace opravy" opens there: it goes, with its lamp.
TEST_P(ReportWorkPanelTest, TheNewRepairSwitchesTheMaintenanceRegistersFilterOff)
{
    // The maintenance register has to be open before the panel, or there would be no filter to
    // switch off.
    QAction *item = window->menuAction(u"PrUdrzby"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    auto *records =
        qobject_cast<maintenance::TfrmUdrzby *>(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(records);
    // A quick filter on the prior month cannot match a repair dated now, so the new record would
    // be invisible in the register.
    records->applyQuick(maintenance::TfrmUdrzby::QuickItem::PriorMonth);
    ASSERT_TRUE(records->filter()->lit());
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    press(*panel, u"btnZacatekPrace"_s);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = 1"_s), 1)
        << prompt.texts().join(u" | ").toStdString();
    // The lamp and the dataset's filter are separate states, and both have to be off.
    EXPECT_FALSE(records->filter()->lit());
    EXPECT_FALSE(module<core::modules::TDM>().fftUdrzbyAll.isFiltered());
}

// Installation B asks for the repair types, the spare part and a note
// before the end; the repair stays unfinished while one of them is wanted.
TEST_P(ReportWorkPanelTest, InstallationBAsksBeforeTheEnd)
{
    // Turns on the rules of installation B; it matches the X1 that the set-up wrote to Param.
    registry->setValue(u"WorkPanel/InstallationB"_s, u"X1"_s);
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // a new unfinished repair
    prompt.queueAnswer(Answer::No);  // stays logged
    press(*panel, u"btnZacatekPrace"_s);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = 1 AND JeNP = ?"_s, {true}), 1)
        << prompt.texts().join(u" | ").toStdString();
    clock.set(QDateTime(QDate(2025, 3, 10), QTime(9, 30)));
    // asked is compared as a whole list, so an extra question fails a case just as a missing or
    // misplaced one does.
    struct Case
    {
        const char *name;
        bool types, material;
        QList<Answer> answers;
        QStringList asked;
        bool finished;
    };
    // The checks run in the order types, spare part, note, and each unfinished case stops at a
    // later one. Yes to the spare part without any material stops the end, and so does Yes to the
    // note. The case that finishes must stay last, because the others need the repair unfinished.
    const Case cases[] = {
        {"a repair type missing", false, true, {}, {u"Vyplňte Typ opravy 1-5"_s}, false},
        {"no spare part yet", true, false, {Answer::Yes}, {u"Použil jste náhradní díl?"_s}, false},
        {"a note wanted", true, true, {Answer::Yes}, {u"Přidat poznámku?"_s}, false},
        {"types and material: only the note",
         true,
         true,
         {Answer::No, Answer::Yes},
         {u"Přidat poznámku?"_s, u"Opravdu chcete ukončit opravu?"_s,
          u"Oprava ukončena a hlášení vyřízeno"_s},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only type 3 is emptied when types is false; one gap among the five is enough to stop the
        // end.
        db().exec(u"UPDATE Udrzby SET TypOpr1 = ?, TypOpr2 = ?, TypOpr3 = ?, TypOpr4 = ?, "
                  "TypOpr5 = ? WHERE PorHlas = 1"_s,
                  {u"A"_s, u"B"_s, c.types ? u"C"_s : QString(), u"D"_s, u"E"_s});
        // Material of the case before is removed, otherwise the question about the spare part
        // would not come up.
        db().exec(u"DELETE FROM UdrzbyMat"_s);
        if (c.material)
            insertRow(u"UdrzbyMat"_s,
                      {{u"IDstroje"_s, u"P-7"_s},
                       {u"IDprof"_s, u"OSOBNI"_s},
                       {u"ProfPC"_s, 1},
                       {u"KodMat"_s, u"LOZ-1"_s},
                       {u"Mnozstvi"_s, 1}});
        prompt.clear();
        for (Answer answer : c.answers)
            prompt.queueAnswer(answer);
        press(*panel, u"btnKonecPrace"_s);
        EXPECT_EQ(prompt.texts(), c.asked) << prompt.texts().join(u" | ").toStdString();
        // JeNP marks the unfinished repair, so ending it brings this count from 1 to 0, and the
        // report is settled in the same case only.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = 1 AND JeNP = ?"_s, {true}),
                  c.finished ? 0 : 1);
        EXPECT_EQ(stored(u"Vyrizeno"_s).toBool(), c.finished);
    }
}

// A declined new repair still starts the report's work: a new report is
// postponed with the journal line, a postponed one changes its resolution
// type with a line saying so, one started already stays as it is.
TEST_P(ReportWorkPanelTest, ADeclinedRepairStillMarksTheReportAsStarted)
{
    struct Case
    {
        const char *name;
        bool postponed;
        QString type;
        QString line; // appended to the description, none when empty
    };
    const Case cases[] = {
        {"new report", false, QString(), u"[Zahájení práce]"_s},
        {"postponed as waiting", true, u"CEK"_s, u"Změna Typu řešení z : CEK na : ZahPra"_s},
        {"started already", true, u"ZahPra"_s, QString()},
    };
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same description, or the lines added by earlier ones would
        // still be in it. An empty type is stored as NULL.
        db().exec(u"UPDATE Hlaseni SET Odsunuto = ?, TypRes = ?, Popis = ? WHERE PorHlas = 1"_s,
                  {c.postponed, c.type.isEmpty() ? QVariant() : QVariant(c.type), u"Pila drhne"_s});
        // The UPDATE went past the dataset, which would otherwise still hold the values of the
        // case before.
        reports().refresh();
        prompt.clear();
        prompt.queueAnswer(Answer::No); // no new repair
        press(*panel, u"btnZacatekPrace"_s);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM Udrzby"_s), 0);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyPrac"_s), 0);
        EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
        EXPECT_EQ(stored(u"TypRes"_s).toString(), u"ZahPra"_s);
        const QString text = stored(u"Popis"_s).toString();
        // A report already started must keep its text to the letter. In the other cases the old
        // text stays in front and the new line follows after a line break.
        if (c.line.isEmpty())
            EXPECT_EQ(text, u"Pila drhne"_s);
        else
            EXPECT_TRUE(text.startsWith(u"Pila drhne\n\r"_s) && text.contains(c.line))
                << text.toStdString();
    }
}

// The first repair of the kind on the machine is number 1, and the
// report's material comes over summed by material and module.
TEST_P(ReportWorkPanelTest, TheFirstRepairOfTheKindTakesTheReportsMaterialSummed)
{
    // Without a module the key is left out of the row, so the column becomes NULL and not an empty
    // text.
    const auto line = [&](const QString &module, double quantity) {
        QVariantMap row{{u"PorHlas"_s, 1}, {u"KodMat"_s, u"LOZ-1"_s}, {u"Mnozstvi"_s, quantity}};
        if (!module.isEmpty())
            row.insert(u"KodModul"_s, module);
        insertRow(u"HlaseniMat"_s, row);
    };
    // Two lines without a module, 1 and 2, and one of 4 for module M1. Summed by material and
    // module they make two rows, 3 and 4; the NULL module forms a group of its own.
    line(QString(), 1);
    line(QString(), 2);
    line(u"M1"_s, 4);
    failures::TfrmHlaseniPanel2 *panel = openPanel();
    ASSERT_TRUE(panel);
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    press(*panel, u"btnZacatekPrace"_s);
    EXPECT_EQ(db().scalar(u"SELECT CisPracPri FROM Udrzby WHERE PorHlas = 1"_s).toString(),
              u"P-7/OSOBNI/1"_s)
        << prompt.texts().join(u" | ").toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM UdrzbyMat WHERE ProfPC = 1"_s), 2);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM UdrzbyMat WHERE KodModul IS NULL"_s).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT Mnozstvi FROM UdrzbyMat WHERE KodModul = 'M1'"_s).toDouble(), 4.0);
}

// A failure at any step of making the report's repair leaves none of it:
// record, professions, worker row and material go together.
TEST_P(ReportWorkPanelTest, AFailureAtAnyStepOfTheNewRepairLeavesNothingOfIt)
{
    using failures::panel::ReportRepair;
    using Step = ReportRepair::Step;
    // Gives the kind a profession and the report a material, so that every one of the four tables
    // gets a row. With nothing to write, an empty table after a failure would prove nothing.
    insertRow(u"StupneUdrzbyProfs"_s,
              {{u"IDprof"_s, u"OSOBNI"_s}, {u"KodProfs"_s, u"ELE"_s}, {u"PocPrac"_s, 1}});
    insertRow(u"HlaseniMat"_s, {{u"PorHlas"_s, 1}, {u"KodMat"_s, u"LOZ-1"_s}, {u"Mnozstvi"_s, 2}});
    const QString tables[] = {u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s};
    // Builds a new repair for each call. An empty optional never equals a step, so nullopt makes a
    // run that throws nowhere.
    const auto createFailingAt = [&](std::optional<Step> failing) {
        ReportRepair repair(*context->modules, false);
        repair.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        return repair.create(1, u"OSOBNI"_s, std::nullopt, {100, QString()}, clock.now());
    };
    // Lists the steps from taking the number to the commit. A failure at the commit step still has
    // to leave the tables empty, although all rows were written by then.
    for (const Step step : {Step::LockNumber, Step::Record, Step::Professions, Step::WorkerRow,
                            Step::Material, Step::Costs, Step::Commit}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(createFailingAt(step), std::runtime_error);
        for (const QString &table : tables)
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM "_s + table), 0) << table.toStdString();
    }
    // The same call without a failure writes one row to each table, which confirms that the zeros
    // above came from undoing the work. The number is 1, so the failed attempts used none up.
    EXPECT_EQ(createFailingAt(std::nullopt).pc, 1u);
    for (const QString &table : tables)
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM "_s + table), 1) << table.toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(ReportWorkPanelTest);

} // namespace
