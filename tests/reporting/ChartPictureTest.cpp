#include "reporting/engine/ChartPicture.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using reporting::ChartPicture;

namespace {

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Slices share the circle by their values, clockwise from twelve o'clock; a
// slice of no positive value, or a pie of nothing, has no share.
TEST(ChartPictureTest, PieSlicesShareTheCircleByValue)
{
    const struct
    {
        std::vector<double> values;
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {{3, 1}, {{1440, -4320}, {-2880, -1440}}},
        {{1, 0, 1}, {{1440, -2880}, {-1440, 0}, {-1440, -2880}}},
        {{2, -5, 2}, {{1440, -2880}, {-1440, 0}, {-1440, -2880}}},
        {{0, 0}, {{1440, 0}, {1440, 0}}},
    };
    for (const auto &c : cases) {
        std::vector<ChartPicture::Slice> slices;
        for (const double v : c.values)
            slices.push_back({u"X"_s, v});
        EXPECT_EQ(ChartPicture::pieSpans(slices), c.spans) << c.values.size();
    }
}

// The pictures are as big as their place in the report and draw their series
// in the series' colours; a value left out draws nothing.
TEST(ChartPictureTest, ChartsDrawTheirSeriesAtTheirSize)
{
    const QColor line(0x20, 0x80, 0x20);
    const QColor bars(0xc0, 0x20, 0x20);
    ChartPicture::Chart chart;
    chart.categories = {u"25.11-01.12"_s, u"02.12-08.12"_s};
    chart.series.push_back({ChartPicture::Series::Kind::Line, {}, line, {10.0, 20.0}});
    chart.series.push_back(
        {ChartPicture::Series::Kind::Bar, {}, bars, {std::nullopt, std::nullopt}});
    QImage drawn = ChartPicture::chart(chart, QSizeF(100, 50)).image();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), QSize(800, 400));
    EXPECT_TRUE(hasColour(drawn, line));
    EXPECT_FALSE(hasColour(drawn, bars)) << "no bar without a value";
    chart.series[1].values = {5.0, std::nullopt};
    drawn = ChartPicture::chart(chart, QSizeF(100, 50)).image();
    EXPECT_TRUE(hasColour(drawn, bars));

    const QImage pie = ChartPicture::pie({{u"PRO"_s, 3}, {u"NEC"_s, 1}}, QSizeF(80, 60)).image();
    ASSERT_FALSE(pie.isNull());
    EXPECT_EQ(pie.size(), QSize(640, 480));
    EXPECT_TRUE(hasColour(pie, QColor(0x4472c4)) && hasColour(pie, QColor(0xed7d31)));
}

// The axis is as wide as its widest number: of 0 to 1 in fifths, 0.8 is
// wider than the top 1, and a narrower axis cut it at the picture's edge.
TEST(ChartPictureTest, TheAxisNumbersFitInThePicture)
{
    ChartPicture::Chart chart;
    chart.categories = {u"A"_s, u"B"_s};
    chart.series.push_back({ChartPicture::Series::Kind::Line, {}, Qt::blue, {1.0, 0.1}});
    const QImage drawn = ChartPicture::chart(chart, QSizeF(100, 50)).image();
    // The numbers keep a margin of a mm from the picture's left edge.
    for (int x = 0; x < int(ChartPicture::pixelsPerMm); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            ASSERT_EQ(drawn.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

} // namespace
