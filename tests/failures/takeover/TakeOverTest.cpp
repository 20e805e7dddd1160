/*
 * Drives the take-over of resolved failure reports through the real register window and checks
 * what ends up in the database, the prompts and the window's state. Tests insert their reports and
 * settings, open the register, press its buttons or trigger its menu items, then read the stored
 * columns back. The fixture's clock is set by hand, so stamps and hours compare exactly, and its
 * prompt answers from a queue that has to be filled before the click that asks. Tests of stepping
 * back, of the deadline and of the machine card use the same fixture, while two plain tests call
 * the stamp reader and the hour count directly.
 */
#include "ReportRegisterFixture.h"
#include "TestServers.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TakeOverPanel.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/takeover/ReportRevert.h"
#include "failures/takeover/StartUpDowntime.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QThread>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using failures::takeover::StartUpDowntime;

namespace {

using failuretest::when;

// Every moment in these tests lies in 2025, so at(3, 12, 6, 30) is 12 March 2025, 06:30.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute));
}

// A resolved failure report taken over as a user does it: the register
// opened from "Hlášení", "Převzít" pressed, a comment typed, "Uložit".
class TakeOverTest : public failuretest::ReportRegisterTest
{
protected:
    // Runs before each test's own rows are inserted, so a test can still override the right, the
    // clock or the report defaults set here.
    void SetUp() override
    {
        ReportRegisterTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The take-over right hangs on the user type, not on the single user; the right to step
        // back, used further down, is a column of Uis.
        db().exec(u"UPDATE Rights SET PrevzitHlas = ? WHERE TYPUIS = 1"_s, {true});
        // "Now" for the stamps, for the restart and for the end of the start-up downtime, until a
        // test moves it.
        clock.set(at(3, 12, 6, 30));
        reportDefaults.insert(u"Vyrizeno"_s, true); // resolved, to be taken over
    }

    QPushButton *takeOverButton(TfrmHlaseni &r)
    {
        return r.findChild<QPushButton *>(u"btnPrevzit"_s);
    }
    // "Převzít", the comment typed, "Uložit" confirmed.
    void takeOver(TfrmHlaseni &r, const QString &comment = {})
    {
        takeOverButton(r)->click();
        // A failed ASSERT leaves only this helper, not the calling test, so the callers check the
        // stored result themselves.
        ASSERT_TRUE(r.takeOverPanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
        r.takeOverPanel().comment()->setPlainText(comment);
        // The confirmation is asked while the click is being handled, so the answer has to be
        // waiting beforehand.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        r.findChild<QPushButton *>(u"LMDButton8"_s)->click();
    }
    // The bare stamp without line ends: a single take-over puts \r\n around it, a bulk one \n\r,
    // and each test adds its own.
    QString stamp(const QDateTime &moment)
    {
        return u"------------------- "_s + when(moment)
            + u", MASTER(Jan Mistr)  [Převzato] -------------------"_s;
    }
    // The start-up settings, report 1's repair from 10 March 08:00 and its
    // downtime row ending at 14:00.
    void startUpSetting(const QString &type = u"ROZJ"_s)
    {
        // Without the first flag no start-up downtime is expected; the type names the CisProstoj
        // row to use, and a null QString leaves it unfilled.
        db().exec(u"UPDATE Param SET JePrevzetiRozjezd = ?, TypProstoj = ?"_s, {true, type});
        // The type is marked JePorucha, and the downtime rows written with it are expected to
        // carry the mark too, shown as " P" by startUpRows().
        insertRow(u"CisProstoj"_s,
                  {{u"Typ"_s, u"ROZJ"_s}, {u"Nazev"_s, u"Rozjezd"_s}, {u"JePorucha"_s, true}});
    }
    void repair()
    {
        // PorHlas ties the record to report 1. The start is split in two: DatZacatekP holds the
        // day at midnight, ZacatekP the time.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"P-7"_s},
                   {u"NazevStroje"_s, u"Pila"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 4},
                   {u"PorHlas"_s, 1},
                   {u"Datum"_s, at(3, 10, 8)},
                   {u"DatZacatekP"_s, at(3, 10, 0)},
                   {u"ZacatekP"_s, QTime(8, 0)}});
        // Has the record's kind and ProfPC 4, so its end, 14:00, is where the start-up downtime
        // has to begin.
        downtimeRow(QDate(2025, 3, 10), QTime(8, 0), QTime(14, 0), u"Oprava"_s, 4);
        // Another record's later row: not where the start-up begins.
        downtimeRow(QDate(2025, 3, 11), QTime(9, 0), QTime(10, 0), u"Seřízení"_s, 5);
    }
    void downtimeRow(const QDate &day, const QTime &from, const QTime &to, const QString &kind,
                     int step)
    {
        // Written as type POR, so startUpRows(), which reads only ROZJ, never lists these rows.
        insertRow(u"StrSledPro"_s,
                  {{u"EvidCisStroje"_s, u"P-7"_s},
                   {u"VyrDat"_s, day},
                   {u"CasProstOd"_s, from},
                   {u"CasProstDo"_s, to},
                   {u"TypProstoje"_s, u"POR"_s},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, step}});
    }
    // One text per row, such as "12.3. 00:00:00-06:30:00 #1 P": day, from-to, report number and
    // the JePorucha mark. Sorting by day is enough for a fixed order, as one row per day is
    // expected.
    QStringList startUpRows()
    {
        QSqlQuery rows = db().exec(u"SELECT VyrDat, CasProstOd, CasProstDo, PorHlas, JePorucha "
                                   "FROM StrSledPro WHERE TypProstoje = 'ROZJ' ORDER BY VyrDat"_s);
        QStringList found;
        while (rows.next())
            found << rows.value(0).toDate().toString(u"d.M."_s) + u' '
                    + rows.value(1).toTime().toString(u"HH:mm:ss"_s) + u'-'
                    + rows.value(2).toTime().toString(u"HH:mm:ss"_s) + u" #"_s
                    + rows.value(3).toString() + (rows.value(4).toBool() ? u" P"_s : u""_s);
        return found;
    }
};

TEST_P(TakeOverTest, StampsAndJournalsAResolvedReportAndOnlyThat)
{
    // The restart is already known here, and it is this value, not the current time, that has to
    // reach the EWO row of the same report.
    report(1, {{u"Rozjezd"_s, at(3, 11, 15)}});
    report(2, {{u"Vyrizeno"_s, false}});
    insertRow(u"EWO"_s,
              {{u"PorHlas"_s, 1},
               {u"EvidCisloStroje"_s, u"P-7"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 4}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_TRUE(takeOverButton(*r)->isEnabled());
    // The editor separates lines with \n; the journal is expected to hold \r\n, as checked below.
    takeOver(*r, u"Stroj běží\nbez vady"_s);
    EXPECT_FALSE(r->takeOverPanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Prevzato"_s).toBool());
    EXPECT_TRUE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_EQ(stored(u"KdoPrevzal"_s).toString(), u"MASTER"_s);
    EXPECT_EQ(stored(u"KdyPrevzal"_s).toDateTime(), clock.now());
    // The old text stays in front; the stamp, the comment and one empty line are appended.
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n"_s + stamp(clock.now()) + u"\r\nStroj běží\r\nbez vady\r\n\r\n"_s);
    EXPECT_EQ(db().scalar(u"SELECT Rozjezd FROM EWO WHERE PorHlas = 1"_s).toDateTime(),
              at(3, 11, 15))
        << "the restart goes into the analyses";
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet2"_s);
    EXPECT_FALSE(takeOverButton(*r)->isEnabled()) << "taken over";

    // Moving to another record is enough for the button to be set anew.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    EXPECT_FALSE(takeOverButton(*r)->isEnabled()) << "not resolved";
    // A click on a disabled button does nothing in Qt, so it is enabled by force: the handler
    // itself has to refuse an unresolved report.
    takeOverButton(*r)->setEnabled(true);
    takeOverButton(*r)->click();
    EXPECT_FALSE(r->takeOverPanel().isOpen());
    EXPECT_FALSE(stored(u"Prevzato"_s, 2).toBool());
    r->close();
}

TEST_P(TakeOverTest, AnEmptyCommentAddsOnlyTheStampAndAMissingRightChangesNothing)
{
    report(1);
    // Takes back the right that SetUp() granted, before the register is opened.
    db().exec(u"UPDATE Rights SET PrevzitHlas = ? WHERE TYPUIS = 1"_s, {false});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOverButton(*r)->click();
    EXPECT_FALSE(r->takeOverPanel().isOpen());
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte přiděleno právo : Přebírat vyřízená zapsaná hlášení ke stroji\n\r"
              "Požádejte správce programu o přidělení práva."_s);
    // Granted while the register stays open, so the next click has to go by the right as it is
    // now, not as it was on opening.
    db().exec(u"UPDATE Rights SET PrevzitHlas = ? WHERE TYPUIS = 1"_s, {true});
    takeOver(*r);
    // No comment line at all: the stamp is followed directly by the line end and the empty line.
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n"_s + stamp(clock.now()) + u"\r\n\r\n"_s);
    r->close();
}

TEST_P(TakeOverTest, AReportTakenOverElsewhereMeanwhileIsToldAndKeptAsItWas)
{
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOverButton(*r)->click();
    ASSERT_TRUE(r->takeOverPanel().isOpen());
    // The other workstation's take-over.
    db().exec(u"UPDATE Hlaseni SET Prevzato = ?, KdoPrevzal = ? WHERE PorHlas = 1"_s,
              {true, u"JINY"_s});
    // The panel was opened on a report that was still free, so the check has to be made again on
    // saving, against the database and not the row read earlier.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton8"_s)->click();
    EXPECT_TRUE(prompt.texts().join(u" | "_s).contains(u"Hlášení je již převzaté."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // Neither the other user's name nor the journal is overwritten, and the panel and the edit are
    // both closed, as there is nothing left to save.
    EXPECT_EQ(stored(u"KdoPrevzal"_s).toString(), u"JINY"_s);
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s);
    EXPECT_FALSE(r->takeOverPanel().isOpen());
    EXPECT_FALSE(reports().isEditing());
    r->close();
}

// Closing the register leaves its list under the default filter, which the
// take-over turns off: the report taken over is the one the user stands on.
TEST_P(TakeOverTest, TheRegisterOpenedAgainTakesOverTheReportItStandsOn)
{
    report(1);
    report(2);
    TfrmHlaseni *r = openedAgain(2);
    ASSERT_TRUE(r);
    takeOver(*r, u"Stroj běží"_s);
    EXPECT_FALSE(r->takeOverPanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(stored(u"Prevzato"_s, 2).toBool());
    EXPECT_FALSE(stored(u"Prevzato"_s, 1).toBool());
    // The register still stands on report 2 after the default filter was turned off; a cursor that
    // fell back to the first row would show 1.
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 2);
    r->close();
}

TEST_P(TakeOverTest, TheStartUpDowntimeFollowsTheRecordsLastRowPerDayAndIsReplacedNextTime)
{
    startUpSetting();
    report(1);
    repair();
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOver(*r);
    EXPECT_TRUE(stored(u"Prevzato"_s).toBool()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"Rozjezd"_s).toDateTime(), at(3, 12, 6, 30)) << "the restart is now";
    // Runs from 14:00 on 10 March, the end of the record's own row, to now, cut at midnight into
    // one row per day. The row of 11 March ending at 10:00 belongs to ProfPC 5 and must not move
    // the beginning.
    EXPECT_EQ(startUpRows(),
              (QStringList{u"10.3. 14:00:00-23:59:59 #1 P"_s, u"11.3. 00:00:00-23:59:59 #1 P"_s,
                           u"12.3. 00:00:00-06:30:00 #1 P"_s}));
    EXPECT_EQ(prompt.lastText(), u"Byl zapsán prostoj stroje."_s);
    QSqlQuery record =
        db().exec(u"SELECT DatKonecP, KonecP, Prostoj FROM Udrzby WHERE PorHlas = 1"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toDateTime().date(), QDate(2025, 3, 12));
    EXPECT_EQ(record.value(1).toTime(), QTime(6, 30));
    // From 10 March 08:00 to 12 March 06:30 is 48 hours less one and a half. The whole stop of the
    // machine is counted, not just the start-up part.
    EXPECT_DOUBLE_EQ(record.value(2).toDouble(), 46.5);

    // Stepped back and taken over again the same day: one set of rows.
    db().exec(u"UPDATE Hlaseni SET Prevzato = ? WHERE PorHlas = 1"_s, {false});
    clock.set(at(3, 12, 9, 15));
    // The row was changed by SQL behind the dataset's back, so it is read again, found again and
    // the form told before the button is used.
    reports().refresh();
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    r->DBEdit14Change();
    takeOver(*r);
    // Only the last end moves, to 09:15, although the report already holds 06:30 as its restart.
    // The beginning stays at 14:00, so the start-up rows of the first take-over are not mistaken
    // for the record's last downtime.
    EXPECT_EQ(startUpRows(),
              (QStringList{u"10.3. 14:00:00-23:59:59 #1 P"_s, u"11.3. 00:00:00-23:59:59 #1 P"_s,
                           u"12.3. 00:00:00-09:15:00 #1 P"_s}));
    r->close();
}

// Where the analyses follow their reports, the sheet that raised the report
// shows its new state once the take-over is committed.
TEST_P(TakeOverTest, ATakeOverRecoloursTheAnalysisSheetThatRaisedTheReport)
{
    // Registry and setting are in place before the register is opened and the report taken over.
    context->modules->context().registry = registry.get();
    registry->setValue(u"Ewo/StateFollowInstallation"_s, u"T1"_s);
    report(1);
    // The sheet points to report 1 through PorHlas2, the report it raised, while its own PorHlas
    // is another number. Its state has to go from V to P.
    insertRow(u"EWO"_s,
              {{u"PorHlas"_s, 9},
               {u"EvidCisloStroje"_s, u"P-7"_s},
               {u"DruhUdrzby"_s, u"Oprava"_s},
               {u"ProfPC"_s, 4},
               {u"PorHlas2"_s, 1},
               {u"StavHlas"_s, u"V"_s}});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOver(*r);
    EXPECT_TRUE(stored(u"Prevzato"_s).toBool());
    EXPECT_EQ(db().scalar(u"SELECT StavHlas FROM EWO WHERE ProfPC = 4"_s).toString(), u"P"_s);
    EXPECT_TRUE(prompt.texts().contains(u"EWO formulář - změna Stavu hlášení na \"P\""_s))
        << prompt.texts().join(u" | "_s).toStdString();
    r->close();
}

TEST_P(TakeOverTest, AFailingDowntimeRowLeavesNothingOfTheTakeOver)
{
    startUpSetting();
    report(1);
    repair();
    // The insert is made to fail inside the database, late in the take-over. The trigger comes
    // after repair(), whose own two rows go into the same table, and PostgreSQL needs a function
    // where the other backend takes the body inline.
    if (GetParam() == core::db::Backend::Postgres) {
        db().exec(u"CREATE FUNCTION refuse_insert() RETURNS trigger AS $$ BEGIN RAISE "
                  u"EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER refuse_insert BEFORE INSERT ON StrSledPro FOR EACH ROW "
                  u"EXECUTE FUNCTION refuse_insert()"_s);
    } else {
        db().exec(u"CREATE TRIGGER refuse_insert BEFORE INSERT ON StrSledPro BEGIN SELECT "
                  u"RAISE(ABORT, 'refused'); END"_s);
    }
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOver(*r, u"Stroj běží"_s);
    EXPECT_FALSE(stored(u"Prevzato"_s).toBool());
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s);
    EXPECT_TRUE(db().scalar(u"SELECT KonecP FROM Udrzby WHERE PorHlas = 1"_s).isNull())
        << "the record's end is rolled back too";
    // Just the two rows written by repair().
    EXPECT_EQ(count(u"StrSledPro"_s), 2);
    EXPECT_TRUE(r->takeOverPanel().isOpen()) << "the tab stays with what was typed";
    // The edit stays open along with the panel, so the user can try again or cancel; cancelling
    // below asks first and then ends both.
    EXPECT_TRUE(reports().isEditing());
    EXPECT_EQ(r->takeOverPanel().comment()->toPlainText(), u"Stroj běží"_s);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton9"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu zrušit zápis převzetí hlášení ke stroji?"_s);
    EXPECT_FALSE(r->takeOverPanel().isOpen());
    EXPECT_FALSE(reports().isEditing());
    r->close();
}

TEST_P(TakeOverTest, StartUpWithoutARecordOrWithoutATypeWritesNoDowntime)
{
    // Start-up downtime is switched on but has no type: the take-over stops with a message before
    // anything is stored.
    startUpSetting(QString());
    report(1);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOver(*r);
    EXPECT_EQ(prompt.lastText(),
              u"Není vyplněn typ prostoje v globálních param (záložka Hlášení)!"_s);
    EXPECT_TRUE(r->takeOverPanel().isOpen()) << "the tab stays";
    EXPECT_FALSE(stored(u"Prevzato"_s).toBool());
    r->findChild<QPushButton *>(u"LMDButton9"_s)->click();
    prompt.queueAnswer(core::Prompt::Answer::Yes);

    // Now the type is there but no repair record, as repair() is not called. That is only told;
    // the take-over itself goes through and no downtime is written.
    db().exec(u"UPDATE Param SET TypProstoj = ?"_s, {u"ROZJ"_s});
    reports().refresh();
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {1}));
    r->DBEdit14Change();
    takeOver(*r);
    EXPECT_TRUE(stored(u"Prevzato"_s).toBool());
    EXPECT_EQ(prompt.lastText(), u"Není zapsaná údržba!"_s);
    EXPECT_EQ(count(u"StrSledPro"_s), 0);
    r->close();
}

TEST_P(TakeOverTest, BulkTakeOverCountsTheResolvedReportsOnly)
{
    report(1);
    report(2, {{u"Vyrizeno"_s, false}});
    report(3);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    auto *bulkItem = r->findChild<QAction *>(u"Hromadnpevzethlen2"_s);
    ASSERT_TRUE(bulkItem);
    bulkItem->trigger();
    auto &ticked = r->SMDBGrid8()->SelectedRows();
    // A bookmark stands for the row the dataset is on, so each report is located before it is
    // ticked. Report 2 is ticked on purpose although it is not resolved.
    for (int number : {1, 2, 3}) {
        ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
        ticked.select(reports().bookmark());
    }
    prompt.clear();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Enabled by force, so that the click arrives whatever the state of the current row.
    takeOverButton(*r)->setEnabled(true);
    takeOverButton(*r)->click();
    EXPECT_FALSE(r->takeOverPanel().isOpen());
    // One question and one result, not a prompt per report: the question counts the 3 ticked rows,
    // the result the 2 really taken over.
    ASSERT_EQ(prompt.shown().size(), 2) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.shown().first().text.endsWith(u"Počet hlášení k převzetí : 3"_s));
    EXPECT_EQ(prompt.lastText(), u"Převzato 2 hlášení."_s);
    EXPECT_TRUE(stored(u"Prevzato"_s, 1).toBool());
    EXPECT_FALSE(stored(u"Prevzato"_s, 2).toBool());
    // The bulk form of the entry: \n\r before and after the stamp, and no comment, as none is
    // asked for.
    EXPECT_EQ(stored(u"Popis"_s, 3).toString(),
              u"Pila stojí\r\n\n\r"_s + stamp(clock.now()) + u"\n\r"_s);
    EXPECT_EQ(ticked.count(), 0);
    r->close();
}

TEST_P(TakeOverTest, StepsBackReadWhoPostponedFromTheJournalAndNeedTheRight)
{
    // The journal holds two stamps, JINY's postponement and then MASTER's resolution. Stepping
    // back to postponed has to pick the one marked [Odsunuto], not the latest.
    const QDateTime postponed = at(3, 10, 9, 45);
    const QString journal = u"Pila stojí\r\n------------------- "_s + when(postponed)
        + u", JINY(Petr Jiný)  [Odsunuto] -------------------\r\n------------------- "_s
        + when(at(3, 11, 7)) + u", MASTER(Jan Mistr)  [Vyřízeno] -------------------\r\n"_s;
    report(1,
           {{u"Prevzato"_s, true},
            {u"KdoVyr"_s, u"MASTER"_s},
            {u"Popis"_s, journal},
            {u"ReDoba"_s, 25.0}});
    report(2);
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    // The reason is queued before the item is triggered. With std::nullopt the step still goes
    // through, and its journal entry simply has no reason line.
    const auto step = [&](const char *item, const std::optional<QString> &reason) {
        prompt.queueInput(reason);
        r->findChild<QAction *>(QString::fromLatin1(item))->trigger();
    };

    // No input is queued: the missing right has to be noticed before a reason is asked for.
    r->findChild<QAction *>(u"ZpetPrevzateNaVyrizene"_s)->trigger();
    EXPECT_EQ(prompt.lastText(),
              u"Nemáte právo vrátit zpět hlášení!\nPožádejte správce o přidělení!"_s);
    EXPECT_TRUE(stored(u"Prevzato"_s).toBool());

    db().exec(u"UPDATE Uis SET VratitHlas = ? WHERE KODUIS = 1"_s, {true});
    const QString before = stored(u"Popis"_s).toString();
    step("ZpetPrevzateNaVyrizene", u"Omylem převzato"_s);
    EXPECT_EQ(prompt.lastText(), u"Vrácení proběhlo OK."_s);
    EXPECT_FALSE(stored(u"Prevzato"_s).toBool());
    EXPECT_TRUE(stored(u"JeVraceno"_s).toBool());
    // Compared as std::string, which gtest prints as readable text when the two differ.
    EXPECT_EQ(
        stored(u"Popis"_s).toString().toStdString(),
        QString(before + u"------------------- "_s + when(clock.now())
                + u", MASTER(Jan Mistr) -------------------\r\n"_s
                  u"Nastaveno zpět Převzaté hlášení na  Vyřízené\r\nOmylem převzato\r\n\r\n"_s)
            .toStdString());
    EXPECT_TRUE(takeOverButton(*r)->isEnabled());

    step("ZpetVyrizeneNaOdsunute", std::nullopt);
    EXPECT_FALSE(stored(u"Vyrizeno"_s).toBool());
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), u"JINY"_s) << "who postponed, from the journal";
    EXPECT_EQ(stored(u"KdyVyr"_s).toDateTime(), postponed);
    // The repair time belonged to the resolved state and goes with it.
    EXPECT_TRUE(stored(u"ReDoba"_s).isNull());

    step("ZpetOdsunuteNaNove", std::nullopt);
    EXPECT_FALSE(stored(u"Odsunuto"_s).toBool());
    // Nobody has dealt with a new report, so who and when are both emptied. A null QString equals
    // an empty one, so NULL and an empty text both pass.
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), QString());
    EXPECT_TRUE(stored(u"KdyVyr"_s).isNull());
    EXPECT_TRUE(stored(u"Popis"_s)
                    .toString()
                    .endsWith(u"Nastaveno zpět Odsunuté hlášení na Nové\r\n\r\n"_s));

    // Never postponed: the current user and now.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    // Report 2 has no [Odsunuto] stamp to read from, unlike report 1.
    step("ZpetVyrizeneNaOdsunute", std::nullopt);
    EXPECT_EQ(stored(u"KdoVyr"_s, 2).toString(), u"MASTER"_s);
    EXPECT_EQ(stored(u"KdyVyr"_s, 2).toDateTime(), clock.now());
    r->close();
}

TEST_P(TakeOverTest, TheDeadlineChangesFromTheMenuWithItsLineAndAnUnreadableDateChangesNothing)
{
    report(1, {{u"Vyrizeno"_s, false}});
    db().exec(u"UPDATE Uis SET VratitHlas = ? WHERE KODUIS = 1"_s, {true});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    QAction *item = r->findChild<QAction *>(u"ZmenaVyresitDo"_s);
    ASSERT_TRUE(item);
    const QDateTime deadline = at(3, 14, 12);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    // Looks like a date in the program's format, but 31 February does not exist. The change has to
    // be dropped whole: no deadline, no journal line, no open edit.
    prompt.queueInput(u"31.02.25 8:00:00"_s);
    item->trigger();
    EXPECT_TRUE(stored(u"VyresitDo"_s).isNull()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(stored(u"Popis"_s).toString(), u"Pila stojí\r\n"_s);
    EXPECT_FALSE(reports().isEditing());

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueInput(when(deadline));
    item->trigger();
    EXPECT_EQ(stored(u"VyresitDo"_s).toDateTime(), deadline);
    // There was no deadline before, so the old value is written as "-", giving "z - na" and the
    // new date.
    EXPECT_EQ(stored(u"Popis"_s).toString(),
              u"Pila stojí\r\n------------------- "_s + when(clock.now())
                  + u", MASTER(Jan Mistr) -------------------\r\nZměna \"Vyřešit do\" z - na "_s
                  + when(deadline) + u"\r\n\r\n"_s);
    EXPECT_EQ(prompt.lastText(), u"OK"_s);
    r->close();
}

TEST_P(TakeOverTest, AnUnreadablePostponementStampLeavesWhoAndWhenAndSaysSo)
{
    // The [Odsunuto] mark is there, but its date is not in the program's format. Who and when are
    // then kept as stored; the current user and time are for a journal with no such mark.
    report(1,
           {{u"KdoVyr"_s, u"MASTER"_s},
            {u"KdyVyr"_s, at(3, 11, 7)},
            {u"Popis"_s, u"------------------- 2025-03-10 09:45, JINY(P)  [Odsunuto] ---\r\n"_s}});
    db().exec(u"UPDATE Uis SET VratitHlas = ? WHERE KODUIS = 1"_s, {true});
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    prompt.queueInput(std::nullopt);
    r->findChild<QAction *>(u"ZpetVyrizeneNaOdsunute"_s)->trigger();
    EXPECT_TRUE(stored(u"Odsunuto"_s).toBool());
    EXPECT_EQ(stored(u"KdoVyr"_s).toString(), u"MASTER"_s);
    EXPECT_EQ(stored(u"KdyVyr"_s).toDateTime(), at(3, 11, 7));
    // The step itself still succeeds, so the warning comes on top of the usual message.
    EXPECT_GE(prompt.shown().size(), 2) << "told, then the revert's OK";
    r->close();
}

TEST(ReportRevertStamp, ReadsTheProgramsFormatOnly)
{
    const QDateTime moment = at(3, 10, 9, 45);
    // Gives the user code in front of the bracket and the moment, so "JINY(Petr)" is read as JINY.
    const auto read = failures::takeover::ReportRevert::stampOf(
        u"------------------- "_s + when(moment) + u", JINY(Petr)  [Odsunuto] ---"_s,
        QDate(2025, 3, 12));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->first, u"JINY"_s);
    EXPECT_EQ(read->second, moment);
    // In turn: a date in ISO form, no user code before the bracket, and the mark without any
    // stamp. Each has to give nothing rather than a half-filled pair.
    for (const QString &line :
         {u"------------------- 2025-03-10T09:45, JINY(P)  [Odsunuto]"_s,
          QString(u"------------------- "_s + when(moment) + u", (P)  [Odsunuto]"_s),
          u"[Odsunuto]"_s})
        EXPECT_FALSE(failures::takeover::ReportRevert::stampOf(line, QDate(2025, 3, 12)))
            << line.toStdString();
}

// The days come with their time at midnight and the time of day separately, as the repair record
// stores them. 22:00 to 01:30 is 3.5 hours.
TEST(StartUpDowntimeHours, CountsOverMidnightAndWithinADay)
{
    struct Case
    {
        QDateTime startDay;
        QTime start;
        QDateTime endDay;
        QTime end;
        double hours;
    };
    const Case cases[] = {
        {at(3, 8, 0), QTime(22, 0), at(3, 9, 0), QTime(1, 30), 3.5},
        {at(3, 10, 0), QTime(8, 0), at(3, 12, 0), QTime(6, 30), 46.5},
        {at(3, 10, 0), QTime(8, 0), at(3, 10, 0), QTime(9, 20), 1.33},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(StartUpDowntime::hours(c.startDay, c.start, c.endDay, c.end), c.hours);
}

TEST_P(TakeOverTest, TheMailGoesAfterTheCommitAndARefusingServerKeepsTheTakeOver)
{
    const std::optional<testsupport::SmtpServer> server = testsupport::smtpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    const QString recipient = mailReports(*server, true, {u"PrevzetiHlas"_s}, u"mistr"_s);
    // Reports 1 and 3 are of the type MAIL, report 2 is not and must be taken over without a mail.
    report(1, {{u"TypHlas"_s, u"MAIL"_s}});
    report(2);
    report(3, {{u"TypHlas"_s, u"MAIL"_s}});
    createChannels();
    TfrmHlaseni *r = openRegister();
    ASSERT_TRUE(r);
    takeOver(*r, u"Bez závad"_s);
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    r->DBEdit14Change();
    takeOver(*r);
    EXPECT_TRUE(stored(u"Prevzato"_s, 2).toBool());
    // Read only after report 2 was taken over as well, so a mail sent for that one by mistake
    // would spoil the count.
    const QStringList mails = testsupport::mailsTo(server->store, recipient, 1);
    ASSERT_EQ(mails.size(), 1) << prompt.texts().join(u" | "_s).toStdString();
    const QString subject = failuretest::mailSubject(mails.first());
    EXPECT_TRUE(subject.endsWith(u" PŘEVZATO"_s)) << subject.toStdString();
    EXPECT_TRUE(mails.first().contains(u"application/pdf"_s)) << "the report's PDF";

    // From here the server refuses the login. Report 3 has to stay taken over all the same, since
    // its mail is sent only after the commit.
    db().exec(u"UPDATE Eparam SET SMTPpassword = ?"_s, {u"wrong"_s});
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {3}));
    r->DBEdit14Change();
    prompt.clear();
    takeOver(*r);
    EXPECT_TRUE(stored(u"Prevzato"_s, 3).toBool());
    EXPECT_FALSE(r->takeOverPanel().isOpen());
    EXPECT_GE(prompt.shown().size(), 2) << "the failure is told";
    // Still just the mail of report 1.
    EXPECT_EQ(testsupport::mailsTo(server->store, recipient, 2).size(), 1);
    r->close();
}

TEST_P(TakeOverTest, TheMachineCardsReportTabTakesTheChosenReportOverInTheRegister)
{
    report(1);
    report(2);
    // The card's report tab is switched on for the user before the card is opened.
    db().exec(u"UPDATE UisParam SET tsHlaseni = ? WHERE KodUIS = 1"_s, {true});
    QAction *item = window->menuAction(u"Kartastroje1"_s);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    auto *card = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(card);
    card->show();
    card->showTab(u"TabSheet19"_s);
    // The card has its own list of reports, apart from the register's dataset. It is put on report
    // 2 so that the choice has to be carried over to the register.
    core::data::TableDataset &machineReports = module<core::modules::TDMdiag>().fftHlaseni;
    ASSERT_TRUE(machineReports.isActive());
    ASSERT_TRUE(machineReports.locate(u"PorHlas"_s, {2}));
    auto *button = card->page(u"TabSheet19"_s)->findChild<QPushButton *>(u"btnPrevzit"_s);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    auto *r = qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
    ASSERT_TRUE(r);
    // The register arrives with the panel already open, so only the confirmation and "Uložit" are
    // left to do.
    ASSERT_TRUE(r->takeOverPanel().isOpen()) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(reports()[u"PorHlas"_s].asInt(), 2);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QPushButton *>(u"LMDButton8"_s)->click();
    EXPECT_TRUE(stored(u"Prevzato"_s, 2).toBool());
    EXPECT_FALSE(stored(u"Prevzato"_s, 1).toBool());
    EXPECT_FALSE(r->isVisible()) << "back to the machine card";
    // The card's list still stands on report 2 and shows the new state, which also turns its
    // button off.
    EXPECT_TRUE(machineReports[u"Prevzato"_s].asBool()) << "its list read again";
    EXPECT_FALSE(button->isEnabled());
    card->close();
}

// Runs the TEST_P cases once for each database backend; the two plain TESTs need no database and
// run once.
VELMARIS_INSTANTIATE_BACKENDS(TakeOverTest);

} // namespace
