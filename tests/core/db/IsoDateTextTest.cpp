/*
 * Checks the ISO date and time readers and writers in core::db against Qt itself: the expected
 * value is what Qt's own fromString or toString gives for the same input, so no result is spelled
 * out by hand. Texts are read twice, as UTF-16 and as Latin-1, because the readers take both kinds
 * of view. The second test goes the other way, from values to text.
 */
#include "core/db/IsoDateText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fast reading gives what Qt's ISO parser gives, for the texts both
// databases write and for those it leaves to Qt.
TEST(IsoDateTextTest, ReadsAsQtsIsoParserReads)
{
    // A text Qt rejects, such as 30 February, passes when both sides are an invalid QDate, since
    // two invalid dates compare equal.
    for (const QString &text : {u"2024-03-01"_s, u"1999-12-31"_s, u"2024-02-30"_s, u"2024-3-01"_s,
                                u"20240301"_s, u"2024-03-01 BC"_s, u"abcd-ef-gh"_s, u""_s}) {
        EXPECT_EQ(core::db::isoDate(QStringView(text)), QDate::fromString(text, Qt::ISODate))
            << text.toStdString();
        const QByteArray latin = text.toLatin1();
        EXPECT_EQ(core::db::isoDate(QLatin1StringView(latin)),
                  QDate::fromString(text, Qt::ISODate));
    }
    // Qt's parser takes a fraction under ISODate as well as ISODateWithMs, so the Latin-1 half
    // below may use the shorter flag and still expect the milliseconds.
    for (const QString &text : {u"06:30:15"_s, u"06:30:15.250"_s, u"23:59:59.999"_s, u"24:00:00"_s,
                                u"06:30"_s, u"06:30:15.5"_s, u"06:30:61"_s, u"6:30:15"_s, u""_s}) {
        EXPECT_EQ(core::db::isoTime(QStringView(text)), QTime::fromString(text, Qt::ISODateWithMs))
            << text.toStdString();
        const QByteArray latin = text.toLatin1();
        EXPECT_EQ(core::db::isoTime(QLatin1StringView(latin)),
                  QTime::fromString(text, Qt::ISODate));
    }
    // The day cannot always be cut from the front of the text: 2024-03-01T24:00:00 is midnight of
    // 2 March, and 2024-03-01T25:00:00 has a good day but reads as no date at all. 02:30 on 31
    // March does not exist in time zones that put the clock forward then.
    for (const QString &text :
         {u"2024-03-01T06:30:15.250"_s, u"2024-03-01T06:30:15"_s, u"2024-03-01 06:30:15"_s,
          u"2024-03-31T02:30:00"_s, u"2024-03-01T24:00:00"_s, u"2024-03-01 06:30:15+01"_s,
          u"2024-03-01T06:30:15Z"_s, u"2024-03-01 06:30:15.123456"_s, u"2024-13-01T06:30:15"_s,
          u"2024-03-01T25:00:00"_s, u"2024-03-01"_s, u""_s}) {
        EXPECT_EQ(core::db::isoDateTime(QStringView(text)),
                  QDateTime::fromString(text, Qt::ISODateWithMs))
            << text.toStdString();
        const QByteArray latin = text.toLatin1();
        EXPECT_EQ(core::db::isoDateTime(QLatin1StringView(latin)),
                  QDateTime::fromString(text, Qt::ISODate))
            << text.toStdString();
        // The day alone, read without the date and time where it can be.
        EXPECT_EQ(core::db::isoDateTimeDay(QStringView(text)),
                  QDateTime::fromString(text, Qt::ISODateWithMs).date())
            << text.toStdString();
        EXPECT_EQ(core::db::isoDateTimeDay(QLatin1StringView(latin)),
                  QDateTime::fromString(text, Qt::ISODateWithMs).date())
            << text.toStdString();
    }
}

// SQLite's texts of dates and times are Qt's, to the character.
TEST(IsoDateTextTest, WritesAsQtWrites)
{
    const QDate day(2024, 3, 1);
    // 07:05:03.042 needs zeros in front of each part; QTime() and QTime(25, 0) are invalid, and Qt
    // writes them as empty text.
    for (const QTime &time : {QTime(0, 0), QTime(6, 30, 15), QTime(23, 59, 59, 999),
                              QTime(7, 5, 3, 42), QTime(), QTime(25, 0)}) {
        EXPECT_EQ(core::db::isoTimeText(time), time.toString(u"hh:mm:ss.zzz"))
            << time.toString().toStdString();
        // Qt writes no ISO text for years past 9999 or below zero, so those expect an empty
        // string. A valid date with an invalid time becomes midnight in QDateTime, unlike the bare
        // time above.
        for (const QDateTime &value :
             {QDateTime(day, time), QDateTime(QDate(1, 1, 1), time),
              QDateTime(QDate(9999, 12, 31), time), QDateTime(QDate(10000, 1, 1), time),
              QDateTime(QDate(-5, 1, 1), time), QDateTime(day, time, Qt::UTC),
              QDateTime(day, time, Qt::OffsetFromUTC, 3600), QDateTime(QDate(), time), QDateTime()})
            EXPECT_EQ(core::db::isoDateTimeText(value), value.toString(Qt::ISODateWithMs))
                << value.toString(Qt::ISODateWithMs).toStdString();
    }
}

} // namespace
