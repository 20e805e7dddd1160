/*
 * Checks the jobs that run by timer: when each may start, what blocks it, what is logged when it
 * fails, and how timers are started, changed and paused. Tests either call a timer handler
 * directly, which bypasses the interval and shows the handler's own conditions, or call start()
 * and look at the QTimer it set up. The work itself is replaced by callbacks that count or throw.
 * The downtime export is the exception: it writes real files, which are read back and compared to
 * the letter.
 */
#include "JobsDatabase.h"
#include "OutsidePrograms.h"

#include "core/text/CodePage1250.h"
#include "shell/jobs/DowntimeExport.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class TimedJobsTest : public shelltest::JobsDatabaseTest
{ };

TEST_P(TimedJobsTest, StockTakingRunsOnceAtItsTimeAndItsErrorIsLogged)
{
    // The clock is not set in this test, so 9:05 has to agree with the time the fixture starts at.
    db().exec(u"UPDATE Param SET SpustAutoInv = ?, SpustAutoInvV = ?, SpustAutoInvUIS = 5"_s,
              {true, QTime(9, 5)});
    int runs = 0;
    // The run is counted before the throw. The tick still returns true, because the job did start,
    // and the exception must not leave the handler.
    jobs->owners.PustInv = [&] {
        ++runs;
        throw std::runtime_error("store locked");
    };
    EXPECT_TRUE(jobs->dispatched().PustInvTimer());
    // A failed run is spent as well: a little later the job is not tried again.
    clock.advance(50);
    EXPECT_FALSE(jobs->dispatched().PustInvTimer());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fileText(u"Gridy/Jobs.log"_s).contains(u"PustInv: store locked"_s));

    struct Case
    {
        const char *name;
        QString settings;
    };
    // Each case sets one blocking condition, so a false result can be put down to it.
    const std::vector<Case> blocked{
        {"stock-taking running", u"UPDATE Param SET JeInventura = TRUE"_s},
        {"stock closing running", u"UPDATE Param SET JeUcoSkl = TRUE"_s},
        {"plan recalculation running", u"UPDATE Param SET JeTransPlan = TRUE"_s},
        {"another user", u"UPDATE Param SET SpustAutoInvUIS = 6"_s},
    };
    for (const Case &c : blocked) {
        SCOPED_TRACE(c.name);
        // Forgets the run above. Otherwise the job would stay off because it already ran, and the
        // blocking condition would not be tested.
        registry->remove(u"Jobs"_s);
        db().exec(c.settings);
        EXPECT_FALSE(jobs->dispatched().PustInvTimer());
        // Puts back everything a case may have changed, so that one condition does not hide the
        // next.
        db().exec(u"UPDATE Param SET JeInventura = FALSE, JeUcoSkl = FALSE, JeTransPlan = FALSE, "
                  u"SpustAutoInvUIS = 5"_s);
    }
    EXPECT_EQ(runs, 1);
}

TEST_P(TimedJobsTest, DispatchedJobsRunForTheirUserOnlyAndLogWhatFails)
{
    // The setting names the folder; the job waits for the file in it.
    const QString ravella = folder.filePath(u"ravella"_s);
    ASSERT_TRUE(QDir().mkpath(ravella));
    // RavellaTXT holds the folder only; the file is looked for under this fixed name inside it.
    const QString spareParts = QDir(ravella).filePath(u"NahradniDily.txt"_s);
    // HlasExpInt belongs to the timer and not to the handler, so the export runs in both ticks
    // below without the clock moving.
    db().exec(u"UPDATE Param SET DenniTestHlasUIS = 5, DenniTestHlasKdy = ?, HlasExp = ?, "
              u"HlasExpUIS = 5, HlasExpInt = 60, HlasPellarUIS = 5, RavellaImport = ?, "
              u"RavellaUIS = 5, RavellaTXT = ?"_s,
              {QTime(9, 5), true, true, ravella});
    QStringList calls;
    jobs->owners.HlasDenniTest = [&] { calls << u"daily"_s; };
    jobs->owners.HlasExp = [&] { calls << u"export"_s; };
    // Throws in the middle of the tick. The spare parts come after it, so their run in the second
    // tick shows that the failure stays within its own job.
    jobs->owners.HlasPellar = [&] {
        calls << u"alarms"_s;
        throw std::runtime_error("no connection");
    };
    jobs->owners.RavellaImport = [&] { calls << u"spare parts"_s; };
    const auto tick = [&] {
        jobs->dispatched().HlasDenniTestTimer();
        jobs->dispatched().HlasExpTimer();
        jobs->dispatched().HlasPellarTimer();
        jobs->dispatched().RavellaImportTimer();
    };

    tick();
    EXPECT_EQ(calls, (QStringList{u"daily"_s, u"export"_s, u"alarms"_s}))
        << "no spare-parts file yet";
    EXPECT_TRUE(fileText(u"Gridy/Jobs.log"_s).contains(u"HlasPellar: no connection"_s));

    // An empty file is enough: the handler looks for its presence, and the import itself is only a
    // callback here.
    QFile file(spareParts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    calls.clear();
    tick();
    EXPECT_EQ(calls, (QStringList{u"export"_s, u"alarms"_s, u"spare parts"_s}))
        << "the daily mail once a day";

    // Another user's workstation runs none of them.
    db().exec(u"UPDATE Param SET DenniTestHlasUIS = 6, HlasExpUIS = 6, HlasPellarUIS = 6, "
              u"RavellaUIS = 6"_s);
    // Without this the daily mail would stay off because of today's run, and not because of the
    // other user.
    registry->remove(u"Jobs"_s);
    calls.clear();
    tick();
    EXPECT_TRUE(calls.isEmpty());
}

// The customer synchronisation runs every AutoInt minutes on the workstation
// of AutoUIS only, while AutoStart is set.
TEST_P(TimedJobsTest, TheSynchronisationRunsOnlyWhereItsUserIsLoggedIn)
{
    int runs = 0;
    jobs->owners.Synchronizace = [&] { ++runs; };
    struct Case
    {
        const char *name;
        bool autoStart;
        int interval;
        // A QVariant, so that a case can store NULL for no user.
        QVariant user;
        // Expected period of the timer in minutes; 0 means the timer is off and the handler does
        // nothing.
        int minutes;
    } cases[] = {
        {"this user", true, 15, 5, 15},    {"once a day", true, 1440, 5, 1440},
        {"switched off", false, 15, 5, 0}, {"no user", true, 15, QVariant(), 0},
        {"another user", true, 15, 6, 0},  {"no interval", true, 0, 5, 0},
    };
    // The updates below have no WHERE and need one row to work on.
    db().exec(u"INSERT INTO LUDROWparam (AutoStart) VALUES (?)"_s, {false});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE LUDROWparam SET AutoStart = ?, AutoInt = ?, AutoUIS = ?"_s,
                  {c.autoStart, c.interval, c.user});
        // Reads the settings anew for each case, with no stop() in between, so it must also switch
        // off a timer left running by the case before.
        jobs->start();
        EXPECT_EQ(jobs->Synchronizace().isActive(), c.minutes > 0);
        // The timer counts in milliseconds: 15 minutes give 900000 and a whole day 86400000, which
        // still fits an int.
        if (c.minutes > 0)
            EXPECT_EQ(jobs->Synchronizace().interval(), c.minutes * 60000);
        runs = 0;
        // Called even where the timer is off: the handler checks the settings again by itself.
        jobs->dispatched().SynchronizaceTimer();
        EXPECT_EQ(runs, c.minutes > 0 ? 1 : 0);
    }
    jobs->stop();
}

// A tick while the job's own work still runs (waiting in a dialog) does nothing.
TEST_P(TimedJobsTest, AJobNeverRunsInsideItself)
{
    db().exec(u"UPDATE Param SET HlasExp = ?, HlasExpUIS = 5, HlasExpInt = 1"_s, {true});
    int runs = 0;
    // Starts as true, so the false expected below can only come from the nested call.
    bool inner = true;
    jobs->owners.HlasExp = [&] {
        ++runs;
        inner = jobs->dispatched().HlasExpTimer();
    };
    EXPECT_TRUE(jobs->dispatched().HlasExpTimer());
    EXPECT_FALSE(inner);
    EXPECT_EQ(runs, 1);
    // The job is free again once its work has returned, so the next tick runs it.
    EXPECT_TRUE(jobs->dispatched().HlasExpTimer());
    EXPECT_EQ(runs, 2);
}

TEST_P(TimedJobsTest, IntervalJobsBelowOneMinuteAreOff)
{
    db().exec(u"UPDATE Param SET HlasExp = ?, HlasExpUIS = 5, HlasPellarUIS = 5"_s, {true});
    struct Case
    {
        int hlasExpInt;
        int interHlasPellar;
    };
    // The first pair turns on only the alarms, the second neither, the third both. One minute is
    // the smallest interval that counts, and a negative one is treated like zero.
    for (const Case c : {Case{0, 15}, Case{-3, 0}, Case{5, 1}}) {
        SCOPED_TRACE(c.hlasExpInt);
        db().exec(u"UPDATE Param SET HlasExpInt = ?, InterHlasPellar = ?"_s,
                  {c.hlasExpInt, c.interHlasPellar});
        jobs->start();
        EXPECT_EQ(jobs->HlasExp().isActive(), c.hlasExpInt >= 1);
        if (c.hlasExpInt >= 1) {
            EXPECT_EQ(jobs->HlasExp().interval(), c.hlasExpInt * 60000);
        }
        EXPECT_EQ(jobs->HlasPellar().isActive(), c.interHlasPellar >= 1);
        // Timer1 does not depend on either interval and runs from start() to stop().
        EXPECT_TRUE(jobs->Timer1().isActive());
        jobs->stop();
        EXPECT_FALSE(jobs->Timer1().isActive());
    }
}

TEST_P(TimedJobsTest, ANewIntervalCountsFromNowWithoutSwitchingTheJob)
{
    db().exec(u"UPDATE Param SET HlasPellarUIS = 5, InterHlasPellar = 15"_s);
    const struct
    {
        bool running;
        int minutes;
        bool runningAfter;
    } cases[] = {{true, 3, true}, {false, 3, false}, {true, 0, false}};
    // A running job goes from 15 to 3 minutes and keeps running. A stopped one takes the new
    // interval, 180000 ms, but stays stopped. An interval of 0 stops a running one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minutes);
        jobs->start();
        if (!c.running)
            jobs->HlasPellar().stop();
        jobs->setInterval(u"HlasPellar"_s, c.minutes);
        EXPECT_EQ(jobs->HlasPellar().isActive(), c.runningAfter);
        if (c.minutes >= 1) {
            EXPECT_EQ(jobs->HlasPellar().interval(),
                      c.minutes * shell::jobs::BackgroundJobs::minute);
        }
        // Only the named job changes; the other timers keep their period.
        EXPECT_EQ(jobs->Timer1().interval(), shell::jobs::BackgroundJobs::minute);
        jobs->stop();
    }
}

TEST_P(TimedJobsTest, APauseStopsEveryTimerAndPutsBackThoseThatRan)
{
    QTimer timerHlas;
    QTimer timerMail;
    // Both timers are handed over but only timerHlas is started, so the test can tell putting back
    // from simply starting everything.
    jobs->attach(timerHlas, timerMail);
    timerHlas.start(60000);
    jobs->start();
    {
        // The pause lasts as long as this object: its destructor at the closing brace starts again
        // what was running.
        shell::jobs::BackgroundJobs::Pause pause(*jobs);
        EXPECT_FALSE(timerHlas.isActive());
        EXPECT_FALSE(jobs->Timer1().isActive());
        EXPECT_FALSE(jobs->PustPlan().isActive());
    }
    EXPECT_TRUE(timerHlas.isActive());
    EXPECT_FALSE(timerMail.isActive());
    EXPECT_TRUE(jobs->Timer1().isActive());
    EXPECT_TRUE(jobs->PustPlan().isActive());
}

TEST_P(TimedJobsTest, DowntimeExportWritesBothFilesAtTheUsersTime)
{
    const QString target = folder.filePath(u"export"_s);
    QDir().mkpath(target);
    // The second of the two times is the one reached below, so either may start the export. The
    // date is the first day to export, and that day itself is included.
    db().exec(u"UPDATE UisParam SET ExpProstojCas1 = ?, ExpProstojCas2 = ?, ExpProstojDat = ?, "
              u"ExpProstojPath = ? WHERE KodUIS = 5"_s,
              {QTime(6, 0), QTime(9, 5), QDate(2024, 3, 1), target});
    // S2 gets no row here, which leaves the field after its number empty in the file.
    db().exec(u"INSERT INTO Stroje (EvidCislo, Nazev, BodOdstavky) VALUES ('S1', 'Lis', 'B7')"_s);
    struct Downtime
    {
        QString machine;
        QDate day;
        QTime from;
        QTime to;
    };
    const std::vector<Downtime> downtimes{
        {u"S1"_s, QDate(2024, 2, 29), QTime(8, 0), QTime(9, 0)},       // before the date
        {u"S1"_s, QDate(2024, 3, 1), QTime(8, 0), QTime(8, 2, 30)},    // 2.5 → 2
        {u"S2"_s, QDate(2024, 3, 1), QTime(7, 0), QTime(7, 3, 30)},    // 3.5 → 4
        {u"S1"_s, QDate(2024, 3, 12), QTime(10, 0), QTime(10, 0, 31)}, // 0.52 → 1
    };
    for (const Downtime &d : downtimes) {
        // The length is stored as a time of day counted from midnight: 8:00:00 to 8:02:30 is 150
        // seconds, stored as 00:02:30.
        db().exec(u"INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, "
                  u"TypProstoje, DelkaProstoje) VALUES (?, ?, ?, ?, 'P', ?)"_s,
                  {d.machine, d.day, d.from, d.to, QTime(0, 0).addSecs(d.from.secsTo(d.to))});
    }
    db().exec(
        u"INSERT INTO CisProstoj (Typ, Nazev, JePorucha, Priorita) VALUES ('P', 'Porucha', ?, 1)"_s,
        {true});
    db().exec(u"INSERT INTO CisProstoj (Typ, Nazev, JePorucha) VALUES ('O', 'Oběd', ?)"_s, {false});
    // Letters the code page does not hold: the accent goes, anything else is "?".
    db().exec(u"INSERT INTO CisProstoj (Typ, Nazev, JePorucha) VALUES ('S', ?, ?)"_s,
              {u"Seřízení – Ōsaka 東"_s, false});

    // One minute early: neither a run nor a file.
    clock.set(QDateTime(QDate(2024, 3, 26), QTime(9, 4)));
    EXPECT_FALSE(jobs->downtimes().ExpProstojTimer());
    EXPECT_FALSE(QFile::exists(QDir(target).filePath(u"Velmaris.unl"_s)));

    clock.set(QDateTime(QDate(2024, 3, 26), QTime(9, 5, 30)));
    EXPECT_TRUE(jobs->downtimes().ExpProstojTimer());
    EXPECT_FALSE(jobs->downtimes().ExpProstojTimer()) << "once in the minute";

    // Gives an empty text when the file cannot be opened, so a missing file fails the comparison.
    const auto read = [&](const QString &name) {
        QFile file(QDir(target).filePath(name));
        return file.open(QIODevice::ReadOnly) ? core::text::decodeCp1250(file.readAll())
                                              : QString();
    };
    // Rows go by day and start time, so S2 at 7:00 comes before S1 at 8:00 although it was
    // inserted later. Days and months have no leading zeros, and lines end with CR LF.
    EXPECT_EQ(read(u"Velmaris.unl"_s),
              u"S2||P|1/3/24|4|07:00:00|07:03:30|00:03:30\r\n"
              u"S1|B7|P|1/3/24|2|08:00:00|08:02:30|00:02:30\r\n"
              u"S1|B7|P|12/3/24|1|10:00:00|10:00:31|00:00:31\r\n"_s);
    // Sorted by Typ and not by insertion. A missing Priorita leaves the last field empty. The dash
    // and the Czech letters exist in the code page; only two characters are changed.
    EXPECT_EQ(read(u"CisProstoj.unl"_s),
              u"O|Oběd|False|\r\nP|Porucha|True|1\r\nS|Seřízení – Osaka ?|False|\r\n"_s);
    // Another program's code page 1250 reads it the same, every byte a letter.
    EXPECT_EQ(
        QString::fromUtf8(reportingtest::outputOf(u"iconv"_s,
                                                  {u"-f"_s, u"CP1250"_s, u"-t"_s, u"UTF-8"_s,
                                                   QDir(target).filePath(u"CisProstoj.unl"_s)})),
        read(u"CisProstoj.unl"_s));
    // The two counted here are the Ō written as O and the 東 written as a question mark.
    EXPECT_TRUE(fileText(u"Gridy/Jobs.log"_s)
                    .contains(u"ExpProstoj: "_s + core::text::cp1250UnwrittenNotice(2)))
        << fileText(u"Gridy/Jobs.log"_s).toStdString();
}

// A plain TEST: the calculation needs no database and so runs once, not per backend.
TEST(DowntimeMinutes, HalvesGoToTheEvenNeighbour)
{
    struct Case
    {
        QTime from;
        QTime to;
        int minutes;
    };
    // Exact halves go to the even number: 30 s is 0.5 and gives 0, 90 s is 1.5 and gives 2, 150 s
    // is 2.5 and gives 2. One second more, 151 s, gives 3. An end before the start gives a
    // negative result, so 23:00 to 1:00 is minus 22 hours, or -1320, and not two hours past
    // midnight.
    const std::vector<Case> cases{
        {QTime(8, 0), QTime(8, 0, 30), 0},  {QTime(8, 0), QTime(8, 1, 30), 2},
        {QTime(8, 0), QTime(8, 2, 30), 2},  {QTime(8, 0), QTime(8, 2, 31), 3},
        {QTime(8, 0), QTime(8, 2, 29), 2},  {QTime(8, 0), QTime(9, 0), 60},
        {QTime(8, 1, 30), QTime(8, 0), -2}, {QTime(23, 0), QTime(1, 0), -1320},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.to.toString().toStdString());
        EXPECT_EQ(shell::jobs::DowntimeExport::minutes(c.from, c.to), c.minutes);
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(TimedJobsTest);
