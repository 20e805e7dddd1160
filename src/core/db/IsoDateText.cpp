/*
 * Reads ISO date and time texts by fixed character positions and writes them digit by digit into a
 * string of known length. Each reader tries the positional path first and takes its answer when it
 * is a valid value; otherwise the same text goes to Qt's fromString. The writers work the same way
 * round, checking the value first and handing those outside the plain form to toString. The
 * templates are defined here, so the instantiations at the end decide which text types can be
 * read.
 */
#include "core/db/IsoDateText.h"

namespace core::db {

namespace {

// The character type differs between the two views, but both have unicode(), so one template reads
// either. Callers check the size before they ask for a position.
template<typename Text>
char16_t charAt(const Text &text, qsizetype i)
{
    return char16_t(text.at(i).unicode());
}

// The number written by count digits from a position; -1 when one is not a digit.
template<typename Text>
int digitsAt(const Text &text, qsizetype from, qsizetype count)
{
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = charAt(text, i);
        // A sign or a space counts as no digit too, so -1 cannot be mistaken for a number that was
        // read.
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Looks at the first 10 characters, so a date with a time behind it may be passed whole.
// 2023-02-30 passes the digit checks but QDate makes it invalid, which sends the caller on to Qt's
// parser.
template<typename Text>
QDate fastDate(const Text &text)
{
    if (text.size() < 10 || charAt(text, 4) != u'-' || charAt(text, 7) != u'-')
        return {};
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

// hh:mm:ss or hh:mm:ss.zzz from a position to the end; 24:00 and other
// fractions are Qt's to read.
template<typename Text>
QTime fastTime(const Text &text, qsizetype from)
{
    const qsizetype length = text.size() - from;
    // The length is tested before the colons, which keeps both reads inside the text; a text that
    // ends before from gives a negative length and stops here as well.
    if ((length != 8 && length != 12) || charAt(text, from + 2) != u':'
        || charAt(text, from + 5) != u':')
        return {};
    const int hour = digitsAt(text, from, 2);
    const int minute = digitsAt(text, from + 3, 2);
    const int second = digitsAt(text, from + 6, 2);
    int millisecond = 0;
    if (length == 12) {
        if (charAt(text, from + 8) != u'.')
            return {};
        millisecond = digitsAt(text, from + 9, 3);
    }
    // A minute or second above 59 is left to QTime, which turns it into an invalid time.
    if (hour < 0 || hour > 23 || minute < 0 || second < 0 || millisecond < 0)
        return {};
    return QTime(hour, minute, second, millisecond);
}

} // namespace

template<typename Text>
QDate isoDate(Text text)
{
    if (text.size() == 10)
        if (const QDate date = fastDate(text); date.isValid())
            return date;
    return QDate::fromString(text, Qt::ISODate);
}

template<typename Text>
QTime isoTime(Text text)
{
    if (const QTime time = fastTime(text, 0); time.isValid())
        return time;
    return QTime::fromString(text, Qt::ISODateWithMs);
}

template<typename Text>
QDateTime isoDateTime(Text text)
{
    // The separator is at 10, so the time starts at 11: "2024-03-05 14:07:09" has 19 characters
    // and leaves 8 for fastTime. With "+01" behind it 11 are left, which fastTime refuses.
    if (text.size() > 10 && (charAt(text, 10) == u'T' || charAt(text, 10) == u' ')) {
        const QDate date = fastDate(text);
        const QTime time = fastTime(text, 11);
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

template<typename Text>
QDate isoDateTimeDay(Text text)
{
    if (text.size() > 10 && (charAt(text, 10) == u'T' || charAt(text, 10) == u' ')) {
        const QDate date = fastDate(text);
        // The time is read just to be checked: a day must not come from a text whose time is
        // broken.
        if (date.isValid() && fastTime(text, 11).isValid())
            return date;
    }
    return isoDateTime(text).date();
}

namespace {

// Fills the field from its last digit back and pads with zeros: 7 with a count of 2 writes '7',
// then '0', giving "07". The value must not be negative or need more than count digits, as higher
// digits are dropped.
char16_t *putDigits(char16_t *out, int value, int count)
{
    for (int i = count - 1; i >= 0; --i, value /= 10)
        out[i] = char16_t(u'0' + value % 10);
    return out + count;
}

// hh:mm:ss.zzz
char16_t *putTime(char16_t *out, QTime time)
{
    out = putDigits(out, time.hour(), 2);
    *out++ = u':';
    out = putDigits(out, time.minute(), 2);
    *out++ = u':';
    out = putDigits(out, time.second(), 2);
    *out++ = u'.';
    return putDigits(out, time.msec(), 3);
}

constexpr qsizetype timeLength = 12;
constexpr qsizetype dateLength = 10;

} // namespace

QString isoDateTimeText(const QDateTime &value)
{
    const QDate date = value.isValid() ? value.date() : QDate();
    // Four digits hold the years 1 to 9999. Other time specs need an offset or a 'Z' at the end,
    // which the direct path does not write.
    if (value.timeSpec() != Qt::LocalTime || !date.isValid() || date.year() < 1
        || date.year() > 9999)
        return value.toString(Qt::ISODateWithMs);
    // 10 + 1 + 12 = 23 characters. They start uninitialized, so the writes below must fill every
    // one.
    QString text(dateLength + 1 + timeLength, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    out = putDigits(out, date.year(), 4);
    *out++ = u'-';
    out = putDigits(out, date.month(), 2);
    *out++ = u'-';
    out = putDigits(out, date.day(), 2);
    *out++ = u'T';
    putTime(out, value.time());
    return text;
}

QString isoTimeText(QTime value)
{
    // An invalid time gives -1 for its parts, which putDigits cannot write.
    if (!value.isValid())
        return value.toString(u"hh:mm:ss.zzz");
    QString text(timeLength, Qt::Uninitialized);
    putTime(reinterpret_cast<char16_t *>(text.data()), value);
    return text;
}

template QDate isoDate(QStringView);
template QDate isoDate(QLatin1StringView);
template QDate isoDateTimeDay(QStringView);
template QDate isoDateTimeDay(QLatin1StringView);
template QTime isoTime(QStringView);
template QTime isoTime(QLatin1StringView);
template QDateTime isoDateTime(QStringView);
template QDateTime isoDateTime(QLatin1StringView);

} // namespace core::db
