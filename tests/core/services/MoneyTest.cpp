/*
 * Checks an amount of money kept as a signed 64-bit count of ten-thousandths. Text, doubles,
 * products and database values all end in such a count, with ties rounded to the even neighbour
 * where digits are lost. Input that is no amount, or a result outside the 64-bit range, throws
 * MoneyError instead of wrapping or being cut to the limit. The expected values are mostly given
 * in units, so 12.3456 appears as 123456.
 */
#include "core/services/Money.h"
#include "core/services/MoneyError.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using core::services::Money;
using core::services::MoneyError;

namespace {

// With four decimals the ends of the range are 922337203685477.5807 and -922337203685477.5808; the
// negative side reaches one unit further.
constexpr qint64 maxUnits = std::numeric_limits<qint64>::max();
constexpr qint64 minUnits = std::numeric_limits<qint64>::min();

struct TextCase
{
    const char16_t *text;
    qint64 units;
};

TEST(Money, ReadsTextWithEitherDecimalSeparatorAndRoundsTiesToEven)
{
    // 0.00015 is 1.5 units and goes up to 2, while 0.00025 is 2.5 units and goes down to 2. A
    // non-zero digit any distance behind the tie breaks it: 0.000251 gives 3, and the long
    // 0.00005...01 gives 1 where plain 0.00005 gives 0. Digits must therefore not be dropped
    // before rounding.
    const TextCase cases[] = {
        {u"12,3456", 123456},
        {u"12.3456", 123456},
        {u"  -0,5 ", -5000},
        {u"+7", 70000},
        {u",5", 5000},
        {u"0.00005", 0},
        {u"0.00015", 2},
        {u"0.00025", 2},
        {u"0.000251", 3},
        {u"0.00004999", 0},
        {u"0.000050000000000000000000000000001", 1},
        {u"-0.00015", -2},
        {u"-0.00005", 0},
        {u"-0.00025", -2},
        {u"922337203685477.5807", maxUnits},
        {u"-922337203685477.5808", minUnits},
    };
    for (const TextCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Money::fromString(text).units(), c.units);
    }
}

TEST(Money, RefusesTextThatIsNoAmount)
{
    // Grouping spaces, exponents, currency signs and mixed separators are refused, not skipped.
    // The two escapes are Arabic-Indic digits, which Unicode counts as digits but an amount does
    // not accept. 922337203685477.5808 is one unit above the maximum, though the same figure with
    // a minus is valid.
    const char16_t *cases[] = {u"",
                               u"  ",
                               u"abc",
                               u"1,2.3",
                               u"1 234",
                               u"--1",
                               u"1e5",
                               u"-",
                               u"12 Kč",
                               u"\u0661\u0662",
                               u"922337203685477.5808",
                               u"99999999999999999999999999999999999999999"};
    for (const char16_t *c : cases) {
        const QString text = QString::fromUtf16(c);
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(Money::fromString(text), MoneyError);
    }
}

TEST(Money, ReadsDoublesAsTheDecimalsTheyPrintAs)
{
    // A tie is judged on the shortest decimal form and not on the binary value: 1.23455 is 12345.5
    // units and 1.23465 is 12346.5, and both go to the even 12346. The sum 0.1 + 0.2 is slightly
    // above 0.3 and still gives 3000.
    const struct
    {
        double value;
        qint64 units;
    } cases[] = {
        {0.00005, 0},
        {0.00015, 2},
        {0.00025, 2},
        {0.00035, 4},
        {-0.00015, -2},
        {-0.00005, 0},
        {1.23455, 12346},
        {1.23465, 12346},
        {123.45, 1234500},
        {0.1 + 0.2, 3000},
        {1e-300, 0},
        {-0.0, 0},
        {123456789.1234, 1234567891234},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Money::fromDouble(c.value).units(), c.units);
    }
    EXPECT_THROW(Money::fromDouble(std::nan("")), MoneyError);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::infinity()), MoneyError);
    // 1e15 is finite but lies above the limit of about 9.22e14.
    EXPECT_THROW(Money::fromDouble(1e15), MoneyError);
}

TEST(Money, WritesFourDecimalsWithAPointAndReadsItBack)
{
    const struct
    {
        qint64 units;
        const char16_t *text;
    } cases[] = {
        {0, u"0.0000"},
        {123456, u"12.3456"},
        {-5000, u"-0.5000"},
        {-1, u"-0.0001"},
        {maxUnits, u"922337203685477.5807"},
        {minUnits, u"-922337203685477.5808"},
    };
    for (const auto &c : cases) {
        const Money m = Money::fromUnits(c.units);
        SCOPED_TRACE(c.units);
        EXPECT_EQ(m.toString(), QString::fromUtf16(c.text));
        // The lowest value matters most here: its magnitude, 9223372036854775808, does not fit a
        // qint64, so neither direction can simply negate the count.
        EXPECT_EQ(Money::fromString(m.toString()), m);
        // The database receives the bare count of units as a 64-bit integer, without a decimal
        // point.
        EXPECT_EQ(m.toSqlValue(), QVariant(qlonglong(c.units)));
    }
}

TEST(Money, RoundsEachProductToTheNearestTenThousandthTiesToEven)
{
    // The rate is 1000001 units, so a factor of 1.5 gives the tie 1500001.5, which goes to
    // 1500002.
    const Money rate = Money::fromString(u"100.0001");
    const struct
    {
        // The factor counts as the decimals it prints as. The double 0.3 lies just below three
        // tenths, so its exact product with 5 units would fall under 1.5 and round to 1; the
        // expected result is 2. The double 0.1 lies just above a tenth and would give 1 instead of
        // 0.
        double factor;
        Money price;
        qint64 units;
    } cases[] = {
        {1.5, rate, 1500002},                    // 150.00015
        {-1.5, rate, -1500002},                  // -150.00015
        {2.5, Money::fromUnits(1), 2},           // 0.00025
        {0.5, Money::fromUnits(1), 0},           // 0.00005
        {0.1, Money::fromUnits(5), 0},           // 0.00005, though 0.1 is not exact
        {0.3, Money::fromUnits(5), 2},           // 0.00015
        {1.0 / 3.0, Money::fromWhole(3), 10000}, // 0.9999999999999999
        {0, rate, 0},
        {7.25, Money::fromString(u"-12.34"), -894650},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(Money::product(c.factor, c.price).units(), c.units);
        EXPECT_EQ((c.factor * c.price).units(), c.units);
    }
    // Multiplying two amounts carries eight decimals before rounding: 15000 times 1000001 units,
    // divided by 10000, is 1500001.5 and becomes 1500002. Likewise -3 times 5000 gives -1.5, which
    // becomes -2.
    EXPECT_EQ((Money::fromString(u"1.5") * rate).units(), 1500002);
    EXPECT_EQ((Money::fromString(u"0.0001") * Money::fromString(u"0.5")).units(), 0);
    EXPECT_EQ((Money::fromString(u"-0.0003") * Money::fromString(u"0.5")).units(), -2);
}

TEST(Money, SumOfProductsRoundsEveryProductBeforeAdding)
{
    // Three worker rows of 1.5 h at 100.0001: each costs 150.0002, so the total is
    // 450.0006, not the rounded exact sum 450.0004.
    Money total;
    for (int row = 0; row < 3; ++row)
        total += 1.5 * Money::fromString(u"100.0001");
    EXPECT_EQ(total, Money::fromString(u"450.0006"));

    // Two half-units vanish one by one instead of adding up to a unit.
    Money tiny;
    tiny += 0.5 * Money::fromUnits(1);
    tiny += 0.5 * Money::fromUnits(1);
    EXPECT_EQ(tiny, Money());
}

TEST(Money, DetectsOverflow)
{
    const Money max = Money::fromUnits(maxUnits);
    const Money min = Money::fromUnits(minUnits);
    EXPECT_THROW(max + Money::fromUnits(1), MoneyError);
    EXPECT_THROW(min - Money::fromUnits(1), MoneyError);
    // The lowest value has no positive counterpart, since the maximum is one unit smaller in
    // magnitude.
    EXPECT_THROW(-min, MoneyError);
    // Times 10000 this is 9223372036854780000, just above the largest qint64; one whole less fits,
    // as the negative case below shows.
    EXPECT_THROW(Money::fromWhole(922337203685478), MoneyError);
    EXPECT_THROW(Money::product(1e10, Money::fromWhole(1000000)), MoneyError);
    // The result, 1e16, is out of range, and the product of the two counts, 1e24, already exceeds
    // 64 bits.
    EXPECT_THROW(Money::fromWhole(100000000) * Money::fromWhole(100000000), MoneyError);
    EXPECT_EQ(Money::fromWhole(-922337203685477).units(), -9223372036854770000);

    // A failed addition must leave the left side as it was, so the range has to be checked before
    // the new value is stored.
    Money kept = max;
    EXPECT_THROW(kept += Money::fromUnits(1), MoneyError);
    EXPECT_EQ(kept, max);
}

TEST(Money, ComparesByValue)
{
    EXPECT_LT(Money::fromString(u"-0.0001"), Money());
    EXPECT_GT(Money::fromString(u"1,0001"), Money::fromWhole(1));
    EXPECT_EQ(Money::fromString(u"2.50"), Money::fromDouble(2.5));
}

TEST(Money, ReadsWhatTheDatabaseReturns)
{
    EXPECT_EQ(Money::fromSqlValue(QVariant(qlonglong(1234500))).units(), 1234500);
    EXPECT_EQ(Money::fromSqlValue(QVariant(qlonglong(-12))).units(), -12);
    // A plain int is accepted as a count of units too, so 12 means 0.0012.
    EXPECT_EQ(Money::fromSqlValue(QVariant(12)).units(), 12);
    // A null reads as zero, whether the variant has no type or is a null of the integer type.
    EXPECT_EQ(Money::fromSqlValue(QVariant()).units(), 0);
    EXPECT_EQ(Money::fromSqlValue(QVariant(QMetaType(QMetaType::LongLong))).units(), 0);
    // Anything but a count of ten-thousandths would be read with a guessed scale.
    EXPECT_THROW(Money::fromSqlValue(QVariant(QStringLiteral("123.4500"))), MoneyError);
    EXPECT_THROW(Money::fromSqlValue(QVariant(12.3456)), MoneyError);
    EXPECT_THROW(Money::fromSqlValue(QVariant(QDate(2024, 1, 1))), MoneyError);
    // One above the signed maximum must be refused; a plain cast to qint64 would turn it into the
    // lowest negative amount.
    EXPECT_THROW(Money::fromSqlValue(QVariant(qulonglong(maxUnits) + 1)), MoneyError);
}

TEST(Money, SurvivesAnIntegerColumnOfSqlite)
{
    // Qt keeps connections in a list for the whole process, and adding one under a name in use
    // replaces the old one, so the name is made unique.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // SQLite gives a BIGINT column integer affinity, so the count comes back as an integer,
        // which fromSqlValue requires.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER, amount BIGINT)")));
        const char16_t *amounts[] = {u"0",   u"-0.0001",  u"12.3456",
                                     u"100", u"-45377.5", u"99999999999.9999"};
        int id = 0;
        for (const char16_t *a : amounts) {
            const Money m = Money::fromString(QString::fromUtf16(a));
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)")));
            q.addBindValue(++id);
            q.addBindValue(m.toSqlValue());
            ASSERT_TRUE(q.exec());
            // Preparing the same query object again drops the insert and its bound values; the id
            // then selects the row just written.
            ASSERT_TRUE(q.prepare(QStringLiteral("SELECT amount FROM t WHERE id = ?")));
            q.addBindValue(id);
            ASSERT_TRUE(q.exec());
            ASSERT_TRUE(q.next());
            EXPECT_EQ(Money::fromSqlValue(q.value(0)), m) << m.toString().toStdString();
        }
    }
    // Done after the inner block, because the connection must have no live database or query
    // object left when it is removed.
    QSqlDatabase::removeDatabase(name);
}

} // namespace
