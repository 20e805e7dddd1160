/*
 * Runs the terminal import end to end through its form. Most tests write events into ImpTerminal,
 * open the form by its menu action, click the import button and read the tables back by SQL. The
 * fixture supplies the master data and catches the shown log by a signal, so a test can compare
 * the database, the log and the prompt after the same run. Tests declared with TEST_P run on the
 * backends named by the macro at the end; the plain TEST calls static functions and needs no
 * database.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "failures/forms/TfrmDornfeld.h"
#include "failures/terminal/TerminalRepair.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QFile>
#include <QFont>
#include <QToolButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;
using failures::TfrmDornfeld;
using failures::terminal::TerminalImport;
using failures::terminal::TerminalRepair;

namespace {

// All times lie in March 2025, so a test names just the day and the time: at(3, 8, 10) is 3 March,
// 08:10.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute));
}

// Machines M1 (terminal code "T1X01") and M2 ("T2"); worker 7 (profession
// ELE, rate 200) and worker 8 without a profession; the repair kinds OPR
// (with downtime, profession MECH) and PREV (without, no professions).
class TerminalImportTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure inside the base SetUp leaves only that function, so it has to
        // be asked about here before the database and the window are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The UPDATE below changes nothing in an empty table, so a row must exist first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The tests below rely on this order: MetalOpr1 is the kind booked for a repair that
        // answers a request, MetalOpr2 the kind for a ZO-KO pair without one.
        db().exec(u"UPDATE Param SET MetalOpr1 = ?, MetalOpr2 = ?, AdrKod = ?"_s,
                  {u"OPR"_s, u"PREV"_s, u"DORN"_s});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"JineEvidCislo"_s, u"T1X01"_s},
                   {u"NaklStredisko"_s, u"S1"_s},
                   {u"CenaProstoje"_s, 100}});
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Pila"_s}, {u"JineEvidCislo"_s, u"T2"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Dvořák"_s},
                   {u"Jmeno"_s, u"Petr"_s},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"HodSazba"_s, 200}});
        // Without KodProfs the hours of worker 8 have to be booked under a substitute profession.
        // That is the first of the list, ELE, which sorts before MECH.
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 8}, {u"Prijmeni"_s, u"Malý"_s}, {u"Jmeno"_s, u"Jan"_s}});
        insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELE"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
        insertRow(u"Profese"_s, {{u"KodProfs"_s, u"MECH"_s}, {u"NazevProfs"_s, u"Mechanik"_s}});
        // Both kinds have the type "Oprava", which is what the picker test expects to be offered.
        for (const QString &kind : {u"OPR"_s, u"PREV"_s})
            insertRow(u"StupneUdrzby"_s,
                      {{u"Nazev"_s, kind},
                       {u"TypUdr"_s, u"Oprava"_s},
                       {u"Interval"_s, 0},
                       {u"RidU"_s, u"O"_s}});
        // MECH belongs to the kind OPR while worker 7 is ELE, so a test can tell whether hours
        // follow the kind or the worker.
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"OPR"_s}, {u"KodProfs"_s, u"MECH"_s}, {u"PocPrac"_s, 1}});
        // Equal to the AdrKod written above. The menu line is hidden when the two differ, and
        // openScreen() needs that line.
        registry->setValue(TfrmDornfeld::installationKey, u"DORN"_s);
        // The menu follows the installation from the next login on.
        window->login(1, 1);
        // The context gets a bare pointer to a member of this fixture, so TearDown has to take it
        // back.
        ui::forms::dataModules(*context).context().listing = &listing;
        // The lines are copied before the log is cleared. shownLines therefore holds the last
        // showing only, while shown counts all showings of the test.
        QObject::connect(&listing, &core::log::VypisLog::showRequested, [this] {
            shownLines = listing.lines();
            ++shown;
            listing.clear();
        });
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped or failed SetUp, so the context may not
        // be there. The pointer is reset before the base class takes its objects down.
        if (context && context->modules)
            ui::forms::dataModules(*context).context().listing = nullptr;
        ScreenTest::TearDown();
    }

    // An event as the terminal system writes it.
    void event(int id, const QString &code, const QDateTime &when, int worker,
               const QString &machine = u"T1X01"_s, const QString &interruption = {})
    {
        // All three marks start as false, so the event looks untouched by a run. In the tests ZVP
        // and KVP open and close a downtime window, PNU requests a repair, and ZO and KO start and
        // end the work of one worker.
        insertRow(u"ImpTerminal"_s,
                  {{u"IDtrans"_s, id},
                   {u"TypHlas"_s, code},
                   {u"CasHlas"_s, when},
                   {u"IDzamestnance"_s, worker},
                   {u"JineEvidCislo"_s, machine},
                   {u"TypPreruseni"_s, interruption},
                   {u"JeHotovo"_s, false},
                   {u"JeZpracovano"_s, false},
                   {u"JeOprava"_s, false}});
    }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    QVariant eventField(int id, const QString &field)
    {
        // A column name cannot be bound as a parameter, so it goes into the SQL text. Pass literal
        // column names only; the id is bound.
        return value(u"SELECT %1 FROM ImpTerminal WHERE IDtrans = ?"_s.arg(field), {id});
    }
    // The rows a run writes, counted.
    QList<int> written()
    {
        // The order of the tables is the order of the numbers in the expected lists. Only row
        // counts are compared, so a changed value in an existing row does not show here.
        QList<int> counts;
        for (const QString &table :
             {u"Hlaseni"_s, u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"StrSledPro"_s})
            counts.append(count(table));
        return counts;
    }
    QList<QVariantList> events()
    {
        // A snapshot to compare before and after a run. It covers the columns a run may change:
        // the marks, the link to the report, the error code and the corrected machine code.
        QList<QVariantList> rows;
        QSqlQuery query = db().exec(u"SELECT IDtrans, JeHotovo, JeZpracovano, JeOprava, PorHlas, "
                                    u"ChybaZprac, TypPracovnika, JineEvidCislo FROM ImpTerminal "
                                    u"ORDER BY IDtrans"_s);
        while (query.next()) {
            QVariantList row;
            // The limit must match the number of selected columns. Values are kept as text, so
            // NULL reads as an empty string.
            for (int i = 0; i < 8; ++i)
                row.append(query.value(i).toString());
            rows.append(row);
        }
        return rows;
    }

    // "Servis" > "Speciální importy / exporty" > "Dornfeld (terminály ICZ)".
    QPointer<TfrmDornfeld> openScreen()
    {
        // ASSERT macros need a function returning void, so this one uses EXPECT and returns a null
        // pointer on failure. The callers therefore check the result with ASSERT_TRUE before using
        // it.
        QAction *action = window->menuAction(TfrmDornfeld::menuItem);
        EXPECT_TRUE(action && action->isEnabled());
        if (!action)
            return {};
        action->trigger();
        QPointer<TfrmDornfeld> form =
            qobject_cast<TfrmDornfeld *>(window->windowHost().openRegister(TfrmDornfeld::formName));
        EXPECT_TRUE(form && form->isVisible());
        return form;
    }
    // click() does nothing on a disabled button, so a second import in the same test also depends
    // on the first one having enabled the button again.
    void import(TfrmDornfeld &form) { form.importButton()->click(); }

    core::log::VypisLog listing;
    QStringList shownLines;
    int shown = 0;
};

TEST_P(TerminalImportTest, TheMenuLineShowsOnItsInstallationOnly)
{
    shell::Shell &shell = window->shell();
    // The registry key stays DORN in both rounds; only AdrKod in the database changes.
    for (const auto &[installation, visible] :
         {std::pair{u"DORN"_s, true}, std::pair{u"JINA"_s, false}}) {
        SCOPED_TRACE(installation.toStdString());
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {installation});
        // The rules are called directly, so the new AdrKod takes effect without another login.
        for (const auto &rule : shell.menuRules)
            rule(shell.menu, 1, 0);
        EXPECT_EQ(shell.menu.isVisible(TfrmDornfeld::menuItem), visible);
    }
}

TEST_P(TerminalImportTest, AnUnknownWorkerOrMachineBlocksTheRunWithTheLog)
{
    // Each event has one fault: worker 99 does not exist, and no machine has the code NIKDE.
    event(1, u"PNU"_s, at(3, 8), 99);
    event(2, u"ZO"_s, at(3, 9), 7, u"NIKDE"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    const QList<QVariantList> before = events();
    import(*form);
    EXPECT_EQ(shown, 1);
    // The whole list is compared. Both faults must come out of one run, and no line about a
    // started import may stand among them.
    EXPECT_EQ(shownLines,
              (QStringList{u"Pracovník v QVX neexistuje. IDzamestnance = 99"_s,
                           u"Stroj v QVX neexistuje. JineEvidCislo = NIKDE"_s}));
    EXPECT_EQ(written(), (QList<int>{0, 0, 0, 0, 0}));
    // The valid half of each event is left alone too: no mark, error code or report number is set.
    EXPECT_EQ(events(), before);
    EXPECT_TRUE(form->importButton()->isEnabled());
}

TEST_P(TerminalImportTest, TheCodeCorrectionIsKeptAndTheSecondRunImports)
{
    // No machine has the code T1X00, but T1X01 is M1, so the run can correct the code instead of
    // refusing it.
    event(1, u"PNU"_s, at(3, 8), 7, u"T1X00"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    import(*form);
    // The first run ends with the correction. It is stored in the event, but no report is written
    // until the import is started again.
    EXPECT_EQ(shownLines, QStringList{u"změna JineEvidCislo z T1X00 na T1X01"_s});
    EXPECT_EQ(eventField(1, u"JineEvidCislo"_s).toString(), u"T1X01"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);

    import(*form);
    EXPECT_EQ(shown, 2);
    QSqlQuery report = db().exec(
        u"SELECT PorHlas, EvidCislo, TypHlas, Kdo, ZkratkaHlas, IDalarmu, Vyrizeno FROM Hlaseni"_s);
    ASSERT_TRUE(report.next());
    EXPECT_EQ(report.value(1).toString(), u"M1"_s);
    EXPECT_EQ(report.value(2).toString(), u"3333"_s) << "an empty interruption";
    EXPECT_EQ(report.value(3).toString(), u"7"_s);
    // The number at the end is the IDtrans of the event, and IDalarmu below holds the same 1.
    EXPECT_EQ(report.value(4).toString(), u"Požadavek z terminálu.ID1"_s);
    EXPECT_EQ(report.value(5).toInt(), 1);
    EXPECT_FALSE(report.value(6).toBool());
    // The event keeps the number of its report; a later run can find the report by it.
    EXPECT_EQ(eventField(1, u"PorHlas"_s).toInt(), report.value(0).toInt());
    // Reported, waiting for its repair: processed and open.
    EXPECT_TRUE(eventField(1, u"JeZpracovano"_s).toBool());
    EXPECT_FALSE(eventField(1, u"JeHotovo"_s).toBool());
    // The log was cleared after the first showing, so these lines come from the second run alone.
    EXPECT_TRUE(shownLines.contains(u"Zahájení importu. Počet vět : 1"_s));
    EXPECT_EQ(shownLines.last(), u"Konec importu."_s);
    EXPECT_TRUE(form->traceMemo()->toPlainText().contains(u"Konec importu."_s));
}

TEST_P(TerminalImportTest, AReportedWindowBooksTheRepairResolvesTheReportAndTypesTheDowntime)
{
    // The timeline on M1: the window opens at 8:00, the request comes at 8:10, work runs from 8:30
    // to 10:00, and the window closes at 11:00. The interruption codes differ, so the downtime
    // rows show which event gave them their type.
    event(1, u"ZVP"_s, at(3, 8), 7, u"T1X01"_s, u"EL"_s);
    event(2, u"PNU"_s, at(3, 8, 10), 7, u"T1X01"_s, u"MECH"_s);
    event(3, u"ZO"_s, at(3, 8, 30), 7);
    event(4, u"KO"_s, at(3, 10), 7, u"T1X01"_s, u"RE"_s);
    event(5, u"KVP"_s, at(3, 11), 7);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    import(*form);

    // The report number is assigned by the run, so it is read back here and used in the checks
    // below.
    const int report = value(u"SELECT PorHlas FROM Hlaseni"_s).toInt();
    QSqlQuery repair = db().exec(u"SELECT DruhUdrzby, PorHlas, Zacatek, Konec, Trvani, Poznamka, "
                                 u"CisPracPri, IntNaklady FROM Udrzby"_s);
    ASSERT_TRUE(repair.next());
    EXPECT_EQ(repair.value(0).toString(), u"OPR"_s);
    EXPECT_EQ(repair.value(1).toInt(), report);
    EXPECT_EQ(repair.value(2).toTime(), QTime(8, 30));
    EXPECT_EQ(repair.value(3).toTime(), QTime(10, 0));
    EXPECT_DOUBLE_EQ(repair.value(4).toDouble(), 1.5);
    EXPECT_EQ(repair.value(5).toString(), u"Automatický zápis opravy při importu"_s);
    // Machine, kind and running number. This is the first OPR record of M1, hence 1.
    EXPECT_EQ(repair.value(6).toString(), u"M1/OPR/1"_s);
    EXPECT_DOUBLE_EQ(repair.value(7).toDouble(), 300.0) << "1.5 h at 200";
    EXPECT_FALSE(repair.next());
    QSqlQuery rows = db().exec(u"SELECT KodProfs, CasOd, CasDo, Hodiny FROM UdrzbyPrac"_s);
    ASSERT_TRUE(rows.next());
    // The worker's own profession is booked, not the MECH attached to the kind OPR.
    EXPECT_EQ(rows.value(0).toString(), u"ELE"_s);
    EXPECT_DOUBLE_EQ(rows.value(3).toDouble(), 1.5);
    EXPECT_FALSE(rows.next());

    QSqlQuery resolved = db().exec(
        u"SELECT Vyrizeno, KdyVyr, KdoVyr, Popis FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    ASSERT_TRUE(resolved.next());
    EXPECT_TRUE(resolved.value(0).toBool());
    // The report is resolved at the time of the KO and by its worker, not at the time of the
    // import.
    EXPECT_EQ(resolved.value(1).toDateTime(), at(3, 10));
    EXPECT_EQ(resolved.value(2).toString(), u"7"_s);
    EXPECT_TRUE(resolved.value(3).toString().contains(
        u"Hlášení vyřízeno zápisem opravy při importu (ImpTerminal): M1/OPR/1"_s));

    QSqlQuery downtime = db().exec(u"SELECT CasProstOd, CasProstDo, TypProstoje, JePorucha FROM "
                                   u"StrSledPro ORDER BY CasProstOd"_s);
    // The window is cut at the events inside it, without gaps: 10 + 20 + 90 + 60 minutes make the
    // full 3 hours. The first piece takes its type from the ZVP and the repair takes it from the
    // KO. The wait for the worker is W and the rest after the repair is P, so the MECH given with
    // the request appears nowhere.
    const QList<std::tuple<QTime, QTime, QString>> typed{{QTime(8, 0), QTime(8, 10), u"EL"_s},
                                                         {QTime(8, 10), QTime(8, 30), u"W"_s},
                                                         {QTime(8, 30), QTime(10, 0), u"RE"_s},
                                                         {QTime(10, 0), QTime(11, 0), u"P"_s}};
    for (const auto &[from, to, type] : typed) {
        SCOPED_TRACE(type.toStdString());
        ASSERT_TRUE(downtime.next());
        EXPECT_EQ(downtime.value(0).toTime(), from);
        EXPECT_EQ(downtime.value(1).toTime(), to);
        EXPECT_EQ(downtime.value(2).toString(), type);
        // Each piece counts as a breakdown because the window contains a request; the next test
        // shows the opposite.
        EXPECT_TRUE(downtime.value(3).toBool());
    }
    EXPECT_FALSE(downtime.next());
    for (int id = 1; id <= 5; ++id)
        EXPECT_TRUE(eventField(id, u"JeHotovo"_s).toBool()) << id;
    // JeOprava marks the request that got its repair.
    EXPECT_TRUE(eventField(2, u"JeOprava"_s).toBool());
    EXPECT_TRUE(shownLines.contains(u"Vyřízeno hlášení č.%1"_s.arg(report)));

    // The same data again, the events' marks lost but the request's report
    // kept: nothing new.
    const QList<int> once = written();
    // PorHlas is left as it is, so the request still points to its report.
    db().exec(u"UPDATE ImpTerminal SET JeHotovo = ?, JeZpracovano = ?, JeOprava = ?"_s,
              {false, false, false});
    // Must come after the reset above, which clears this mark on all events. Only the request
    // counts as processed again.
    db().exec(u"UPDATE ImpTerminal SET JeZpracovano = ? WHERE TypHlas = ?"_s, {true, u"PNU"_s});
    import(*form);
    // Equal counts mean that the repair, the worker's hours and the downtime were recognised as
    // present and not booked twice.
    EXPECT_EQ(written(), once);
    EXPECT_TRUE(eventField(2, u"JeHotovo"_s).toBool());
}

TEST_P(TerminalImportTest, AWindowWithoutARequestIsPlainDowntimePerProductionDay)
{
    // The window runs from 22:00 to 2:00 the next day with a ZO-KO pair inside it, but there is no
    // PNU.
    event(1, u"ZVP"_s, at(3, 22), 7);
    event(2, u"ZO"_s, at(3, 23), 8);
    event(3, u"KO"_s, at(4, 1), 8);
    event(4, u"KVP"_s, at(4, 2), 7);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    import(*form);
    QSqlQuery downtime = db().exec(u"SELECT VyrDat, CasProstOd, CasProstDo, TypProstoje, "
                                   u"JePorucha FROM StrSledPro ORDER BY VyrDat"_s);
    ASSERT_TRUE(downtime.next());
    EXPECT_EQ(downtime.value(0).toDate(), QDate(2025, 3, 3));
    EXPECT_EQ(downtime.value(1).toTime(), QTime(22, 0));
    // A downtime row that reaches midnight ends at 23:59:59 and the next one starts at 0:00.
    // Worker rows, tested further down, end at 0:00 instead.
    EXPECT_EQ(downtime.value(2).toTime(), QTime(23, 59, 59));
    // The ZVP has no interruption code, so the row gets 3333, the same value an empty interruption
    // gives in a report.
    EXPECT_EQ(downtime.value(3).toString(), u"3333"_s);
    EXPECT_FALSE(downtime.value(4).toBool());
    ASSERT_TRUE(downtime.next());
    EXPECT_EQ(downtime.value(1).toTime(), QTime(0, 0));
    EXPECT_EQ(downtime.value(2).toTime(), QTime(2, 0));
    // The work from 23:00 to 1:00 does not cut the window: two rows for two days, not four.
    EXPECT_FALSE(downtime.next());
    EXPECT_EQ(count(u"Udrzby"_s), 0) << "a pair without a request books no repair";
    // The ZO and KO are marked as done although they booked nothing, so they do not stay open.
    for (int id = 1; id <= 4; ++id)
        EXPECT_TRUE(eventField(id, u"JeHotovo"_s).toBool()) << id;
}

TEST_P(TerminalImportTest, PairsOutsideWindowsAreBookedUpToThirteenHours)
{
    // M1: 2.5 h and a second worker's exact 13 h share one record.
    event(1, u"ZO"_s, at(3, 8), 7);
    // 8:00 to 10:30 gives 2.5 hours. The pair of worker 8 overlaps it, so events must be paired by
    // worker and not just by their order in time.
    event(2, u"KO"_s, at(3, 10, 30), 7);
    event(3, u"ZO"_s, at(3, 6), 8);
    event(4, u"KO"_s, at(3, 19), 8);
    // M2: 13 h and a minute is closed; a KO without its ZO gets code 4.
    event(5, u"ZO"_s, at(3, 8), 7, u"T2"_s);
    // 8:00 to 21:01 is one minute over the limit, while the 6:00 to 19:00 of worker 8 above is
    // exactly on it and still booked.
    event(6, u"KO"_s, at(3, 21, 1), 7, u"T2"_s);
    event(7, u"KO"_s, at(3, 22), 8, u"T2"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    import(*form);

    QSqlQuery repair = db().exec(
        u"SELECT EvidCisloStroje, DruhUdrzby, Zacatek, Konec, Trvani, PorHlas FROM Udrzby"_s);
    ASSERT_TRUE(repair.next());
    EXPECT_EQ(repair.value(0).toString(), u"M1"_s);
    EXPECT_EQ(repair.value(1).toString(), u"PREV"_s);
    // The record spans the earliest start and the latest end, 6:00 to 19:00, which is 13 hours.
    // Its duration is the sum of the workers' hours, 2.5 + 13 = 15.5.
    EXPECT_EQ(repair.value(2).toTime(), QTime(6, 0));
    EXPECT_EQ(repair.value(3).toTime(), QTime(19, 0));
    EXPECT_DOUBLE_EQ(repair.value(4).toDouble(), 15.5) << "the workers' hours";
    EXPECT_TRUE(repair.value(5).isNull());
    // No second record: the pair on M2 that is too long was closed without a booking.
    EXPECT_FALSE(repair.next());
    // Worker 8 has no profession: the first of the profession list.
    QSqlQuery professions =
        db().exec(u"SELECT KodProfs, Hodiny, PocPrac FROM UdrzbyProfs ORDER BY KodProfs"_s);
    ASSERT_TRUE(professions.next());
    EXPECT_EQ(professions.value(0).toString(), u"ELE"_s);
    EXPECT_DOUBLE_EQ(professions.value(1).toDouble(), 15.5);
    // Both workers end up under ELE, one by his own profession and one by the substitute, so a
    // single row carries 15.5 hours and two people.
    EXPECT_EQ(professions.value(2).toInt(), 2);
    EXPECT_FALSE(professions.next());

    for (int id : {1, 2, 3, 4})
        EXPECT_TRUE(eventField(id, u"JeHotovo"_s).toBool()) << id;
    for (int id : {5, 6}) {
        EXPECT_TRUE(eventField(id, u"JeHotovo"_s).toBool()) << id;
        // XXX is the mark of an event closed without a booking; closing by hand sets the same one.
        EXPECT_EQ(eventField(id, u"TypPracovnika"_s).toString(), u"XXX"_s) << id;
    }
    // The lone KO stays open and carries an error code instead.
    EXPECT_FALSE(eventField(7, u"JeHotovo"_s).toBool());
    EXPECT_EQ(eventField(7, u"ChybaZprac"_s).toString(), u"4"_s);
    const QString closed =
        u"Označena opravnou procedurou jako hotová věta ZO-KO s více jak 13h rozdílu : "_s;
    EXPECT_TRUE(shownLines.contains(closed + u"5"_s));
    EXPECT_TRUE(shownLines.contains(closed + u"6"_s));
}

TEST_P(TerminalImportTest, ARepairIsNumberedAfterThePlanAndTheRecordsOfItsKind)
{
    // The plan takes the numbers 1 to 5 for M2 and PREV.
    for (int pc = 1; pc <= 5; ++pc)
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M2"_s},
                   {u"Nazev"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"PREV"_s},
                   {u"PC"_s, pc},
                   {u"JeVynech"_s, false}});
    // The existing records take 6 and 7, so a number derived from the plan alone would be 6 and
    // would collide.
    for (int pc : {6, 7})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M2"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"PREV"_s},
                   {u"ProfPC"_s, pc},
                   {u"Datum"_s, at(1, 8)}});
    event(1, u"ZO"_s, at(3, 8), 7, u"T2"_s);
    event(2, u"KO"_s, at(3, 9), 7, u"T2"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    import(*form);
    // The note picks out the record written by the import, since the two inserted above have none.
    // With no such record MAX gives NULL, which reads as 0 and fails the test.
    EXPECT_EQ(value(u"SELECT MAX(ProfPC) FROM Udrzby WHERE PorHlas IS NULL AND Poznamka = ?"_s,
                    {u"Automatický zápis opravy při importu"_s})
                  .toInt(),
              8);
}

TEST_P(TerminalImportTest, AFailureAnywhereInTheRunLeavesNothingWritten)
{
    // The events give work to several steps: a reported window on M1 and a pair without downtime
    // on M2.
    event(1, u"ZVP"_s, at(3, 8), 7);
    event(2, u"PNU"_s, at(3, 8, 10), 7);
    event(3, u"ZO"_s, at(3, 8, 30), 7);
    event(4, u"KO"_s, at(3, 10), 7);
    event(5, u"KVP"_s, at(3, 11), 7);
    event(6, u"ZO"_s, at(3, 12), 8, u"T2"_s);
    event(7, u"KO"_s, at(3, 13), 8, u"T2"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    const QList<QVariantList> before = events();
    using Step = TerminalImport::Step;
    // Commit comes last on purpose: by then the rows are written but not yet final, so only a
    // rollback of the whole run can remove them.
    for (Step failing : {Step::CleanUp, Step::Reports, Step::Windows, Step::WithoutDowntime,
                         Step::Marking, Step::Commit}) {
        SCOPED_TRACE(int(failing));
        // The form calls this hook ahead of a step, and the exception stands in for a failure
        // there. The lambda holds its own copy of the step.
        form->beforeStep = [failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        };
        // Without this, lastText() could still be the message from the round before.
        prompt.clear();
        import(*form);
        EXPECT_EQ(written(), (QList<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(events(), before);
        // Lines left behind would turn up in the log of the next run.
        EXPECT_TRUE(listing.isEmpty());
        EXPECT_EQ(prompt.lastText(), u"Chyba importu! Zkuste znovu.\ninjected"_s);
        // The next round needs this as well, because a click on a disabled button starts nothing.
        EXPECT_TRUE(form->importButton()->isEnabled());
        EXPECT_TRUE(form->listBar()->isEnabled());
    }
    // With the hook removed, the same form and the same events import normally: one repair for M1
    // and one for M2. The failed runs have left nothing that stands in the way.
    form->beforeStep = {};
    import(*form);
    EXPECT_EQ(count(u"Udrzby"_s), 2);
}

TEST_P(TerminalImportTest, AnEmptyOrUnknownKindRefusesTheRun)
{
    // A lone request books no repair, yet the run is refused: the kinds are checked before the
    // events are worked on.
    event(1, u"PNU"_s, at(3, 8), 7);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    for (const auto &[kind, text] :
         {std::pair{QString(), u"Vyplňte druh opravy!"_s},
          std::pair{u"ZADNY"_s, u"Druh opravy \"ZADNY\" neexistuje."_s}}) {
        // The form is already open when the value changes, so the run has to take the kind valid
        // at the click, not the one from the opening.
        db().exec(u"UPDATE Param SET MetalOpr2 = ?"_s, {kind});
        import(*form);
        EXPECT_EQ(prompt.lastText(), text);
        EXPECT_EQ(count(u"Hlaseni"_s), 0);
        // The refusal is told by the prompt alone; no log is shown.
        EXPECT_EQ(shown, 0);
    }
}

TEST_P(TerminalImportTest, ARunningTransactionRefusesTheRunAndGivesTheControlsBack)
{
    event(1, u"PNU"_s, at(3, 8), 7);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    // The run uses a transaction of its own and must not join one already open on this connection.
    // The test ends its transaction itself before it reads the results.
    db().beginTransaction();
    import(*form);
    db().rollback();
    EXPECT_EQ(prompt.lastText(), u"Transakce je již jednou spuštěna! Zkuste znovu."_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    // The refusal has to leave the controls as usable as a finished run does.
    EXPECT_TRUE(form->importButton()->isEnabled());
    EXPECT_TRUE(form->listBar()->isEnabled());
}

TEST_P(TerminalImportTest, RowsShowTheirStateAndAreClosedOrDeletedByHand)
{
    event(1, u"ZO"_s, at(3, 8), 7);
    event(2, u"ZO"_s, at(3, 9), 7, u"T2"_s);
    event(3, u"ZO"_s, at(3, 10), 7, u"T2"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    // Within this test the name hides the fixture's events() method.
    core::data::TableDataset &events = module<core::modules::TDMdiag>().nxImpTerminal;
    ASSERT_TRUE(events.locate(u"IDtrans"_s, {1}));
    const int row = events.recNo();
    // An open ZO is shown in red; once closed by hand it turns magenta and is struck out.
    EXPECT_EQ(TfrmDornfeld::rowStyle(events, row, Qt::BackgroundRole).value<QColor>(),
              QColor(255, 0, 0));

    // No to the second question changes nothing.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::No);
    form->findChild<QAction *>(u"Oznaitjakohotov1"_s)->trigger();
    EXPECT_FALSE(eventField(1, u"JeHotovo"_s).toBool());
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->findChild<QAction *>(u"Oznaitjakohotov1"_s)->trigger();
    EXPECT_TRUE(eventField(1, u"JeHotovo"_s).toBool());
    EXPECT_EQ(eventField(1, u"TypPracovnika"_s).toString(), u"XXX"_s);
    // The row is looked up again, since its earlier position need not hold after the action.
    ASSERT_TRUE(events.locate(u"IDtrans"_s, {1}));
    EXPECT_EQ(TfrmDornfeld::rowStyle(events, events.recNo(), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 0, 255));
    EXPECT_TRUE(
        TfrmDornfeld::rowStyle(events, events.recNo(), Qt::FontRole).value<QFont>().strikeOut());

    // The filtered delete takes the rows it counts.
    events.setFilterText(u"JineEvidCislo = 'T2'"_s);
    events.setFiltered(true);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    form->findChild<QAction *>(u"Smazatvechnyaktulnvty1"_s)->trigger();
    EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu vymazat všechno? 2 vět ve výběru!"_s));
    // Counted in the table itself, where the filter of the dataset plays no part.
    EXPECT_EQ(count(u"ImpTerminal"_s), 1);
    events.setFiltered(false);
}

TEST_P(TerminalImportTest, TheKindsAreChosenInThePickerAndKeptInTheSettings)
{
    // Both kinds are emptied, so what is found at the end can only come from the picker.
    db().exec(u"UPDATE Param SET MetalOpr1 = ?, MetalOpr2 = ?"_s, {QVariant(), QVariant()});
    // A kind of another type, which the picker must not offer.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"KONTROLA"_s},
               {u"TypUdr"_s, u"Preventivní"_s},
               {u"Interval"_s, 30},
               {u"RidU"_s, u"D"_s}});
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->kindEdit(0)->text().isEmpty());
    // The kinds are chosen the other way round than the fixture sets them. The digits in the
    // button names do not follow the columns: the button with 2 fills MetalOpr1 and the one with 1
    // fills MetalOpr2.
    for (const auto &[button, kind] : {std::pair{u"RxDBComboEdit2Button"_s, u"PREV"_s},
                                       std::pair{u"JvDBComboEdit1Button"_s, u"OPR"_s}}) {
        SCOPED_TRACE(button.toStdString());
        QStringList offered;
        // Registered before the click, because the click does not return until the modal window is
        // closed.
        whenModalShows([&, kind](QWidget &modal) {
            auto *picker = qobject_cast<maintenance::forms::TfrmStupneUdrzby *>(&modal);
            ASSERT_TRUE(picker);
            core::data::TableDataset &kinds = module<core::modules::TDM>().fftStupneUdrzby;
            for (kinds.first(); !kinds.eof(); kinds.next())
                offered.append(kinds[u"Nazev"_s].asString());
            // The loop above leaves the cursor behind the last row, so it has to be placed on the
            // wanted kind again.
            ASSERT_TRUE(kinds.locate(u"Nazev"_s, {kind}));
            // The double click on the row is what chooses the kind and ends the picker.
            Q_EMIT picker->kindsGrid()->rowDoubleClicked(kinds.recNo());
        });
        form->findChild<QToolButton *>(button)->click();
        EXPECT_EQ(offered, (QStringList{u"OPR"_s, u"PREV"_s})) << "repair kinds only";
    }
    EXPECT_EQ(value(u"SELECT MetalOpr1 FROM Param"_s).toString(), u"PREV"_s);
    EXPECT_EQ(value(u"SELECT MetalOpr2 FROM Param"_s).toString(), u"OPR"_s);
    // Opening the form again shows that the kinds are read from the settings and are not just left
    // in the edits.
    form->close();
    form = openScreen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->kindEdit(0)->text(), u"PREV"_s);
    EXPECT_EQ(form->kindEdit(1)->text(), u"OPR"_s);
}

TEST_P(TerminalImportTest, ThePrintListsTheFilteredEvents)
{
    event(11, u"ZO"_s, at(3, 8), 7);
    event(12, u"KO"_s, at(3, 9), 7, u"T2"_s);
    QPointer<TfrmDornfeld> form = openScreen();
    ASSERT_TRUE(form);
    core::data::TableDataset &events = module<core::modules::TDMdiag>().nxImpTerminal;
    // Only event 12 passes the filter; event 11 is on the other machine.
    events.setFilterText(u"JineEvidCislo = 'T2'"_s);
    events.setFiltered(true);
    // An older file would satisfy the check for existence below.
    QFile::remove(printFile);
    form->findChild<QAction *>(u"Tisk1"_s)->trigger();
    ASSERT_TRUE(QFile::exists(printFile));
    const QString words = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(words.contains(u"ImpTerminal"_s)) << words.toStdString();
    EXPECT_TRUE(words.contains(u"T2"_s)) << words.toStdString();
    // The absence of the other machine's code shows that the print follows the filter and not the
    // whole table.
    EXPECT_FALSE(words.contains(u"T1X01"_s)) << words.toStdString();
    events.setFiltered(false);
}

// Calls the static functions directly, so it needs neither the fixture nor a backend.
TEST(TerminalRepairRows, APairIsSplitByCalendarDay)
{
    struct Case
    {
        const char *name;
        QDateTime from;
        QDateTime to;
        QList<std::pair<QTime, QTime>> rows;
    };
    // Midnight is written as 0:00 on both sides: as an end it closes the day, as a start it opens
    // it. A full day in the middle is therefore 0:00 to 0:00, and a pair ending exactly at
    // midnight gets no empty row for the next day.
    const QTime midnight(0, 0);
    const Case cases[] = {
        {"one day", at(3, 8), at(3, 10, 30), {{QTime(8, 0), QTime(10, 30)}}},
        {"over midnight", at(3, 22), at(4, 6), {{QTime(22, 0), midnight}, {midnight, QTime(6, 0)}}},
        {"to midnight", at(3, 22), at(4, 0), {{QTime(22, 0), midnight}}},
        {"three days",
         at(3, 22),
         at(5, 6),
         {{QTime(22, 0), midnight}, {midnight, midnight}, {midnight, QTime(6, 0)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TerminalRepair::WorkerRow> rows = TerminalRepair::workerRows(c.from, c.to);
        // Must be fatal on a difference, as the loop below indexes both lists.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Rows come in order of days without a gap, so row i lies i days after the start.
            EXPECT_EQ(rows[i].day, c.from.date().addDays(i));
            EXPECT_EQ(rows[i].from, c.rows[i].first);
            EXPECT_EQ(rows[i].to, c.rows[i].second);
        }
    }
    // 22:00 to 6:00 is 8 hours in one sum, independent of the split into two rows.
    EXPECT_DOUBLE_EQ(TerminalRepair::hours(at(3, 22), at(4, 6)), 8.0);
}

// Without an instantiation the TEST_P tests would not run at all.
VELMARIS_INSTANTIATE_BACKENDS(TerminalImportTest);

} // namespace
