/*
 * Checks how maintenance downtime is grouped by repair type, by machine and by period. Period
 * keys, refusal texts and chart titles are tested as plain functions without a database. The
 * fixture below seeds machines and repair types; its tests then write Udrzby records and read them
 * back through DowntimeByRepairType, RepairTypeTrend and MachineTrend. The hours are chosen so
 * that a wrong sum shows which records slipped in or were lost.
 */
#include "ModuleFixture.h"

#include "statistics/downtime/DowntimeByRepairType.h"
#include "statistics/downtime/MachineTrend.h"
#include "statistics/downtime/PeriodKey.h"
#include "statistics/downtime/RepairTypeTrend.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::downtime;

namespace {

TEST(DowntimePeriodKey, KeysOfDaysWeeksMonthsAndYears)
{
    // Weeks follow ISO 8601: the one from Monday 28 December 2020 to Sunday 3 January 2021 is week
    // 53 of 2020, so the year in a week key can differ from the year of the day. Week 1 of 2021
    // starts on 4 January.
    struct Case
    {
        QDate day;
        PeriodKind kind;
        QChar separator;
        // Weeks, months and days are padded to two digits, so keys of one kind sort as text in
        // date order. A year key has no separator in it.
        const char *key;
    } cases[] = {
        {QDate(2020, 12, 28), PeriodKind::Week, u'-', "2020-53"},
        {QDate(2021, 1, 2), PeriodKind::Week, u'-', "2020-53"},
        {QDate(2021, 1, 3), PeriodKind::Week, u'-', "2020-53"},
        {QDate(2021, 1, 4), PeriodKind::Week, u'-', "2021-01"},
        {QDate(2024, 3, 15), PeriodKind::Month, u'-', "2024-03"},
        {QDate(2024, 3, 15), PeriodKind::Month, u'_', "2024_03"},
        {QDate(2024, 3, 15), PeriodKind::Day, u'_', "2024_03_15"},
        {QDate(2024, 3, 15), PeriodKind::Year, u'_', "2024"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PeriodKey::of(c.day, c.kind, c.separator), QString::fromLatin1(c.key))
            << c.day.toString(Qt::ISODate).toStdString();
}

TEST(DowntimePeriodKey, DaysAsTheBackendsGiveThem)
{
    // A date may arrive as ISO text, as a date with a time or as a plain date. The time is
    // dropped, so 23:00 still belongs to the 15th.
    EXPECT_EQ(PeriodKey::dayOf(u"2024-03-15T13:20:00.000"_s), QDate(2024, 3, 15));
    EXPECT_EQ(PeriodKey::dayOf(QDateTime(QDate(2024, 3, 15), QTime(23, 0))), QDate(2024, 3, 15));
    EXPECT_EQ(PeriodKey::dayOf(QDate(2024, 3, 15)), QDate(2024, 3, 15));
}

TEST(DowntimeRefusals, TooManyOrTooFewTypesAndMachines)
{
    // Ten is the highest accepted count, and an empty text means no refusal. With no machines at
    // all, the second argument of machinesRefusal decides which of two messages is given.
    EXPECT_EQ(RepairTypeTrend::typesRefusal(11), u"Vyberte max 10 typů!"_s);
    EXPECT_EQ(RepairTypeTrend::typesRefusal(0), u"Vyberte min 1 a max 10 TypOpr1!"_s);
    EXPECT_TRUE(RepairTypeTrend::typesRefusal(10).isEmpty());
    EXPECT_EQ(MachineTrend::machinesRefusal(11, false), u"Vyberte max 10 strojů!"_s);
    EXPECT_EQ(MachineTrend::machinesRefusal(0, true), u"Vyberte min 1 a max 10 strojů"_s);
    EXPECT_EQ(MachineTrend::machinesRefusal(0, false),
              u"Vyberte nebo vyfiltrujte nějaké stroje!"_s);
    EXPECT_TRUE(MachineTrend::machinesRefusal(10, false).isEmpty());
}

TEST(DowntimeRepairTypeTitle, DrillTitlesAndLabels)
{
    RepairTypeQuery query;
    EXPECT_EQ(DowntimeByRepairType::titleOf(query), u"Prostoje TypOpr1"_s);
    query.level = 4;
    EXPECT_EQ(DowntimeByRepairType::titleOf(query), u"Prostoje TypOpr4"_s);
    // The query is reset so that level 4 does not carry over into the drilled titles.
    query = {};
    query.drilled = true;
    query.level = 2;
    // The parent codes are those picked on the levels above, in order, so a drill to level 3 needs
    // two: c1 for level 1 and c2 for level 2.
    query.parentCodes = {u"c1"_s};
    EXPECT_EQ(DowntimeByRepairType::titleOf(query), u"Prostoje TypOpr1 [c1] -> TypOpr2"_s);
    query.level = 3;
    query.parentCodes << u"c2"_s;
    EXPECT_EQ(DowntimeByRepairType::titleOf(query),
              u"Prostoje TypOpr1 [c1] -> TypOpr2 [c2] -> TypOpr3"_s);
    EXPECT_EQ(DowntimeByRepairType::codeOfLabel(u"[A1] \nLis"_s), u"A1"_s);
    EXPECT_EQ(DowntimeByRepairType::codeOfLabel(u"bez kódu"_s), QString());
    // Only the bracket at the start counts, so "[B] Elektro [x]" gives "[B]". A label without one
    // is its own legend, although codeOfLabel finds no code in it.
    for (const auto &[label, legend] : {std::pair{u"[A1] \nLis"_s, u"[A1]"_s},
                                        {u"[B] Elektro [x]"_s, u"[B]"_s},
                                        {u"bez kódu"_s, u"bez kódu"_s}})
        EXPECT_EQ(DowntimeByRepairType::legendOfLabel(label), legend) << label.toStdString();
}

// Both days belong to the period: a record of 31 March is counted, one of 1 April is not.
const QDate from(2024, 3, 1);
const QDate to(2024, 3, 31);

// Two machines on stop point S1 under the top node S0, one on S2; repair
// types A and B with their colours, A1 and A2 below A.
class DowntimeRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Udrzby"_s, u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s});
        machine(u"M1"_s, u"S1"_s);
        machine(u"M2"_s, u"S1"_s);
        machine(u"M3"_s, u"S2"_s);
        insertRow(u"TypOpr1"_s,
                  {{u"Typ1"_s, u"A"_s}, {u"Nazev"_s, u"Mechanika"_s}, {u"Color"_s, 255}});
        // The colour 0 is a real value here and has to be told apart from a colour that is absent.
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"B"_s}, {u"Nazev"_s, u"Elektro"_s}, {u"Color"_s, 0}});
        insertRow(u"TypOpr2"_s,
                  {{u"Typ2"_s, u"A1"_s}, {u"Nazev"_s, u"Ložiska"_s}, {u"TypOpr1"_s, u"A"_s}});
        insertRow(u"TypOpr2"_s,
                  {{u"Typ2"_s, u"A2"_s}, {u"Nazev"_s, u"Převody"_s}, {u"TypOpr1"_s, u"A"_s}});
    }

    void machine(const QString &number, const QString &stopPoint)
    {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, QString(u"Stroj "_s + number)},
                   {u"BodOdstavky"_s, stopPoint}});
    }

    // A type argument left out is an invalid QVariant, and its column is then not written at all.
    // An empty string is valid and is stored, which lets a test have both an empty code and no
    // code.
    void record(const QString &machine, QDate day, QVariant hours, const QVariant &type1 = {},
                const QVariant &type2 = {})
    {
        // The counter is never reset, so each record gets its own ProfPC, also across the tests of
        // one run.
        static int number = 0;
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                        {u"Prostoj"_s, hours}};
        if (type1.isValid())
            row.insert(u"TypOpr1"_s, type1);
        if (type2.isValid())
            row.insert(u"TypOpr2"_s, type2);
        row.insert(u"NazevStroje"_s, QString(u"Stroj "_s + machine));
        row.insert(u"DruhUdrzby"_s, u"O"_s);
        row.insert(u"ProfPC"_s, ++number);
        insertRow(u"Udrzby"_s, row);
    }
};

TEST_P(DowntimeRulesTest, ByRepairTypeSortsDescendingWithOneEmptyBar)
{
    record(u"M1"_s, QDate(2024, 3, 2), 2.0, u"A"_s, u"A1"_s);
    record(u"M1"_s, QDate(2024, 3, 5), 3.0, u"A"_s, u"A2"_s);
    record(u"M1"_s, QDate(2024, 3, 6), 10.0, u"B"_s);
    record(u"M1"_s, QDate(2024, 3, 7), 4.0, u""_s);
    record(u"M1"_s, QDate(2024, 3, 8), 1.5);                   // no code at all
    record(u"M1"_s, QDate(2024, 3, 9), 0.0);                   // no downtime: no action
    record(u"M1"_s, QDate(2024, 4, 1), 50.0, u"A"_s);          // after the period
    record(u"M2"_s, QDate(2024, 3, 2), 100.0, u"A"_s);         // another machine
    record(u"M1"_s, QDate(2024, 3, 31), 0.5, u"A"_s, u"A1"_s); // the last day counts

    DowntimeByRepairType rules(db());
    const std::vector<TypeDowntime> bars = rules.read({u"M1"_s, from, to});
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].code, u"B"_s);
    EXPECT_DOUBLE_EQ(bars[0].hours, 10);
    EXPECT_EQ(bars[0].colour, 0) << "a stored 0 is black, not missing";
    // Empty and A tie at 5.5 hours, from 4 + 1.5 and 2 + 3 + 0.5, and Empty is expected first. The
    // empty string and the missing code share this one bar.
    EXPECT_EQ(bars[1].code, u"Empty"_s);
    EXPECT_DOUBLE_EQ(bars[1].hours, 5.5);
    EXPECT_EQ(bars[1].actions, 2) << "the record without downtime adds 0";
    EXPECT_FALSE(bars[1].colour);
    EXPECT_EQ(bars[2].code, u"A"_s);
    EXPECT_DOUBLE_EQ(bars[2].hours, 5.5);
    EXPECT_EQ(bars[2].actions, 3);
    EXPECT_EQ(bars[2].colour, 255);
    EXPECT_EQ(bars[2].label, u"[A] \nMechanika"_s);

    // The drill keeps only records whose first type is A: A2 has 3 hours and A1 has 2 + 0.5 = 2.5
    // from two records. The hours without a second type on B and on uncoded records stay out.
    RepairTypeQuery drill{u"M1"_s, from, to, 2, true, {u"A"_s}};
    const std::vector<TypeDowntime> below = rules.read(drill);
    ASSERT_EQ(below.size(), 2u);
    EXPECT_EQ(below[0].code, u"A2"_s);
    EXPECT_EQ(below[1].code, u"A1"_s);
    EXPECT_DOUBLE_EQ(below[1].hours, 2.5);
    EXPECT_EQ(below[1].actions, 2);
    EXPECT_EQ(below[1].label, u"[A1] Ložiska"_s);

    // Without the drill no parent limits the records, so those lacking a second type add up to 10
    // + 4 + 1.5 = 15.5 hours under Empty, ahead of both A codes.
    RepairTypeQuery level2{u"M1"_s, from, to, 2};
    const std::vector<TypeDowntime> byLevel = rules.read(level2);
    ASSERT_FALSE(byLevel.empty()) << "the level list charts level 2 without drilling";
    EXPECT_EQ(byLevel[0].code, u"Empty"_s) << "B, the empty and the uncoded records";
}

TEST_P(DowntimeRulesTest, TypeTrendByIsoWeekInSlotOrder)
{
    record(u"M1"_s, QDate(2020, 12, 28), 1.0, u"A"_s);
    record(u"M2"_s, QDate(2021, 1, 2), 2.0, u"A"_s);
    record(u"M1"_s, QDate(2021, 1, 2), 4.0, u"B"_s);
    record(u"M1"_s, QDate(2021, 1, 4), 8.0, u"A"_s);
    record(u"M3"_s, QDate(2021, 1, 4), 16.0, u"C"_s); // not chosen

    // The slots follow the order of the types asked for, so index 0 is B and index 1 is A. The
    // default scope takes every machine: in week 2020-53, A gets 1 from M1 and 2 from M2.
    const auto table = RepairTypeTrend(db()).read({u"B"_s, u"A"_s}, {}, QDate(2020, 12, 1),
                                                  QDate(2021, 1, 31), PeriodKind::Week);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows().size(), 2u);
    const TrendRow &first = table->rows()[0];
    EXPECT_EQ(first.key, u"2020-53"_s);
    EXPECT_DOUBLE_EQ(first.hours[0], 4);
    EXPECT_DOUBLE_EQ(first.hours[1], 3);
    EXPECT_EQ(first.actions[1], 2);
    EXPECT_DOUBLE_EQ(first.hoursSum, 7);
    EXPECT_EQ(table->rows()[1].key, u"2021-01"_s);
    EXPECT_DOUBLE_EQ(table->rows()[1].hoursSum, 8);

    // Only the M2 record of 2 January 2021 is left. By month its key is 2021-01, while by week the
    // same record fell into 2020-53.
    const auto picked =
        RepairTypeTrend(db()).read({u"A"_s}, MachineScope::picked({u"M2"_s}), QDate(2020, 12, 1),
                                   QDate(2021, 1, 31), PeriodKind::Month);
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->rows().size(), 1u);
    EXPECT_EQ(picked->rows()[0].key, u"2021-01"_s);
    EXPECT_DOUBLE_EQ(picked->rows()[0].hoursSum, 2);
}

TEST_P(DowntimeRulesTest, MachineTrendPerMachineSummaryAndStopPoints)
{
    record(u"M1"_s, QDate(2024, 3, 15), 1.0);
    record(u"M2"_s, QDate(2024, 3, 15), 2.0);
    record(u"M3"_s, QDate(2024, 3, 17), 4.0);
    record(u"M1"_s, QDate(2024, 3, 17), 8.0);
    MachineTrend trend(db());

    // The default scope sums all machines into one figure per day, so 17 March has 4 + 8 = 12.
    // Nothing was recorded on the 16th, and no zero row is made for it.
    const auto days =
        trend.read({}, false, QDate(2024, 3, 15), QDate(2024, 3, 17), PeriodKind::Day);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->rows().size(), 2u) << "a day without records has no period";
    EXPECT_EQ(days->rows()[0].key, u"2024_03_15"_s);
    EXPECT_EQ(days->rows()[1].key, u"2024_03_17"_s);
    EXPECT_DOUBLE_EQ(days->rows()[1].hoursSum, 12);
    EXPECT_EQ(days->rowOf(u"2024_03_17"_s), 1);

    // With the second argument true each picked machine has its own slot, in the order picked: M3
    // with 4 first, then M1 with 1 + 8 = 9.
    const auto each =
        trend.read(MachineScope::picked({u"M3"_s, u"M1"_s}), true, from, to, PeriodKind::Month);
    ASSERT_TRUE(each);
    ASSERT_EQ(each->rows().size(), 1u);
    EXPECT_EQ(each->rows()[0].key, u"2024_03"_s);
    EXPECT_DOUBLE_EQ(each->rows()[0].hours[0], 4);
    EXPECT_DOUBLE_EQ(each->rows()[0].hours[1], 9);
    EXPECT_DOUBLE_EQ(each->rows()[0].hoursSum, 13) << "M2 not picked";

    // S1 holds M1 and M2, so the year adds up to 1 + 2 + 8 = 11.
    const MachineScope subtree = MachineScope::ofStopPoints({u"S1"_s});
    const auto stopPoint = trend.read(subtree, false, from, to, PeriodKind::Year);
    ASSERT_TRUE(stopPoint);
    ASSERT_EQ(stopPoint->rows().size(), 1u);
    EXPECT_DOUBLE_EQ(stopPoint->rows()[0].hoursSum, 11);
    EXPECT_EQ(trend.machineCount(subtree), 2);
    EXPECT_EQ(trend.machineCount({}), 3) << "the top node: all machines";

    // An empty list of stop points means no machine, whereas the default scope means all of them;
    // the two must not be mixed up. The read still returns a table, just one without rows.
    const MachineScope none = MachineScope::ofStopPoints({});
    EXPECT_TRUE(trend.read(none, false, from, to, PeriodKind::Year)->isEmpty());

    // A filter's condition binds its values; a quote in one stays a value.
    const auto filtered = trend.read(
        MachineScope::filtered({u"Nazev = ? OR Nazev = ?"_s, {u"Stroj M2"_s, u"x' OR '1'='1"_s}}),
        false, from, to, PeriodKind::Year);
    ASSERT_TRUE(filtered);
    // Only the name Stroj M2 matches, giving 2 hours. Were the second value read as part of the
    // condition, every record would match and the sum would be 15.
    EXPECT_DOUBLE_EQ(filtered->rows()[0].hoursSum, 2);
}

TEST_P(DowntimeRulesTest, StoppedFillGivesNothing)
{
    // More grouped rows than the fill reads between two looks at the window.
    for (int i = 0; i < 1100; ++i)
        record(u"M1"_s, from.addDays(i), 1.0);
    // Each of the 1100 records has its own day and so its own group. The callback answers false,
    // which ends the read.
    const auto stopped = MachineTrend(db()).read({}, false, from, from.addDays(1100),
                                                 PeriodKind::Day, [] { return false; });
    // A stopped read gives an empty optional, not a table with part of the rows.
    EXPECT_FALSE(stopped);
}

// The bar follows the share of the period's days read, whatever machine
// each record is on.
TEST_P(DowntimeRulesTest, TheFillReportsTheShareOfThePeriodRead)
{
    const QDate start(2024, 1, 1);
    // Records are written from the latest day to the earliest and alternate between M1 and M2, so
    // neither the order of writing nor the machine can produce the rising percentages by chance.
    for (int day = 90; day >= 0; day -= 10)
        record(day % 20 == 0 ? u"M2"_s : u"M1"_s, start.addDays(day), 1.0, u"A"_s);
    // The period has exactly 100 days, so a record's day offset equals its percentage. Day 0 is
    // not reported as 0, and with the last record at day 90 no 100 is expected.
    const QDate end = start.addDays(99);
    const QList<int> expected{10, 20, 30, 40, 50, 60, 70, 80, 90};
    // Both readers are wrapped in the same signature so that one loop can hold them to the same
    // list.
    const std::vector<std::pair<const char *, std::function<bool(const FillProgress &)>>> reads{
        {"by machines",
         [&](const FillProgress &progress) {
             return MachineTrend(db())
                 .read({}, false, start, end, PeriodKind::Day, progress)
                 .has_value();
         }},
        {"by repair type", [&](const FillProgress &progress) {
             return RepairTypeTrend(db())
                 .read({u"A"_s}, {}, start, end, PeriodKind::Day, progress)
                 .has_value();
         }}};
    for (const auto &[name, read] : reads) {
        QList<int> reported;
        // The callback must return true for the read to go on.
        EXPECT_TRUE(read([&](int percent) {
            reported << percent;
            return true;
        })) << name;
        EXPECT_EQ(reported, expected) << name;
    }
}

// The TEST_P bodies run only through an instantiation, and this one covers every such test of the
// fixture.
VELMARIS_INSTANTIATE_BACKENDS(DowntimeRulesTest);

} // namespace
