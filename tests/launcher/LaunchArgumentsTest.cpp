#include "launcher/LaunchArguments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LaunchArguments, TheFirstThreeEachWholeWhenTheFirstIsGiven)
{
    struct Case
    {
        QStringList given;
        QStringList passed;
    };
    const Case cases[] = {
        {{}, {}},
        {{u"/alias=Hlavní"_s}, {u"/alias=Hlavní"_s}},
        {{u"a"_s, u"b c"_s, u"d"_s, u"e"_s}, {u"a"_s, u"b c"_s, u"d"_s}},
        {{u""_s, u"b"_s, u"c"_s}, {}},
        {{u"a"_s, u""_s, u"c"_s}, {u"a"_s, u""_s, u"c"_s}},
        {{u"a"_s, u""_s, u""_s}, {u"a"_s}},
        {{u" a "_s}, {u" a "_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given.join(u'|').toStdString());
        EXPECT_EQ(launcher::launchArguments(c.given), c.passed);
    }
}
