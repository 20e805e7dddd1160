#include "launcher/DateText.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Tests run in Europe/Prague.
TEST(DateText, LocalDateAndMinutesWithoutTheTimeAtMidnight)
{
    struct Case
    {
        QDateTime dateTime;
        QString text;
    };
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 26), QTime(14, 5, 59, 999)), u"26.03.2024 14:05"_s},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), u"01.03.2024"_s},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1)), u"01.03.2024 00:00"_s},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 0), QTimeZone::utc()), u"01.03.2024"_s},
        {QDateTime(QDate(2024, 7, 1), QTime(12, 30), QTimeZone::utc()), u"01.07.2024 14:30"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(launcher::dateText(c.dateTime), c.text);
    }
}
