/*
 * Checks the rules for saving maintenance records from a handheld, in two groups. The plain tests
 * need no database: they cover splitting work time into days, summing costs, the JSON form of an
 * entry, and the items sent ahead of a save. The parameterised tests share a fixture that creates
 * the tables and one machine, A1; they then call the saving classes and read the rows back with
 * SQL. Reports and downtime are handled at a fixed clock time, so expected times can be written
 * out.
 */
#include "../HandheldServer.h"
#include "../../support/DatabaseTest.h"

#include "handheld/maintenance/save/EntryRecord.h"
#include "handheld/maintenance/save/HandheldCostTotals.h"
#include "handheld/maintenance/save/LinkedReportAndDowntime.h"
#include "handheld/maintenance/save/RepairSave.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/maintenance/EntryItemStage.h"

#include "core/db/SaveScope.h"
#include "core/services/MaintenanceRecordNumber.h"

#include <QSqlQuery>

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace handheld::maintenance;
using core::services::Money;

namespace {

// Month and year are fixed, so a case reads as day and hour. With the hour 0 it gives the first
// moment of that day: at(19, 0) is the midnight that ends the 18th.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

// A row's end of 00:00 means the end of that day, not its start. That is why 00:00-00:00 stands
// for a full day of 24 hours and 1440 minutes, and why work ending exactly at midnight gets no
// empty row for the next day.
TEST(EntryRecordWorkerDays, SplitsPerCalendarDayAndAMidnightEndEndsTheDayBefore)
{
    const struct
    {
        const char *name;
        QDateTime start, end;
        QStringList rows; // "day from-to hours minutes"
    } cases[] = {
        {"one day", at(18, 8), at(18, 16, 30), {u"18 08:00-16:30 8.5 510"_s}},
        {"over midnight",
         at(18, 22),
         at(19, 6),
         {u"18 22:00-00:00 2 120"_s, u"19 00:00-06:00 6 360"_s}},
        {"up to midnight", at(18, 22), at(19, 0), {u"18 22:00-00:00 2 120"_s}},
        {"to midnight two days on",
         at(18, 22),
         at(20, 0),
         {u"18 22:00-00:00 2 120"_s, u"19 00:00-00:00 24 1440"_s}},
        {"three days",
         at(18, 8),
         at(20, 10),
         {u"18 08:00-00:00 16 960"_s, u"19 00:00-00:00 24 1440"_s, u"20 00:00-10:00 10 600"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The total goes into workerDays in both units, along with the two moments. For 08:00 to
        // 16:30 it is 8.5 hours, and int(8.5 * 60) gives 510 minutes.
        const double trvani = EntryRecord::hours(c.start, c.end);
        QStringList rows;
        for (const auto &day : EntryRecord::workerDays(c.start, c.end, trvani, int(trvani * 60)))
            rows << u"%1 %2-%3 %4 %5"_s.arg(day.datum.day())
                        .arg(day.casOd.toString(u"HH:mm"_s), day.casDo.toString(u"HH:mm"_s))
                        .arg(day.hodiny)
                        .arg(day.minuty);
        // Whole lists are compared, so a surplus or missing day fails as surely as a wrong time.
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(HandheldCostTotals, WorkersAtTheirRatesAndMaterialOnlyWhenPriced)
{
    // Each worker is charged at their own rate: 2.5 × 300 + 1.5 × 200 = 750 + 300 = 1050, with 2.5
    // + 1.5 = 4 hours in total.
    const QList<HandheldCostTotals::Worker> workers{{2.5, 150, Money::fromString(u"300")},
                                                    {1.5, 90, Money::fromString(u"200")}};
    const QList<HandheldCostTotals::Material> material{{3, Money::fromString(u"10.5")}};
    // Either flag alone is enough to count the material, 3 × 10.5 = 31.5; with both off the
    // material costs 0. The labour figures must be the same in every case.
    const struct
    {
        bool autoVydej, jenCenaMJ;
        const char *matNaklady;
    } cases[] = {{false, false, "0"}, {true, false, "31.5"}, {false, true, "31.5"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.matNaklady);
        const auto t = HandheldCostTotals::totals(workers, material, c.autoVydej, c.jenCenaMJ);
        EXPECT_EQ(t.intNaklady, Money::fromString(u"1050"));
        EXPECT_DOUBLE_EQ(t.sumaClovHod, 4.0);
        EXPECT_EQ(t.matNaklady, Money::fromString(QString::fromLatin1(c.matNaklady)));
    }
}

// Sends a filled entry through toJson and fromJson, then spoils one field at a time to see that
// reading refuses it with a RemoteError.
TEST(SaveRequest, AnEntryCrossesWholeAndABadValueIsRefused)
{
    EntryState entry;
    entry.evidCislo = u"A1"_s;
    entry.mode = EntryState::Mode::Prevention;
    entry.planDruhUdrzby = u"M1"_s;
    entry.planPC = 4;
    entry.multiDay = entry.multiDayContinuation = entry.multiDayEnd = true;
    entry.porHlas = u"12"_s;
    entry.reportAction = EntryState::ReportAction::Postpone;
    entry.odDate = QDate(2026, 12, 18);
    entry.odTime = QTime(22, 30);
    entry.doDate = QDate(2026, 12, 19);
    entry.doTime = QTime(6, 15);
    entry.typProstoje = u"[P1] Porucha"_s;
    // Only the start of the downtime is set. The missing end has to come back as an invalid date,
    // not as some default day.
    entry.prostojOd = QDate(2026, 12, 18);
    entry.prostojCasOd = QTime(22, 0);
    // Slots past the first are filled, here and in repairTypes and photos, so that a list closed
    // up over its empty places would show as a value in the wrong position.
    entry.workers[2].item = u"[103] Malý Jan"_s;
    entry.repairTypes[5] = u"[T6] Šestý"_s;
    entry.note = u"Řádek 1\nŘádek 2"_s;
    EntryTask task;
    task.kodUkon = u"U1"_s;
    task.format = u"Num"_s;
    task.hNum = 2.5;
    task.realMin = 1.5;
    entry.tasks = {task};
    entry.material = {{u"LOZ"_s, u"Ložisko"_s, 3, Money::fromString(u"120.5")}};
    entry.sklad = u"S1"_s;
    entry.druhPohybuVydej = u"VU"_s;
    entry.podpisUIS = u"Petr Svoboda"_s;
    entry.photos[1] = u"/foto/IMG_2.jpg"_s;
    entry.voiceFile = u"/doc/Pocketa_Voice_Udr.wav"_s;

    // The second argument limits the rows accepted. This entry has one task and one material line,
    // which fits within 10; the same body is refused at the end of the test with a limit of 0.
    const EntryState back = SaveRequest::fromJson(SaveRequest::toJson(entry), 10);
    EXPECT_EQ(back.evidCislo, entry.evidCislo);
    EXPECT_EQ(back.mode, EntryState::Mode::Prevention);
    EXPECT_EQ(back.planPC, 4);
    EXPECT_TRUE(back.multiDayContinuation && back.multiDayEnd);
    EXPECT_EQ(back.reportAction, EntryState::ReportAction::Postpone);
    EXPECT_EQ(back.odTime, QTime(22, 30));
    EXPECT_EQ(back.doDate, QDate(2026, 12, 19));
    EXPECT_EQ(back.prostojCasOd, QTime(22, 0));
    EXPECT_FALSE(back.prostojDo.isValid());
    EXPECT_EQ(back.workers[2].item, entry.workers[2].item);
    EXPECT_EQ(back.repairTypes[5], entry.repairTypes[5]);
    EXPECT_EQ(back.note, entry.note);
    // The size check must be fatal, because indexing an empty list on the next line would be
    // undefined.
    ASSERT_EQ(back.tasks.size(), 1);
    EXPECT_EQ(back.tasks[0].hNum, 2.5);
    EXPECT_EQ(back.tasks[0].realMin, 1.5);
    ASSERT_EQ(back.material.size(), 1);
    EXPECT_EQ(back.material[0].cenaMJ, Money::fromString(u"120.5"));
    EXPECT_EQ(back.sklad, u"S1"_s);
    EXPECT_EQ(back.podpisUIS, u"Petr Svoboda"_s);
    // The photo and the voice note travel ahead; the save names their kinds.
    ASSERT_EQ(back.items.size(), 2);
    // The photo was put in slot 1, counted from zero, so it comes back as the second photo's kind.
    // The photo is listed before the voice note.
    EXPECT_EQ(back.items[0].kind, SaveRequest::photo2Item);
    EXPECT_EQ(back.items[1].kind, SaveRequest::voiceItem);

    // Types are checked strictly: text is not converted to a number, nor a number to text. Item
    // kinds must be numbers, may not repeat, and may not include 3, the signature.
    const struct
    {
        const char *name;
        QString field;
        QJsonValue value;
    } bad[] = {{"a date that is none", u"OdDate"_s, u"18.12.2026"_s},
               {"a number as text", u"PlanPC"_s, u"4"_s},
               {"a machine as number", u"EvidCislo"_s, 7},
               {"the signature as an item sent ahead", u"items"_s, QJsonArray{3}},
               {"an item named twice", u"items"_s, QJsonArray{1, 1}},
               {"an item kind as text", u"items"_s, QJsonArray{u"1"_s}},
               {"more items than there are", u"items"_s, QJsonArray{1, 2, 4, 4}}};
    for (const auto &c : bad) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh valid body, and insert replaces the value already held
        // under that name. The refusal can therefore come only from the one spoiled field.
        QJsonObject body = SaveRequest::toJson(entry);
        body.insert(c.field, c.value);
        EXPECT_THROW(SaveRequest::fromJson(body, 10), handheld::remote::RemoteError);
    }
    // More rows than the service takes.
    EXPECT_THROW(SaveRequest::fromJson(SaveRequest::toJson(entry), 0), handheld::remote::RemoteError);
}

// The items sent ahead of a save: one per kind, within the budget of all
// sessions, gone with the save that takes them or the session.
TEST(EntryItemStage, KeepsOneItemPerKindWithinTheBudgetUntilASaveTakesThem)
{
    using handheld::remote::EntryItemStage;
    // The budget is declared outside the inner block so that it outlives the stage, which still
    // has to give its bytes back when it is destroyed.
    EntryItemStage::Budget budget(100);
    {
        EntryItemStage stage;
        stage.put({1, u"a.jpg"_s, QByteArray(40, 'a')}, budget);
        stage.put({4, u"v.wav"_s, QByteArray(30, 'v')}, budget);
        EXPECT_EQ(budget.held(), 70);
        // A second photo 1 replaces the first.
        stage.put({1, u"b.jpg"_s, QByteArray(60, 'b')}, budget);
        // The replaced photo's bytes are released: 70 - 40 + 60 = 90. Counting old and new
        // together would give 130 and break the limit of 100.
        EXPECT_EQ(budget.held(), 90);
        // Past the budget: refused, the others kept.
        EXPECT_THROW(stage.put({2, u"c.jpg"_s, QByteArray(20, 'c')}, budget),
                     handheld::remote::RemoteError);
        // 90 + 20 would be 110, over the limit of 100. The refused item must leave the count as it
        // was.
        EXPECT_EQ(budget.held(), 90);

        // A request names only the kind; file name and content stay empty. The items come back in
        // the order asked for, voice note first, and their bytes leave the budget although take is
        // not handed it.
        const QList<EntryItem> taken = stage.take({{4, {}, {}}, {1, {}, {}}});
        ASSERT_EQ(taken.size(), 2);
        EXPECT_EQ(taken[0].fileName, u"v.wav"_s);
        EXPECT_EQ(taken[1].fileName, u"b.jpg"_s);
        EXPECT_EQ(budget.held(), 0);

        // A save naming an item that never came takes nothing, and the rest goes.
        stage.put({1, u"a.jpg"_s, QByteArray(10, 'a')}, budget);
        // Kind 1 is there but kind 2 is not. The call throws and still empties the stage, so after
        // such a failure nothing is left for a second attempt to take.
        EXPECT_THROW(stage.take({{1, {}, {}}, {2, {}, {}}}), handheld::remote::RemoteError);
        EXPECT_EQ(stage.bytes(), 0);
        EXPECT_EQ(budget.held(), 0);
        // Leaves 10 bytes in the stage on purpose, so that its destruction at the end of the block
        // has something to return.
        stage.put({2, u"a.jpg"_s, QByteArray(10, 'a')}, budget);
    }
    // A session that ends gives its items' bytes back.
    EXPECT_EQ(budget.held(), 0);
}

// Gives each database test fresh helpers around machine A1. The tests count on it being the only
// machine, since several of their statements on Stroje have no WHERE clause.
class HandheldSaveRulesTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before db() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        handheldtest::makeTables(db(),
                                 {u"Param"_s, u"Stroje"_s, u"Hlaseni"_s, u"Plan"_s, u"Udrzby"_s,
                                  u"UdrzbyProfs"_s, u"UdrzbyPrac"_s, u"UdrzbyMat"_s,
                                  u"StrSledPro"_s});
        db().exec(u"INSERT INTO Param (AutoVydej) VALUES (?)"_s, {false});
        // The machine starts with both STOP and warning set, so a test can see each flag being
        // cleared or kept.
        db().exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeStop, JeVystraha) VALUES "
                  "('A1', 'Stroj A1', ?, ?)"_s,
                  {true, true});
    }
    // Adds a report made on the 18th at 8:00 and returns its number. A valid kdyVyr marks it as
    // already answered and also fills the first reaction, with a fixed reaction time of 1.0; that
    // agrees with the report time only for an answer at 9:00.
    qint64 report(bool vyrizeno, bool stop, bool warning, const QDateTime &kdyVyr = {})
    {
        // Without an answer the three columns get NULLs that still carry a type, so the driver
        // knows what it is binding.
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, Kdo, Kdy, Popis, Vyrizeno, JeStop, "
                  "JeVystraha, KdyVyr, Dat1Reakce, ReDoba) VALUES ('A1', 'Stroj A1', 'Novak', ?, "
                  "'Porucha', ?, ?, ?, ?, ?, ?)"_s,
                  {at(18, 8), vyrizeno, stop, warning,
                   kdyVyr.isValid() ? QVariant(kdyVyr) : QVariant(QMetaType::fromType<QDateTime>()),
                   kdyVyr.isValid() ? QVariant(kdyVyr) : QVariant(QMetaType::fromType<QDateTime>()),
                   kdyVyr.isValid() ? QVariant(1.0) : QVariant(QMetaType::fromType<double>())});
        // Takes the highest number as the row just inserted, which relies on report numbers
        // growing.
        return db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toLongLong();
    }
    // Builds a new object for each call with the clock set to the 18th at 10:00, the time expected
    // later in KdyVyr.
    LinkedReportAndDowntime linked() { return {db(), {u"Novak"_s, u"Jan Novák"_s}, at(18, 10)}; }
    QVariant column(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
};

TEST_P(HandheldSaveRulesTest, TheNextNumberFollowsThePlanAndTheRecordsOfTheKind)
{
    // Each call opens its own SaveScope, which ends with the lambda, so the number is worked out
    // from the rows present at that moment.
    const auto next = [this] {
        core::db::SaveScope scope(db());
        return core::services::MaintenanceRecordNumber(scope).next(u"A1"_s, u"OPR"_s);
    };
    EXPECT_EQ(next(), 1);
    // Only 7 counts, giving 8: 15 is left out because its JeVynech is set, and 30 belongs to
    // another kind of maintenance.
    db().exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, JeVynech) VALUES "
              "('A1', 'Stroj A1', 7, 'OPR', ?), ('A1', 'Stroj A1', 15, 'OPR', ?), "
              "('A1', 'Stroj A1', 30, 'JINA', ?)"_s,
              {false, true, false});
    EXPECT_EQ(next(), 8);
    // The higher of plan and records decides: record 9 beats plan 7 and gives 10. Plan row 12 then
    // beats record 9 and gives 13.
    db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC) VALUES "
              "('A1', 'Stroj A1', 'OPR', 9)"_s);
    EXPECT_EQ(next(), 10);
    db().exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, JeVynech) VALUES "
              "('A1', 'Stroj A1', 12, 'OPR', ?)"_s,
              {false});
    EXPECT_EQ(next(), 13);
}

TEST_P(HandheldSaveRulesTest, OnlyAnUnresolvedReportChangesAndAnEarlierAnswerKeepsItsReaction)
{
    const qint64 resolved = report(true, true, false);
    // The second argument chooses between resolving (false) and postponing (true). On a report
    // already resolved the call reports no update and leaves the description alone.
    const auto untouched = linked().report(resolved, false, u"Hotovo"_s);
    EXPECT_FALSE(untouched.updated);
    EXPECT_EQ(column(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s, {resolved}).toString(),
              u"Porucha"_s);

    // Still open, but answered at 9:00. Postponing at 10:00 moves KdyVyr to the new time, while
    // the first reaction and its duration stay as they were.
    const qint64 answered = report(false, false, false, at(18, 9));
    const auto postponed = linked().report(answered, true, u"Čeká na díl"_s);
    EXPECT_TRUE(postponed.updated);
    EXPECT_FALSE(postponed.resolved);
    QSqlQuery row = db().exec(u"SELECT Vyrizeno, Odsunuto, KdyVyr, Dat1Reakce, ReDoba, DobaStart, "
                              "Popis FROM Hlaseni WHERE PorHlas = ?"_s,
                              {answered});
    ASSERT_TRUE(row.next());
    EXPECT_FALSE(row.value(0).toBool());
    EXPECT_TRUE(row.value(1).toBool());
    EXPECT_EQ(row.value(2).toDateTime(), at(18, 10));
    EXPECT_EQ(row.value(3).toDateTime(), at(18, 9));
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(row.value(5).toDouble(), 1.0); // from Kdy 8:00 to the first answer 9:00
    EXPECT_TRUE(
        row.value(6).toString().endsWith(u"Čeká na díl\nHlášení odsunuto zápisem údržby\n"_s));
}

TEST_P(HandheldSaveRulesTest, TheLastOpenReportClearsStopButAShutdownKeepsTheWarning)
{
    // A date in DatumOdstaveni marks the machine as shut down. Resolving its only open report then
    // clears STOP but leaves the warning on.
    db().exec(u"UPDATE Stroje SET DatumOdstaveni = ?"_s, {at(1, 0)});
    const qint64 porHlas = report(false, true, true);
    EXPECT_TRUE(linked().report(porHlas, false, u"Hotovo"_s).resolved);
    EXPECT_FALSE(column(u"SELECT JeStop FROM Stroje"_s).toBool());
    EXPECT_TRUE(column(u"SELECT JeVystraha FROM Stroje"_s).toBool());
    // Lifts the shutdown and sets STOP again. The warning is still on from the first half, so both
    // flags are set when the second report is resolved.
    db().exec(u"UPDATE Stroje SET DatumOdstaveni = NULL, JeStop = ?"_s, {true});
    const qint64 next = report(false, false, true);
    EXPECT_TRUE(linked().report(next, false, u"Hotovo"_s).resolved);
    EXPECT_FALSE(column(u"SELECT JeVystraha FROM Stroje"_s).toBool());
    // A resolved warning report has both flags looked at: no open STOP report
    // is left, so the machine's STOP goes too.
    EXPECT_FALSE(column(u"SELECT JeStop FROM Stroje"_s).toBool());
}

// Downtime over midnight becomes one row per day. Here the first day ends at 23:59:59, unlike the
// worker rows, which end at 00:00.
TEST_P(HandheldSaveRulesTest, DowntimeRowsPerDayAreWrittenOnce)
{
    LinkedReportAndDowntime::Downtime downtime{
        u"P1"_s, true, QDate(2026, 12, 18), QTime(22, 0), QDate(2026, 12, 19), QTime(6, 0), 8};
    const RecordKey key{u"A1"_s, u"OPR"_s, 3};
    EXPECT_EQ(linked().writeDowntime(key, 0, downtime), QString());
    // Writing the same downtime again succeeds, signalled by an empty string, and adds no rows:
    // the list read below still has two.
    EXPECT_EQ(linked().writeDowntime(key, 0, downtime), QString());
    QSqlQuery rows = db().exec(u"SELECT VyrDat, CasProstOd, CasProstDo, ProfPC FROM StrSledPro "
                               "ORDER BY VyrDat"_s);
    QStringList written;
    while (rows.next())
        written << rows.value(0).toDate().toString(Qt::ISODate) + u' '
                + rows.value(1).toTime().toString() + u'-' + rows.value(2).toTime().toString()
                + u" #"_s + rows.value(3).toString();
    EXPECT_EQ(
        written,
        (QStringList{u"2026-12-18 22:00:00-23:59:59 #3"_s, u"2026-12-19 00:00:00-06:00:00 #3"_s}));
    // A type the journal cannot take is said; the caller's work stays.
    downtime.type.clear();
    // Moves the downtime to a day not yet in the journal, 22:00 to 23:00, so the empty type is
    // what gets it refused. The failure comes back as a message, not an exception, and the count
    // stays at 2.
    downtime.startDay = downtime.endDay = QDate(2026, 12, 20);
    downtime.end = QTime(23, 0);
    EXPECT_FALSE(linked().writeDowntime(key, 0, downtime).isEmpty());
    EXPECT_EQ(column(u"SELECT COUNT(*) FROM StrSledPro"_s).toInt(), 2);
}

TEST_P(HandheldSaveRulesTest, ProfessionsAreSummedFromTheirWorkersAndDowntimeCostsOnlyWithDowntime)
{
    // Prostoj is 0 and the stored cost is 77, a figure the price of 100 would not produce. If it
    // is still 77 afterwards, the recalculation left it untouched.
    db().exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Prostoj, "
              "CenaProstoje, ProstojNaklady) VALUES ('A1', 'Stroj A1', 'OPR', 1, 0, ?, ?)"_s,
              {Money::fromString(u"100").toSqlValue(), Money::fromString(u"77").toSqlValue()});
    // The nines are stale totals that must be overwritten. U2 gets no workers below, so its row
    // has to drop to zeros and not keep the old values.
    db().exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) "
              "VALUES ('A1', 'OPR', 1, 'U1', 9, 9), ('A1', 'OPR', 1, 'U2', 9, 9)"_s);
    for (const auto &[person, hours, rate] :
         QList<std::tuple<int, double, QString>>{{101, 2.5, u"300"_s}, {102, 1.5, u"200"_s}})
        db().exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                  "Hodiny, Minuty, HodSazba) VALUES ('A1', 'OPR', 1, 'U1', ?, ?, ?, ?)"_s,
                  {person, hours, int(hours * 60), Money::fromString(rate).toSqlValue()});
    const RecordKey key{u"A1"_s, u"OPR"_s, 1};
    HandheldCostTotals(db()).PrepoctiNaklady(key);
    QSqlQuery professions =
        db().exec(u"SELECT KodProfs, Hodiny, Minuty, PocPrac FROM UdrzbyProfs ORDER BY KodProfs"_s);
    QStringList rows;
    while (professions.next())
        rows << u"%1 %2 %3 %4"_s.arg(
            professions.value(0).toString(), professions.value(1).toString(),
            professions.value(2).toString(), professions.value(3).toString());
    // U1 adds up its two workers: 2.5 + 1.5 = 4 hours, 150 + 90 = 240 minutes, 2 people.
    EXPECT_EQ(rows, (QStringList{u"U1 4 240 2"_s, u"U2 0 0 0"_s}));
    QSqlQuery record =
        db().exec(u"SELECT IntNaklady, SumaClovHod, ProstojNaklady, MatNaklady FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(Money::fromSqlValue(record.value(0)), Money::fromString(u"1050"));
    EXPECT_DOUBLE_EQ(record.value(1).toDouble(), 4.0);
    EXPECT_EQ(Money::fromSqlValue(record.value(2)), Money::fromString(u"77"));
    EXPECT_EQ(Money::fromSqlValue(record.value(3)), Money());

    // With downtime present the cost is computed, 1.5 × 100 = 150, and replaces the stored 77.
    db().exec(u"UPDATE Udrzby SET Prostoj = 1.5"_s);
    HandheldCostTotals(db()).PrepoctiNaklady(key);
    EXPECT_EQ(Money::fromSqlValue(column(u"SELECT ProstojNaklady FROM Udrzby"_s)),
              Money::fromString(u"150"));
}

// Tests written with TEST_P run only once they are instantiated; this line does that for the whole
// fixture.
VELMARIS_INSTANTIATE_BACKENDS(HandheldSaveRulesTest);

} // namespace
