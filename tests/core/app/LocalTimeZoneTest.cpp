/*
 * Checks what core::pinLocalTimeZone does with TZ: when the variable is unset it becomes
 * ":/etc/localtime" while the zone name and the offsets stay as they were, and a value already set
 * is left alone. TZ belongs to the whole process, so the fixture saves it on construction and
 * restores it in TearDown.
 */
#include "core/app/LocalTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

// Puts TZ back as the test found it.
class LocalTimeZoneTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (saved)
            qputenv("TZ", *saved);
        else
            qunsetenv("TZ");
        // The C library keeps the zone it has read; tzset makes it read TZ again.
        tzset();
    }

    // Read before the test body changes TZ; nullopt keeps "not set" apart from "set but empty".
    const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("TZ")
        ? std::optional<QByteArray>(qgetenv("TZ"))
        : std::nullopt;
};

TEST_F(LocalTimeZoneTest, WithoutTzTheSystemZoneIsNamedAndLocalTimesStayTheSame)
{
    qunsetenv("TZ");
    tzset();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0));
    const QDateTime winter(QDate(2024, 1, 15), QTime(8, 30));
    const int summerOffset = summer.offsetFromUtc();
    const int winterOffset = winter.offsetFromUtc();

    core::pinLocalTimeZone();

    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), zone);
    EXPECT_EQ(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), summerOffset);
    EXPECT_EQ(QDateTime(QDate(2024, 1, 15), QTime(8, 30)).offsetFromUtc(), winterOffset);
}

TEST_F(LocalTimeZoneTest, ATzAlreadySetIsKept)
{
    qputenv("TZ", "Europe/Prague");
    core::pinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Europe/Prague"));
}

} // namespace
