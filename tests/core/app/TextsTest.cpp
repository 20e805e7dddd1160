/*
 * Checks that core::Texts sets the default QLocale, to Czech on construction and then to the
 * language passed to setLanguage.
 */
#include "DefaultLocale.h"
#include "core/app/Texts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(TextsTest, DatesAndNumbersFollowTheProgramsLanguageNotTheMachines)
{
    // A machine set up without a Czech locale.
    const testsupport::DefaultLocale machines(QLocale::c());
    // Must be created after the C locale is in place, because its constructor is what switches the
    // default to Czech.
    core::Texts texts;
    EXPECT_EQ(QLocale().language(), QLocale::Czech) << "a Czech window from the start";
    struct Case
    {
        int language;
        QLocale::Language locale;
    };
    const Case cases[] = {
        {core::Texts::English, QLocale::English},
        {core::Texts::Czech, QLocale::Czech},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(texts.setLanguage(c.language));
        EXPECT_EQ(QLocale().language(), c.locale);
    }
}

} // namespace
