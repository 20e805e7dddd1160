/*
 * Calculates in whole ten-thousandths, so sums are exact. Doubles and text are first split into a
 * decimal mantissa and exponent; products multiply in 128 bits, and roundToUnits then brings them
 * to a 64-bit count in a single rounding. Sums and negation work on the counts directly. A result
 * that does not fit throws instead of wrapping.
 */
#include "core/services/Money.h"

#include "core/services/MoneyError.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace core::services {

namespace {

// Products of two 64-bit counts need more room than 64 bits before rounding.
__extension__ typedef __int128 Wide;

constexpr qint64 maxUnits = std::numeric_limits<qint64>::max();
constexpr qint64 minUnits = std::numeric_limits<qint64>::min();
// 10^38 is the largest power of ten a Wide holds.
constexpr int maxWidePower = 38;

[[noreturn]] void throwOutOfRange()
{
    throw MoneyError("Money amount out of range");
}

Wide powerOfTen(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

qint64 checkedUnits(Wide value)
{
    if (value > maxUnits || value < minUnits)
        throwOutOfRange();
    return static_cast<qint64>(value);
}

// The value mantissa × 10^exponent ten-thousandths, rounded to a whole count with
// ties to the even count. |mantissa| stays below 10^38.
qint64 roundToUnits(Wide mantissa, int exponent)
{
    if (mantissa == 0)
        return 0;
    if (exponent >= 0) {
        // The check before each multiplication keeps the mantissa within 64 bits, so the product
        // fits a Wide. A double such as 1e300 therefore throws after a few rounds.
        for (int i = 0; i < exponent; ++i) {
            checkedUnits(mantissa);
            mantissa *= 10;
        }
        return checkedUnits(mantissa);
    }
    // Beyond this power the divisor would not fit a Wide.
    if (-exponent > maxWidePower)
        return 0; // far below half a unit
    const Wide divisor = powerOfTen(-exponent);
    Wide quotient = mantissa / divisor;
    const Wide remainder = mantissa % divisor;
    const Wide absRemainder = remainder < 0 ? -remainder : remainder;
    // Comparing the remainder with what is missing to the divisor avoids doubling it, which could
    // overflow for 10^38. For 0.00015 the mantissa is 15 and the divisor 10: quotient 1, remainder
    // 5, rest 5, a tie; 1 is odd, so the result is 2, or 0.0002.
    const Wide rest = divisor - absRemainder;
    // Division truncates toward zero, so the step away from it takes its sign from the mantissa;
    // the quotient may be 0 and have none.
    if (absRemainder > rest || (absRemainder == rest && quotient % 2 != 0))
        quotient += mantissa < 0 ? -1 : 1;
    return checkedUnits(quotient);
}

// A double as the shortest decimal that reads back as the same double:
// value = mantissa × 10^exponent, with at most 17 significant digits.
struct Decimal
{
    Wide mantissa = 0;
    int exponent = 0;
};

Decimal shortestDecimal(double value)
{
    if (!std::isfinite(value))
        throw MoneyError("Money amount is not a finite number");
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back the same. 12.5 gives
    // "1.25e+01": mantissa 125, two fraction digits, exponent 1 - 2 = -1.
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // The form is "-d.ddde-05": sign, digits with one point, exponent.
    Decimal d;
    bool negative = false;
    int fractionDigits = 0;
    bool afterPoint = false;
    std::size_t i = 0;
    if (text[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        d.mantissa = d.mantissa * 10 + (text[i] - '0');
        if (afterPoint)
            ++fractionDigits;
    }
    int exponent = 0;
    const char *expBegin = text.data() + i + 1;
    // from_chars does not accept a leading plus.
    if (*expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    d.exponent = exponent - fractionDigits;
    if (negative)
        d.mantissa = -d.mantissa;
    return d;
}

} // namespace

Money Money::fromWhole(qint64 whole)
{
    // Tested before multiplying, because signed overflow is undefined. The largest whole amount is
    // 922337203685477.
    if (whole > maxUnits / unitsPerWhole || whole < minUnits / unitsPerWhole)
        throwOutOfRange();
    return fromUnits(whole * unitsPerWhole);
}

Money Money::fromDouble(double value)
{
    const Decimal d = shortestDecimal(value);
    // Adding 4 to the exponent turns whole units into ten-thousandths.
    return fromUnits(roundToUnits(d.mantissa, d.exponent + 4));
}

// Comma and point are equal, but only one may appear: "1.234,5" throws, as do blanks between
// digits and text without a digit.
Money Money::fromString(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    // Five decimals decide the rounding; any non-zero digit after them only
    // breaks a tie, which a sixth digit 1 stands for.
    constexpr int keptDecimals = 5;
    Wide mantissa = 0;
    int decimals = 0;
    int digits = 0;
    bool separatorSeen = false;
    bool droppedNonZero = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' || c == u',') {
            if (separatorSeen)
                throw MoneyError("Not an amount of money");
            separatorSeen = true;
            continue;
        }
        if (c.unicode() < u'0' || c.unicode() > u'9')
            throw MoneyError("Not an amount of money");
        ++digits;
        const int digit = c.unicode() - u'0';
        if (separatorSeen && decimals == keptDecimals) {
            // "0.000250001" keeps mantissa 25 and drops a non-zero digit, so it becomes 251 with
            // six decimals and rounds to 0.0003. Without the mark, 25 would be a tie and give
            // 0.0002.
            droppedNonZero = droppedNonZero || digit != 0;
            continue;
        }
        mantissa = mantissa * 10 + digit;
        // Stops long input before the mantissa can overflow. The limit is loose enough to refuse
        // no valid amount; roundToUnits makes the exact check.
        if (mantissa > Wide(maxUnits) * 1000)
            throwOutOfRange();
        if (separatorSeen)
            ++decimals;
    }
    if (digits == 0)
        throw MoneyError("Not an amount of money");
    if (droppedNonZero) {
        mantissa = mantissa * 10 + 1;
        ++decimals;
    }
    if (negative)
        mantissa = -mantissa;
    return fromUnits(roundToUnits(mantissa, 4 - decimals));
}

Money Money::fromSqlValue(const QVariant &value)
{
    if (value.isNull())
        return {};
    // Only integers are taken as counts; a double or a text throws, since its unit would be
    // unclear.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return fromUnits(value.toLongLong());
    case QMetaType::ULongLong:
        // A larger value would not fit the signed count.
        if (value.toULongLong() > static_cast<quint64>(maxUnits))
            throwOutOfRange();
        return fromUnits(value.toLongLong());
    default: throw MoneyError("Not an amount of money");
    }
}

double Money::toDouble() const noexcept
{
    return static_cast<double>(m_units) / unitsPerWhole;
}

QString Money::toString() const
{
    // Written digit by digit from the end into one buffer: a grid shows an
    // amount in many cells of every screenful.
    const bool negative = m_units < 0;
    // Unsigned negation also gives the magnitude of the lowest count, which has no positive
    // qint64.
    quint64 magnitude =
        negative ? 0 - static_cast<quint64>(m_units) : static_cast<quint64>(m_units);
    char16_t text[26];
    char16_t *const end = std::end(text);
    char16_t *first = end;
    for (int decimal = 0; decimal < 4; ++decimal, magnitude /= 10)
        *--first = char16_t(u'0' + magnitude % 10);
    *--first = u'.';
    // Runs at least once, so a count of 500 gets its leading zero: "0.0500".
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar *>(first), end - first);
}

Money Money::product(double factor, Money price)
{
    const Decimal d = shortestDecimal(factor);
    // The factor's digits times the count are exact, so rounding happens once: 1.5 × 0.0001 is 15
    // with exponent -1, a tie that goes to 0.0002.
    return fromUnits(roundToUnits(d.mantissa * price.m_units, d.exponent));
}

Money Money::product(Money factor, Money price)
{
    // Both counts carry a factor of 10000, and the exponent -4 takes one out: 20000 × 30000
    // becomes 60000, or 6.0000.
    return fromUnits(roundToUnits(Wide(factor.m_units) * price.m_units, -4));
}

Money Money::hundredths() const noexcept
{
    qint64 whole = m_units / 100;
    const qint64 rest = m_units % 100;
    const qint64 magnitude = rest < 0 ? -rest : rest;
    // 1.2350 has whole 123 and rest 50; 123 is odd, so it becomes 1.24. 1.2450 stays at 124, also
    // 1.24.
    if (magnitude > 50 || (magnitude == 50 && whole % 2 != 0))
        whole += m_units < 0 ? -1 : 1;
    return fromUnits(whole * 100);
}

Money Money::operator-() const
{
    if (m_units == minUnits)
        throwOutOfRange();
    return fromUnits(-m_units);
}

Money &Money::operator+=(Money other)
{
    qint64 sum = 0;
    // The sum goes to a local first, so a throw leaves the amount unchanged.
    if (__builtin_add_overflow(m_units, other.m_units, &sum))
        throwOutOfRange();
    m_units = sum;
    return *this;
}

Money &Money::operator-=(Money other)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(m_units, other.m_units, &difference))
        throwOutOfRange();
    m_units = difference;
    return *this;
}

} // namespace core::services
