/*
 * Checks how computed figures become chart pictures and how a finished maintenance row becomes
 * downtime records. The chart tests run in memory: chartOfRows and twoPeriods supply small results
 * with round numbers, the MtbfCharts functions turn them into a ChartPicture or pie rows, and the
 * tests compare titles, labels, marks, lines and targets. The maintenance tests first turn one row
 * into records for either of its two spans, then write those records through the fixture's
 * database and count what was stored. Expected numbers are built with QLocale where the text
 * depends on the locale.
 */
#include "MtbfFixture.h"

#include "statistics/mtbf/MaintenanceDowntime.h"
#include "statistics/mtbf/MtbfCharts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace statistics::mtbf;

namespace {

// Chart rows in chart order: K1 … Kn with 1 … n failures and 10 × i hours.
Chart chartOfRows(int n)
{
    // Row i has i failures in 10 × i of 100 hours, so each row's MTTR is 10 while its MTBF falls:
    // 90 for the first row, (100 - 20) / 2 = 40 for the second.
    Chart chart;
    for (int i = 1; i <= n; ++i) {
        MtbfRow row;
        row.key = u"K%1"_s.arg(i);
        row.name = u"Stroj %1"_s.arg(i);
        row.costCentre = u"NS%1"_s.arg(i);
        row.failures = i;
        row.availableHours = 100;
        row.failureHours = 10.0 * i;
        // The derived figures come from the counts and hours, so this has to follow the
        // assignments above.
        row.settle();
        chart.rows.push_back({row, QString::number(i) + u'.', 1});
    }
    // Fixed numbers that are not computed from the rows, so a test can tell that a title shows the
    // chart's summary and not a figure of its own making.
    chart.mtbfSummary = 20;
    chart.mttrSummary = 10;
    chart.shareSummary = 5;
    return chart;
}

TEST(MtbfChartPaging, PagesOfPoints)
{
    const struct
    {
        // Points and pages both count from 0, and the end is exclusive. With 25 points at 10 a
        // page, page 2 runs from 20 to 25, cut short by the number of points.
        int perPage, count, point, page, pages, first, end;
    } cases[] = {
        {10, 0, 0, 0, 1, 0, 0},                            // an empty chart has one empty page
        {10, 10, 9, 0, 1, 0, 10},                          // exactly one page
        {10, 11, 10, 1, 2, 10, 11},                        // the eleventh point opens a second page
        {10, 25, 99, 2, 3, 20, 25},                        // beyond the last point: the last page
        {12, 30, 12, 1, 3, 12, 24}, {0, 3, 2, 2, 3, 2, 3}, // a page size below 1 counts as 1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.perPage << " per page, " << c.count << " points");
        const Paging paging{c.perPage, c.count};
        EXPECT_EQ(paging.pages(), c.pages);
        EXPECT_EQ(paging.pageOf(c.point), c.page);
        EXPECT_EQ(paging.firstOf(c.page), c.first);
        EXPECT_EQ(paging.endOf(c.page), c.end);
        // A page before the first one is pulled back to 0.
        EXPECT_EQ(paging.bounded(-1), 0);
    }
}

TEST(MtbfChartTargets, ATextThatIsNoNumberDrawsNoLine)
{
    const struct
    {
        const char *text;
        TargetKind kind;
        double y;
    } cases[] = {
        {"12.5", TargetKind::Up, 12.5},
        {" 40 ", TargetKind::Up, 40},
        {"abc", TargetKind::None, 0},
        {"", TargetKind::None, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The direction is asked for as Up each time, but a text that cannot be read overrides it
        // with None and leaves y at 0. Blanks around a number are ignored.
        const TargetLine line = TargetLine::of(TargetKind::Up, QString::fromUtf8(c.text));
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_DOUBLE_EQ(line.y, c.y);
    }
    // The number is written the way the current locale writes it, so a decimal comma must be
    // readable as well as the point in the table. The direction asked for is kept.
    EXPECT_EQ(TargetLine::of(TargetKind::Down, QLocale().toString(2.5)).kind, TargetKind::Down);
}

TEST(MtbfChartBars, EachFigureHasItsTitleTargetSummaryAndPie)
{
    const Chart chart = chartOfRows(3);
    const struct
    {
        Figure figure;
        const char *title;
        bool pie;
        TargetKind target;
        const char *summaryLine; // empty: none
        // Built from the summaries 20, 10 and 5 of chartOfRows. The three figures that have a
        // summary line are also the ones with a right title.
        QString rightTitle;
    } cases[] = {
        {Figure::Mtbf, "MTBF", false, TargetKind::Up, "MTBFsum",
         u"Sumární MTBF = "_s + QLocale().toString(20.0, 'f', 2)},
        {Figure::Intensity, "Intenzita poruch", false, TargetKind::Down, "", {}},
        {Figure::FailureTime, "Doba poruch", true, TargetKind::Down, "", {}},
        {Figure::AvailableTime, "Disponibilní čas", true, TargetKind::Up, "", {}},
        {Figure::Failures, "Počet poruch", true, TargetKind::Down, "", {}},
        {Figure::Mttr, "MTTR", false, TargetKind::Down, "MTTRsum",
         u"Sumární MTTR = "_s + QLocale().toString(10.0, 'f', 2)},
        {Figure::Share, "% doby oprav z disp.doby", false, TargetKind::Down, "ProcOpravSum",
         u"Sumární % doby oprav = "_s + QLocale().toString(5.0, 'f', 2) + u" %"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // The second argument selects the wording for a whole line, as the check after the loop
        // shows; the other properties are compared for single machines.
        const FigureLook look = MtbfCharts::lookOf(c.figure, false);
        EXPECT_EQ(look.title, QString::fromUtf8(c.title));
        EXPECT_EQ(look.pieOffered, c.pie);
        EXPECT_EQ(look.target, c.target);
        BarSettings settings;
        settings.periodLine = u"od : 01.03.2025 do : 31.03.2025"_s;
        settings.optionalLine = 7;
        const ChartPicture picture = MtbfCharts::barChartOf(chart, c.figure, settings);
        EXPECT_EQ(picture.title,
                  QString::fromUtf8(c.title) + u"\nod : 01.03.2025 do : 31.03.2025"_s);
        ASSERT_EQ(picture.bars.size(), 3u);
        // Compared through valueOf, so the bar must hold the figure at full precision; rounding is
        // left to the marks.
        EXPECT_DOUBLE_EQ(picture.bars[1], valueOf(chart.rows[1].row, c.figure));
        EXPECT_EQ(picture.rightTitle, c.rightTitle);
        // Tests the first character: an empty C string starts with its terminating zero.
        const bool summary = *c.summaryLine != 0;
        // The optional line only where there is a summary line.
        ASSERT_EQ(picture.lines.size(), summary ? 2u : 0u);
        if (summary) {
            EXPECT_EQ(picture.lines[0].title, QString::fromUtf8(c.summaryLine));
            EXPECT_EQ(picture.lines[1].kind, ChartLineKind::Optional);
            // The optional line repeats its constant for each row, so the third value is present
            // and equals 7.
            EXPECT_EQ(picture.lines[1].values[2], 7.0);
        }
        // Unticking the summary line removes that line alone. The optional line depends on whether
        // the figure has a summary at all, not on the tick, so the count drops from 2 to 1 and not
        // to 0.
        settings.summaryLine = false;
        EXPECT_EQ(MtbfCharts::barChartOf(chart, c.figure, settings).lines.size(), summary ? 1u : 0u)
            << "the summary line unticked";
        settings.lines = true;
        EXPECT_TRUE(MtbfCharts::barChartOf(chart, c.figure, settings).rightTitle.isEmpty())
            << "no right title by line";
    }
    EXPECT_EQ(MtbfCharts::lookOf(Figure::Mtbf, true).title, u"Sumární MTBF za linku"_s);
}

TEST(MtbfChartBars, LabelsMarksAndTheFilterLine)
{
    Chart chart = chartOfRows(2);
    // Replaces the settled 90 with a value that has a decimal, so that the one decimal in the mark
    // can be seen.
    chart.rows[0].row.mtbf = 12.5;
    BarSettings settings;
    settings.periodLine = u"od : 01.03.2025 do : 02.03.2025"_s;
    settings.filterLines = u"Typ3 = 'L1'"_s;
    ChartPicture picture = MtbfCharts::barChartOf(chart, Figure::Mtbf, settings);
    EXPECT_EQ(picture.labels, (QStringList{u"1. (K1)"_s, u"2. (K2)"_s}));
    // MTBF marks carry each bar's own failure count.
    EXPECT_EQ(picture.marks[0], QLocale().toString(12.5, 'f', 1) + u" (1)"_s);
    EXPECT_TRUE(picture.title.endsWith(u"\nFiltr : Typ3 = 'L1'"_s)) << picture.title.toStdString();
    settings.label = BarLabel::Name;
    picture = MtbfCharts::barChartOf(chart, Figure::Failures, settings);
    EXPECT_EQ(picture.labels[1], u"2. (Stroj 2)"_s);
    // Other figures get the bare value, and a whole number is shown without decimals.
    EXPECT_EQ(picture.marks[1], u"2"_s);
    settings.label = BarLabel::CostCentre;
    EXPECT_EQ(MtbfCharts::barChartOf(chart, Figure::Failures, settings).labels[1], u"2. (NS2)"_s);
    EXPECT_EQ(picture.marks[1], MtbfCharts::markOf(2.0));
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so this pins that a tie is
    // rounded up.
    EXPECT_EQ(MtbfCharts::markOf(0.125), QLocale().toString(0.13, 'f', 2));
}

TEST(MtbfChartBars, TheValueRangeHoldsTheTargetLine)
{
    ChartPicture picture;
    // The 30 lies outside the half-open span 0 to 2 and must not stretch the page's axis. The
    // range is the raw one; the tenth of headroom on the frame's axis is not part of it.
    picture.bars = {4, 8, 30};
    EXPECT_EQ(picture.rangeOf(0, 2), std::make_pair(0.0, 8.0)) << "the page's points only";
    picture.target = {TargetKind::Up, 50};
    EXPECT_EQ(picture.rangeOf(0, 2), std::make_pair(0.0, 50.0));
    picture.bars = {0, 0};
    // The target has to be cleared first, or its 50 would still hold the range open and the zero
    // case would not be reached.
    picture.target = {};
    EXPECT_EQ(picture.rangeOf(0, 2), std::make_pair(0.0, 1.0)) << "an empty range opens to 1";
}

TEST(MtbfChartPie, TenSlicesThenTheOthers)
{
    const struct
    {
        int rows;
        std::size_t slices;
        // The rest starts at the eleventh row. Twelve rows leave 11 + 12 = 23 failures in 110 +
        // 120 = 230 hours. Ten rows already bring the extra slice, with nothing in it, while nine
        // do not.
        int otherFailures; // -1: no slice "Ostatní"
    } cases[] = {
        {9, 9, -1},
        {10, 11, 0},
        {12, 11, 11 + 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        const Chart chart = chartOfRows(c.rows);
        const std::vector<MtbfRow> rows = MtbfCharts::pieRowsOf(chart);
        ASSERT_EQ(rows.size(), c.slices);
        EXPECT_EQ(rows[0].key, u"K1"_s) << "in chart order";
        if (c.otherFailures < 0) {
            EXPECT_NE(rows.back().key, u"Ostatní"_s);
            // There is no collecting slice to look at, as the last row is an ordinary one.
            continue;
        }
        const MtbfRow &others = rows.back();
        EXPECT_EQ(others.key, u"Ostatní"_s);
        EXPECT_EQ(others.name, u"Ostatní"_s);
        EXPECT_EQ(others.failures, c.otherFailures);
        // Without failures there is nothing to divide by, so the MTTR stays unset instead of
        // becoming 0.
        EXPECT_EQ(others.mttr.has_value(), c.otherFailures > 0);
        if (c.otherFailures > 0) {
            EXPECT_DOUBLE_EQ(others.failureHours, 230);
            // Worked out again from the sums, 230 / 23 = 10, and not added up from the rows' own
            // values, which would give 20.
            EXPECT_DOUBLE_EQ(*others.mttr, 10);
            EXPECT_DOUBLE_EQ(MtbfCharts::pieOf(chart, Figure::FailureTime).back().value, 230);
        }
    }
}

PeriodResult twoPeriods()
{
    PeriodResult result;
    for (const char *key : {"2025_1", "2025_2"}) {
        PeriodRow p;
        p.period.key = QString::fromLatin1(key);
        // One row per period makes the mean equal to the total, so the summary line shows 100 and
        // 2 directly.
        p.rows = 1;
        p.mtbfTotal = 100;
        p.mttrTotal = 2;
        result.periods.push_back(p);
    }
    // The index is the machine's place in the picked list. Slot 0 is filled in the second period
    // alone and slot 1 stays empty throughout.
    result.periods[1].pickedMtbf[0] = 40;
    result.periods[1].pickedMttr[0] = 3;
    result.pickedHasData[0] = true;
    return result;
}

TEST(MtbfChartTrend, TheFigureSwapsTheSummaryMachinesAndTarget)
{
    const PeriodResult result = twoPeriods();
    PeriodChartSettings settings;
    settings.from = u"01.01.2025"_s;
    settings.to = u"12.01.2025"_s;
    settings.kindText = u"týden"_s;
    settings.picked = {u"M1"_s, u"M2"_s}; // M2 has no row in any period
    settings.targetText = u"90"_s;
    settings.optionalLine = 5;
    for (const bool mttr : {false, true}) {
        SCOPED_TRACE(mttr ? "MTTR" : "MTBF");
        settings.mttr = mttr;
        const ChartPicture picture = MtbfCharts::periodChartOf(result, settings);
        const QString figure = mttr ? u"MTTR"_s : u"MTBF"_s;
        EXPECT_EQ(picture.title, figure + u" (01.01.2025 - 12.01.2025) týden"_s);
        EXPECT_EQ(picture.labels, (QStringList{u"2025_1"_s, u"2025_2"_s}));
        EXPECT_TRUE(picture.bars.empty());
        // M2 gets no line because its pickedHasData entry is false. The lines keep the order
        // summary, picked machines, optional line, which the indices below rely on.
        ASSERT_EQ(picture.lines.size(), 3u) << "the summary, M1 and the optional line";
        EXPECT_EQ(picture.lines[0].title, figure);
        EXPECT_EQ(picture.lines[0].values[0], mttr ? 2.0 : 100.0);
        EXPECT_EQ(picture.lines[1].title, u"M1"_s);
        // A gap stays an empty value. A zero would draw a period without data as a very bad one.
        EXPECT_FALSE(picture.lines[1].values[0]) << "no row in the first period";
        EXPECT_EQ(picture.lines[1].values[1], mttr ? 3.0 : 40.0);
        EXPECT_EQ(picture.lines[2].title, u"Linie(5)"_s);
        // The same target text serves both figures; the direction changes because a high MTBF is
        // good and a high MTTR is not.
        EXPECT_EQ(picture.target.kind, mttr ? TargetKind::Down : TargetKind::Up);
        EXPECT_EQ(picture.perPage, 12);
    }
    settings.targetText.clear();
    settings.filterText = u"a\nb\nc\nd"_s;
    const ChartPicture picture = MtbfCharts::periodChartOf(result, settings);
    EXPECT_EQ(picture.target.kind, TargetKind::None);
    EXPECT_TRUE(picture.title.endsWith(u"\nFiltr : a\nb\nc\nd"_s)) << "the whole filter";
}

QVariantHash maintenanceRow()
{
    // The row carries two spans. The first runs from 1 March 22:00 to 3 March 06:00, which is 2 +
    // 24 + 6 = 32 hours. The second starts on 10 March at 10:00, lasts 2 hours and has midnight as
    // its end time.
    return {{u"EvidCisloStroje"_s, u"M1"_s},
            {u"DruhUdrzby"_s, u"R1"_s},
            {u"ProfPC"_s, 4},
            {u"Datum"_s, QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
            {u"Zacatek"_s, QTime(22, 0)},
            {u"DatKonec"_s, QDateTime(QDate(2024, 3, 3), QTime(0, 0))},
            {u"Konec"_s, QTime(6, 0)},
            {u"Trvani"_s, 32.0},
            {u"DatZacatekP"_s, QDateTime(QDate(2024, 3, 10), QTime(0, 0))},
            {u"ZacatekP"_s, QTime(10, 0)},
            {u"DatKonecP"_s, QDateTime(QDate(2024, 3, 10), QTime(0, 0))},
            {u"KonecP"_s, QTime(0, 0)},
            {u"Prostoj"_s, 2.0},
            {u"TypProstoje"_s, u"S"_s}};
}

TEST(MaintenanceDowntimeRecords, TheChosenSpanBecomesTheRecord)
{
    const QVariantHash row = maintenanceRow();
    const auto repair = MaintenanceDowntime::recordOf(row, DowntimeSource::RepairTime);
    ASSERT_TRUE(repair);
    EXPECT_EQ(repair->startDay.date(), QDate(2024, 3, 1));
    EXPECT_EQ(repair->start, QTime(22, 0));
    EXPECT_EQ(repair->end, QTime(6, 0));
    EXPECT_DOUBLE_EQ(repair->hours, 32);
    EXPECT_EQ(repair->failure, true) << "a repair time is a failure whatever its type";
    EXPECT_EQ(repair->note, u"Hromadný zápis výběrem z provedených údržeb (čas opravy)"_s);
    // A span over midnight is split by calendar day: 1, 2 and 3 March.
    EXPECT_EQ(machines::mtbf::DowntimeFromMaintenance::rowsOf(*repair).size(), 3u);

    const auto downtime = MaintenanceDowntime::recordOf(row, DowntimeSource::Downtime);
    ASSERT_TRUE(downtime);
    EXPECT_EQ(downtime->startDay.date(), QDate(2024, 3, 10));
    EXPECT_FALSE(downtime->failure) << "the downtime type decides";
    EXPECT_EQ(downtime->note, u"Hromadný zápis výběrem z provedených údržeb (prostoj)"_s);
    const auto rows = machines::mtbf::DowntimeFromMaintenance::rowsOf(*downtime);
    ASSERT_EQ(rows.size(), 1u);
    // Midnight on the starting day lies before the start and cannot be a real end, so 10:00 plus 2
    // hours is used.
    EXPECT_EQ(rows[0].end, QTime(12, 0)) << "no end time: the start plus the hours";

    // Null and zero hours both mean there was no downtime. The repair span has its own hours and
    // still gives a record.
    for (const QVariant &none : {QVariant(), QVariant(0.0)}) {
        QVariantHash without = row;
        without.insert(u"Prostoj"_s, none);
        EXPECT_FALSE(MaintenanceDowntime::recordOf(without, DowntimeSource::Downtime));
        EXPECT_TRUE(MaintenanceDowntime::recordOf(without, DowntimeSource::RepairTime));
    }
}

// Adds nothing to the fixture. A type of its own gives these tests a suite name that can be
// instantiated for the backends.
class MaintenanceDowntimeTest : public mtbftest::MtbfTest
{ };

// A repair time counts as a failure even under a type that is none.
TEST_P(MaintenanceDowntimeTest, RepairTimeRowsAreFailuresAndARerunUpdatesThem)
{
    const QVariantHash row = maintenanceRow();
    // The results are dereferenced unchecked, which relies on the sample row having hours for both
    // spans.
    std::vector<MaintenanceDowntime::Source> sources = {
        {u"M1"_s, *MaintenanceDowntime::recordOf(row, DowntimeSource::RepairTime)},
        {u"M2"_s, *MaintenanceDowntime::recordOf(row, DowntimeSource::Downtime)}};
    // Each pass reports three day rows for M1 and one for M2. The counts below are taken after the
    // second pass, so a rerun that inserted again would show 6 and not 3.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(MaintenanceDowntime(db()).write(sources), 4);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M1'"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M1' AND "
                    "JePorucha = ?"_s,
                    {true}),
              3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrSledPro WHERE EvidCisStroje = 'M2' AND "
                    "JePorucha = ?"_s,
                    {false}),
              1)
        << "a downtime of type S is no failure";
    // 2 March lies wholly inside the span. QTime cannot express 24:00, so a full day ends one
    // second before midnight.
    EXPECT_EQ(scalar(u"SELECT CasProstDo FROM StrSledPro WHERE EvidCisStroje = 'M1' AND "
                     "VyrDat = ?"_s,
                     {QDate(2024, 3, 2)})
                  .toTime(),
              QTime(23, 59, 59));
}

// A TEST_P body runs only for an instantiated suite, so the macro belongs after the tests in this
// namespace.
VELMARIS_INSTANTIATE_BACKENDS(MaintenanceDowntimeTest);

} // namespace
