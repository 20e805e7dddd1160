#include "admin/directory/InstallationSettings.h"
#include "admin/directory/ServiceCode.h"
#include "admin/directory/ServiceCodeCheck.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using admin::directory::InstallationSettings;
using admin::directory::ServiceCode;
using admin::directory::ServiceCodeCheck;

const QDate today(2025, 3, 14);
const QString warning = u"Nesprávné programátorské heslo. Kontaktujte servis."_s;

TEST(ServiceCode, IsSixDigitsOfTheDateUnderTheSecret)
{
    const ServiceCode code("installation secret");
    const QString todays = code.forDate(today);
    EXPECT_EQ(todays.size(), 6);
    EXPECT_TRUE(todays.contains(QRegularExpression(u"^\\d{6}$"_s)));
    EXPECT_EQ(code.forDate(today), todays) << "the same day gives the same code";
    EXPECT_NE(ServiceCode("another installation").forDate(today), todays);
    // Across a month no two neighbouring days share a code.
    for (int day = 0; day < 30; ++day)
        EXPECT_NE(code.forDate(today.addDays(day)), code.forDate(today.addDays(day + 1)));
}

TEST(ServiceCode, WithoutSecretThereIsNoCodeAndNothingIsAccepted)
{
    const ServiceCode none{QByteArray()};
    EXPECT_FALSE(none.available());
    EXPECT_TRUE(none.forDate(today).isEmpty());
    core::FixedClock clock(QDateTime(today, QTime(9, 0)));
    core::ScriptedPrompt prompt;
    EXPECT_FALSE(ServiceCodeCheck(none, clock, prompt).accept(u"000000"_s));
    EXPECT_EQ(prompt.texts(), QStringList{warning});
}

TEST(ServiceCodeCheck, AcceptsTodaysCodeOnlyAndWarnsOtherwise)
{
    const ServiceCode code("installation secret");
    const QString todays = code.forDate(today);
    const QString yesterdays = code.forDate(today.addDays(-1));
    const struct
    {
        const char *name;
        QString typed;
        bool accepted;
        bool warned;
    } cases[] = {
        {"today's code", todays, true, false},
        {"another day's code", yesterdays, false, true},
        {"five digits", todays.left(5), false, true},
        {"seven digits", todays + u"0"_s, false, true},
        {"letters", u"abcdef"_s, false, true},
        {"code with a blank", u" "_s + todays, false, true},
        {"empty", QString(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        core::FixedClock clock(QDateTime(today, QTime(23, 59)));
        core::ScriptedPrompt prompt;
        EXPECT_EQ(ServiceCodeCheck(code, clock, prompt).accept(c.typed), c.accepted);
        EXPECT_EQ(prompt.texts(), c.warned ? QStringList{warning} : QStringList{});
        if (c.warned) {
            EXPECT_EQ(prompt.shown().first().icon, core::Prompt::Icon::Warning);
        }
    }
}

TEST(InstallationSettings, KeepsItsFileOwnerOnly)
{
    QTemporaryDir dir;
    InstallationSettings settings(
        InstallationSettings::besideStore(dir.filePath(u"Velmaris.conf"_s)));
    EXPECT_EQ(settings.fileName(), dir.filePath(u"installation.ini"_s));
    settings.setValue(ServiceCode::secretKey, u"s3cret"_s);
    EXPECT_EQ(QFile::permissions(settings.fileName())
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(ServiceCode::fromSettings(settings).forDate(today),
              ServiceCode("s3cret").forDate(today));
}

} // namespace
