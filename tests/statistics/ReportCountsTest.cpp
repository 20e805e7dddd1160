/*
 * Checks how reports are counted by week, month and machine, and how the counted rows are cut into
 * chart pages. The plain tests pass dates and hand-made rows straight to weekLabel, monthLabel and
 * paginate. The fixture tests write reports into Hlaseni, load them once with ReportCounts::read
 * and hand the groups to the static weekly, monthlyCumulation or monthlyCut; perMachine is called
 * on the object directly. SetUp must come first, since it creates the tables and the machine M1
 * that report() uses by default.
 */
#include "ModuleFixture.h"

#include "core/db/ResultRows.h"
#include "statistics/reports/ReportCounts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::reports;

namespace {

QDateTime at(int year, int month, int day, int hour = 10)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

TEST(ReportCountLabels, IsoWeeksAndMonths)
{
    // 2 January 2021 lies in ISO week 53 of 2020 and 30 December 2024 in week 1 of 2025, so the
    // two labels of one day can carry different years. An invalid date gets the labels of 30
    // December 1899, whose week is written as 00, not as its ISO number 52.
    struct Case
    {
        QDate day;
        const char *week;
        const char *month;
    } cases[] = {
        {QDate(2025, 1, 15), "2025/03", "2025/01"},  {QDate(2021, 1, 2), "2020/53", "2021/01"},
        {QDate(2024, 12, 30), "2025/01", "2024/12"}, {QDate(2024, 5, 3), "2024/18", "2024/05"},
        {QDate(1899, 12, 30), "1899/00", "1899/12"}, {QDate(), "1899/00", "1899/12"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(weekLabel(c.day), QString::fromLatin1(c.week));
        EXPECT_EQ(monthLabel(c.day), QString::fromLatin1(c.month));
    }
}

TEST(ReportCountPages, PagesAndTheirExtremes)
{
    // 25 rows at ten a page make pages of 10, 10 and 5. NovaHlas runs from 1 to 25, so page 2
    // peaks at 20 and page 3 at 25, while the untouched counts keep the minimum at 0.
    std::vector<CountRow> rows(25);
    for (int i = 0; i < 25; ++i)
        rows[std::size_t(i)].NovaHlas = i + 1;
    const auto pages = paginate(rows, 10, PageCounts::Weekly);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].Page, 3);
    EXPECT_EQ(pages[2].Max, 25);
    EXPECT_EQ(pages[1].Max, 20);
    EXPECT_EQ(pages[1].Min, 0);
    // paginate also writes the page number into the rows it is given.
    EXPECT_EQ(rows[20].Page, 3);
    EXPECT_EQ(rows[19].Page, 2);
    // An exact multiple of the page size must not add an empty page.
    rows.resize(20);
    EXPECT_EQ(paginate(rows, 10, PageCounts::Weekly).size(), 2u);

    std::vector<CountRow> one(1);
    one[0].NovaHlas = 5;
    one[0].VyrizHlas = 5;
    one[0].NevyrHlas = 1;
    const auto single = paginate(one, 10, PageCounts::Weekly);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].Max, 5);
    EXPECT_EQ(single[0].Min, 1);
    EXPECT_EQ(Max4(1, 9, 3, 9), 9);
    EXPECT_EQ(Min4(4, 2, 2, 7), 2);
}

// Reports made and resolved at chosen times; the table read back whole to
// show that counting changes nothing.
class ReportCountsTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop as
        // well before it touches the database.
        if (IsSkipped())
            return;
        createTables({u"Hlaseni"_s, u"Stroje"_s});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    }

    // KdyVyr takes the time of resolving or of postponing; the two flags tell which it was.
    void report(QVariant made, QVariant resolvedAt, bool resolved, bool postponed = false,
                const QString &machine = u"M1"_s, QVariant accepted = {}, double reaction = 0)
    {
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, machine},
                   {u"Kdy"_s, made},
                   {u"KdyVyr"_s, resolvedAt},
                   {u"KdyPrevzal"_s, accepted},
                   {u"Vyrizeno"_s, resolved},
                   {u"Odsunuto"_s, postponed},
                   {u"ReDoba"_s, reaction}});
    }

    // Ordering by PorHlas lets two snapshots be compared as plain lists. ReDoba is not part of
    // them.
    QStringList table()
    {
        QStringList rows;
        auto result = db().select(u"SELECT PorHlas, Kdy, KdyVyr, KdyPrevzal, Vyrizeno, "_s
                                  u"Odsunuto FROM Hlaseni ORDER BY PorHlas"_s);
        while (result->next()) {
            QStringList row;
            for (int column = 0; column < 6; ++column)
                row << result->value(column).toString();
            rows << row.join(u'|');
        }
        return rows;
    }

    // The same lookup serves weekly and monthly results. The pointer leads into result.rows, so it
    // is valid only while that result lives unchanged.
    const CountRow *rowOf(const CountResult &result, const QString &label)
    {
        for (const CountRow &row : result.rows)
            if (row.Tyden == label || row.Mesic == label)
                return &row;
        return nullptr;
    }
};

TEST_P(ReportCountsTest, WeeklyBalanceByIsoWeeksWithoutWritingReports)
{
    const QVariant none;
    report(at(2024, 3, 5), at(2024, 3, 19), true);             // 2024/10 → 2024/12
    report(at(2024, 3, 6), at(2024, 3, 12), false, true);      // postponed in 2024/11
    report(at(2024, 3, 7), none, true);                        // resolved, no time: when made
    report(at(2024, 3, 7), at(2024, 3, 19), true, true);       // both: resolved
    report(none, at(2021, 1, 2), true);                        // no making time: by resolution
    report(none, none, false, false, u"M1"_s, at(2021, 1, 2)); // by acceptance
    report(none, none, false);                                 // counts nowhere
    const QStringList before = table();

    ReportCounts counts(db());
    const auto groups = counts.read({});
    const CountResult weekly = ReportCounts::weekly(groups, false, false, 10);
    EXPECT_EQ(table(), before) << "counting writes nothing into the reports";

    // Only weeks in which something happened get a row: 2020/53 and 2024/10 to 2024/12. Week 11 is
    // there through the postponement alone.
    ASSERT_EQ(weekly.rows.size(), 4u);
    const CountRow *w53 = rowOf(weekly, u"2020/53"_s);
    ASSERT_TRUE(w53);
    // Unresolved reports are carried from row to row: 1 after 2020/53, 1 + 4 - 1 = 4 in week 10,
    // still 4 in week 11, and 4 - 2 = 2 in week 12.
    EXPECT_EQ(w53->NovaHlas, 2);
    EXPECT_EQ(w53->VyrizHlas, 1);
    EXPECT_EQ(w53->NevyrHlas, 1);
    const CountRow *w10 = rowOf(weekly, u"2024/10"_s);
    ASSERT_TRUE(w10);
    EXPECT_EQ(w10->NovaHlas, 4);
    EXPECT_EQ(w10->VyrizHlas, 1) << "the resolved report without its time";
    EXPECT_EQ(w10->NevyrHlas, 1 + 4 - 1);
    const CountRow *w11 = rowOf(weekly, u"2024/11"_s);
    ASSERT_TRUE(w11);
    EXPECT_EQ(w11->NovaHlas, 0);
    EXPECT_EQ(w11->NevyrHlas, 4) << "a postponed report stays unresolved";
    const CountRow *w12 = rowOf(weekly, u"2024/12"_s);
    ASSERT_TRUE(w12);
    EXPECT_EQ(w12->VyrizHlas, 2);
    EXPECT_EQ(w12->NevyrHlas, 2);

    // With postponed reports counted apart, the one from week 11 leaves the unresolved balance: 4
    // - 1 = 3.
    const CountResult postponed = ReportCounts::weekly(groups, true, false, 10);
    const CountRow *p11 = rowOf(postponed, u"2024/11"_s);
    ASSERT_TRUE(p11);
    EXPECT_EQ(p11->OdsunHlas, 1);
    EXPECT_EQ(p11->NevyrHlas, 3);

    const CountResult daily = ReportCounts::weekly(groups, false, true, 10);
    ASSERT_FALSE(daily.rows.empty());
    EXPECT_EQ(daily.rows.front().Den, QDate(2021, 1, 2));
    EXPECT_TRUE(daily.rows.front().Tyden.isEmpty());
}

TEST(ReportCountPages, TheCumulationsShareRaisesAPagesAxisWhenDrawn)
{
    // Three months, two a page: the second page is partly filled.
    std::vector<CountRow> rows(3);
    const int made[] = {2, 3, 1};
    const int resolved[] = {1, 2, 1}; // 50 %, 66.7 %, 100 %
    int total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].NovaHlas = made[i];
        rows[i].VyrizHlas = resolved[i];
        rows[i].PocetHlasCelkem = total += made[i];
    }
    // The running totals are 2, 5 and 6, so without the ratio the pages peak at 5 and 6. With it
    // the larger shares win: 66.7, taken as 67, and 100.
    struct Case
    {
        PageCounts counts;
        int firstMax;
        int lastMax;
    } cases[] = {
        {PageCounts::MonthlyCumulation, 5, 6},
        {PageCounts::MonthlyCumulationWithRatio, 67, 100},
    };
    for (const Case &c : cases) {
        const auto pages = paginate(rows, 2, c.counts);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].Max, c.firstMax);
        EXPECT_EQ(pages[1].Max, c.lastMax);
        EXPECT_EQ(pages[1].Min, 0);
    }
    // A share below the cumulative count leaves the count the maximum.
    rows[2].PocetHlasCelkem = 150;
    EXPECT_EQ(paginate(rows, 2, PageCounts::MonthlyCumulationWithRatio)[1].Max, 150);
}

TEST_P(ReportCountsTest, MonthlyCumulationAndCut)
{
    const QVariant none;
    for (int i = 0; i < 4; ++i)
        report(at(2024, 1, 10 + i), i == 0 ? QVariant(at(2024, 1, 20)) : QVariant(), i == 0, false,
               u"M1"_s, {}, 1.5);
    report(at(2024, 2, 3), at(2024, 2, 10), true);
    report(at(2024, 2, 4), none, false);
    report(at(2023, 12, 30), at(2024, 2, 11), true); // resolved in February
    report(at(2024, 1, 11), at(2024, 2, 12), true);
    // The February resolutions of January reports make 3 resolved in February.
    ReportCounts counts(db());
    const auto groups = counts.read({});
    const CountResult cumulation = ReportCounts::monthlyCumulation(groups, 10);
    const CountRow *jan = rowOf(cumulation, u"2024/01"_s);
    const CountRow *feb = rowOf(cumulation, u"2024/02"_s);
    ASSERT_TRUE(jan);
    ASSERT_TRUE(feb);
    EXPECT_EQ(jan->NovaHlas, 5);
    EXPECT_EQ(feb->VyrizHlas, 3);
    // One report from December, five from January and two from February make eight; four of them
    // are resolved, which gives 50 %.
    EXPECT_EQ(feb->PocetHlasCelkem, 1 + 5 + 2);
    EXPECT_EQ(feb->PocetVyrHlasCelkem, 4);
    EXPECT_NEAR(*feb->ProcVyrHlasCelkem, 50.0, 1e-9);
    EXPECT_DOUBLE_EQ(jan->ReDoba, 1.5) << "reaction time by the month resolved";
    ASSERT_FALSE(cumulation.pages.empty());
    EXPECT_EQ(cumulation.pages.back().Max, feb->PocetHlasCelkem);

    const CountResult cut = ReportCounts::monthlyCut(groups, 10);
    const CountRow *cutFeb = rowOf(cut, u"2024/02"_s);
    ASSERT_TRUE(cutFeb);
    // The three February resolutions are split by when the report was made: one in February, two
    // earlier. The share is taken of the two reports made in February, 1 / 2, not of the three
    // resolved.
    EXPECT_EQ(cutFeb->VyrizHlasAktMes, 1);
    EXPECT_EQ(cutFeb->VyrizHlasMinMes, 2);
    EXPECT_DOUBLE_EQ(*cutFeb->ProcVyrizAktMes, 50);
}

TEST_P(ReportCountsTest, MonthlyCutShareOfMarch)
{
    const QVariant none;
    // Made in February and resolved in March, so it counts in VyrizHlasMinMes and stays out of the
    // share, which is 3 of the 4 March reports.
    report(at(2024, 2, 28), at(2024, 3, 2), true);
    for (int i = 0; i < 4; ++i)
        report(at(2024, 3, 4 + i), i < 3 ? QVariant(at(2024, 3, 20)) : QVariant(), i < 3);
    const CountResult cut = ReportCounts::monthlyCut(ReportCounts(db()).read({}), 10);
    const CountRow *march = rowOf(cut, u"2024/03"_s);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->VyrizHlasMinMes, 1);
    EXPECT_EQ(march->VyrizHlasAktMes, 3);
    EXPECT_DOUBLE_EQ(*march->ProcVyrizAktMes, 75);
}

TEST_P(ReportCountsTest, PerMachineCountsWholeDaysAndBindsTheFilter)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    // M1 gets reports at the first midnight of March, in its last hour and at the midnight after
    // it, so moving either bound changes the count of 2.
    report(at(2024, 3, 31, 23), {}, false, false, u"M1"_s);
    report(at(2024, 3, 1, 0), {}, false, false, u"M1"_s);
    report(at(2024, 4, 1, 0), {}, false, false, u"M1"_s);
    report(at(2024, 3, 15), {}, false, false, u"M2"_s);
    ReportCounts counts(db());
    const auto march = counts.perMachine({}, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(march.size(), 2u);
    EXPECT_EQ(march[0].EvidCislo, u"M1"_s);
    EXPECT_EQ(march[0].Pocet, 2) << "31 March 23:00 is in March, 1 April is not";
    EXPECT_EQ(march[0].Nazev, u"Lis"_s);
    EXPECT_EQ(counts.perMachine({}, {}, {}).front().Pocet, 3) << "no period: all time";
    const auto rights = counts.perMachine({u"EvidCislo = ?"_s, {u"M2"_s}}, {}, {});
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_EQ(rights[0].EvidCislo, u"M2"_s);
}

// TEST_P bodies run only for parameters that an instantiation supplies; the plain TEST cases do
// not depend on it.
VELMARIS_INSTANTIATE_BACKENDS(ReportCountsTest);

} // namespace
