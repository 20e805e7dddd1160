/*
 * Turns field values, amounts and moments into the text the user sees, and reads written moments
 * back. formatValue is the general entry: a format string leads to formatNumber or, through
 * qtDateTimeFormat, to Qt's own formatting, and an empty one leads to plain. The money and date
 * functions take their look from one shared ProgramFormats, which setProgramFormats replaces for
 * all later calls.
 */
#include "core/data/DisplayFormat.h"

#include "core/schema/CascadePlan.h"
#include "core/services/Money.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace core::data {

namespace {

using schema::FieldType;

// Splits the format at the point, rounds the value to the decimals allowed, then trims, pads and
// groups the digits. 1234.5 by ",0.00#" becomes "1234.500", loses one zero to leave two fixed
// decimals, and ends as 1, separator, 234, decimal point, 50.
QString formatNumber(double value, const QString &format)
{
    const QLocale locale;
    const qsizetype point = format.indexOf(u'.');
    const QString integerPart = point < 0 ? format : format.left(point);
    const QString decimalPart = point < 0 ? QString() : format.mid(point + 1);
    const bool grouping = integerPart.contains(u',');
    const int minimumIntegerDigits = int(integerPart.count(u'0'));
    const int fixedDecimals = int(decimalPart.count(u'0'));
    const int decimals = fixedDecimals + int(decimalPart.count(u'#'));

    // QString::number writes a '.' whatever the locale, which the two section() calls depend on.
    // The sign is left off here and decided from the rounded digits.
    QString digits = QString::number(std::abs(value), 'f', decimals);
    QString whole = digits.section(u'.', 0, 0);
    QString fraction = digits.section(u'.', 1);
    while (fraction.size() > fixedDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // With no '0' before the point a leading zero is dropped: 0.5 by "#.00" shows only the decimal
    // point and 50, and 0 by "#" gives empty text.
    if (whole == u"0" && minimumIntegerDigits == 0)
        whole.clear();
    while (whole.size() < minimumIntegerDigits)
        whole.prepend(u'0');
    if (grouping) {
        // Works from the right so that positions still to come do not shift: 1234567 gets
        // separators at 4 and then at 1. Stopping above 0 avoids a leading separator.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, locale.groupSeparator());
    }
    QString text = whole;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    // A value that rounds to zero gets no minus: -0.001 with two decimals has the digits 0.00.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
                              return c >= u'1' && c <= u'9';
                          });
    return negative ? u'-' + text : text;
}

// The program's date and time notation in Qt's.
QString qtDateTimeFormat(const QString &format)
{
    QString out;
    // Set by an hour and cleared by the next run of 'm', so separators between them do not matter.
    // "dd.mm.yy hh:mm" gives MM for the first run and mm for the second.
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i).toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == c)
            ++run;
        const QString token = format.mid(i, run);
        if (c == u'm') {
            out += afterHour ? QString(run, u'm') : QString(run, u'M');
            afterHour = false;
        } else if (c == u'n') {
            out += QString(run, u'm');
        } else if (c == u'h') {
            out += QString(run, u'h');
            afterHour = true;
        } else if (c == u'd' || c == u'y' || c == u's' || c == u'z') {
            out += token.toLower();
        } else {
            // Everything else is quoted, so that Qt does not take a letter in it for a format
            // sign.
            out += u'\'' + token + u'\'';
        }
        i += run;
    }
    return out;
}

// dd.MM.yyyy written digit by digit: a grid shows a date in every row, and
// Qt's format parser is the costliest step of scrolling a dated register.
QString dottedDate(QDate date)
{
    // One calendar conversion: year(), month() and day() make one each.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // An invalid date leaves zeros here and takes this way too, ending as empty text. The digits
    // below suit only years of one to four digits.
    if (year < 1 || year > 9999)
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    const auto digit = [](int n) { return QChar(u'0' + n); };
    const QChar text[] = {digit(day / 10),    digit(day % 10),        u'.',
                          digit(month / 10),  digit(month % 10),      u'.',
                          digit(year / 1000), digit(year / 100 % 10), digit(year / 10 % 10),
                          digit(year % 10)};
    // The length is passed because the array has no terminating null.
    return QString(text, std::size(text));
}

QString plain(const QVariant &value, FieldType type)
{
    switch (type) {
    case FieldType::Currency: return formatMoney(value.value<services::Money>());
    case FieldType::Date: return formatDate(value.toDate());
    case FieldType::Time: return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case FieldType::DateTime: {
        // The moment is shown in the zone it carries; unlike formatDateTime there is no change to
        // local time.
        const QDateTime dateTime = value.toDateTime();
        return formatDate(dateTime.date()) + u' '
            + dateTime.time().toString(QStringLiteral("hh:mm:ss"));
    }
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
    case FieldType::Float: return QLocale().toString(value.toDouble(), 'g', 15);
    case FieldType::Blob:
    case FieldType::GraphicBlob: return {};
    default: return value.toString();
    }
}

ProgramFormats &formats()
{
    // Built on first use, so the defaults are there even if nothing has been set.
    static ProgramFormats current;
    return current;
}

} // namespace

void setProgramFormats(ProgramFormats chosen)
{
    formats() = std::move(chosen);
}

const ProgramFormats &programFormats()
{
    return formats();
}

QString formatMoney(const services::Money &amount)
{
    const ProgramFormats &current = formats();
    // Two decimals build ",0.00" and none builds ",0"; values outside 0 to 4 are brought to the
    // nearer end.
    const int decimals = std::clamp(current.currencyDecimals, 0, 4);
    QString format = u",0"_s;
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    const QString number = formatNumber(amount.toDouble(), format);
    return current.currency.isEmpty() ? number : number + u' ' + current.currency;
}

QString formatDate(const QDate &day)
{
    if (!day.isValid())
        return {};
    const QString &format = formats().shortDate;
    return format == u"dd.MM.yyyy" ? dottedDate(day) : day.toString(format);
}

QString formatDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    // Converted before it is split, since the local day may differ from the day in the original
    // zone.
    const QDateTime local = moment.toLocalTime();
    return formatDate(local.date()) + u' ' + local.time().toString(u"hh:mm:ss"_s);
}

std::optional<QDateTime> readDateTime(const QString &text)
{
    QString when = text.simplified();
    // A zone's name after the time (older lines) is written, not read: the
    // texts are local times.
    if (when.count(u' ') > 1 && !when.section(u' ', -1).contains(u':'))
        when = when.section(u' ', 0, -2);
    const QString dateFormat = formats().shortDate;
    // The program's own format is tried first, then the four-digit and the two-digit year. The
    // first valid reading wins, so the order decides texts that would fit several.
    for (const QString &date : {dateFormat, u"d.M.yyyy"_s, u"d.M.yy"_s}) {
        for (const QString &time : {u"H:mm:ss"_s, u"H:mm"_s}) {
            QDateTime moment = QDateTime::fromString(when, date + u' ' + time);
            if (!moment.isValid())
                continue;
            // Two-digit years are this century's.
            if (!date.contains(u"yyyy"_s) && moment.date().year() < 2000)
                moment = moment.addYears(100);
            return moment;
        }
    }
    return std::nullopt;
}

QString formatValue(const QVariant &value, FieldType type, const QString &format)
{
    if (value.isNull())
        return {};
    if (format.isEmpty())
        return plain(value, type);
    // Whole numbers pass through double, which holds them exactly up to 2^53.
    if (schema::isIntegerType(type))
        return formatNumber(double(value.toLongLong()), format);
    switch (type) {
    case FieldType::Float: return formatNumber(value.toDouble(), format);
    case FieldType::Currency:
        return formatNumber(value.value<services::Money>().toDouble(), format);
    case FieldType::Date: return value.toDate().toString(qtDateTimeFormat(format));
    case FieldType::Time: return value.toTime().toString(qtDateTimeFormat(format));
    case FieldType::DateTime: return value.toDateTime().toString(qtDateTimeFormat(format));
    // Texts, yes/no values and blobs ignore the format string.
    default: return plain(value, type);
    }
}

} // namespace core::data
