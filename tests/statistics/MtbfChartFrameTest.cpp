/*
 * Checks the decisions a chart frame makes before anything is drawn: which points are on the page,
 * the value axis, bar and line looks, right axes, legends and slice labels. The tests build a
 * ChartPicture in memory, hand it to a frame together with a page, a shift and an optional frozen
 * top, and ask that frame for its results. Most pictures come from fivePoints, whose values equal
 * the point number plus one, so an expected figure can be worked out by hand. Slice labels need no
 * picture, as they come from static functions.
 */
#include "statistics/mtbf/MtbfChartFrame.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;
using statistics::mtbf::ChartLine;
using statistics::mtbf::ChartLineKind;
using statistics::mtbf::ChartPicture;
using statistics::mtbf::MtbfChartFrame;

namespace {

// Five points L0 … L4, two a page, valued 1 … 5: as bars, or as a line.
ChartPicture fivePoints(bool bars)
{
    ChartPicture picture;
    picture.perPage = 2;
    // Filled in both modes but used for the line alone. The elements are optional because a line
    // may have gaps, while the bars are plain numbers.
    std::vector<std::optional<double>> values;
    for (int i = 0; i < 5; ++i) {
        picture.labels << u"L%1"_s.arg(i);
        values.push_back(i + 1.0);
        if (bars)
            picture.bars.push_back(i + 1.0);
    }
    // Bars and the line exclude each other here, so a test that passes false gets a picture
    // without a single bar.
    if (!bars)
        picture.lines.push_back({ChartLineKind::Optional, u"linie"_s, values});
    return picture;
}

TEST(MtbfChartFrame, PointsValueAxisAndPageButtons)
{
    const struct
    {
        const char *name;
        bool bars;
        // The first point is page times perPage plus shift: page 1 moved by 1 starts at 2 + 1 = 3.
        // A shift past either end is held back, so page 1 moved by 9 still shows the two points 3
        // and 4, and page 0 moved by -3 starts at 0.
        int page, shift;
        // A top given from outside, frozen or set by the user, is taken as it is. The tenth of
        // headroom is added to a computed top alone: 2 becomes 2.2 and 5 becomes 5.5.
        std::optional<double> frozenTop, axisMin, axisMax;
        int first, end;
        double low, high;
        // The buttons follow the page number and not the points in view: page 1 moved by a point
        // already shows the last point, yet next stays enabled because page 2 exists.
        bool previous, next;
    } cases[] = {
        {"the first page, a tenth over its top", true, 0, 0, {}, {}, {}, 0, 2, 0, 2.2, false, true},
        {"a page moved on by a point", true, 1, 1, {}, {}, {}, 3, 5, 0, 5.5, true, true},
        {"the last page holds one point", true, 2, 0, {}, {}, {}, 4, 5, 0, 5.5, true, false},
        {"moved before the first point", true, 0, -3, {}, {}, {}, 0, 2, 0, 2.2, false, true},
        {"moved past the last point", true, 1, 9, {}, {}, {}, 3, 5, 0, 5.5, true, true},
        {"the wheel froze the top over bars", true, 0, 0, 7.0, {}, {}, 0, 2, 0, 7, false, true},
        {"a frozen top means nothing to lines",
         false,
         0,
         0,
         7.0,
         {},
         {},
         0,
         2,
         0,
         2.2,
         false,
         true},
        {"the user's lower bound", true, 0, 0, {}, 1.0, {}, 0, 2, 1, 2.2, false, true},
        {"the user's upper bound", false, 0, 0, {}, {}, 9.0, 0, 2, 0, 9, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ChartPicture picture = fivePoints(c.bars);
        picture.axisMin = c.axisMin;
        picture.axisMax = c.axisMax;
        const MtbfChartFrame frame(picture, c.page, c.shift, c.frozenTop);
        // The end is exclusive, so the pair (4, 5) is a page with one point.
        EXPECT_EQ(frame.shownPoints(), std::pair(c.first, c.end));
        const auto [low, high] = frame.valueRange();
        EXPECT_DOUBLE_EQ(low, c.low);
        EXPECT_DOUBLE_EQ(high, c.high);
        EXPECT_EQ(frame.previousEnabled(), c.previous);
        EXPECT_EQ(frame.nextEnabled(), c.next);
    }
}

TEST(MtbfChartFrame, BarsTakeTheirLegendAndColourOrTheChartsOwn)
{
    ChartPicture picture = fivePoints(true);
    // Both lists are shorter than the five bars on purpose. An entry that is missing must fall
    // back just like an invalid colour does.
    picture.barColours = {QColor(), QColor(Qt::red)};
    picture.legendTexts = {u"první"_s};
    const std::vector<MtbfChartFrame::Bar> bars = MtbfChartFrame(picture, 0, 0, {}).bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].legend, u"první"_s);
    // The fallback hue is 47 times the point's index in the whole picture, not on the page. It is
    // 0 here and 94 for point 2, so a bar keeps its colour when the user turns pages.
    EXPECT_EQ(bars[0].colour, QColor::fromHsv(0, 150, 230));
    // Without a legend text of its own the bar takes its axis label.
    EXPECT_EQ(bars[1].legend, u"L1"_s);
    EXPECT_EQ(bars[1].colour, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(bars[1].value, 2);
    // The next page's first bar, without a colour of its own.
    EXPECT_EQ(MtbfChartFrame(picture, 1, 0, {}).bars()[0].colour,
              QColor::fromHsv(2 * 47, 150, 230));
    // A picture made of lines alone yields an empty list, not bars of height zero.
    EXPECT_TRUE(MtbfChartFrame(fivePoints(false), 0, 0, {}).bars().empty());
}

TEST(MtbfChartFrame, LinesOverThePageLeaveEmptyValuesOut)
{
    ChartPicture picture = fivePoints(true);
    // Page 1 holds points 2 and 3. The summary has a gap at point 3, so one pair is left, and its
    // x is 0 because x counts from the start of the page.
    const ChartLine summary{ChartLineKind::Summary, u"s"_s, {0.5, 1.0, 2.346, std::nullopt, 4.0}};
    const ChartLine optional{ChartLineKind::Optional, u"o"_s, {0.5, 1.0, 2.346}};
    using Points = std::vector<std::pair<double, double>>;
    // The summary's values are rounded to the two decimals its labels show.
    EXPECT_EQ(MtbfChartFrame(picture, 1, 0, {}).linePoints(summary), (Points{{0, 2.35}}));
    EXPECT_EQ(MtbfChartFrame(picture, 1, 0, {}).linePoints(optional), (Points{{0, 2.346}}));
    EXPECT_EQ(MtbfChartFrame(picture, 2, 0, {}).linePoints(summary), (Points{{0, 4.0}}));
    // This line has three values for five labels, so page 2, which starts at point 4, lies beyond
    // its end and must give no pairs.
    EXPECT_EQ(MtbfChartFrame(picture, 2, 0, {}).linePoints(optional), Points{});
}

TEST(MtbfChartFrame, LinesPens)
{
    const struct
    {
        const char *name;
        ChartLineKind kind;
        QColor colour;
        bool dotted, bars;
        // False means the chart library's own pen stays in use; the colour and style in such a row
        // are fillers that the loop does not compare.
        bool ownPen;
        QColor pen;
        Qt::PenStyle style;
        bool labelled;
    } cases[] = {
        {"the summary over bars",
         ChartLineKind::Summary,
         {},
         false,
         true,
         true,
         Qt::red,
         Qt::DotLine,
         true},
        {"the summary alone",
         ChartLineKind::Summary,
         {},
         false,
         false,
         true,
         Qt::red,
         Qt::SolidLine,
         true},
        {"the summary in a colour of its own", ChartLineKind::Summary, Qt::green, false, false,
         true, Qt::green, Qt::SolidLine, true},
        {"the optional line",
         ChartLineKind::Optional,
         {},
         false,
         true,
         true,
         Qt::black,
         Qt::SolidLine,
         false},
        {"a dotted optional line",
         ChartLineKind::Optional,
         {},
         true,
         true,
         true,
         Qt::black,
         Qt::DotLine,
         false},
        {"a machine's line keeps the chart's pen",
         ChartLineKind::Machine,
         {},
         false,
         false,
         false,
         Qt::black,
         Qt::SolidLine,
         false},
        {"a machine's line in its colour", ChartLineKind::Machine, Qt::blue, false, false, true,
         Qt::blue, Qt::SolidLine, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ChartPicture picture = fivePoints(c.bars);
        // An empty colour in the table arrives here as an invalid QColor, which lets the line's
        // kind choose: red for the summary, black for the optional line, no pen for a machine.
        ChartLine line{c.kind, u"l"_s, {1.0}, c.colour, c.dotted};
        const MtbfChartFrame::LineLook look = MtbfChartFrame(picture, 0, 0, {}).lineLook(line);
        EXPECT_EQ(look.ownPen, c.ownPen);
        if (c.ownPen) {
            EXPECT_EQ(look.colour, c.pen);
            EXPECT_EQ(look.style, c.style);
        }
        EXPECT_EQ(look.valuesLabelled, c.labelled);
    }
}

TEST(MtbfChartFrame, RightAxesAndLegend)
{
    ChartPicture bars = fivePoints(true);
    EXPECT_FALSE(MtbfChartFrame(bars, 0, 0, {}).legendShown());
    EXPECT_TRUE(MtbfChartFrame(fivePoints(false), 0, 0, {}).legendShown());
    // Bars need this flag for a legend, while the picture with just a line showed one without it.
    bars.legend = true;
    EXPECT_TRUE(MtbfChartFrame(bars, 0, 0, {}).legendShown());

    bars.rightTitle = u"%"_s;
    EXPECT_FALSE(MtbfChartFrame(bars, 0, 0, {}).percentAxis());
    EXPECT_TRUE(MtbfChartFrame(bars, 0, 0, {}).titleAxis());
    ChartLine share{ChartLineKind::Optional, u"podíl"_s, {50.0}};
    // One line on the right axis is enough to turn that axis into the percentage axis.
    share.rightAxis = true;
    bars.lines.push_back(share);
    // The title goes onto the percentage axis then, not onto an axis of its own.
    EXPECT_TRUE(MtbfChartFrame(bars, 0, 0, {}).percentAxis());
    EXPECT_FALSE(MtbfChartFrame(bars, 0, 0, {}).titleAxis());
}

TEST(MtbfChartFrame, SliceLabels)
{
    // The fourth member is a ready-made text. When it is set it replaces the name and the
    // percentage altogether.
    const statistics::mtbf::PieSlice marked{u"Linka"_s, 2.5, {}, u"2,5 h"_s};
    const statistics::mtbf::PieSlice plain{u"Linka"_s, 2.5, {}, {}};
    EXPECT_EQ(MtbfChartFrame::sliceLabel(marked, 0.25), u"2,5 h"_s);
    // The second argument is a fraction of the whole, so 0.25 reads as 25.0 in the current
    // locale's notation.
    EXPECT_EQ(MtbfChartFrame::sliceLabel(plain, 0.25),
              u"Linka  "_s + QLocale().toString(25.0, 'f', 1) + u" %"_s);
    EXPECT_TRUE(MtbfChartFrame::sliceLegend(plain).startsWith(u"Linka: "_s));
}

} // namespace
