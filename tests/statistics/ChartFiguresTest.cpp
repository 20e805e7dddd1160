/*
 * Checks the figures behind the statistics charts: costs, hours and counts by period, use of
 * available time, reaction time by shift, and hours by repair category. The plain tests call the
 * static calculations with values made in code, while ChartFiguresTest writes rows into the tables
 * and reads the figures back. Many rows exist to be left out, lying just outside the range or
 * lacking a partner row, so the expected totals show where each boundary runs.
 */
#include "ModuleFixture.h"

#include "statistics/charts/AvailableTimeUse.h"
#include "statistics/charts/PeriodComparison.h"
#include "statistics/charts/PmCmCiHours.h"
#include "statistics/charts/ReactionTime.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::charts;

namespace {

// Amounts are stored as whole ten-thousandths: 0.5 becomes 5000 and 100 becomes 1000000. The
// conversion cuts off anything finer.
qint64 money(double value)
{
    return qint64(value * 10000);
}

QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

TEST(PeriodComparisonPeriods, KeysWithoutLeadingZerosAndAtMostTwelve)
{
    // A month counts as soon as the range touches it: 31 January to 1 March is about four weeks
    // but gives three keys.
    EXPECT_EQ(PeriodComparison::periods(QDate(2023, 1, 31), QDate(2023, 3, 1), true),
              (QStringList{u"2023-1"_s, u"2023-2"_s, u"2023-3"_s}));
    EXPECT_EQ(PeriodComparison::periods(QDate(2023, 1, 1), QDate(2023, 12, 31), true).size(), 12);
    // Exactly one year, yet it starts and ends in the middle of a January, so it touches 13
    // calendar months and is refused.
    const int thirteen =
        int(PeriodComparison::periods(QDate(2023, 1, 15), QDate(2024, 1, 14), true).size());
    EXPECT_EQ(thirteen, 13);
    EXPECT_EQ(PeriodComparison::periodsRefusal(thirteen, true), u"Vyberte max 12 měsíců!"_s);
    EXPECT_EQ(PeriodComparison::periods(QDate(2013, 1, 1), QDate(2024, 12, 31), false).size(), 12);
    EXPECT_EQ(PeriodComparison::periodsRefusal(13, false), u"Vyberte max 12 roků!"_s);
    // Keys come in date order. Sorted as text, "2023-10" would stand before "2023-7", as the
    // months have no leading zero.
    EXPECT_EQ(PeriodComparison::periods(QDate(2023, 7, 1), QDate(2024, 6, 30), true).front(),
              u"2023-7"_s);
    // The from-date strictly before the to-date.
    EXPECT_EQ(PeriodComparison::datesRefusal(QDate(2023, 1, 1), QDate(2023, 1, 1)),
              u"Zadejte datum od - do!"_s);
    EXPECT_EQ(PeriodComparison::datesRefusal(QDate(), QDate(2023, 1, 1)),
              u"Zadejte datum od - do!"_s);
    EXPECT_TRUE(PeriodComparison::datesRefusal(QDate(2023, 1, 1), QDate(2023, 1, 2)).isEmpty());
    // No Typ3 chosen is an error only while the second argument is false; with true the empty
    // choice is accepted.
    EXPECT_EQ(PeriodComparison::typ3Refusal(0, false), u"Vyberte Typ3!"_s);
    EXPECT_TRUE(PeriodComparison::typ3Refusal(0, true).isEmpty());
}

TEST(ReactionTimeSplit, TheFourCasesOverTheShifts)
{
    // A shift whose end is not after its start runs past midnight: 22:00 to 6:00 ends on the next
    // day. Without that step its end would lie before its beginning.
    const auto shift = [](QDate day, int number, const char *team, QTime from, QTime to) {
        QDateTime end(day, to);
        if (to <= from)
            end = QDateTime(day.addDays(1), to);
        return CalendarShift{day, number, QString::fromLatin1(team), QDateTime(day, from), end};
    };
    const QDate d(2024, 3, 5);
    // The four shifts join without a gap from 5 March 6:00 to 6 March 14:00, so each hour of the
    // spans below belongs to exactly one team.
    const std::vector<CalendarShift> day = {shift(d, 1, "A", QTime(6, 0), QTime(14, 0)),
                                            shift(d, 2, "B", QTime(14, 0), QTime(22, 0)),
                                            shift(d, 3, "C", QTime(22, 0), QTime(6, 0)),
                                            shift(d.addDays(1), 1, "A", QTime(6, 0), QTime(14, 0))};
    // Inside one shift: type 1 for that team only.
    auto parts = ReactionTime::split(1, at(2024, 3, 5, 10), {}, at(2024, 3, 5, 11, 30), day);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].team, u"A"_s);
    EXPECT_EQ(parts[0].type, 1);
    EXPECT_DOUBLE_EQ(parts[0].hours, 1.5);
    // Across a shift change: type 2 and type 3.
    parts = ReactionTime::split(2, at(2024, 3, 5, 13), {}, at(2024, 3, 5, 15), day);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].type, 2);
    EXPECT_DOUBLE_EQ(parts[0].hours, 1.0);
    EXPECT_EQ(parts[1].team, u"B"_s);
    EXPECT_EQ(parts[1].type, 3);
    EXPECT_DOUBLE_EQ(parts[1].hours, 1.0);
    // A whole shift between: types 2, 4, 3.
    parts = ReactionTime::split(3, at(2024, 3, 5, 20), {}, at(2024, 3, 6, 7), day);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].team, u"B"_s);
    EXPECT_DOUBLE_EQ(parts[0].hours, 2.0);
    EXPECT_EQ(parts[1].team, u"C"_s);
    EXPECT_EQ(parts[1].type, 4);
    EXPECT_DOUBLE_EQ(parts[1].hours, 8.0);
    EXPECT_EQ(parts[2].team, u"A"_s);
    EXPECT_EQ(parts[2].type, 3);
    EXPECT_DOUBLE_EQ(parts[2].hours, 1.0);
    // The parts come in order of time, B, C, A; the sums come ordered by team, so A stands first.
    const std::vector<TeamReaction> teams = ReactionTime::sumByTeam(parts);
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].team, u"A"_s);
    EXPECT_EQ(teams[1].team, u"B"_s);
}

TEST(PmCmCiCategories, CodesOfBothInstallations)
{
    EXPECT_EQ(PmCmCiHours::categoryOfCode(u"02"_s), u"PM"_s);
    // The code is streamed into the message because a failure inside the loop would not otherwise
    // say which one it was.
    for (const char *code : {"01", "05", "06", "07", "20"})
        EXPECT_EQ(PmCmCiHours::categoryOfCode(QString::fromLatin1(code)), u"CM"_s) << code;
    EXPECT_EQ(PmCmCiHours::categoryOfCode(u"03"_s), u"CI"_s);
    EXPECT_EQ(PmCmCiHours::categoryOfCode(u"10"_s), u"PM"_s);
    EXPECT_EQ(PmCmCiHours::categoryOfCode(u"30"_s), u"CI"_s);
    // An unknown code gives an empty text and no default category; hours under such a code are
    // left out of the sums.
    EXPECT_TRUE(PmCmCiHours::categoryOfCode(u"04"_s).isEmpty());
}

// Tables start empty and the helpers fill in only the columns that the figures need. A test passes
// further columns in a map, which also replaces a helper's default when the key is the same.
class ChartFiguresTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Typ3"_s, u"Udrzby"_s, u"UdrzbyPrac"_s, u"PracDispCas"_s,
                      u"TeamDispCas"_s, u"Pracovnici"_s, u"CisTeam"_s, u"TypOpr1"_s, u"Profese"_s,
                      u"Hlaseni"_s, u"KalendarSmen"_s, u"DefiniceSmen"_s});
    }

    void record(const QString &machine, const QDateTime &when, const QVariantMap &fields = {})
    {
        // Raised before use, so after the call m_number is still the ProfPC of the record just
        // written. Tests rely on this to attach work to it.
        ++m_number;
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, machine},
                        {u"DruhUdrzby"_s, u"O"_s},
                        {u"ProfPC"_s, m_number},
                        {u"Datum"_s, when}};
        row.insert(fields);
        insertRow(u"Udrzby"_s, row);
    }

    void work(qint64 worker, const QDateTime &when, double hours, const QVariantMap &fields = {})
    {
        // Work draws on the same counter, so by default its ProfPC matches no record. To join work
        // to a record, pass its number as ProfPC; the argument is evaluated before the counter
        // moves on.
        ++m_number;
        QVariantMap row{{u"IDstroje"_s, u"M1"_s}, {u"IDprof"_s, u"O"_s},
                        {u"ProfPC"_s, m_number},  {u"OsobniCislo"_s, worker},
                        {u"KodProfs"_s, u"E"_s},  {u"Hodiny"_s, hours},
                        {u"Datum"_s, when}};
        row.insert(fields);
        insertRow(u"UdrzbyPrac"_s, row);
    }

    int m_number = 0;
};

TEST_P(ChartFiguresTest, ComparisonCountsWholeDaysAndMissingCostsAsZero)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"L"_s}, {u"Nazev"_s, u"Lisy"_s}});
    // The four costs add up to 100 + 10 + 1 + 0.5 = 111.5, the January figure checked below.
    record(u"M1"_s, at(2023, 1, 31, 8),
           {{u"IntNaklady"_s, money(100)},
            {u"ExtNaklady"_s, money(10)},
            {u"MatNaklady"_s, money(1)},
            {u"ProstojNaklady"_s, money(0.5)},
            {u"Trvani"_s, 2.0},
            {u"Typ3S"_s, u"L"_s}});
    // Late on the to-date, one cost missing.
    record(u"M1"_s, at(2023, 3, 1, 22), {{u"IntNaklady"_s, money(50)}, {u"Trvani"_s, 1.5}});
    record(u"M2"_s, at(2023, 2, 10), {{u"Trvani"_s, 3.0}, {u"Typ3S"_s, u"L"_s}});
    // This record has no duration, so M2 has two records in February but still 3.0 hours. Its
    // empty Typ3S matters for the Typ3 reading at the end.
    record(u"M2"_s, at(2023, 2, 11), {{u"Typ3S"_s, u""_s}});
    record(u"OLD"_s, at(2023, 2, 10), {{u"Trvani"_s, 9.0}}); // no longer in the register
    record(u"M1"_s, at(2023, 3, 2), {{u"Trvani"_s, 7.0}});   // after the range

    const PeriodComparison comparison(db());
    ComparisonScope scope;
    // The to-date counts as a whole day, so the record of 1 March 22:00 is in and the one of 2
    // March 0:00 is out. Periods are indexed from 0: January, February, March.
    auto rows = *comparison.read(scope, QDate(2023, 1, 31), QDate(2023, 3, 1), true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, u"M1"_s);
    EXPECT_EQ(rows[0].name, u"Lis"_s);
    EXPECT_DOUBLE_EQ(rows[0].costs[0], 111.5);
    EXPECT_DOUBLE_EQ(rows[0].costs[2], 50);
    EXPECT_DOUBLE_EQ(rows[0].hours[2], 1.5);
    EXPECT_EQ(rows[0].counts[2], 1);
    EXPECT_EQ(rows[1].counts[1], 2);
    EXPECT_DOUBLE_EQ(rows[1].sum(ComparisonMeasure::Hours), 3.0);

    // The summary folds the picked machines into one row: two records of M1 and two of M2 make 4.
    scope.summary = true;
    scope.picked = {u"M1"_s, u"M2"_s};
    rows = *comparison.read(scope, QDate(2023, 1, 31), QDate(2023, 3, 1), true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, u"Vše"_s);
    EXPECT_EQ(rows[0].sum(ComparisonMeasure::Count), 4);

    // Typ3 by the code in the record; an empty one is left out.
    ComparisonScope types;
    // The last argument is false, so periods are years and index 0 is 2023. Only the two records
    // with Typ3S "L" count, one of each machine.
    types.kind = ComparisonKind::Typ3;
    types.summary = true;
    rows = *comparison.read(types, QDate(2023, 1, 1), QDate(2023, 12, 31), false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].counts[0], 2);
}

TEST_P(ChartFiguresTest, AvailableTimeUseOfTheMonth)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 1}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    // Twenty days of 8 hours make the 160 available hours that the percentages are based on.
    for (int day = 1; day <= 20; ++day)
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, 1},
                   {u"Datum"_s, QDate(2024, 12, day)},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"DispCas"_s, 8.0}});
    // A window ending before it starts is listed, not summed.
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 1},
               {u"Datum"_s, QDate(2024, 12, 21)},
               {u"CasOd"_s, QTime(14, 0)},
               {u"DispCas"_s, -4.0}});
    // The last evening of December belongs to the month, while midnight of 1 January does not: 120
    // of 160 hours are 75 %. With the other 50 hours it would be over 100 %.
    work(1, at(2024, 12, 31, 20), 120.0, {{u"AktTeam"_s, u"A"_s}});
    work(1, at(2025, 1, 1, 0), 50.0, {{u"AktTeam"_s, u"A"_s}});
    work(2, at(2024, 12, 3), 10.0); // no available time
    insertRow(u"CisTeam"_s, {{u"Team"_s, u"A"_s}, {u"Popis"_s, u"Ranní"_s}});
    // The team has its own available time: the same 120 hours out of 240 are 50 %.
    insertRow(u"TeamDispCas"_s,
              {{u"Team"_s, u"A"_s},
               {u"Datum"_s, QDate(2024, 12, 2)},
               {u"CasOd"_s, QTime(6, 0)},
               {u"DispCas"_s, 240.0}});

    EXPECT_EQ(AvailableTimeUse::periodRefusal(u"2024"_s, u""_s), u"Zadejte období"_s);
    const UseMonth december = *AvailableTimeUse::monthOf(u"2024"_s, u"12"_s);
    // The end of the month is the first day of the next one and is itself excluded; for December
    // it lies in the next year.
    EXPECT_EQ(december.to, QDate(2025, 1, 1));
    const AvailableTimeUse use(db());
    const UseTable workers = use.workers(december);
    ASSERT_EQ(workers.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(workers.rows[0].available, 160);
    EXPECT_DOUBLE_EQ(workers.rows[0].worked, 120);
    EXPECT_DOUBLE_EQ(*workers.rows[0].percent(), 75);
    EXPECT_EQ(workers.rows[0].label(), u"[1] \nNovák Jan"_s);
    ASSERT_EQ(workers.negative.size(), 1u);
    EXPECT_EQ(workers.negative[0].day, QDate(2024, 12, 21));
    const UseTable teams = use.teams(december);
    ASSERT_EQ(teams.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(*teams.rows[0].percent(), 50);
    EXPECT_EQ(use.workRows(1, december).size(), 1u);
}

TEST_P(ChartFiguresTest, ReactionTimeReadsTheNightShiftBegunTheDayBefore)
{
    // The third shift ends at 6:00 of the following day, so a report made after midnight falls
    // into a shift filed under the day before.
    insertRow(u"DefiniceSmen"_s,
              {{u"Smena1od"_s, QTime(6, 0)},
               {u"Smena1do"_s, QTime(14, 0)},
               {u"Smena2od"_s, QTime(14, 0)},
               {u"Smena2do"_s, QTime(22, 0)},
               {u"Smena3od"_s, QTime(22, 0)},
               {u"Smena3do"_s, QTime(6, 0)}});
    const QDate d(2024, 3, 5);
    // Team C has its shift on 4 March, the day before the report. Reading only the calendar of 5
    // March would find no shift for 2:00.
    for (const auto &[day, shift, team] :
         {std::tuple{d.addDays(-1), 3, "C"}, std::tuple{d, 1, "A"}, std::tuple{d, 2, "B"}})
        insertRow(
            u"KalendarSmen"_s,
            {{u"DatumSmeny"_s, day}, {u"Smena"_s, shift}, {u"Team"_s, QString::fromLatin1(team)}});
    insertRow(u"CisTeam"_s, {{u"Team"_s, u"C"_s}, {u"Popis"_s, u"Noční"_s}});
    // Made at 02:00 during the night shift begun on the evening before.
    insertRow(
        u"Hlaseni"_s,
        {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"M1"_s}, {u"Kdy"_s, QDateTime(d, QTime(2, 0))}});
    // Joined to the report by PorHlas. The start is a time of day that goes with the record's
    // date: 2:00 to 3:30 is 1.5 hours, all within the shift of C, hence type 1.
    record(u"M1"_s, QDateTime(d, QTime(0, 0)), {{u"PorHlas"_s, 1}, {u"Zacatek"_s, QTime(3, 30)}});
    // Without a maintenance record: nothing.
    insertRow(
        u"Hlaseni"_s,
        {{u"PorHlas"_s, 2}, {u"EvidCislo"_s, u"M1"_s}, {u"Kdy"_s, QDateTime(d, QTime(8, 0))}});
    const ReactionResult result = ReactionTime(db()).compute({});
    ASSERT_EQ(result.parts.size(), 1u);
    EXPECT_EQ(result.parts[0].team, u"C"_s);
    EXPECT_EQ(result.parts[0].type, 1);
    EXPECT_DOUBLE_EQ(result.parts[0].hours, 1.5);
    ASSERT_EQ(result.teams.size(), 1u);
    EXPECT_EQ(result.teams[0].description, u"Noční"_s);
    EXPECT_DOUBLE_EQ(*result.teams[0].average(), 1.5);
}

TEST_P(ChartFiguresTest, PmCmCiHoursAndTheCategoryFill)
{
    // An empty text and a missing value both count as no category, so the first two rows are
    // filled. By its code 03 would be CI, but its PM is kept.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"01"_s}, {u"Druh"_s, u""_s}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"02"_s}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"03"_s}, {u"Druh"_s, u"PM"_s}}); // set by hand
    const std::vector<CategoryFill> filled = PmCmCiHours::fillEmptyCategories(db());
    EXPECT_EQ(filled.size(), 2u);
    EXPECT_EQ(scalar(u"SELECT Druh FROM TypOpr1 WHERE Typ1 = '03'"_s).toString(), u"PM"_s);
    EXPECT_EQ(scalar(u"SELECT Druh FROM TypOpr1 WHERE Typ1 = '01'"_s).toString(), u"CM"_s);
    // The first row has its category now: a second opening writes nothing.
    EXPECT_TRUE(PmCmCiHours::fillEmptyCategories(db()).empty());

    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"E"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 1},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"KodProfs"_s, u"E"_s}});
    record(u"M1"_s, at(2024, 3, 1), {{u"TypOpr1"_s, u"02"_s}}); // PM
    work(1, at(2024, 3, 1, 10), 4.0, {{u"ProfPC"_s, m_number}});
    record(u"M1"_s, at(2024, 3, 2), {{u"TypOpr1"_s, u"01"_s}}); // CM
    // The number is kept because each work() call moves the counter, and both rows below must
    // belong to this one record.
    const int corrective = m_number;
    work(2, at(2024, 3, 2), 2.0, {{u"ProfPC"_s, corrective}});
    // Late on the to-date and still counted: 2 + 2 gives 4 hours of CM.
    work(2, at(2024, 3, 31, 23), 2.0, {{u"ProfPC"_s, corrective}});
    record(u"M1"_s, at(2024, 3, 3), {{u"TypOpr1"_s, u"04"_s}}); // no category
    // These 5 hours belong to a record without a category, so they appear in no total: the
    // profession has 8 hours, not 13.
    work(2, at(2024, 3, 3), 5.0, {{u"ProfPC"_s, m_number}});

    const auto hours = PmCmCiHours(db()).read(QDate(2024, 3, 1), QDate(2024, 3, 31));
    const auto workers = PmCmCiHours::perWorker(hours);
    // Worker 2 has no row in Pracovnici but still gets his line in the result.
    ASSERT_EQ(workers.size(), 2u);
    EXPECT_EQ(workers[0].name, u"Novák Jan"_s);
    EXPECT_DOUBLE_EQ(workers[0].share(HoursCategory::PM), 100);
    EXPECT_DOUBLE_EQ(workers[0].share(HoursCategory::CM), 0);
    EXPECT_DOUBLE_EQ(workers[1].hours[1], 4.0);
    const auto slices = PmCmCiHours::department(hours);
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_DOUBLE_EQ(slices[0].share + slices[1].share, 100);
    // The department has 4 hours of PM and 4 of CM, so each slice is half; CI has no hours and
    // therefore no slice.
    EXPECT_DOUBLE_EQ(slices[0].share, 50);
    const auto professions = PmCmCiHours::perProfession(hours);
    ASSERT_EQ(professions.size(), 1u);
    EXPECT_DOUBLE_EQ(professions[0].total(), 8.0);
}

VELMARIS_INSTANTIATE_BACKENDS(ChartFiguresTest);

} // namespace
