#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>

namespace core::services {

// An amount of money exact to four decimals: a 64-bit count of ten-thousandths.
// Every conversion from a wider value rounds to the nearest 0.0001 with ties to
// the even digit, reading a double as the decimal number it prints as (0.00015
// is a tie, not 0.000149999...). Results outside the range throw MoneyError.
class Money
{
public:
    static constexpr qint64 unitsPerWhole = 10000;

    constexpr Money() noexcept = default;

    static constexpr Money fromUnits(qint64 tenThousandths) noexcept
    {
        Money m;
        m.m_units = tenThousandths;
        return m;
    }
    static Money fromWhole(qint64 whole);
    static Money fromDouble(double value);
    // "12,3456" or "12.3456", an optional sign, blanks around; more than four
    // decimals are rounded.
    static Money fromString(QStringView text);
    // What a query returns for a money column: an integer count of
    // ten-thousandths, the way both backends store money; NULL is 0.
    static Money fromSqlValue(const QVariant &value);

    constexpr qint64 units() const noexcept { return m_units; }
    double toDouble() const noexcept;
    // Rounded to hundredths, ties to even: the amount as sums are shown.
    Money hundredths() const noexcept;
    // Always four decimals and a point: "-12.3400".
    QString toString() const;
    // Bound as the integer count of ten-thousandths: the same exact value, and
    // the same results of SQL arithmetic, on both backends.
    QVariant toSqlValue() const { return QVariant(qlonglong(m_units)); }

    // factor × price, rounded to 0.0001 before it is used further (hours × rate,
    // quantity × price).
    static Money product(double factor, Money price);
    static Money product(Money factor, Money price);

    Money operator-() const;
    Money &operator+=(Money other);
    Money &operator-=(Money other);

    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    friend Money operator*(double factor, Money price) { return product(factor, price); }
    friend Money operator*(Money price, double factor) { return product(factor, price); }
    friend Money operator*(Money factor, Money price) { return product(factor, price); }

    friend constexpr bool operator==(Money, Money) noexcept = default;
    friend constexpr auto operator<=>(Money, Money) noexcept = default;

private:
    qint64 m_units = 0;
};

} // namespace core::services
