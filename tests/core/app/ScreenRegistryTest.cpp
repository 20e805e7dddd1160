/*
 * Registers screens and commands in a ScreenRegistry and opens them by form name or menu item.
 * Window screens go on to the host, here a RecordingHost that notes what it was asked to show,
 * while commands run their own function and need no host. The remaining tests cover what the
 * registry rejects with an exception: unknown names, entries that clash or lack a part, and a
 * window opened with no host set.
 */
#include "core/app/ScreenRegistry.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the main window: it creates no widget and reports success. The three lists grow
// together, so the same index in each describes one call.
struct RecordingHost final : core::ScreenHost
{
    bool show(const core::Screen &screen, const core::ScreenCall &call) override
    {
        shown << screen.formName;
        fromMenu << call.fromMenu;
        arguments << call.argument;
        return true;
    }
    QStringList shown;
    QList<bool> fromMenu;
    QStringList arguments;
};

// Builds a window screen with a factory that yields no widget. The factory has to be there, since
// add refuses a window without one, but RecordingHost does not call it.
core::Screen window(const QString &formName, const QString &menuItem,
                    core::ScreenKind kind = core::ScreenKind::CodeList)
{
    return {formName,
            kind,
            menuItem,
            [](const core::ScreenCall &) -> QWidget * { return nullptr; },
            {}};
}

TEST(ScreenRegistryTest, UnknownNamesAreErrorsNeverSilentNoOps)
{
    core::ScreenRegistry registry;
    RecordingHost host;
    registry.setHost(&host);
    registry.add(window(u"TfrmCisPrior"_s, u"Priority1"_s));

    EXPECT_THROW(registry.open(u"TfrmCisPriorx"_s), core::UnknownScreen);
    EXPECT_THROW(registry.openMenuItem(u"Typystroj1"_s), core::UnknownScreen);
    EXPECT_THROW(registry.openMenuItem(QString()), core::UnknownScreen);
    // The exceptions must come before the host is asked, so nothing may have been recorded.
    EXPECT_TRUE(host.shown.isEmpty());
}

TEST(ScreenRegistryTest, OpensByFormNameOrMenuItemAndTellsTheHostWhichWay)
{
    core::ScreenRegistry registry;
    RecordingHost host;
    registry.setHost(&host);
    registry.add(window(u"TfrmCisPrior"_s, u"Priority1"_s));
    registry.add(window(u"TfrmVyberRok"_s, {}, core::ScreenKind::Dialog));

    EXPECT_TRUE(registry.openMenuItem(u"priority1"_s))
        << "menu names compare without regard to case";
    EXPECT_TRUE(registry.open(u"TfrmCisPrior"_s, u"A"_s));
    EXPECT_TRUE(registry.open(u"TfrmVyberRok"_s));
    EXPECT_EQ(host.shown, (QStringList{u"TfrmCisPrior"_s, u"TfrmCisPrior"_s, u"TfrmVyberRok"_s}));
    // The first opening went through the menu item; the two others went by form name, which the
    // host sees as false.
    EXPECT_EQ(host.fromMenu, (QList<bool>{true, false, false}));
    EXPECT_EQ(host.arguments, (QStringList{QString(), u"A"_s, QString()}));
    EXPECT_FALSE(registry.hasMenuItem(QString())) << "a screen without a menu item adds none";
}

TEST(ScreenRegistryTest, CommandsRunWithoutAHostAndAnswerTheCaller)
{
    core::ScreenRegistry registry;
    int ran = 0;
    registry.addCommand(u"KonecP"_s, [&] { ++ran; });
    registry.add(
        {u"TfrmReminder"_s, core::ScreenKind::Command, {}, {}, [](const QString &argument) {
             // The answer depends on the argument, which shows that open passes the text on and
             // returns the function's own result: "due" gives true, a call without an argument
             // gives false.
             return argument == u"due"_s;
         }});

    EXPECT_TRUE(registry.openMenuItem(u"KonecP"_s));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(registry.open(u"TfrmReminder"_s, u"due"_s));
    EXPECT_FALSE(registry.open(u"TfrmReminder"_s));
}

TEST(ScreenRegistryTest, RefusesWhatCouldNotBeOpenedLater)
{
    struct Case
    {
        const char *what;
        core::Screen second;
    };
    // Each entry is added after TfrmCisPrior with the menu item Priority1. The first two clash
    // with it although their letter case differs, so both form names and menu items are compared
    // without regard to case.
    const Case cases[] = {
        {"the same form name twice", window(u"tfrmcisprior"_s, {})},
        {"the same menu item twice", window(u"TfrmOther"_s, u"PRIORITY1"_s)},
        {"a window without a factory", {u"TfrmOther"_s, core::ScreenKind::Picker, {}, {}, {}}},
        {"a command without a function",
         {u"Other"_s, core::ScreenKind::Command, u"Other"_s, {}, {}}},
        {"no form name", window(QString(), u"Other"_s)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        core::ScreenRegistry registry;
        registry.add(window(u"TfrmCisPrior"_s, u"Priority1"_s));
        EXPECT_THROW(registry.add(c.second), std::logic_error);
        // A refused screen must leave the registry as it was, with the first screen alone in it.
        EXPECT_EQ(registry.screens().size(), 1u);
    }
}

TEST(ScreenRegistryTest, AWindowScreenWithoutTheMainWindowIsAnError)
{
    core::ScreenRegistry registry;
    registry.add(window(u"TfrmCisPrior"_s, u"Priority1"_s));
    // The name is registered, but a code list needs a host to show it and setHost was not called.
    EXPECT_THROW(registry.open(u"TfrmCisPrior"_s), std::logic_error);
}

} // namespace

TEST(ScreenRegistryTest, AStandInTakesTheScreensPlaceAndMenuItemOnlyWhenItIsRegistered)
{
    core::ScreenRegistry registry;
    registry.addCommand(u"KonecP"_s, [] {});
    int ran = 0;
    registry.replace({u"konecp"_s, core::ScreenKind::Command, {}, {}, [&](const QString &) {
                          ++ran;
                          return false;
                      }});
    EXPECT_FALSE(registry.openMenuItem(u"KonecP"_s));
    EXPECT_EQ(ran, 1);
    // replace does not add: a form name that is not registered is an error.
    EXPECT_THROW(registry.replace({u"TfrmNic"_s,
                                   core::ScreenKind::Command,
                                   {},
                                   {},
                                   [](const QString &) { return true; }}),
                 core::UnknownScreen);
}
