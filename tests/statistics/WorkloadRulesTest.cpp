/*
 * Checks the rules behind the workload statistics: a worker's booked hours, the figures per week
 * and tool from SetterWork, and the ratio of repairs to preventive maintenance. The plain tests
 * cover labels, period entries, filters and titles without a database. In the fixture tests
 * timeRow() fills UdrzbyPrac for WorkerHours, while record() fills Udrzby and UdrzbyProfs for
 * SetterWork and RepairPreventiveRatio. A ratio runs in stages: RatioPeriod::of turns entries into
 * periods, compute() builds a RatioResult from two of them, and sumByType3 or RatioCharts work on
 * that result, partly changing it in place.
 */
#include "ModuleFixture.h"

#include "statistics/workload/RatioCharts.h"
#include "statistics/workload/RatioPeriod.h"
#include "statistics/workload/RepairPreventiveRatio.h"
#include "statistics/workload/SetterWork.h"
#include "statistics/workload/WorkLabels.h"
#include "statistics/workload/WorkerHours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::workload;

namespace {

TEST(WorkLabels, WeeksCarryTheYearTheyBelongTo)
{
    // A week keeps one label across New Year, with the year taken from ISO: 30 December 2024 and 5
    // January 2025 are both 1.týden25, and 1 January 2021 still belongs to week 53 of 2020. The
    // number has no leading zero.
    const struct
    {
        QDate day;
        const char *label;
    } cases[] = {
        {QDate(2024, 12, 30), "1.týden25"}, {QDate(2025, 1, 5), "1.týden25"},
        {QDate(2021, 1, 1), "53.týden20"},  {QDate(2021, 1, 3), "53.týden20"},
        {QDate(2021, 1, 4), "1.týden21"},   {QDate(2026, 12, 28), "53.týden26"},
        {QDate(2025, 1, 15), "3.týden25"},  {QDate(2024, 2, 2), "5.týden24"},
    };
    // The labels hold a letter outside ASCII, so they are decoded as UTF-8; fromLatin1 would turn
    // it into two characters.
    for (const auto &c : cases)
        EXPECT_EQ(WorkLabels::week(c.day), QString::fromUtf8(c.label))
            << c.day.toString(Qt::ISODate).toStdString();
    // The month name follows the default locale, so the expected text is built through QLocale too
    // and not fixed in one language.
    EXPECT_EQ(WorkLabels::month(QDate(2024, 1, 31)),
              QLocale().standaloneMonthName(1, QLocale::LongFormat) + u"24"_s);
}

TEST(WorkValueFilter, ComparesTheHoursAsShownWithOneDecimal)
{
    const auto keeps = [](const char *comparison, double value, double hours, int actions,
                          WorkMeasure measure) {
        return WorkValueFilter{measure, QString::fromLatin1(comparison), value}.keeps(
            {QDate(), QString(), hours, actions});
    };
    // 7.46 is shown as 7.5 and so equals 7.5, while 7.44 is shown as 7.4. The order operators use
    // the same rounding: 7.46 does not count as less than 7.5.
    EXPECT_TRUE(keeps("=", 7.5, 7.46, 1, WorkMeasure::Hours));
    EXPECT_FALSE(keeps("=", 7.5, 7.44, 1, WorkMeasure::Hours));
    EXPECT_TRUE(keeps("<>", 7.5, 7.44, 1, WorkMeasure::Hours));
    EXPECT_TRUE(keeps(">=", 7.5, 7.46, 1, WorkMeasure::Hours));
    EXPECT_FALSE(keeps("<", 7.5, 7.46, 1, WorkMeasure::Hours));
    EXPECT_TRUE(keeps(">", 2, 0, 3, WorkMeasure::Actions));
    EXPECT_FALSE(keeps(">", 2, 0, 2, WorkMeasure::Actions));
    EXPECT_TRUE(keeps("<=", 2, 0, 2, WorkMeasure::Actions));
    EXPECT_TRUE(keeps("~", 2, 0, 2, WorkMeasure::Actions)); // an unknown operator drops nothing
}

TEST(WorkerHoursPeriod, AnEmptyOrReversedPeriodIsSaid)
{
    // The refusal is a text, and an empty one means that the period can be used. A single day,
    // with both ends equal, is accepted.
    EXPECT_FALSE(WorkerHours::periodRefusal(QDate(), QDate(2024, 1, 1)).isEmpty());
    EXPECT_FALSE(WorkerHours::periodRefusal(QDate(2024, 2, 1), QDate(2024, 1, 1)).isEmpty());
    EXPECT_TRUE(WorkerHours::periodRefusal(QDate(2024, 1, 1), QDate(2024, 1, 1)).isEmpty());
}

TEST(RatioPeriodEntries, EveryEntryIsANumberOfItsRange)
{
    using K = RatioPeriodKind;
    // The part is read as a number, so 3 and 03 name the same month, and it has to lie in the
    // range of its kind: 13 is no month and 54 no week. Week 53 is accepted for 2021 although that
    // ISO year has only 52 weeks; RatioPeriodsSelectTheirDays shows what it finds.
    const struct
    {
        K kind;
        const char *year;
        const char *part;
        bool valid;
    } cases[] = {
        {K::Year, "2024", "", true},      {K::Year, "", "", false},
        {K::Year, "20x4", "", false},     {K::Month, "2024", "3", true},
        {K::Month, "2024", "03", true},   {K::Month, "2024", "13", false},
        {K::Month, "2024", "", false},    {K::Quarter, "2024", "4", true},
        {K::Quarter, "2024", "x", false}, {K::Week, "2021", "53", true},
        {K::Week, "2021", "54", false},   {K::Week, "", "1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RatioPeriod::of(
                      c.kind, {QString::fromLatin1(c.year), QString::fromLatin1(c.part), {}, {}})
                      .has_value(),
                  c.valid)
            << c.year << " " << c.part;
    // A from-to period leaves year and part empty and rests on the two dates; a missing start or a
    // reversed order gives no period.
    EXPECT_FALSE(RatioPeriod::of(K::FromTo, {{}, {}, QDate(2024, 3, 2), QDate(2024, 3, 1)}));
    EXPECT_FALSE(RatioPeriod::of(K::FromTo, {{}, {}, QDate(), QDate(2024, 3, 1)}));
    EXPECT_EQ(RatioPeriod::refusal(), u"Chybně zadané období!"_s);
}

TEST(RatioPeriodTitle, TicksChooseTheLabels)
{
    using K = RatioPeriodKind;
    // Only ticked labels are shown: two are joined by x, one stands alone, and with none even the
    // word for the kind is dropped.
    EXPECT_EQ(RatioPeriod::titleOf(K::Year, u"2023"_s, u"2024"_s, true, true),
              u"rok 2023 x 2024"_s);
    EXPECT_EQ(RatioPeriod::titleOf(K::Month, u"3/2024"_s, u"4/2024"_s, false, true),
              u"měsíc 4/2024"_s);
    EXPECT_EQ(RatioPeriod::titleOf(K::Week, u"1/2024"_s, u"2/2024"_s, false, false), QString());
    EXPECT_EQ(RatioPeriod::labelOf(K::FromTo, {{}, {}, QDate(2024, 3, 1), QDate(2024, 3, 31)}),
              u"01.03.2024-31.03.2024"_s);
}

TEST(RatioFilterLines, OneLineForTheSameFilter)
{
    // The conditions are compared, not the names. Both sides have a, so one line without a number
    // is enough, here under the name of the ticked side; different conditions get numbered lines.
    EXPECT_EQ(RatioCharts::filterLines(u"a"_s, u"A"_s, false, u"a"_s, u"B"_s, true),
              QStringList{u"filtr : B"_s});
    EXPECT_EQ(RatioCharts::filterLines(u"a"_s, u"A"_s, true, u"b"_s, u"B"_s, true),
              (QStringList{u"filtr1 : A"_s, u"filtr2 : B"_s}));
    EXPECT_TRUE(RatioCharts::filterLines({}, {}, false, {}, {}, false).isEmpty());
}

class WorkloadRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Typ3"_s, u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,
                      u"StrojeRights"_s});
    }

    // ProfPC comes from a counter shared by the whole run, so rows of the same machine stay
    // distinct. The tests vary only worker, day and hours.
    void timeRow(qint64 worker, QDate day, double hours)
    {
        static int number = 0;
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"O"_s},
                   {u"ProfPC"_s, ++number},
                   {u"OsobniCislo"_s, worker},
                   {u"KodProfs"_s, u"E"_s},
                   {u"Hodiny"_s, hours},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))}});
    }

    // A performed maintenance record, its first professions as given.
    int record(const QString &machine, const QDateTime &when, const QVariantMap &fields,
               const QStringList &professions = {})
    {
        static int number = 0;
        ++number;
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                        {u"DruhUdrzby"_s, u"O"_s},
                        {u"ProfPC"_s, number},
                        {u"Datum"_s, when}};
        // Inserting a map replaces the values of equal keys, so the fields given by a test win
        // over the defaults above.
        row.insert(fields);
        insertRow(u"Udrzby"_s, row);
        // The professions share the record's key and are written in the given order, which matters
        // because the ratio charges the downtime to the first one.
        for (const QString &profession : professions)
            insertRow(u"UdrzbyProfs"_s,
                      {{u"IDstroje"_s, machine},
                       {u"IDprof"_s, u"O"_s},
                       {u"ProfPC"_s, number},
                       {u"KodProfs"_s, profession}});
        return number;
    }

    static QDateTime at(int y, int m, int d, int h = 0)
    {
        return QDateTime(QDate(y, m, d), QTime(h, 0));
    }

    static RatioPeriod year(const char *y)
    {
        return *RatioPeriod::of(RatioPeriodKind::Year, {QString::fromLatin1(y), {}, {}, {}});
    }

    // The optional from compute() is dereferenced without a check, so this helper is only for runs
    // that are expected to finish.
    RatioResult ratio(const RatioPeriod &first, const RatioPeriod &second,
                      const SqlCondition &repairs = {}, const SqlCondition &preventive = {})
    {
        return *RepairPreventiveRatio(db()).compute({first, second}, repairs, preventive);
    }

    // The pointer leads into result.rows, so it must not be used after the rows are sorted, summed
    // or destroyed. Null means that the machine has no row.
    static const RatioRow *rowOf(const RatioResult &result, const QString &machine)
    {
        for (const RatioRow &row : result.rows)
            if (row.machine == machine)
                return &row;
        return nullptr;
    }
};

TEST_P(WorkloadRulesTest, WorkerWeeksAcrossTheTurnOfTheYear)
{
    // Seven days of 1 h, from Monday 30 December to Sunday 5 January, form one ISO week that must
    // not be split at New Year. The 5 h of worker 8 would show in the sum if the worker were
    // ignored.
    for (int d = 0; d < 7; ++d)
        timeRow(7, QDate(2024, 12, 30).addDays(d), 1.0);
    timeRow(8, QDate(2024, 12, 31), 5.0); // another worker
    const WorkerHours hours(db());
    const auto week = hours.read(7, QDate(2024, 12, 30), QDate(2025, 1, 5), WorkGrouping::Week);
    ASSERT_EQ(week.size(), 1u);
    EXPECT_EQ(week[0].label, u"1.týden25"_s);
    EXPECT_DOUBLE_EQ(week[0].hours, 7);
    EXPECT_EQ(week[0].actions, 7);

    // 1 January 2024 is a Monday, so 52 full weeks run to 29 December and the last two days belong
    // to week 1 of 2025. That makes 53 rows, the first 52 without hours; grouping by week number
    // alone would merge the first with the last.
    const auto year = hours.read(7, QDate(2024, 1, 1), QDate(2024, 12, 31), WorkGrouping::Week);
    ASSERT_FALSE(year.empty());
    EXPECT_EQ(year.front().label, u"1.týden24"_s);
    EXPECT_EQ(year.back().label, u"1.týden25"_s);
    EXPECT_DOUBLE_EQ(year.back().hours, 2); // 30 and 31 December
    EXPECT_EQ(year.size(), 53u);

    const auto days = hours.read(7, QDate(2024, 12, 29), QDate(2024, 12, 31), WorkGrouping::Day);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].day, QDate(2024, 12, 29));
    EXPECT_EQ(days[0].actions, 0); // a day without rows still has its row
    EXPECT_DOUBLE_EQ(days[2].hours, 1);

    const auto months = hours.read(7, QDate(2024, 12, 31), QDate(2025, 1, 2), WorkGrouping::Month);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_DOUBLE_EQ(months[0].hours, 1);
    EXPECT_DOUBLE_EQ(months[1].hours, 2);
}

TEST_P(WorkloadRulesTest, WorkerWeekFiftyThreeListsItsJanuaryDays)
{
    for (int d = 1; d <= 10; ++d)
        timeRow(7, QDate(2021, 1, d), 0.5);
    const WorkerHours hours(db());
    // 1 to 3 January 2021 lie in week 53 of 2020 and give 3 * 0.5 = 1.5 h; 4 to 10 January form
    // week 1.
    const auto rows = hours.read(7, QDate(2021, 1, 1), QDate(2021, 1, 10), WorkGrouping::Week);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label, u"53.týden20"_s);
    EXPECT_DOUBLE_EQ(rows[0].hours, 1.5);
    EXPECT_EQ(rows[1].label, u"1.týden21"_s);
    // timeRows picks the records behind one row by that row's label, so it needs the label just as
    // read() made it.
    const auto listed =
        hours.timeRows(7, QDate(2021, 1, 1), QDate(2021, 1, 10), WorkGrouping::Week, rows[0].label);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.front().day, QDate(2021, 1, 1));
    EXPECT_EQ(listed.back().day, QDate(2021, 1, 3));
    EXPECT_TRUE(hours.read(9, QDate(2021, 1, 2), QDate(2021, 1, 1), WorkGrouping::Day).empty());
}

TEST_P(WorkloadRulesTest, SetterFiguresOfOneWeek)
{
    // Three records on two tools within one week: 0.5 + 1.5 + 1.0 = 3 h, on average 1 h a record.
    // T1 is counted once in tools.
    record(u"T1"_s, at(2024, 3, 11), {{u"Trvani"_s, 0.5}});
    record(u"T1"_s, at(2024, 3, 12), {{u"Trvani"_s, 1.5}});
    record(u"T2"_s, at(2024, 3, 13), {{u"Trvani"_s, 1.0}});
    const SetterWork work(db());
    const auto weeks = work.read(SetterCalculation::PerWeek, {});
    ASSERT_EQ(weeks.size(), 1u);
    const SetterRow &w = weeks[0];
    EXPECT_EQ(w.actions, 3);
    EXPECT_EQ(w.tools, 2);
    EXPECT_DOUBLE_EQ(w.hours, 3.0);
    EXPECT_DOUBLE_EQ(w.average, 1.0);
    EXPECT_DOUBLE_EQ(w.minimum, 0.5);
    EXPECT_DOUBLE_EQ(w.maximum, 1.5);
    EXPECT_EQ(w.order, 1);

    const auto tools = work.read(SetterCalculation::PerTool, {});
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[1].machine, u"T2"_s);
    // order is not the row's index: T2 is the second row but has 3, its record being the third one
    // written.
    EXPECT_EQ(tools[1].order, 3);
    EXPECT_DOUBLE_EQ(tools[1].minimum, 1.0);
    EXPECT_DOUBLE_EQ(tools[1].maximum, tools[1].hours);
    EXPECT_DOUBLE_EQ(tools[1].average, tools[1].hours);
}

TEST_P(WorkloadRulesTest, SetterWeeksToolsAndRights)
{
    // 30 December and 2 January share week 1 of 2025; 9 January is in week 2. The second record
    // has no Trvani but still counts as an action.
    record(u"T1"_s, at(2024, 12, 30), {{u"Trvani"_s, 2.0}});
    record(u"T1"_s, at(2025, 1, 2), {});
    record(u"T1"_s, at(2025, 1, 9), {{u"Trvani"_s, 1.0}});
    record(u"T2"_s, at(2025, 1, 9), {{u"Trvani"_s, 4.0}});
    const SetterWork work(db());
    const auto weeks = work.read(SetterCalculation::PerWeek, {});
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].week, u"1.týden25"_s);
    EXPECT_EQ(weeks[0].actions, 2);
    EXPECT_DOUBLE_EQ(weeks[0].minimum, 0); // a record without duration counts 0 h

    auto perToolWeek = work.read(SetterCalculation::PerToolAndWeek, {});
    ASSERT_EQ(perToolWeek.size(), 3u);
    const auto t1 = SetterWork::rowsOfTool(perToolWeek, u"t1"_s);
    ASSERT_EQ(t1.size(), 2u);
    EXPECT_EQ(t1[1].week, u"2.týden25"_s);
    // Sorting works in place on the rows of 2, 1 and 4 h and brings the 1 h of T1 to the front.
    // sortByOrder then uses the stored order to bring back the earlier sequence.
    SetterWork::sortBy(perToolWeek, SetterMeasure::Hours, true);
    EXPECT_EQ(perToolWeek[0].week, u"2.týden25"_s); // T1's smaller week first
    SetterWork::sortByOrder(perToolWeek);
    EXPECT_EQ(perToolWeek[0].week, u"1.týden25"_s);

    // A user without machine rights sees nothing; rights to T2 show T2.
    EXPECT_TRUE(work.read(SetterCalculation::PerTool,
                          SqlCondition::machineRights(5, false, u"Udrzby.EvidCisloStroje"_s))
                    .empty());
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"T2"_s}, {u"KODUIS"_s, 5}});
    const auto seen = work.read(SetterCalculation::PerTool,
                                SqlCondition::machineRights(5, false, u"Udrzby.EvidCisloStroje"_s));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].machine, u"T2"_s);
    // The second argument, when true, lifts the restriction, so T1 appears too although user 5 has
    // rights only to T2.
    EXPECT_EQ(work.read(SetterCalculation::PerTool,
                        SqlCondition::machineRights(5, true, u"Udrzby.EvidCisloStroje"_s))
                  .size(),
              2u);
}

TEST_P(WorkloadRulesTest, RatioOfTheWorkedExample)
{
    record(u"M"_s, at(2024, 3, 1),
           {{u"TypUdr"_s, u"Oprava"_s},
            {u"SumaClovHod"_s, 4},
            {u"Trvani"_s, 2},
            {u"Prostoj"_s, 3},
            {u"TypProstoje"_s, u"Mpor"_s}},
           {u"A"_s});
    record(u"M"_s, at(2024, 3, 2),
           {{u"TypUdr"_s, u"Preventivní"_s},
            {u"SumaClovHod"_s, 1},
            {u"Trvani"_s, 1},
            {u"Prostoj"_s, 0}},
           {u"B"_s});
    record(u"M"_s, at(2024, 3, 3),
           {{u"TypUdr"_s, u"Preventivní"_s},
            {u"SumaClovHod"_s, 3},
            {u"Trvani"_s, 1.5},
            {u"Prostoj"_s, 1},
            {u"TypProstoje"_s, u"Epor"_s}});
    const RatioResult result = ratio(year("2024"), year("2020"));
    ASSERT_EQ(result.rows.size(), 1u);
    // The ratio divides person-hours: 4 for repairs by 1 + 3 = 4 for preventive work gives 1. The
    // shares use Trvani instead: 2.5 of 4.5 h is 55.56 % and 2 of 4.5 h is 44.44 %, rounded to two
    // decimals.
    const RatioFigures &f = result.rows[0].periods[0];
    EXPECT_EQ(f.repairs, 1);
    EXPECT_DOUBLE_EQ(f.repairHours, 4);
    EXPECT_DOUBLE_EQ(f.repairDuration, 2);
    EXPECT_EQ(f.preventive, 2);
    EXPECT_DOUBLE_EQ(f.preventiveHours, 4);
    EXPECT_DOUBLE_EQ(f.preventiveDuration, 2.5);
    ASSERT_TRUE(f.ratio);
    EXPECT_DOUBLE_EQ(*f.ratio, 1);
    EXPECT_DOUBLE_EQ(f.downtime, 4);
    EXPECT_DOUBLE_EQ(f.mechanical, 3);
    EXPECT_DOUBLE_EQ(f.electrical, 1);
    EXPECT_EQ(result.professions, (QStringList{u"A"_s, u"B"_s}));
    // A gets the 3 h of the repair. The last record has 1 h of downtime but no profession, so the
    // columns add up to 3 of the 4 h.
    EXPECT_DOUBLE_EQ(f.professions[0], 3);
    EXPECT_DOUBLE_EQ(f.professions[1], 0);
    EXPECT_DOUBLE_EQ(*f.preventiveShare(), 55.56);
    EXPECT_DOUBLE_EQ(*f.correctiveShare(), 44.44);
    EXPECT_DOUBLE_EQ(result.totals.downtime, 4);
    EXPECT_DOUBLE_EQ(result.totals.preventiveDuration, 2.5);
    EXPECT_DOUBLE_EQ(result.totals.mechanical, 3);
    EXPECT_DOUBLE_EQ(result.totals.electrical, 1);
    // 2020 has no records, yet the row still holds a second period, marked as not found in the
    // repairs source.
    EXPECT_FALSE(result.rows[0].periods[1].fromRepairs);
}

TEST_P(WorkloadRulesTest, RatioClassifiesByExactKindAndAnyCaseDowntime)
{
    record(u"M1"_s, at(2024, 5, 1),
           {{u"TypUdr"_s, u"oprava"_s},
            {u"SumaClovHod"_s, 2},
            {u"Trvani"_s, 1.5},
            {u"Prostoj"_s, 2},
            {u"TypProstoje"_s, u"MPOR"_s}});
    record(u"M1"_s, at(2024, 5, 2),
           {{u"TypUdr"_s, u"Oprava"_s},
            {u"SumaClovHod"_s, 1},
            {u"Trvani"_s, 0.5},
            {u"Prostoj"_s, 1},
            {u"TypProstoje"_s, u"mpor"_s}});
    record(u"M2"_s, at(2024, 5, 2), {{u"TypUdr"_s, u"Oprava"_s}, {u"SumaClovHod"_s, 0}});
    const RatioResult result = ratio(year("2024"), year("2024"));
    const RatioRow *m1 = rowOf(result, u"M1"_s);
    ASSERT_TRUE(m1);
    const RatioFigures &f = m1->periods[0];
    EXPECT_EQ(f.repairs, 1);
    EXPECT_EQ(f.preventive, 1); // "oprava" is preventive
    // TypProstoje is matched in any case, unlike TypUdr, so MPOR and mpor add up to 2 + 1 = 3 h.
    // The preventive share is 1.5 of 2 h, and the ratio is 1 to 2 person-hours.
    EXPECT_DOUBLE_EQ(f.mechanical, 3);
    EXPECT_DOUBLE_EQ(*f.preventiveShare(), 75.0);
    EXPECT_DOUBLE_EQ(*f.correctiveShare(), 25.0);
    EXPECT_DOUBLE_EQ(*f.ratio, 0.5);
    // A machine without preventive person-hours has no ratio and no shares.
    const RatioRow *m2 = rowOf(result, u"M2"_s);
    ASSERT_TRUE(m2);
    EXPECT_FALSE(m2->periods[0].ratio);
    EXPECT_FALSE(m2->periods[0].preventiveShare());
}

TEST_P(WorkloadRulesTest, RatioRunShowsItsEightPassesInOrder)
{
    record(u"M1"_s, at(2024, 3, 5), {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M2"_s, at(2024, 3, 6), {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M2"_s, at(2024, 3, 7), {{u"TypUdr"_s, u"Preventivní"_s}});
    std::vector<std::pair<int, int>> shown;
    // The second period has no records: its passes still run to their end.
    ASSERT_TRUE(RepairPreventiveRatio(db()).compute(
        {year("2024"), year("1999")}, {}, {}, {},
        [&shown](int pass, int percent) { shown.emplace_back(pass, percent); }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), std::pair(1, 0));
    EXPECT_EQ(shown.back(), std::pair(8, 100));
    // The start values match the first call, already checked to be (1, 0). From there a pass has
    // to reach 100 before the next number begins, and its percentage must not fall on the way.
    int pass = 1;
    int percent = 0;
    for (const auto &[p, done] : shown) {
        if (p != pass) {
            EXPECT_EQ(percent, 100) << "pass " << pass << " ends at its whole";
            EXPECT_EQ(p, pass + 1) << "no pass is skipped";
        } else {
            EXPECT_GE(done, percent) << "pass " << p;
        }
        pass = p;
        percent = done;
    }
}

TEST_P(WorkloadRulesTest, RatioPeriodsSelectTheirDays)
{
    record(u"M"_s, at(2020, 12, 31), {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M"_s, at(2021, 1, 2), {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M"_s, at(2024, 3, 31), {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M"_s, at(2024, 3, 31, 10), {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M"_s, at(2024, 3, 1, 10), {{u"TypUdr"_s, u"Oprava"_s}});
    // The second period, 1999, has no records, so a match can come only from the first one.
    // Without a match there is no row to read, hence the 0.
    const auto count = [&](RatioPeriodKind kind, const RatioPeriodEntry &entry) {
        const RatioResult r = ratio(*RatioPeriod::of(kind, entry), year("1999"));
        return r.rows.empty() ? 0 : r.rows[0].periods[0].repairs;
    };
    // A week is matched by calendar year and ISO week number, unlike in WorkLabels. 2 January 2021
    // is therefore found under 2021 and week 53, and 31 December 2020 under 2020 and week 53.
    EXPECT_EQ(count(RatioPeriodKind::Week, {u"2021"_s, u"53"_s, {}, {}}), 1);
    EXPECT_EQ(count(RatioPeriodKind::Week, {u"2020"_s, u"53"_s, {}, {}}), 1);
    EXPECT_EQ(count(RatioPeriodKind::Month, {u"2024"_s, u"3"_s, {}, {}}), 3);
    EXPECT_EQ(count(RatioPeriodKind::Month, {u"2024"_s, u"03"_s, {}, {}}), 3);
    EXPECT_EQ(count(RatioPeriodKind::Quarter, {u"2024"_s, u"1"_s, {}, {}}), 3);
    // The end of a from-to period is the midnight that begins its last day. Of the two records on
    // 31 March the one at 0:00 counts and the one at 10:00 does not, so the result is 2 where the
    // month gives 3.
    EXPECT_EQ(count(RatioPeriodKind::FromTo, {{}, {}, QDate(2024, 3, 1), QDate(2024, 3, 31)}), 2);
}

TEST_P(WorkloadRulesTest, RatioSourcesKeepTheirOwnConditions)
{
    record(u"M1"_s, at(2024, 5, 1), {{u"TypUdr"_s, u"Oprava"_s}, {u"SumaClovHod"_s, 2}});
    record(u"M2"_s, at(2024, 5, 1), {{u"TypUdr"_s, u"Prev"_s}, {u"SumaClovHod"_s, 4}});
    // The repairs source is narrowed to M2, the preventive source to the machines of user 3, who
    // has no rights here. M1 therefore passes neither condition.
    const RatioResult result =
        ratio(year("2024"), year("2023"), {u"EvidCisloStroje = ?"_s, {u"M2"_s}},
              SqlCondition::machineRights(3, false, u"Udrzby.EvidCisloStroje"_s));
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].machine, u"M2"_s);
    // fromRepairs says that the machine passed the condition of the repairs source, not that it
    // had a repair: M2 has only a preventive record, so the count is 0.
    EXPECT_EQ(result.rows[0].periods[0].repairs, 0);
    EXPECT_TRUE(result.rows[0].periods[0].fromRepairs);
    EXPECT_FALSE(result.rows[0].periods[0].fromPreventive);
}

TEST_P(WorkloadRulesTest, RatioTenProfessionsAndTheFirstProfessionRule)
{
    for (int k = 0; k < 11; ++k)
        record(u"M"_s, at(2024, 1, 1 + k), {{u"TypUdr"_s, u"Oprava"_s}, {u"Prostoj"_s, 1}},
               {QString(u"P"_s + QChar(u'A' + k))});
    record(u"M"_s, at(2024, 2, 1), {{u"TypUdr"_s, u"Oprava"_s}, {u"Prostoj"_s, 5}},
           {u"PB"_s, u"PC"_s});
    const RatioResult result = ratio(year("2024"), year("2023"));
    // All eleven professions are listed, but the figures have columns for ten. The total is 11 * 1
    // + 5 = 16 h, and without the hour of PK the columns hold 15.
    ASSERT_EQ(result.professions.size(), 11);
    const RatioFigures &f = result.rows[0].periods[0];
    EXPECT_DOUBLE_EQ(f.downtime, 16);
    EXPECT_DOUBLE_EQ(f.professions[1], 6); // the whole downtime to the first profession
    EXPECT_DOUBLE_EQ(f.professions[2], 1);
    double inColumns = 0;
    for (double each : f.professions)
        inColumns += each;
    EXPECT_DOUBLE_EQ(inColumns, 15); // the eleventh gets no column
}

TEST_P(WorkloadRulesTest, RatioByType3DropsMachinesWithoutType)
{
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"L"_s}, {u"Nazev"_s, u"Lisy"_s}});
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"X"_s}, {u"Nazev"_s, u"Nepoužitý"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis 1"_s}, {u"Typ3"_s, u"L"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Lis 2"_s}, {u"Typ3"_s, u"L"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    for (const QString &m : {u"M1"_s, u"M2"_s, u"M3"_s}) {
        record(m, at(2024, 5, 1), {{u"TypUdr"_s, u"Oprava"_s}, {u"SumaClovHod"_s, 1}});
        record(m, at(2024, 5, 2), {{u"TypUdr"_s, u"Prev"_s}, {u"SumaClovHod"_s, 4}});
    }
    RatioResult result = ratio(year("2024"), year("2023"));
    // Replaces the machine rows in the result itself by rows per type, with the code in machine
    // and the type's name in name. Type X has no machines and gets no row.
    RepairPreventiveRatio(db()).sumByType3(result);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].machine, u"L"_s);
    EXPECT_EQ(result.rows[0].name, u"Lisy"_s);
    EXPECT_EQ(result.rows[0].periods[0].repairs, 2);
    // The ratio is formed anew from the sums, (1 + 1) / (4 + 4) = 0.25; adding the ratios of the
    // two machines would give 0.5.
    EXPECT_DOUBLE_EQ(*result.rows[0].periods[0].ratio, 0.25);
    EXPECT_TRUE(result.byType3);
}

TEST_P(WorkloadRulesTest, RatioViewsDrawFromTheComputedTable)
{
    record(u"M1"_s, at(2024, 5, 1), {{u"TypUdr"_s, u"Oprava"_s}, {u"Prostoj"_s, 3}}, {u"E"_s});
    record(u"M2"_s, at(2024, 5, 1), {{u"TypUdr"_s, u"Oprava"_s}, {u"Prostoj"_s, 1}}, {u"M"_s});
    record(u"M2"_s, at(2024, 5, 3), {{u"TypUdr"_s, u"Oprava"_s}});
    RatioResult result = ratio(year("2024"), year("2023"));
    // Sorting changes the result itself, so the pictures below are drawn from the rows in this
    // order.
    RatioCharts::sortFor(result, RatioView::Counts);
    EXPECT_EQ(result.rows[0].machine, u"M1"_s);
    RatioChartOptions options;
    options.view = RatioView::Professions;
    // With the second period off, each profession has one bar set, titled by the profession and
    // label1; E and M make two.
    options.second = false;
    options.label1 = u"2024"_s;
    options.periodTitle = u"rok 2024"_s;
    const auto picture = RatioCharts::picture(result, options);
    ASSERT_EQ(picture.barSets.size(), 2u);
    EXPECT_EQ(picture.barSets[0].title, u"E_2024"_s);
    EXPECT_EQ(picture.perPage, 1);
    EXPECT_TRUE(picture.title.startsWith(u"Suma prostojů podle profesí (rok 2024)"_s));
    options.view = RatioView::DowntimeAndPreventive;
    options.measures = RatioMeasures::First;
    const auto downtime = RatioCharts::picture(result, options);
    ASSERT_EQ(downtime.barSets.size(), 1u);
    ASSERT_EQ(downtime.lines.size(), 1u);
    // The line carries the downtime of both machines, 3 + 1 = 4 h, not the 3 h of M1 alone.
    EXPECT_DOUBLE_EQ(*downtime.lines[0].values[0], 4);
    EXPECT_EQ(RatioCharts::sumTexts(result, RatioView::DowntimeAndPreventive)[0],
              u"SUMp = "_s + QLocale().toString(4.0, 'g', QLocale::FloatingPointShortest)
                  + u" hod"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(WorkloadRulesTest);

} // namespace
