/*
 * Checks the figures behind the charts of leading machines: the tally, its ranking, the pie list,
 * the sums per type, the drill-down filter and the monthly ranking of repair types. Records
 * written into Udrzby go through TopTenTally::read, and ranked() orders the rows before pieList or
 * perType takes them. TopTenDrillDown builds a filter that has to select the same records again,
 * while ParetoRepairTypes reads one month on its own. The plain tests use hand-made figures and
 * need no database.
 */
#include "ModuleFixture.h"

#include "core/data/DataModules.h"
#include "statistics/overview/SourceCondition.h"
#include "statistics/topten/ParetoRepairTypes.h"
#include "statistics/topten/TopTenDrillDown.h"
#include "statistics/topten/TopTenTally.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::topten;

namespace {

MachineFigures machineOf(const QString &key, qint64 repairs)
{
    MachineFigures row;
    row.key = key;
    row.name = key;
    row.repairs = repairs;
    row.costs = double(repairs) * 10;
    return row;
}

// Repairs equal the machine's number, so ranked() turns the list round and puts the highest number
// first.
std::vector<MachineFigures> machines(int count)
{
    std::vector<MachineFigures> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(machineOf(u"M%1"_s.arg(i, 2, 10, QChar(u'0')), i));
    return TopTenTally::ranked(rows, {});
}

TEST(TopTenPie, TenLargestAndTheOthers)
{
    // The row for the rest appears from ten machines on, even when it is empty: ten machines give
    // eleven rows. With 13 machines the three smallest are merged, 1 + 2 + 3 = 6 repairs and costs
    // of 60.
    struct Case
    {
        int machines;
        std::size_t rows;
        bool others;
        qint64 othersRepairs;
    } cases[] = {{9, 9, false, 0}, {10, 11, true, 0}, {11, 11, true, 1}, {13, 11, true, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.machines);
        const std::vector<MachineFigures> pie = TopTenTally::pieList(machines(c.machines));
        ASSERT_EQ(pie.size(), c.rows);
        EXPECT_EQ(pie.back().key == u"Ostatní"_s, c.others);
        if (c.others) {
            EXPECT_EQ(pie.back().repairs, c.othersRepairs);
            EXPECT_DOUBLE_EQ(pie.back().costs, double(c.othersRepairs) * 10);
        }
        EXPECT_EQ(pie.front().repairs, c.machines) << "the largest first";
    }
}

TEST(TopTenRanking, EveryMachineRankedFromTheLargestDown)
{
    std::vector<MachineFigures> tally{machineOf(u"A"_s, 1), machineOf(u"B"_s, 3),
                                      machineOf(u"C"_s, 3)};
    tally[0].durationMinutes = 500;
    // Empty options rank by repairs. B and C tie at 3 and come before A with 1.
    const auto byRepairs = TopTenTally::ranked(tally, {});
    EXPECT_EQ(byRepairs[0].key, u"B"_s) << "equal figures keep machine order";
    EXPECT_EQ(byRepairs[1].key, u"C"_s);
    EXPECT_EQ(byRepairs[2].rank, u"3."_s);
    const auto byMinutes = TopTenTally::ranked(tally, {Criterion::Duration, true});
    EXPECT_EQ(byMinutes[0].key, u"A"_s);
    EXPECT_EQ(byMinutes[0].rank, u"1."_s);
}

TEST(TopTenDrillDownFilter, TheBarsRecordsWithTheViewsFilter)
{
    // The quote in the key is doubled to keep it inside the SQL literal, and an empty view filter
    // adds no AND.
    EXPECT_EQ(TopTenDrillDown::filterOf({}, Criterion::Repairs, u"A'1"_s, false),
              u"(TypUdr ='Oprava' AND EvidCisloStroje='A''1')"_s);
    // Both parts stand in brackets, so an OR inside the view's filter cannot reach across the AND.
    // The last argument, when true, keys by Typ3S instead of the machine number.
    EXPECT_EQ(
        TopTenDrillDown::filterOf(u"Datum >= '1.3.2024'"_s, Criterion::Downtime, u"T1"_s, true),
        u"(Datum >= '1.3.2024') AND (Prostoj>0 AND Typ3S='T1')"_s);
    EXPECT_EQ(TopTenDrillDown::conditionOf(Criterion::Others, u"M"_s, false),
              u"(TypUdr <>'Oprava' AND EvidCisloStroje='M')"_s);
    // The costs condition names no kind of record, so only the key is left in it.
    EXPECT_EQ(TopTenDrillDown::conditionOf(Criterion::Costs, u"M"_s, false),
              u"(EvidCisloStroje='M')"_s);
}

TEST(TopTenParetoMonth, MonthsThatCanBeRead)
{
    // An entry that names no month gives an empty optional, so the result has to be tested before
    // it is used.
    EXPECT_FALSE(ParetoMonth::of(u"2024"_s, u"13"_s));
    EXPECT_FALSE(ParetoMonth::of(u"abc"_s, u"1"_s));
    EXPECT_FALSE(ParetoMonth::of(u"2024"_s, u""_s));
    const auto december = ParetoMonth::of(u"2024"_s, u"12"_s);
    ASSERT_TRUE(december);
    EXPECT_EQ(december->last(), QDate(2024, 12, 31));
    EXPECT_EQ(ParetoMonth::of(u"2024"_s, u"2"_s)->last(), QDate(2024, 2, 29));
}

class TopTenTallyTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Udrzby"_s, u"Stroje"_s, u"Typ3"_s, u"TypOpr2"_s, u"SrovProstoj"_s});
    }

    // The static counter keeps ProfPC distinct across the tests of a run. Minutes are derived from
    // the hours, 1.5 h being 90, and costUnits are ten-thousandths: 25000 is read back as 2.5.
    void record(const QString &machine, const QString &kind, QDate day, double downtime,
                const QVariant &type2 = {}, qint64 costUnits = 0)
    {
        static int number = 0;
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                        {u"DruhUdrzby"_s, u"O"_s},
                        {u"ProfPC"_s, ++number},
                        {u"TypUdr"_s, kind},
                        {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                        {u"Prostoj"_s, downtime},
                        {u"ProstojMin"_s, qint64(downtime * 60)},
                        {u"ExtNaklady"_s, costUnits}};
        if (type2.isValid())
            row.insert(u"TypOpr2"_s, type2);
        insertRow(u"Udrzby"_s, row);
    }

    void machine(const QString &number, const QString &type, const QString &stopPoint = {})
    {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, number},
                   {u"Typ3"_s, type},
                   {u"BodOdstavky"_s, stopPoint}});
    }
};

TEST_P(TopTenTallyTest, TallyPerMachineAndPerType)
{
    machine(u"A'1"_s, u"T1"_s, u"B1"_s);
    machine(u"M2"_s, u"T1"_s);
    machine(u"M3"_s, {});
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"T1"_s}, {u"Nazev"_s, u"Lisy"_s}});
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"T2"_s}, {u"Nazev"_s, u"Pily"_s}});
    const QDate day(2024, 3, 5);
    // A'1 collects 1.5 + 0.5 = 2 h, or 120 minutes, from its two repairs; the lower-case record
    // adds an action but no downtime.
    record(u"A'1"_s, u"Oprava"_s, day, 1.5, {}, 25000);
    record(u"A'1"_s, u"Oprava"_s, day, 0.5);
    record(u"A'1"_s, u"oprava"_s, day, 0);
    record(u"M2"_s, u"Stupňovitá"_s, day, 2);
    record(u"M3"_s, u"Oprava"_s, day, 4);

    TopTenTally tally(db());
    const auto rows = tally.read({});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    const MachineFigures &first = rows->front();
    EXPECT_EQ(first.key, u"A'1"_s);
    EXPECT_EQ(first.repairs, 2);
    EXPECT_EQ(first.others, 1) << "only \"Oprava\" exactly is a repair";
    EXPECT_DOUBLE_EQ(first.costs, 2.5);
    EXPECT_DOUBLE_EQ(first.downtime, 2);
    EXPECT_EQ(first.downtimeMinutes, 120);
    EXPECT_EQ(first.shutdownPoint, u"B1"_s);

    // The callback agrees once and declines on its second call; read then returns no result at all
    // instead of a partial tally.
    int asked = 0;
    EXPECT_FALSE(tally.read({}, [&asked](int) { return ++asked < 2; }))
        << "stopped between the machines";

    // T1 sums A'1 and M2: repairs 2 + 0, others 1 + 1.
    const auto perType = tally.perType(TopTenTally::ranked(*rows, {}), {});
    ASSERT_EQ(perType.size(), 2u) << "M3 has no type";
    EXPECT_EQ(perType[0].key, u"T1"_s);
    EXPECT_EQ(perType[0].repairs, 2);
    EXPECT_EQ(perType[0].others, 2);
    EXPECT_EQ(perType[1].key, u"T2"_s);
    EXPECT_EQ(perType[1].repairs, 0) << "a type without machines stays, with zeros";
    EXPECT_EQ(perType[1].rank, u"2."_s);
}

TEST_P(TopTenTallyTest, TheDrillDownFilterSelectsExactlyTheCountedRecords)
{
    const QDate day(2024, 3, 5);
    // Only the first record should be counted. The others each fail in one point: the April date,
    // the kind Revize, or the key A1, which would match if the quote got lost.
    record(u"A'1"_s, u"Oprava"_s, day, 1);
    record(u"A'1"_s, u"Oprava"_s, day.addMonths(1), 1);
    record(u"A'1"_s, u"Revize"_s, day, 1);
    record(u"A1"_s, u"Oprava"_s, day, 1);
    statistics::overview::SourceCondition conditions(modules->context(), {});
    const QString period = u"Datum >= '1.3.2024' AND Datum <= '31.3.2024'"_s;
    const auto where = conditions.of(statistics::overview::Source::Maintenance, period);
    const auto rows = TopTenTally(db()).read(where);
    ASSERT_TRUE(rows);
    const auto counted = std::find_if(rows->begin(), rows->end(),
                                      [](const MachineFigures &r) { return r.key == u"A'1"_s; });
    ASSERT_NE(counted, rows->end());
    EXPECT_EQ(counted->repairs, 1);

    // The drill-down goes through the same conversion as the tally, so both apply the period alike
    // and their counts can be compared.
    const auto drill =
        conditions.of(statistics::overview::Source::Maintenance,
                      TopTenDrillDown::filterOf(period, Criterion::Repairs, u"A'1"_s, false));
    EXPECT_FALSE(drill.sql.contains(u"A'"_s)) << "the key is a bound value";
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM Udrzby WHERE "_s + drill.sql, drill.values).toLongLong(),
        counted->repairs);
}

TEST_P(TopTenTallyTest, ParetoRanksTheTypesOfAMonth)
{
    // Color 255 is read with red in the lowest byte, hence the pure red expected below.
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"E"_s}, {u"Nazev"_s, u"Elektro"_s}, {u"Color"_s, 255}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"M"_s}, {u"Nazev"_s, u"Mechanika"_s}});
    const QDate day(2024, 12, 31);
    record(u"M1"_s, u"Oprava"_s, day, 3, u"E"_s);
    record(u"M1"_s, u"Oprava"_s, day, 1, u"M"_s);
    record(u"M1"_s, u"Oprava"_s, day, 2, u"X"_s);               // not in the list
    record(u"M1"_s, u"Oprava"_s, day, 0, u"M"_s);               // no downtime
    record(u"M1"_s, u"Revize"_s, day, 50, u"E"_s);              // no repair
    record(u"M1"_s, u"Oprava"_s, QDate(2025, 1, 1), 9, u"E"_s); // next month
    record(u"M2"_s, u"Oprava"_s, day, 0);
    insertRow(u"SrovProstoj"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Rok"_s, 2024},
               {u"Mesic"_s, 12},
               {u"SrovProstojHod"_s, 5.0},
               {u"VyrobniCasHod"_s, 200.0}});
    insertRow(u"SrovProstoj"_s,
              {{u"EvidCislo"_s, u"M9"_s},
               {u"Rok"_s, 2024},
               {u"Mesic"_s, 12},
               {u"SrovProstojHod"_s, 7.0},
               {u"VyrobniCasHod"_s, 100.0}});

    const auto table = ParetoRepairTypes(db()).read({}, *ParetoMonth::of(u"2024"_s, u"12"_s), true);
    ASSERT_EQ(table.size(), 2u) << "M9 had no repair";
    // December holds 3 h of E, 2 h of the unlisted X and 1 + 0 h of M, 6 h in all, so E ranks
    // first with 3 / 6 = 50 %. The comparative share is 5 h of 200 production hours, 2.5 %.
    const ParetoRow &m1 = table[0];
    EXPECT_EQ(m1.order, 1);
    EXPECT_DOUBLE_EQ(m1.sum, 6);
    EXPECT_DOUBLE_EQ(m1.comparative, 5);
    EXPECT_DOUBLE_EQ(*m1.comparativeShare, 2.5);
    // Buckets keep fixed places, the unknown type first and then the listed ones; the order by
    // hours is held in rank and delivered by ranked().
    ASSERT_EQ(m1.buckets.size(), 3u);
    EXPECT_TRUE(m1.buckets[0].code.isEmpty());
    EXPECT_DOUBLE_EQ(m1.buckets[0].hours, 2) << "the unknown type";
    EXPECT_EQ(m1.buckets[0].rank, 2);
    EXPECT_EQ(m1.buckets[1].code, u"E"_s);
    EXPECT_EQ(m1.buckets[1].rank, 1);
    EXPECT_DOUBLE_EQ(*m1.buckets[1].percent, 50);
    EXPECT_EQ(m1.buckets[1].colour, QColor(255, 0, 0));
    EXPECT_EQ(m1.buckets[2].rank, 3);
    const auto shown = m1.ranked();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].code, u"E"_s);

    // M2 had a repair, which earns it a row, but no downtime and no entry in SrovProstoj. Its
    // shares stay empty, as there is nothing to divide by, and ranked() leaves out buckets without
    // hours.
    const ParetoRow &m2 = table[1];
    EXPECT_DOUBLE_EQ(m2.sum, 0);
    EXPECT_FALSE(m2.comparativeShare);
    EXPECT_FALSE(m2.buckets[0].percent) << "no shares without downtime";
    EXPECT_EQ(m2.buckets[2].rank, 3) << "every bucket is ranked";
    EXPECT_TRUE(m2.ranked().empty());
}

VELMARIS_INSTANTIATE_BACKENDS(TopTenTallyTest);

} // namespace
