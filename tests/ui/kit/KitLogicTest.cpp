/*
 * Checks the kit's logic without opening a window: picture import, period choice, grid search,
 * window fitting and the reading of typed dates, together with the level behind a repair type's
 * name. Most tests run a table of inputs and expected results through one call, with a trace
 * naming the failing row. Current dates and screen rectangles are passed in as arguments, so the
 * results do not depend on the day or the machine. Only the grid search works on shared state, a
 * small dataset whose current row is set again before each case.
 */
#include "core/data/MemDataset.h"
#include "maintenance/WorkReportDefects.h"
#include "ui/kit/GridFind.h"
#include "ui/kit/PeriodChoice.h"
#include "ui/kit/PictogramImport.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/TypedDate.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the picture in memory, so the tests need no sample files. The size of 3 by 2 is uneven on
// purpose of the size check: swapped sides would show up there.
QByteArray encoded(const char *format)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(PictogramImportTest, StoresBitmapsAsTheyAreAndDrawsEveryOtherPictureOntoABitmap)
{
    struct Case
    {
        const char *file;
        QByteArray content;
        bool keptAsItIs;
    };
    const QByteArray bitmap = encoded("BMP");
    // Name and content are varied separately. A JPEG named sheet.bmp must still be converted,
    // which an import trusting the extension would store unchanged.
    const Case cases[] = {
        {"sheet.bmp", bitmap, true},
        {"sheet.jpeg", encoded("JPEG"), false},
        {"SHEET.JPG", encoded("JPEG"), false},
        {"sheet.bmp", encoded("JPEG"), false}, // the content decides, not the name
        {"sheet.jpg", encoded("PNG"), false},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        // Closing flushes the bytes to disk; the import opens the same path by itself and could
        // otherwise find an incomplete file.
        file.close();

        const auto result = ui::kit::PictogramImport::fromFile(path);
        ASSERT_TRUE(result.bitmap);
        EXPECT_TRUE(result.bitmap->startsWith("BM")) << "a Windows bitmap";
        const QImage stored = QImage::fromData(*result.bitmap, "BMP");
        EXPECT_EQ(stored.size(), QSize(3, 2));
        if (c.keptAsItIs) {
            EXPECT_EQ(*result.bitmap, c.content);
        } else {
            // The BMP header holds the bits per pixel as a 16-bit little-endian number at offset
            // 28, so 24 is stored as 24, 0. The cast to uchar keeps a byte above 127 from turning
            // negative.
            const int bitsPerPixel =
                uchar(result.bitmap->at(28)) | uchar(result.bitmap->at(29)) << 8;
            EXPECT_EQ(bitsPerPixel, 24) << "drawn onto a 24-bit bitmap";
        }
    }
}

TEST(PictogramImportTest, RefusesWhatIsNoReadablePicture)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"broken.jpg"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF not really a picture");
    file.close();
    // One file exists but cannot be decoded, the other was never created. Both must come back
    // without a bitmap and with a message that contains the full path.
    for (const QString &name : {path, folder.filePath(u"missing.bmp"_s)}) {
        SCOPED_TRACE(name.toStdString());
        const auto result = ui::kit::PictogramImport::fromFile(name);
        EXPECT_FALSE(result.bitmap);
        EXPECT_TRUE(result.message.contains(name));
    }
}

TEST(PeriodChoiceTest, PresetsToThisYearAndTheGivenIssuerEvenInJanuary)
{
    const ui::kit::PeriodChoice choice(QDate(2025, 1, 2), u"Jana Správcová"_s);
    EXPECT_EQ(choice.year, 2025);
    EXPECT_EQ(choice.issuer, u"Jana Správcová"_s);
    EXPECT_EQ(choice.date, QDate(2025, 1, 2));
    EXPECT_EQ(choice.dateOfEntry, ui::kit::PeriodChoice::KeepDate);
}

TEST(PeriodChoiceTest, TheDateOfEntryFollowsTheChoice)
{
    // The three dates all differ, so an entry date taken from the wrong source cannot match by
    // chance.
    const QDate record(2024, 11, 5);
    const QDate today(2025, 1, 2);
    const QDate other(2024, 12, 24);
    struct Case
    {
        ui::kit::PeriodChoice::DateOfEntry choice;
        QDate expected;
    };
    for (const Case &c :
         {Case{ui::kit::PeriodChoice::KeepDate, record}, Case{ui::kit::PeriodChoice::Today, today},
          Case{ui::kit::PeriodChoice::OtherDate, other}}) {
        ui::kit::PeriodChoice choice(today, {});
        choice.dateOfEntry = c.choice;
        choice.otherDate = other;
        EXPECT_EQ(choice.entryDate(record, today), c.expected) << int(c.choice);
    }
}

TEST(WorkReportDefectsTest, TheLevelComesFromItsName)
{
    struct Case
    {
        QString text;
        int level;
    };
    // Level 0 means no level. The name matches in any case, but the digit must lie in range and
    // stand alone: TypOpr12 gives 0, not 1 or 2.
    const Case cases[] = {{u"TypOpr1"_s, 1},  {u"TypOpr6"_s, 6}, {u"typopr3"_s, 3},
                          {u"TypOpr7"_s, 0},  {u"TypOpr0"_s, 0}, {u"TypOpr"_s, 0},
                          {u"TypOpr12"_s, 0}, {QString(), 0}};
    for (const Case &c : cases)
        EXPECT_EQ(maintenance::WorkReportDefects::repairTypeLevel(c.text), c.level)
            << c.text.toStdString();
}

// The grid's find: any part, the start or all of the value, case aside
// unless asked, from either end or on from the current row; without a hit
// the list stays where it stood.
TEST(GridFindTest, FindsByMatchAndScopeAndStaysWithoutAHit)
{
    using core::data::FieldType;
    using Find = ui::kit::GridFind;
    core::data::MemDataset rows(u"rows"_s);
    rows.declareField(u"Nazev"_s, FieldType::String, 20);
    rows.open();
    for (const QString &name : {u"Lis velký"_s, u"Fréza"_s, u"lis malý"_s, u"Vrták"_s}) {
        rows.append();
        rows.field(u"Nazev"_s) = name;
        rows.post();
    }
    struct Case
    {
        int standOn;
        QString text;
        Find::Match match;
        Find::Scope scope;
        bool caseSensitive;
        int found; // the row found, -1 for none
    };
    // A search from the current row leaves that row out: standing on row 0, which matches LIS, it
    // finds row 2, and from row 2 forward it finds nothing. Asking for case skips "Lis velký" and
    // finds "lis malý".
    const Case cases[] = {
        {3, u"LIS"_s, Find::Match::AnyPart, Find::Scope::FromFirst, false, 0},
        {0, u"LIS"_s, Find::Match::AnyPart, Find::Scope::FromCurrent, false, 2},
        {2, u"LIS"_s, Find::Match::AnyPart, Find::Scope::FromCurrent, false, -1},
        {0, u"lis"_s, Find::Match::AnyPart, Find::Scope::FromFirst, true, 2},
        {1, u"velký"_s, Find::Match::Start, Find::Scope::FromFirst, false, -1},
        {1, u"fréza"_s, Find::Match::Whole, Find::Scope::FromFirst, false, 1},
        {0, u"lis"_s, Find::Match::AnyPart, Find::Scope::FromLast, false, 2},
        {2, u"lis"_s, Find::Match::AnyPart, Find::Scope::FromCurrentBack, false, 0},
        {0, u"lis"_s, Find::Match::AnyPart, Find::Scope::FromCurrentBack, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " from " + std::to_string(c.standOn));
        // Every case sets its own starting row, since the search before it may have moved the
        // dataset. Rows count from 0, so standOn is also the number of steps from the first.
        rows.first();
        for (int i = 0; i < c.standOn; ++i)
            rows.next();
        const bool found =
            Find(rows).find({u"Nazev"_s, c.text, c.match, c.scope, c.caseSensitive});
        EXPECT_EQ(found, c.found >= 0);
        EXPECT_EQ(rows.recNo(), c.found >= 0 ? c.found : c.standOn);
    }
    // Repeating a search goes on from the hit in the same direction; starting again from either
    // end would find the same row each time.
    EXPECT_EQ(Find::nextScope(Find::Scope::FromFirst), Find::Scope::FromCurrent);
    EXPECT_EQ(Find::nextScope(Find::Scope::FromLast), Find::Scope::FromCurrentBack);
}

TEST(ScreenFitTest, AWindowOpensWhollyOnTheScreenItOverlapsMost)
{
    const QRect primary(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 984);
    struct Case
    {
        const char *what;
        QRect stored;
        QRect opens;
    };
    // A window keeps its size and moves only as far as needed. The screens end at 1920 + 1280 =
    // 3200, so an 800 wide window stored at 2900 opens at 2400. The one at 1800 has 120 pixels on
    // the first screen and 680 on the second, so it moves to 1920 and up to 984 - 600 = 384.
    // Without any overlap the first screen takes it, and a window larger than its screen is cut to
    // the screen's size.
    const Case cases[] = {
        {"on the screen", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"its title above the top", {100, -20, 800, 600}, {100, 0, 800, 600}},
        {"past the right edge of the last screen", {2900, 100, 800, 600}, {2400, 100, 800, 600}},
        {"mostly on the second screen", {1800, 500, 800, 600}, {1920, 384, 800, 600}},
        {"on a screen no longer there", {-3000, 200, 800, 600}, {0, 200, 800, 600}},
        {"larger than its screen", {1950, 10, 1500, 1200}, {1920, 0, 1280, 984}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::kit::fittedOnScreens(c.stored, {primary, right}), c.opens);
    }
}

} // namespace

// Dates and times as users type them into an empty date editor.
TEST(TypedDateTest, TheUsualWaysOfWritingADateGiveItsDay)
{
    const QDate today(2026, 12, 28);
    struct Case
    {
        QString typed;
        QDate date; // invalid: no date (yet)
    };
    // The day comes before the month, so 1/2/2027 is 1 February. A missing year is taken from
    // today, and a two-digit 26 becomes 2026. Digits without separators count by length: four, six
    // and eight give a date, seven do not. Three-digit years and days the month lacks are refused.
    const Case cases[] = {
        {u"01.12.2026"_s, QDate(2026, 12, 1)},
        {u"1.12.2026"_s, QDate(2026, 12, 1)},
        {u"31.12.26"_s, QDate(2026, 12, 31)},
        {u"01122026"_s, QDate(2026, 12, 1)},
        {u"311226"_s, QDate(2026, 12, 31)},
        {u"1/2/2027"_s, QDate(2027, 2, 1)},
        {u"5.3"_s, QDate(2026, 3, 5)},
        {u"0503"_s, QDate(2026, 3, 5)},
        {u" 01.12.2026 "_s, QDate(2026, 12, 1)},
        {u"1.12.202"_s, QDate()},
        {u"31.02.2026"_s, QDate()},
        {u"1.12."_s, QDate(2026, 12, 1)},
        {u"0112202"_s, QDate()},
        {u"1.x.2026"_s, QDate()},
        {QString(), QDate()},
        {u"1.2.3.4"_s, QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::optional<QDate> date = ui::kit::TypedDate::date(c.typed, today);
        // An empty result is turned into an invalid date, which equals the invalid date the table
        // uses for input that gives none.
        EXPECT_EQ(date.value_or(QDate()), c.date);
    }
}

TEST(TypedDateTest, ATimeAndTheTimeOfADateAndTimeAreTakenApart)
{
    EXPECT_EQ(ui::kit::TypedDate::time(u"8:30"_s), QTime(8, 30));
    EXPECT_EQ(ui::kit::TypedDate::time(u"0830"_s), QTime(8, 30));
    EXPECT_EQ(ui::kit::TypedDate::time(u"08:30:15"_s), QTime(8, 30, 15));
    EXPECT_FALSE(ui::kit::TypedDate::time(u"25:00"_s));
    EXPECT_FALSE(ui::kit::TypedDate::time(u"8:"_s));
    using Parts = std::pair<QString, QString>;
    // A space alone does not mark a time: "2 3 2026" stays whole as the date part. A lone "8:30"
    // goes to the time part and leaves the date empty.
    EXPECT_EQ(ui::kit::TypedDate::split(u"2.3.2026 8:30"_s), Parts(u"2.3.2026"_s, u"8:30"_s));
    EXPECT_EQ(ui::kit::TypedDate::split(u"2 3 2026"_s), Parts(u"2 3 2026"_s, QString()));
    EXPECT_EQ(ui::kit::TypedDate::split(u"8:30"_s), Parts(QString(), u"8:30"_s));
}
