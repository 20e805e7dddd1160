#include "ModuleFixture.h"

#include "core/db/SaveScope.h"
#include "maintenance/shortrepair/ShortRepairSave.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using maintenance::shortrepair::ShortRepairEntry;
using maintenance::shortrepair::ShortRepairSave;

const QDate day1(2025, 3, 1);

// Machine M1 with a repair kind OPR; workers 7 (rate 200) and 8 (rate 150).
class ShortRepairSaveTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"Stroje"_s, u"StupneUdrzby"_s, u"Plan"_s, u"Udrzby"_s, u"UdrzbyProfs"_s,
                      u"UdrzbyPrac"_s, u"Pracovnici"_s});
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"NaklStredisko"_s, u"S100"_s}});
        kind(u"OPR"_s);
        worker(7, 200);
        worker(8, 150);
    }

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

    ShortRepairSave saver() { return ShortRepairSave(db(), u"novak"_s, clock.now()); }
    int count(const QString &table) { return scalar(u"SELECT COUNT(*) FROM "_s + table).toInt(); }
};

TEST_P(ShortRepairSaveTest, ARepairOverMidnightGivesARowPerWorkerAndDay)
{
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
    EXPECT_EQ(record.value(3).toString(), u"výměna ložiskakontrola chodu"_s);
    EXPECT_EQ(record.value(4).toString(), u"výměna ložiska\r\nkontrola chodu\r\n"_s);
    EXPECT_EQ(record.value(5).toString(), u"novak"_s);
    EXPECT_EQ(record.value(6).toString(), u"Lis"_s);
    EXPECT_EQ(record.value(7).toInt(), 90);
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
    db().exec(u"DROP TABLE UdrzbyPrac"_s);
    EXPECT_ANY_THROW(
        saver().save(entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)))));
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 0);
}

TEST_P(ShortRepairSaveTest, AKindRemovedMeanwhileWritesNothing)
{
    ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    e.kind = u"ZRUSENO"_s;
    EXPECT_ANY_THROW(saver().save(e));
    EXPECT_EQ(count(u"Udrzby"_s), 0);
}

// Two workstations save repairs of one machine and kind at once.
TEST_P(ShortRepairSaveTest, TwoSavesAtOnceGetConsecutiveNumbers)
{
    const ShortRepairEntry e = entry(QDateTime(day1, QTime(8, 0)), QDateTime(day1, QTime(9, 0)));
    auto scope = std::make_unique<core::db::SaveScope>(db());
    const auto first = saver().save(e);
    std::atomic<quint32> second = 0;
    std::thread other([&] {
        auto connection = openSecond(10000);
        second = ShortRepairSave(*connection, u"dvorak"_s, clock.now()).save(e).pc;
    });
    QThread::msleep(200);
    scope->commit();
    other.join();
    EXPECT_EQ(first.pc, 1u);
    EXPECT_EQ(second.load(), 2u);
    EXPECT_EQ(count(u"Udrzby"_s), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(ShortRepairSaveTest);

} // namespace
