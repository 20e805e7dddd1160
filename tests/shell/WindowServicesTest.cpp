#include "core/app/ScriptedPrompt.h"
#include "shell/KeyboardLayouts.h"
#include "shell/KeyboardSwitch.h"
#include "shell/ProgressPanel.h"
#include "shell/TargetLine.h"
#include "shell/TrayNotices.h"
#include "shell/WindowHeight.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Installed layouts in cycling order; the first is active.
class FakeLayouts final : public shell::KeyboardLayouts
{
public:
    FakeLayouts(QStringList languages, bool canSwitch)
        : m_languages(std::move(languages))
        , m_canSwitch(canSwitch)
    {
    }
    QString activeLanguage() const override { return m_languages.at(m_active); }
    bool activateNext() override
    {
        if (!m_canSwitch)
            return false;
        ++switches;
        m_active = (m_active + 1) % m_languages.size();
        return true;
    }
    int switches = 0;

private:
    QStringList m_languages;
    qsizetype m_active = 0;
    bool m_canSwitch;
};

struct KeyboardCase
{
    const char *name;
    QStringList layouts;
    bool canSwitch;
    bool toEnglish; // else to Czech
    QString activeAfter;
    int switches;
    bool failureShown;
};

TEST(KeyboardSwitch, SwitchesUpToFiveLayoutsAndReportsOnlyEnglishFailures)
{
    const QStringList six = {u"Czech"_s,  u"German"_s,    u"Slovak"_s, u"Polish"_s,
                             u"French"_s, u"Hungarian"_s, u"English"_s};
    const std::vector<KeyboardCase> cases = {
        {"already English", {u"English"_s, u"Czech"_s}, true, true, u"English"_s, 0, false},
        {"next layout", {u"Czech"_s, u"English"_s}, true, true, u"English"_s, 1, false},
        {"English beyond five tries", six, true, true, u"Hungarian"_s, 5, true},
        {"no English installed", {u"Czech"_s, u"German"_s}, true, true, u"German"_s, 5, true},
        {"platform cannot switch", {u"Czech"_s, u"English"_s}, false, true, u"Czech"_s, 0, true},
        {"back to Czech",
         {u"English"_s, u"German"_s, u"Czech"_s},
         true,
         false,
         u"Czech"_s,
         2,
         false},
        {"Czech missing is silent",
         {u"English"_s, u"German"_s},
         true,
         false,
         u"German"_s,
         5,
         false},
    };
    for (const KeyboardCase &c : cases) {
        SCOPED_TRACE(c.name);
        FakeLayouts layouts(c.layouts, c.canSwitch);
        core::ScriptedPrompt prompt;
        shell::KeyboardSwitch keyboard(layouts, prompt);
        if (c.toEnglish)
            keyboard.PrepniKlavesniciEN();
        else
            keyboard.PrepniKlavesniciCS(u"Czech"_s);
        EXPECT_EQ(layouts.activeLanguage(), c.activeAfter);
        EXPECT_EQ(layouts.switches, c.switches);
        EXPECT_EQ(prompt.texts(),
                  c.failureShown ? QStringList{u"Nepodařilo se přepnout klávesnici na EN!"_s}
                                 : QStringList{});
    }
}

TEST(TargetLine, KindsOfLine)
{
    using D = shell::TargetLine::Direction;
    const std::vector<std::tuple<QString, D, bool>> cases = {
        {QString(), D::None, false}, {u"Up"_s, D::Up, false},     {u"Down"_s, D::Down, false},
        {u"Up%"_s, D::Up, true},     {u"Down%"_s, D::Down, true}, {u"up"_s, D::None, false},
        {u"%"_s, D::None, false},
    };
    for (const auto &[text, direction, percent] : cases) {
        SCOPED_TRACE(text.toStdString());
        const shell::TargetLine::Kind kind = shell::TargetLine::parse(text);
        EXPECT_EQ(kind.direction, direction);
        EXPECT_EQ(kind.direction != D::None && kind.percentAxis, percent);
    }
}

TEST(TargetLine, AxisKeepsTheTargetInView)
{
    using Axis = shell::TargetLine::Axis;
    const QList<double> values = {4.0, 12.5, 7.0};
    EXPECT_EQ(shell::TargetLine::axisFor(values, 8.0), Axis{}) << "inside: automatic";
    EXPECT_EQ(shell::TargetLine::axisFor(values, 12.5), Axis{}) << "on the largest value";
    EXPECT_EQ(shell::TargetLine::axisFor(values, 20.0), (Axis{std::nullopt, 20.0}));
    EXPECT_EQ(shell::TargetLine::axisFor(values, -3.0), (Axis{-3.0, std::nullopt}));
    EXPECT_EQ(shell::TargetLine::axisFor({}, 5.0), Axis{}) << "no values";
}

TEST(TargetLine, MarksAtTheRightEndAboveOrBelow)
{
    const QRect plot(50, 20, 400, 300); // right edge at x = 450
    const shell::TargetLine::Marks up =
        shell::TargetLine::marks(shell::TargetLine::Direction::Up, plot, 200);
    EXPECT_EQ(up.line, QRect(50, 199, 400, 2));
    EXPECT_EQ(up.picture, QRect(414, 167, 33, 33));
    EXPECT_EQ(up.text, QPoint(440, 182));
    const shell::TargetLine::Marks down =
        shell::TargetLine::marks(shell::TargetLine::Direction::Down, plot, 200);
    EXPECT_EQ(down.line, up.line);
    EXPECT_EQ(down.picture, QRect(414, 201, 33, 33));
    EXPECT_EQ(down.text, QPoint(440, 203));
    EXPECT_EQ(shell::TargetLine::marks(shell::TargetLine::Direction::None, plot, 200),
              shell::TargetLine::Marks{});
}

TEST(TrayNotices, BlinksWhileANoticeShows)
{
    shell::TrayNotices tray;
    int opened = 0;
    tray.openNewReports = [&] { ++opened; };
    tray.blink();
    EXPECT_FALSE(tray.blinkPhase()) << "no blinking at rest";

    tray.show(shell::TrayNotices::TrayNewHlas);
    tray.show(u"TrayZpravy"_s);
    tray.blink();
    EXPECT_TRUE(tray.blinkPhase());

    tray.TrayNewHlasClick();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(tray.isShown(shell::TrayNotices::TrayNewHlas));
    EXPECT_TRUE(tray.animating()) << "another notice still shows";

    tray.hide(u"TrayZpravy"_s);
    EXPECT_FALSE(tray.animating());
    EXPECT_FALSE(tray.blinkPhase()) << "the icon returns to its own picture";
}

TEST(WindowHeight, StripsThatShow)
{
    shell::ProgressPanel progress;
    shell::WindowHeight window{30, 20, 40, true};
    EXPECT_EQ(window.NastavVyskuOkna(progress), 90);
    progress.ProgressPanelShow();
    EXPECT_EQ(window.NastavVyskuOkna(progress), 116);
    window.toolbarVisible = false;
    EXPECT_EQ(window.NastavVyskuOkna(progress), 76);
}

} // namespace
