#include "handheld/shell/BackKey.h"
#include "handheld/shell/MenuLayout.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using handheld::shell::BackKey;
using handheld::shell::MenuLayout;
using handheld::shell::NavigationState;
using handheld::shell::Panel;
using handheld::shell::Screen;

namespace {

TEST(MenuLayoutTest, TheLayoutStringPlacesAndHidesTheTiles)
{
    const MenuLayout layout = MenuLayout::parse(u"N00A01A10A11A20A21A30A31"_s);
    EXPECT_FALSE(layout.cell(MenuLayout::Stroje).visible);
    for (int i = 1; i < MenuLayout::TileCount; ++i) {
        const auto &cell = layout.cell(MenuLayout::Tile(i));
        EXPECT_TRUE(cell.visible) << i;
        EXPECT_EQ(cell.row, i / 2) << i;
        EXPECT_EQ(cell.column, i % 2) << i;
    }
    EXPECT_EQ(layout.text(), u"N00A01A10A11A20A21A30A31"_s);
    EXPECT_EQ(MenuLayout().text(), u"A00A01A10A11A20A21A30A31"_s);
    EXPECT_EQ(MenuLayout::parse(u"A31X00A10A11A20A21A30A01"_s).text(), u"A31N00A10A11A20A21A30A01"_s);
    for (const QString &bad : {u"A0xA01A10A11A20A21A30A31"_s, u"A00A01"_s})
        EXPECT_THROW(MenuLayout::parse(bad), std::invalid_argument) << bad.toStdString();

    MenuLayout editing;
    editing.toggle(MenuLayout::Param); // the settings tile never hides
    editing.toggle(MenuLayout::Plan);
    EXPECT_TRUE(editing.cell(MenuLayout::Param).visible);
    EXPECT_FALSE(editing.cell(MenuLayout::Plan).visible);
}

NavigationState on(Screen active, QSet<Screen> visible = {})
{
    NavigationState n;
    n.active = active;
    n.visible = visible;
    n.visible.insert(active);
    return n;
}

template<typename F>
NavigationState with(NavigationState n, F change)
{
    change(n);
    return n;
}

TEST(BackKeyTest, TheFirstRuleThatAppliesIsCarriedOut)
{
    struct Case
    {
        int rule;
        NavigationState state;
        Screen show;
        Panel panel = Panel::None;
    };
    const QList<Case> cases{
        {1, with(on(Screen::Menu), [](auto &n) { n.aboutPanel = true; n.storeChoicePanel = true; }), Screen::None, Panel::About},
        {2, with(on(Screen::Sklad), [](auto &n) { n.storeChoicePanel = true; }), Screen::None, Panel::StoreChoice},
        {3, with(on(Screen::Scanner), [](auto &n) { n.scanTarget = u"TabNewHlas_2"_s; }), Screen::NewHlas},
        {3, with(on(Screen::Scanner), [](auto &n) { n.scanTarget = u"TabInventura_Umisteni"_s; }), Screen::Inventura},
        {3, with(on(Screen::Scanner), [](auto &n) { n.scanTarget = u"TabHarnikodpojit"_s; }), Screen::Harnik},
        {3, on(Screen::Scanner), Screen::None},
        {4, with(on(Screen::NevyrHlas), [](auto &n) { n.postponementPanel = true; }), Screen::None, Panel::Postponement},
        {5, with(on(Screen::VyrHlas), [](auto &n) { n.takeOverPanel = true; }), Screen::None, Panel::TakeOver},
        {6, with(on(Screen::Oprava), [](auto &n) { n.downtimePanel = true; }), Screen::None, Panel::Downtime},
        {7, with(on(Screen::KartaStroje), [](auto &n) { n.machineCardFrom = Screen::NewHlas; }), Screen::Stroje},
        {8, with(on(Screen::KartaStroje), [](auto &n) { n.machineCardFrom = Screen::Oprava; }), Screen::Stroje},
        {9, with(on(Screen::KartaStroje), [](auto &n) { n.machineCardFrom = Screen::Harnik; }), Screen::Stroje},
        {10, on(Screen::KartaStroje), Screen::Stroje},
        {11, with(on(Screen::Plan, {Screen::Oprava}), [](auto &n) { n.planPageActive = true; }), Screen::Oprava},
        {12, on(Screen::Plan, {Screen::Stroje}), Screen::Stroje},
        {13, on(Screen::Material, {Screen::Oprava}), Screen::Oprava},
        {14, on(Screen::Material, {Screen::Inventura}), Screen::Inventura},
        {15, with(on(Screen::KartaMat), [](auto &n) { n.materialCardFrom = Screen::SklDok; }), Screen::Material},
        {16, with(on(Screen::KartaMat), [](auto &n) { n.materialCardFrom = Screen::Oprava; }), Screen::Material},
        {17, on(Screen::KartaMat), Screen::Material},
        {18, on(Screen::Material, {Screen::SklDok}), Screen::SklDok},
        {19, on(Screen::Stroje, {Screen::Oprava}), Screen::Oprava},
        {20, on(Screen::NevyrHlas, {Screen::Oprava}), Screen::Oprava},
        {21, on(Screen::Stroje, {Screen::NewHlas}), Screen::NewHlas},
        {22, on(Screen::Stroje, {Screen::Harnik}), Screen::Harnik},
        {23, with(on(Screen::NevyrHlas), [](auto &n) { n.openedFromDetail = {Screen::NevyrHlas}; }), Screen::Stroje},
        {24, with(on(Screen::VyrHlas), [](auto &n) { n.openedFromDetail = {Screen::VyrHlas}; }), Screen::Stroje},
        {25, with(on(Screen::NewHlas), [](auto &n) { n.openedFromDetail = {Screen::NewHlas}; }), Screen::Stroje},
        {26, with(on(Screen::Oprava), [](auto &n) { n.openedFromDetail = {Screen::Oprava}; }), Screen::Stroje},
        {27, with(on(Screen::DG), [](auto &n) { n.openedFromDetail = {Screen::DG}; }), Screen::Stroje},
        {28, with(on(Screen::UdrzbyS), [](auto &n) { n.openedFromDetail = {Screen::UdrzbyS}; }), Screen::Stroje},
        {29, on(Screen::Sklad), Screen::Menu},
        {30, on(Screen::Inventura), Screen::Sklad},
        {31, on(Screen::SklDok), Screen::Sklad},
        {32, on(Screen::Param, {Screen::Login}), Screen::Login},
        {33, on(Screen::Menu, {Screen::StrojeOpr}), Screen::Oprava},
        {34, on(Screen::Harnik), Screen::Menu},
        {34, with(on(Screen::Harnik), [](auto &n) { n.toolMenuPage = false; }), Screen::Harnik},
        {35, with(on(Screen::WebBrowser), [](auto &n) { n.browserReturn = Screen::Plan; }), Screen::Plan},
        {36, on(Screen::Menu), Screen::Menu},
        {36, on(Screen::Param), Screen::Menu},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const auto step = BackKey::step(c.state);
        EXPECT_TRUE(step.handled);
        EXPECT_EQ(step.rule, c.rule);
        EXPECT_EQ(step.show, c.show);
        EXPECT_EQ(step.hidePanel, c.panel);
    }
}

TEST(BackKeyTest, PanelsCloseFirstAndTheKeyboardKeepsTheKey)
{
    NavigationState n = on(Screen::Menu);
    n.colorPanel = n.menuLayoutPanel = n.overflowMenu = true;
    const auto step = BackKey::step(n);
    EXPECT_TRUE(step.closeColorPanel && step.closeMenuLayoutPanel && step.closeOverflowMenu);
    EXPECT_EQ(step.rule, 36);
    EXPECT_TRUE(step.hideAll);

    n.keyboardVisible = true;
    EXPECT_FALSE(BackKey::step(n).handled);
}

} // namespace
