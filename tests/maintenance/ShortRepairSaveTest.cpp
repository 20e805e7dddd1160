/*
 * Checks what saving a short repair leaves in the database: the record, its worker and profession
 * rows, downtime, numbering, costs and the linked report. A test typically adjusts an entry or a
 * table row, runs a ShortRepairSave and reads the stored columns back with SQL. The save is one
 * transaction, so failure tests look for leftovers, and resolver tests separate what runs inside
 * it from what runs after the commit. Further tests cover the defaults of a repair kind and the
 * required fields. Cases that share a database are told apart by the number the save returns.
 */
#include "ModuleFixture.h"

#include "core/db/SaveScope.h"
#include "maintenance/shortrepair/RepairKindDefaults.h"
#include "maintenance/shortrepair/RequiredEntryFields.h"
#include "maintenance/shortrepair/ShortRepairSave.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using maintenance::shortrepair::RepairKindDefaults;
using maintenance::shortrepair::RequiredEntryFields;
using maintenance::shortrepair::ShortRepairEntry;
using maintenance::shortrepair::ShortRepairSave;

const QDate day1(2025, 3, 1);

// Machine M1 with a repair kind OPR; workers 7 (rate 200) and 8 (rate 150).
class ShortRepairSaveTest : public modulestest::ModuleTest
{
protected:
    // Nothing may touch the database once the base fixture has skipped or failed, since that does
    // not end this override. S100 is the cost centre the worker rows are later expected to carry.
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"Stroje"_s,
                      u"StupneUdrzby"_s,
                      u"StupneUdrzbyProfs"_s,
                      u"StupneUdrzbyPrac"_s,
                      u"UkonyDrUdr"_s,
                      u"TypOpr1"_s,
                      u"TypOpr2"_s,
                      u"TypOpr3"_s,
                      u"TypOpr4"_s,
                      u"Plan"_s,
                      u"Udrzby"_s,
                      u"UdrzbyProfs"_s,
                      u"UdrzbyPrac"_s,
                      u"Pracovnici"_s,
                      u"Hlaseni"_s,
                      u"PracPriplatky"_s,
                      u"UdrzbyMat"_s,
                      u"MatCis"_s,
                      u"StrSledPro"_s,
                      u"CisProstoj"_s});
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"NaklStredisko"_s, u"S100"_s}});
        kind(u"OPR"_s);
        worker(7, 200);
        worker(8, 150);
    }

    // A bare kind without repair types, planned people or a downtime type; tests add these where
    // they need them. The 90 planned minutes turn up in the record as TrvaniMinPlan, apart from
    // the time the repair took.
    void kind(const QString &name)
    {
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, name},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"Interval"_s, 0},
                   {u"TrvaniMin"_s, 90}});
    }

    void worker(quint32 person, double rate)
    {
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, person},
                   {u"Prijmeni"_s, u"Novák"_s},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"HodSazba"_s, rate}});
    }

    // One worker, all four repair types and a description of two lines, so that both stored forms
    // of the text can be checked. Downtime and report are left for the tests to set.
    static ShortRepairEntry entry(const QDateTime &start, const QDateTime &end)
    {
        ShortRepairEntry e;
        e.machine = u"M1"_s;
        e.kind = u"OPR"_s;
        e.start = start;
        e.end = end;
        e.repairTypes = {u"M"_s, u"E"_s, u"L"_s, u"X"_s};
        e.workers[0] = {7, u"ZAM"_s};
        e.description = u"výměna ložiska\nkontrola chodu"_s;
        return e;
    }

    // The count says how many workers are planned, not who. Naming one takes a plannedWorker row
    // with the same kind and code.
    void plannedProfession(const QString &kind, const QString &code, int count = 1)
    {
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, kind}, {u"KodProfs"_s, code}, {u"PocPrac"_s, count}});
    }
    // The responsible flag and the work type OPR are values a test can look for in the saved row.
    // Person 0 makes a row that names nobody.
    void plannedWorker(const QString &kind, const QString &code, quint32 person)
    {
        insertRow(u"StupneUdrzbyPrac"_s,
                  {{u"IDprof"_s, kind},
                   {u"KodProfs"_s, code},
                   {u"OsobniCislo"_s, person},
                   {u"ZodOsoba"_s, true},
                   {u"TypPrace"_s, u"OPR"_s}});
    }
    // The report has no time, module or downtime start; tests update these in where they matter.
    // JeOpr starts false, so a save that sets it can be noticed.
    void report(int number, bool resolved)
    {
        insertRow(u"Hlaseni"_s,
                  {{u"PorHlas"_s, number},
                   {u"EvidCislo"_s, u"M1"_s},
                   {u"Popis"_s, u"teče olej"_s},
                   {u"Vyrizeno"_s, resolved},
                   {u"JeOpr"_s, false}});
    }

    // Each call gives a fresh save. Tests that set a resolver or ask for the outcome afterwards
    // keep the object in a variable.
    ShortRepairSave saver() { return ShortRepairSave(db(), u"novak"_s, clock.now()); }
    int count(const QString &table) { return scalar(u"SELECT COUNT(*) FROM "_s + table).toInt(); }
};

TEST_P(ShortRepairSaveTest, ARepairOverMidnightGivesARowPerWorkerAndDay)
{
    // 22:00 to 6:00 is 8 hours over two calendar days, 2 before midnight and 6 after, so each
    // worker gets two rows.
    ShortRepairEntry e =
        entry(QDateTime(day1, QTime(22, 0)), QDateTime(day1.addDays(1), QTime(6, 0)));
    e.workers[1] = {8, u"ELE"_s};
    e.workers[2] = {7, u"ZAM"_s}; // the same worker twice counts once
    const auto key = saver().save(e);
    EXPECT_EQ(key.pc, 1u);

    QSqlQuery record =
        db().exec(u"SELECT Trvani, TrvaniMin, CisPracPri, Popis40, Poznamka, Zapsal, NazevStroje, "
                  "TrvaniMinPlan, IntNaklady, SumaClovHod, Zacatek, Konec, DatKonec FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_DOUBLE_EQ(record.value(0).toDouble(), 8);
    EXPECT_EQ(record.value(1).toInt(), 480);
    EXPECT_EQ(record.value(2).toString(), u"M1/OPR/1"_s);
    // The short text drops the line break without putting a blank in its place. The note keeps the
    // lines and ends each with CR LF, the last one too.
    EXPECT_EQ(record.value(3).toString(), u"výměna ložiskakontrola chodu"_s);
    EXPECT_EQ(record.value(4).toString(), u"výměna ložiska\r\nkontrola chodu\r\n"_s);
    EXPECT_EQ(record.value(5).toString(), u"novak"_s);
    EXPECT_EQ(record.value(6).toString(), u"Lis"_s);
    EXPECT_EQ(record.value(7).toInt(), 90);
    // Each worker counts at his own rate: 1600 + 1200 = 2800. Had the repeated worker 7 counted
    // again, the man-hours would be 24 and not 16.
    EXPECT_DOUBLE_EQ(record.value(8).toDouble(), 8 * 200 + 8 * 150);
    EXPECT_DOUBLE_EQ(record.value(9).toDouble(), 16);
    EXPECT_EQ(record.value(10).toTime(), QTime(22, 0));
    EXPECT_EQ(record.value(11).toTime(), QTime(6, 0));
    EXPECT_EQ(record.value(12).toDateTime().date(), day1.addDays(1));

    QSqlQuery rows = db().exec(u"SELECT OsobniCislo, Datum, CasOd, CasDo, Hodiny, Minuty, "
                               "HodSazba, NaklStredisko FROM UdrzbyPrac ORDER BY OsobniCislo, "
                               "Datum"_s);
    struct Row
    {
        quint32 person;
        QDate day;
        QTime from, to;
        double hours;
        int minutes;
        double rate;
    };
    // In order of worker and day, as the query returns them. A row that runs to the end of its day
    // ends at 00:00, where the next day's row starts.
    const std::vector<Row> expected = {
        {7, day1, QTime(22, 0), QTime(0, 0), 2, 120, 200},
        {7, day1.addDays(1), QTime(0, 0), QTime(6, 0), 6, 360, 200},
        {8, day1, QTime(22, 0), QTime(0, 0), 2, 120, 150},
        {8, day1.addDays(1), QTime(0, 0), QTime(6, 0), 6, 360, 150},
    };
    for (const Row &want : expected) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toUInt(), want.person);
        EXPECT_EQ(rows.value(1).toDateTime().date(), want.day);
        EXPECT_EQ(rows.value(2).toTime(), want.from);
        EXPECT_EQ(rows.value(3).toTime(), want.to);
        EXPECT_DOUBLE_EQ(rows.value(4).toDouble(), want.hours);
        EXPECT_EQ(rows.value(5).toInt(), want.minutes);
        EXPECT_DOUBLE_EQ(rows.value(6).toDouble(), want.rate);
        EXPECT_EQ(rows.value(7).toString(), u"S100"_s);
    }
    EXPECT_FALSE(rows.next());

    QSqlQuery professions =
        db().exec(u"SELECT KodProfs, Hodiny, PocPrac FROM UdrzbyProfs ORDER BY KodProfs"_s);
    // Each profession has one worker with two day rows: 2 + 6 gives 8 hours, and PocPrac is 2
    // because it counts rows and not people.
    for (const QString &code : {u"ELE"_s, u"ZAM"_s}) {
        ASSERT_TRUE(professions.next());
        EXPECT_EQ(professions.value(0).toString(), code);
        EXPECT_DOUBLE_EQ(professions.value(1).toDouble(), 8);
        EXPECT_EQ(professions.value(2).toInt(), 2);
    }
    EXPECT_FALSE(professions.next());
}

TEST_P(ShortRepairSaveTest, TheDowntimeIsTheRepairsOwnPeriodWhenTicked)
{
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(10, 30)));
    e.downtime = true;
    saver().save(e);
    QSqlQuery record = db().exec(
        u"SELECT Prostoj, ProstojMin, DatZacatekP, ZacatekP, DatKonecP, KonecP FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_DOUBLE_EQ(record.value(0).toDouble(), 2.5);
    EXPECT_EQ(record.value(1).toInt(), 150);
    EXPECT_EQ(record.value(2).toDateTime().date(), day1);
    EXPECT_EQ(record.value(3).toTime(), QTime(8, 0));
    EXPECT_EQ(record.value(4).toDateTime().date(), day1);
    EXPECT_EQ(record.value(5).toTime(), QTime(10, 30));
}

TEST_P(ShortRepairSaveTest, TheDowntimeRunsFromTheReportsStartWithItsTypeAndCost)
{
    db().exec(u"UPDATE Stroje SET CenaProstoje = ? WHERE EvidCislo = ?"_s, {100, u"M1"_s});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"M"_s}, {u"TypProstoje"_s, u"PT"_s}});
    report(5, false);
    db().exec(u"UPDATE Hlaseni SET ProstojOd = ? WHERE PorHlas = 5"_s,
              {QDateTime(day1, QTime(7, 0))});
    struct Case
    {
        const char *what;
        QString kindType;
        quint32 report;
        double hours;
        QTime from;
        QString type;
    };
    // With the report the downtime runs from 7:00 to 10:30, 3.5 hours costing 350. Without it,
    // 8:00 to 10:30 gives 2.5 hours and 250. In the second case type M still offers PT, so KD
    // shows that the kind's own downtime type comes first.
    const std::vector<Case> cases = {
        {"from the report's downtime start, the first type's downtime type",
         {},
         5,
         3.5,
         QTime(7, 0),
         u"PT"_s},
        {"the repair's own period, the kind's downtime type", u"KD"_s, 0, 2.5, QTime(8, 0),
         u"KD"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty type is bound as a null string, so the kind has no downtime type and the first
        // repair type's is used.
        db().exec(u"UPDATE StupneUdrzby SET TypProstoje = ?"_s,
                  {c.kindType.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                        : QVariant(c.kindType)});
        ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(10, 30)));
        e.downtime = true;
        e.report = c.report;
        const auto key = saver().save(e);
        QSqlQuery record = db().exec(u"SELECT Prostoj, ZacatekP, TypProstoje, ProstojNaklady "
                                     "FROM Udrzby WHERE ProfPC = ?"_s,
                                     {key.pc});
        ASSERT_TRUE(record.next());
        EXPECT_DOUBLE_EQ(record.value(0).toDouble(), c.hours);
        EXPECT_EQ(record.value(1).toTime(), c.from);
        EXPECT_EQ(record.value(2).toString(), c.type);
        EXPECT_DOUBLE_EQ(record.value(3).toDouble(), c.hours * 100);
    }
}

// A repair of a report keeps the reaction time from the report to the
// repair's start, and the report's module and module group over the kind's.
TEST_P(ShortRepairSaveTest, ARepairOfAReportKeepsItsReactionTimeAndModule)
{
    // The kind offers a module group but no module, so a record can fall back to KSK for the group
    // while its module stays empty.
    db().exec(u"UPDATE StupneUdrzby SET SkMod = ?"_s, {u"KSK"_s});
    report(5, false);
    db().exec(u"UPDATE Hlaseni SET Kdy = ?, SkMod = ?, KodModul = ? WHERE PorHlas = 5"_s,
              {QDateTime(day1.addDays(-1), QTime(20, 30)), u"RSK"_s, u"RMOD"_s});
    report(6, false);
    struct Case
    {
        const char *what;
        quint32 report;
        QVariant reaction;
        QString moduleGroup;
        QString module;
    };
    // From 20:30 the day before to 8:00 is 11.5 hours. A report without a time gives a null
    // reaction time, not zero, the same as having no report.
    const std::vector<Case> cases = {
        {"a report with its time and module", 5, 11.5, u"RSK"_s, u"RMOD"_s},
        {"a report without them", 6, {}, u"KSK"_s, {}},
        {"no report", 0, {}, u"KSK"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
        e.report = c.report;
        const auto key = saver().save(e);
        QSqlQuery record =
            db().exec(u"SELECT ReDoba, SkMod, KodModul FROM Udrzby WHERE ProfPC = ?"_s, {key.pc});
        ASSERT_TRUE(record.next());
        if (c.reaction.isValid())
            EXPECT_DOUBLE_EQ(record.value(0).toDouble(), c.reaction.toDouble());
        else
            EXPECT_TRUE(record.value(0).isNull());
        EXPECT_EQ(record.value(1).toString(), c.moduleGroup);
        EXPECT_EQ(record.value(2).toString(), c.module);
    }
}

// A downtime of a repair type that feeds the failure figures lands in the
// machine's downtime journal, a row per day; the kind's own downtime type
// never feeds them.
TEST_P(ShortRepairSaveTest, ADowntimeOfAFailureTypeIsWrittenToTheJournalPerDay)
{
    // Type M leads to downtime type PT and carries the flag for the failure figures. The
    // CisProstoj row marks PT as a failure, and the journal row is expected to say the same.
    insertRow(u"TypOpr1"_s,
              {{u"Typ1"_s, u"M"_s}, {u"TypProstoje"_s, u"PT"_s}, {u"NaplnitMTBF"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"PT"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    ShortRepairEntry e =
        entry(QDateTime(day1, QTime(22, 0)), QDateTime(day1.addDays(1), QTime(6, 0)));
    e.downtime = true;
    saver().save(e);
    QSqlQuery rows = db().exec(u"SELECT VyrDat, CasProstOd, CasProstDo, TypProstoje, JePorucha, "
                               "ProfPC FROM StrSledPro ORDER BY VyrDat"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toDate(), day1);
    EXPECT_EQ(rows.value(1).toTime(), QTime(22, 0));
    // The journal closes a full day at 23:59:59, unlike the worker rows, which end at 00:00.
    EXPECT_EQ(rows.value(2).toTime(), QTime(23, 59, 59));
    EXPECT_EQ(rows.value(3).toString(), u"PT"_s);
    EXPECT_TRUE(rows.value(4).toBool());
    EXPECT_EQ(rows.value(5).toInt(), 1);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toDate(), day1.addDays(1));
    EXPECT_EQ(rows.value(1).toTime(), QTime(0, 0));
    EXPECT_EQ(rows.value(2).toTime(), QTime(6, 0));
    EXPECT_FALSE(rows.next());

    // The kind's KD now replaces PT, so the second save adds nothing and the count stays at the
    // first save's two rows.
    db().exec(u"UPDATE StupneUdrzby SET TypProstoje = 'KD'"_s);
    saver().save(e);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StrSledPro"_s).toInt(), 2);
}

TEST_P(ShortRepairSaveTest, TheNumberFollowsThePlanAndTheRecordsOfTheKind)
{
    struct Case
    {
        const char *what;
        int planPc;       // 0: no plan row
        bool planSkipped; // the plan row is JeVynech
        int recordPc;     // 0: no record
        quint32 expected;
    };
    // The next number is one above the larger of the plan's and the records': 40 and 12 give 41,
    // 40 and 50 give 51. With the plan row skipped only 12 counts, so 13 follows.
    const std::vector<Case> cases = {
        {"first repair", 0, false, 0, 1},
        {"plan ahead of the records", 40, false, 12, 41},
        {"records ahead of the plan", 40, false, 50, 51},
        {"records only", 0, false, 12, 13},
        {"a skipped plan row is ignored", 40, true, 12, 13},
    };
    // Each case on a kind of its own, beside the others' rows.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString kindName = u"OPR%1"_s.arg(++n);
        kind(kindName);
        if (c.planPc)
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, u"M1"_s},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, kindName},
                       {u"Datum"_s, day1.startOfDay()},
                       {u"PC"_s, c.planPc},
                       {u"JeVynech"_s, c.planSkipped}});
        if (c.recordPc)
            insertRow(u"Udrzby"_s,
                      {{u"EvidCisloStroje"_s, u"M1"_s},
                       {u"NazevStroje"_s, u"Lis"_s},
                       {u"DruhUdrzby"_s, kindName},
                       {u"ProfPC"_s, c.recordPc},
                       {u"Datum"_s, day1.startOfDay()}});
        ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
        e.kind = kindName;
        EXPECT_EQ(saver().save(e).pc, c.expected);
    }
}

TEST_P(ShortRepairSaveTest, AFailureMidwayLeavesNothingBehind)
{
    // Without the worker table the save cannot finish, and whatever it had written to other tables
    // has to be rolled back.
    db().exec(u"DROP TABLE UdrzbyPrac"_s);
    EXPECT_ANY_THROW(
        saver().save(entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)))));
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 0);
}

TEST_P(ShortRepairSaveTest, AKindRemovedMeanwhileWritesNothing)
{
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    // No StupneUdrzby row has this name, as if the kind were deleted while the entry was open. The
    // save has to throw and not store a repair of an unknown kind.
    e.kind = u"ZRUSENO"_s;
    EXPECT_ANY_THROW(saver().save(e));
    EXPECT_EQ(count(u"Udrzby"_s), 0);
}

// Two workstations save repairs of one machine and kind at once.
TEST_P(ShortRepairSaveTest, TwoSavesAtOnceGetConsecutiveNumbers)
{
    const ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    // The outer scope keeps the transaction open after the first save has returned, so its number
    // is taken but not yet committed when the other thread tries to save.
    auto scope = std::make_unique<core::db::SaveScope>(db());
    const auto first = saver().save(e);
    std::atomic<quint32> second = 0;
    // The thread opens a connection of its own, because Qt does not let threads share one.
    std::thread other([&] {
        auto connection = openSecond(10000);
        second = ShortRepairSave(*connection, u"dvorak"_s, clock.now()).save(e).pc;
    });
    // The pause gives the second save time to reach the database while the first is uncommitted.
    // The commit has to come before the join: in the other order this thread could wait for one
    // that is itself waiting for the commit.
    QThread::msleep(200);
    scope->commit();
    other.join();
    EXPECT_EQ(first.pc, 1u);
    EXPECT_EQ(second.load(), 2u);
    EXPECT_EQ(count(u"Udrzby"_s), 2);
}

TEST_P(ShortRepairSaveTest, TheKindsPlannedWorkersAreWrittenBesideTheEnteredOnes)
{
    plannedProfession(u"OPR"_s, u"MEC"_s, 2); // planned, nobody named
    // ZAM is both planned, with worker 8, and entered, with worker 7, so the two have to meet in
    // one profession row.
    plannedProfession(u"OPR"_s, u"ZAM"_s);
    plannedWorker(u"OPR"_s, u"ZAM"_s, 8);
    ShortRepairEntry e =
        entry(QDateTime(day1, QTime(22, 0)), QDateTime(day1.addDays(1), QTime(6, 0)));
    saver().save(e);

    QSqlQuery professions =
        db().exec(u"SELECT KodProfs, Hodiny, PocPrac FROM UdrzbyProfs ORDER BY KodProfs"_s);
    // A planned profession with nobody named is still written, with zero hours and zero workers
    // although two were planned.
    ASSERT_TRUE(professions.next());
    EXPECT_EQ(professions.value(0).toString(), u"MEC"_s);
    EXPECT_DOUBLE_EQ(professions.value(1).toDouble(), 0);
    EXPECT_EQ(professions.value(2).toInt(), 0);
    ASSERT_TRUE(professions.next());
    EXPECT_EQ(professions.value(0).toString(), u"ZAM"_s);
    // Workers 7 and 8 have rows of 2 and 6 hours each: 16 hours in 4 rows.
    EXPECT_DOUBLE_EQ(professions.value(1).toDouble(), 16);
    EXPECT_EQ(professions.value(2).toInt(), 4);
    EXPECT_FALSE(professions.next());

    // The planned worker keeps his planned role and is spread over the days
    // as the entered one is.
    QSqlQuery planned = db().exec(u"SELECT Hodiny, ZodOsoba, TypPrace, HodSazba FROM UdrzbyPrac "
                                  "WHERE OsobniCislo = 8 ORDER BY Datum"_s);
    for (const double hours : {2.0, 6.0}) {
        ASSERT_TRUE(planned.next());
        EXPECT_DOUBLE_EQ(planned.value(0).toDouble(), hours);
        EXPECT_TRUE(planned.value(1).toBool());
        EXPECT_EQ(planned.value(2).toString(), u"OPR"_s);
        EXPECT_DOUBLE_EQ(planned.value(3).toDouble(), 150);
    }
    EXPECT_FALSE(planned.next());
    EXPECT_DOUBLE_EQ(scalar(u"SELECT IntNaklady FROM Udrzby"_s).toDouble(), 8 * 200 + 8 * 150);
}

// The record's labour and downtime costs are money: whole ten-thousandths,
// also where hours × rate is large enough to print with an exponent or ends
// in a fraction of a ten-thousandth.
TEST_P(ShortRepairSaveTest, TheRecordsCostsAreStoredAsWholeTenThousandths)
{
    struct Case
    {
        const char *what;
        qint64 rate;          // ten-thousandths an hour
        qint64 downtimePrice; // ten-thousandths an hour
        QTime end;            // on the next day, from 22:00
        qint64 labour;        // ten-thousandths
    };
    // 8 h × 18,000,000 is 144,000,000, the large case. In the small one 8 1/6 × 7 is about 57.17,
    // which has to be stored as 57.
    const Case cases[] = {
        {"large round sums", 18'000'000, 25'000'000, QTime(6, 0), 144'000'000},
        {"a fraction of a ten-thousandth", 7, 6, QTime(6, 10), 57}, // 8 1/6 h × 7
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"UPDATE Pracovnici SET HodSazba = ? WHERE OsobniCislo = 7"_s, {c.rate});
        db().exec(u"UPDATE Stroje SET CenaProstoje = ?"_s, {c.downtimePrice});
        ShortRepairEntry e =
            entry(QDateTime(day1, QTime(22, 0)), QDateTime(day1.addDays(1), c.end));
        e.downtime = true;
        const auto key = saver().save(e);

        QSqlQuery record = db().exec(
            u"SELECT IntNaklady, ProstojNaklady, Prostoj FROM Udrzby WHERE ProfPC = ?"_s, {key.pc});
        ASSERT_TRUE(record.next());
        // Read as stored, not as a whole number: a fraction kept would show.
        EXPECT_EQ(record.value(0).toDouble(), double(c.labour));
        // The expected cost is worked out from the stored downtime hours, so it follows whatever
        // rounding those hours have had.
        EXPECT_EQ(record.value(1).toDouble(),
                  double(std::llround(record.value(2).toDouble() * double(c.downtimePrice))));
        // Zero on both sides would pass the comparison above, so the cost also has to be positive.
        EXPECT_GT(record.value(1).toLongLong(), 0);
    }
}

TEST_P(ShortRepairSaveTest, AWeekendDaysRowTakesTheWeekendSurchargeAndEachRowTheWorkersTeam)
{
    // NO shows that a surcharge not meant for weekends is left out. With two weekend ones to
    // choose from, a single code is written, VK here.
    insertRow(u"PracPriplatky"_s, {{u"Pripl"_s, u"NO"_s}, {u"JeVikend"_s, false}});
    insertRow(u"PracPriplatky"_s, {{u"Pripl"_s, u"VK"_s}, {u"JeVikend"_s, true}});
    insertRow(u"PracPriplatky"_s, {{u"Pripl"_s, u"VZ"_s}, {u"JeVikend"_s, true}});
    // The worker's own profession MEC differs from the ZAM he is entered with, so a mix-up of the
    // two would show.
    db().exec(u"UPDATE Pracovnici SET AktTeam = ?, KodProfs = ? WHERE OsobniCislo = 7"_s,
              {u"T1"_s, u"MEC"_s});
    const QDate friday(2025, 2, 28);
    // One row falls on Friday and one on Saturday, so the surcharge has to go by each row's day
    // and not by the repair's start.
    saver().save(entry(QDateTime(friday, QTime(22, 0)), QDateTime(friday.addDays(1), QTime(6, 0))));
    QSqlQuery rows =
        db().exec(u"SELECT Datum, Pripl, AktTeam, KodProfsPrac FROM UdrzbyPrac ORDER BY Datum"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toDateTime().date(), friday);
    EXPECT_TRUE(rows.value(1).toString().isEmpty());
    EXPECT_EQ(rows.value(2).toString(), u"T1"_s);
    EXPECT_EQ(rows.value(3).toString(), u"MEC"_s);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(1).toString(), u"VK"_s);
    EXPECT_FALSE(rows.next());
}

TEST_P(ShortRepairSaveTest, TheReportIsResolvedInsideTheSavesTransaction)
{
    report(5, false);
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    e.report = 5;
    ShortRepairSave save = saver();
    QString linesGiven;
    bool inside = false;
    bool notifiedAfterCommit = false;
    // The save calls the resolver with the report's number and the text to add, while the
    // transaction is open and the repair is already written. The resolver marks the report itself.
    // The function it returns is run by the save after the commit.
    save.setReportResolver([&](quint32 report, const QString &lines) {
        inside = db().inTransaction() && count(u"Udrzby"_s) == 1;
        linesGiven = lines;
        db().exec(u"UPDATE Hlaseni SET Vyrizeno = ? WHERE PorHlas = ?"_s, {true, report});
        return std::function<void()>([&] { notifiedAfterCommit = !db().inTransaction(); });
    });
    save.save(e);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(notifiedAfterCommit);
    EXPECT_TRUE(save.reportResolved());
    // The description comes line by line, then a closing line that names the repair by its work
    // number.
    EXPECT_EQ(linesGiven,
              u"výměna ložiska\nkontrola chodu\n"
              "--- Hlášení vyřízeno zkráceným zápisem údržby :M1/OPR/1"_s);
    // The resolver above sets only Vyrizeno, so JeOpr has to come from the save.
    EXPECT_TRUE(scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = 5"_s).toBool());
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM Udrzby"_s).toInt(), 5);
}

TEST_P(ShortRepairSaveTest, AResolutionThatFailsUndoesTheRepair)
{
    report(5, false);
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    e.report = 5;
    ShortRepairSave save = saver();
    // This leaves the resolver while the transaction is open, so it has to undo the repair, its
    // worker rows and the mark on the report, and still reach the caller.
    save.setReportResolver([](quint32, const QString &) -> std::function<void()> {
        throw std::runtime_error("report locked");
    });
    EXPECT_ANY_THROW(save.save(e));
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 0);
    EXPECT_FALSE(scalar(u"SELECT JeOpr FROM Hlaseni WHERE PorHlas = 5"_s).toBool());
}

TEST_P(ShortRepairSaveTest, AFailureAfterTheCommitKeepsTheRepair)
{
    report(5, false);
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    e.report = 5;
    ShortRepairSave save = saver();
    // The resolver itself succeeds. What throws is the function it returns, and by then the repair
    // is committed.
    save.setReportResolver([](quint32, const QString &) {
        return std::function<void()>([] { throw std::runtime_error("mail server down"); });
    });
    // No exception may come out here, or the caller would take a stored repair for a failed one.
    // The message is kept for afterCommitError().
    save.save(e);
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    EXPECT_EQ(save.afterCommitError(), u"mail server down"_s);
}

TEST_P(ShortRepairSaveTest, AReportResolvedMeanwhileKeepsItsResolution)
{
    // The report is already resolved before the save. The repair still keeps its number, but the
    // resolver is not called and reportResolved() stays false.
    report(5, true);
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    e.report = 5;
    ShortRepairSave save = saver();
    bool called = false;
    save.setReportResolver([&](quint32, const QString &) {
        called = true;
        return std::function<void()>();
    });
    save.save(e);
    EXPECT_FALSE(called);
    EXPECT_FALSE(save.reportResolved());
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM Udrzby"_s).toInt(), 5);
}

TEST_P(ShortRepairSaveTest, AKindGivesItsTextHoursTypesAndDefaultWorker)
{
    // Only the first and third types are given, so the empty second place shows that a gap does
    // not shift the later ones.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"M"_s}, {u"Nazev"_s, u"mechanická"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"L"_s}, {u"Nazev"_s, u"ložisko"_s}});
    db().exec(u"UPDATE StupneUdrzby SET Popis40 = ?, ImplHodin = ?, TypOpr1 = ?, TypOpr3 = ? "
              "WHERE Nazev = ?"_s,
              {u"oprava lisu"_s, 1.5, u"M"_s, u"L"_s, u"OPR"_s});
    // The first profession names nobody (a placeholder row), the second does.
    plannedProfession(u"OPR"_s, u"ELE"_s);
    plannedWorker(u"OPR"_s, u"ELE"_s, 0);
    plannedProfession(u"OPR"_s, u"ZAM"_s);
    plannedWorker(u"OPR"_s, u"ZAM"_s, 8);
    kind(u"BEZ"_s);
    kind(u"UKONY"_s);
    insertRow(u"UkonyDrUdr"_s,
              {{u"IDprof"_s, u"UKONY"_s},
               {u"KodUkon"_s, u"1"_s},
               {u"NazevUkon"_s, u"kontrola"_s},
               {u"Format"_s, u"B"_s}});

    const RepairKindDefaults defaults(db());
    const auto repair = defaults.of(u"OPR"_s);
    ASSERT_TRUE(repair);
    EXPECT_EQ(repair->shortText, u"oprava lisu"_s);
    EXPECT_DOUBLE_EQ(repair->hours, 1.5);
    EXPECT_FALSE(repair->hasTasks);
    // ELE comes first but names person 0, so the search goes on to ZAM and finds 8.
    EXPECT_EQ(repair->defaultWorker, 8u);
    EXPECT_EQ(repair->repairTypes[1], QString());
    EXPECT_EQ(repair->repairTypes[2], u"L"_s);
    EXPECT_EQ(repair->repairTypeNames[0], u"mechanická"_s);
    EXPECT_EQ(repair->repairTypeNames[2], u"ložisko"_s);

    // With nobody planned the default worker is 0, while a kind that does not exist gives no
    // defaults at all.
    EXPECT_EQ(defaults.of(u"BEZ"_s)->defaultWorker, 0u);
    EXPECT_TRUE(defaults.of(u"UKONY"_s)->hasTasks);
    EXPECT_FALSE(defaults.of(u"ZRUSENO"_s));
    // 1.5 hours from 8:00 end at 9:30. With no default hours the proposed end equals the start.
    EXPECT_EQ(RepairKindDefaults::proposedEnd(QDateTime(day1, QTime(8, 0)), 1.5),
              QDateTime(day1, QTime(9, 30)));
    EXPECT_EQ(RepairKindDefaults::proposedEnd(QDateTime(day1, QTime(8, 0)), 0),
              QDateTime(day1, QTime(8, 0)));
}

// The installation's required fields of the short repair are judged on
// everything the entry holds, its material lines too, by the rule's type.
TEST_P(ShortRepairSaveTest, TheRequiredFieldsAreJudgedOnEveryLineOfTheEntry)
{
    createTables({u"Param"_s, u"PovUdaje"_s});
    insertRow(u"Param"_s, {{u"PovUdaje"_s, true}});
    struct Case
    {
        const char *field;
        const char *dataType;
        std::function<void(ShortRepairEntry &)> fill;
    };
    // The number in a field's name counts from 1, so OsobniCislo2 is workers[1] and ArtGrpZap3 is
    // fresh[2]. Several cases fill a later line, which shows that more than the first one is read.
    const std::vector<Case> cases{
        {"TypOpr2", "ShortString", [](ShortRepairEntry &e) { e.repairTypes[1] = u"E"_s; }},
        {"OsobniCislo2", "Word32",
         [](ShortRepairEntry &e) {
             e.workers[1] = {8, u"ELE"_s};
         }},
        {"KodMatVyb1", "ShortString",
         [](ShortRepairEntry &e) { e.existing[0] = {u"LOZ"_s, 1, 45, {}, {}, {}}; }},
        {"MnozstviVyb2", "Double",
         [](ShortRepairEntry &e) { e.existing[1] = {u"LOZ"_s, 2, 45, {}, {}, {}}; }},
        {"KodModulVyb1", "ShortString",
         [](ShortRepairEntry &e) { e.existing[0] = {u"LOZ"_s, 1, 45, u"MOD"_s, {}, {}}; }},
        {"ArtGrpZap3", "ShortString",
         [](ShortRepairEntry &e) {
             e.fresh[2] = {u"ND"_s, u"Těsnění"_s, 1, 5};
         }},
        {"CenaMJZap1", "Currency",
         [](ShortRepairEntry &e) {
             e.fresh[0] = {u"ND"_s, u"Těsnění"_s, 1, 5};
         }},
    };
    // One object serves all the cases while the rules change under it, so they have to be read at
    // each call and not kept from construction.
    const RequiredEntryFields required(db());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        db().exec(u"DELETE FROM PovUdaje"_s);
        // Table is a reserved word in SQL, so the dialect has to quote it as a column name.
        db().exec(u"INSERT INTO PovUdaje (%1, Field, Caption, DataType) VALUES ('ZkrOprava', "
                  "?, ?, ?)"_s.arg(db().dialect().identifier(u"Table"_s)),
                  {QString::fromLatin1(c.field), u"Pole"_s, QString::fromLatin1(c.dataType)});
        ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
        // Only the first type is kept, or the TypOpr2 case would start out filled.
        e.repairTypes = {u"M"_s, {}, {}, {}};
        // What comes back is the rule's caption, not the field's name; an empty optional means
        // that nothing is missing.
        EXPECT_EQ(required.missing(e), u"Pole"_s);
        c.fill(e);
        EXPECT_EQ(required.missing(e), std::nullopt);
    }
    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {false});
    // The last case's rule is still in the table and this entry is empty, so only the switch can
    // explain the pass.
    EXPECT_EQ(required.missing(entry({}, {})), std::nullopt) << "the list switched off";
}

VELMARIS_INSTANTIATE_BACKENDS(ShortRepairSaveTest);

} // namespace
