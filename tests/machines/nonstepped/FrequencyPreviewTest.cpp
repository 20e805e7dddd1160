/*
 * Checks the preview of a maintenance frequency: its wording in Czech and the three dates that
 * follow the chosen day. A table of cases runs through the frequency words, with short months and
 * leap years among them; separate checks cover the closing line of dates and the inputs that give
 * no preview.
 */
#include "machines/nonstepped/FrequencyPreview.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using machines::nonstepped::FrequencyPreview;

namespace {

// The time of day is not midnight, while the expected results are plain dates.
QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(10, 30));
}

} // namespace

// The words and the next three dates from a chosen day, month ends and the
// fifth week of a month included.
TEST(FrequencyPreviewTest, WordsAndNextDatesFollowTheFrequency)
{
    // The locale is fixed so that weekday names do not depend on the computer running the test.
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    struct Case
    {
        const char *what;
        QDateTime chosen;
        QString word;
        QString description;
        std::array<QDate, 3> next;
    };
    // Dates are counted from the chosen day, not from the previous result: 30 January 2024 gives
    // 29 February and then 30 March again. A 31st stands for the month's last day. For weekdays
    // the position counts: 29 January 2024 is the fifth Monday, and February has four, so the 26th
    // is taken.
    const Case cases[] = {
        {"weekly",
         at(2025, 3, 3),
         u"tydne"_s,
         u"Každý týden - pondělí"_s,
         {QDate(2025, 3, 10), QDate(2025, 3, 17), QDate(2025, 3, 24)}},
        {"monthly from 31 January: the last days",
         at(2025, 1, 31),
         u"mesicne"_s,
         u"Každý poslední den v měsíci"_s,
         {QDate(2025, 2, 28), QDate(2025, 3, 31), QDate(2025, 4, 30)}},
        {"monthly from 30 January: clipped to February",
         at(2024, 1, 30),
         u"mesicne"_s,
         u"Každý 30. den v měsíci"_s,
         {QDate(2024, 2, 29), QDate(2024, 3, 30), QDate(2024, 4, 30)}},
        {"fifth Monday: the last one where there is no fifth",
         at(2024, 1, 29),
         u"mesicne2"_s,
         u"Vždy 5. (nebo poslední) pondělí v měsíci"_s,
         {QDate(2024, 2, 26), QDate(2024, 3, 25), QDate(2024, 4, 29)}},
        {"second Tuesday",
         at(2025, 3, 11),
         u"mesicne2"_s,
         u"Vždy 2. úterý v měsíci"_s,
         {QDate(2025, 4, 8), QDate(2025, 5, 13), QDate(2025, 6, 10)}},
        {"quarterly from a month's end",
         at(2025, 3, 31),
         u"ctvrtletne"_s,
         u"Každý poslední den čtvrtletí"_s,
         {QDate(2025, 6, 30), QDate(2025, 9, 30), QDate(2025, 12, 31)}},
        {"half-yearly on the 15th",
         at(2025, 1, 15),
         u"pololetne"_s,
         u"Každý 15. den pololetí"_s,
         {QDate(2025, 7, 15), QDate(2026, 1, 15), QDate(2026, 7, 15)}},
        {"yearly from 29 February",
         at(2024, 2, 29),
         u"rocne"_s,
         u"Každého 29.2. v roce"_s,
         {QDate(2025, 2, 28), QDate(2026, 2, 28), QDate(2027, 2, 28)}},
        {"an unknown word has no description", at(2025, 1, 1), u"denne"_s, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto preview = FrequencyPreview::of(c.chosen, c.word, czech);
        // An unknown word still gives a preview, with an empty description and three invalid
        // dates; a missing date or word gives none.
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->description, c.description);
        EXPECT_EQ(preview->next, c.next);
        // For the unknown word this checks just the heading line, as the description is empty.
        EXPECT_TRUE(
            preview->text.startsWith(u"Frekvence: "_s + c.word + u"\r\n"_s + c.description));
    }
    const auto shown = FrequencyPreview::of(at(2025, 1, 31), u"mesicne"_s, czech);
    EXPECT_TRUE(shown->text.endsWith(u"\r\n(28.02.2025, 31.03.2025, 30.04.2025 ...)"_s));

    EXPECT_FALSE(FrequencyPreview::of({}, u"tydne"_s, czech)) << "a cleared date";
    EXPECT_FALSE(FrequencyPreview::of(at(2025, 1, 1), {}, czech)) << "no frequency";
}
