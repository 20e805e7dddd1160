/*
 * Checks the navigation rules of the handheld shell as plain functions on values, without a window
 * or a database. A NavigationState describes the active screen, the screens still visible under it
 * and the open panels; BackKey::step decides from it what the back key does, and TabChange::apply
 * tidies it after a change of screen. The layout string, the operator's request and the language
 * numbers are checked in the same way. Most tests run a table of cases and name the failing one
 * through SCOPED_TRACE.
 */
#include "handheld/shell/BackKey.h"
#include "handheld/shell/HandheldLanguage.h"
#include "handheld/shell/MenuLayout.h"
#include "handheld/shell/OperatorRequest.h"
#include "handheld/shell/TabChange.h"

#include "core/app/Texts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using handheld::shell::BackKey;
using handheld::shell::HandheldLanguage;
using handheld::shell::MenuLayout;
using handheld::shell::NavigationState;
using handheld::shell::OperatorRequest;
using handheld::shell::Panel;
using handheld::shell::Screen;
using handheld::shell::TabChange;

namespace {

TEST(MenuLayoutTest, TheLayoutStringPlacesAndHidesTheTiles)
{
    // The string is read three characters at a time: N00 is a hidden tile at row 0, column 0. A
    // hidden tile keeps its cell, so it can be shown again in the same place.
    const MenuLayout layout = MenuLayout::parse(u"N00A01A10A11A20A21A30A31"_s);
    EXPECT_FALSE(layout.cell(MenuLayout::Stroje).visible);
    for (int i = 1; i < MenuLayout::TileCount; ++i) {
        const auto &cell = layout.cell(MenuLayout::Tile(i));
        EXPECT_TRUE(cell.visible) << i;
        // The tiles fill two columns row by row. Tile 5, for example, has row 5 / 2 = 2 and column
        // 5 % 2 = 1, which is the A21 in the string.
        EXPECT_EQ(cell.row, i / 2) << i;
        EXPECT_EQ(cell.column, i % 2) << i;
    }
    EXPECT_EQ(layout.text(), u"N00A01A10A11A20A21A30A31"_s);
    EXPECT_EQ(MenuLayout().text(), u"A00A01A10A11A20A21A30A31"_s);
    // A mark other than A is read as hidden: X00 is accepted and written back as N00. The cells
    // need not be in order, as the position in the string names the tile.
    EXPECT_EQ(MenuLayout::parse(u"A31X00A10A11A20A21A30A01"_s).text(), u"A31N00A10A11A20A21A30A01"_s);
    // A cell that is not a digit and a string with too few tiles are refused with an exception,
    // not filled in with defaults.
    for (const QString &bad : {u"A0xA01A10A11A20A21A30A31"_s, u"A00A01"_s})
        EXPECT_THROW(MenuLayout::parse(bad), std::invalid_argument) << bad.toStdString();

    MenuLayout editing;
    editing.toggle(MenuLayout::Param); // the settings tile never hides
    editing.toggle(MenuLayout::Plan);
    EXPECT_TRUE(editing.cell(MenuLayout::Param).visible);
    EXPECT_FALSE(editing.cell(MenuLayout::Plan).visible);

    // Two tiles exchange row and column; swapping back restores the layout.
    editing.swap(MenuLayout::Stroje, MenuLayout::Plan);
    // Only the cells are exchanged. Plan was hidden at 30 and becomes N00, so the hidden mark
    // travels with its tile, while Stroje stays visible at its new cell 30.
    EXPECT_EQ(editing.text(), u"A30A01A10A11A20A21N00A31"_s);
    editing.swap(MenuLayout::Plan, MenuLayout::Param);
    EXPECT_EQ(editing.text(), u"A30A01A10A11A20A21N31A00"_s);
    // The swaps are undone in reverse order. Plan goes from 31 back to 00 and then to 30, still
    // hidden, so the result differs from the default layout in that one mark.
    editing.swap(MenuLayout::Param, MenuLayout::Plan);
    editing.swap(MenuLayout::Plan, MenuLayout::Stroje);
    EXPECT_EQ(editing.text(), u"A00A01A10A11A20A21N30A31"_s);
}

TEST(OperatorRequestTest, TheNameSplitsAtTheFirstSemicolon)
{
    // A later semicolon stays in the text, as in "Přijďte; hned". Without any semicolon the whole
    // name is the text and the type is empty, so a plain name still gives a usable request.
    const struct
    {
        QString nazev;
        QString typ;
        QString popis;
    } cases[]{
        {u"SER;Seřízení stroje"_s, u"SER"_s, u"Seřízení stroje"_s},
        {u"SER;Přijďte; hned"_s, u"SER"_s, u"Přijďte; hned"_s},
        {u"Seřízení stroje"_s, {}, u"Seřízení stroje"_s},
        {u";jen text"_s, {}, u"jen text"_s},
        {u"SER;"_s, u"SER"_s, {}},
        {{}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nazev.toStdString());
        const OperatorRequest request = OperatorRequest::fromNazev(c.nazev);
        EXPECT_EQ(request.typ, c.typ);
        EXPECT_EQ(request.popis, c.popis);
    }
}

TEST(HandheldLanguageTest, TheFourIndicesNameTheProgramsLanguages)
{
    // The index in the settings and the language number of the texts are different scales: index 2
    // gives language 4, index 3 gives 5. Indices outside 0 to 3, here 4 and -1, fall back to
    // Czech.
    const struct
    {
        int index;
        const char *code;
        int language;
    } cases[]{
        {0, "CZ", core::Texts::Czech}, {1, "EN", core::Texts::English}, {2, "PL", 4}, {3, "SK", 5},
        {4, "CZ", core::Texts::Czech}, {-1, "CZ", core::Texts::Czech},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(HandheldLanguage::code(c.index), QString::fromLatin1(c.code));
        EXPECT_EQ(HandheldLanguage::textsLanguage(c.index), c.language);
        // The code is looked up from the language number as well, so the two tables cannot drift
        // apart unnoticed.
        EXPECT_EQ(core::Texts::code(c.language), QString::fromLatin1(c.code));
    }
}

// Builds a state in which the active screen is also in the visible set, so a case lists just the
// screens that remain under it.
NavigationState on(Screen active, QSet<Screen> visible = {})
{
    NavigationState n;
    n.active = active;
    n.visible = visible;
    n.visible.insert(active);
    return n;
}

// Changes a copy of the state and returns it, so that a case in a table can set single fields
// within one expression.
template<typename F>
NavigationState with(NavigationState n, F change)
{
    change(n);
    return n;
}

// Several rules can fit one state, so their order decides. In the first case both the about and
// the store choice panel are open, and rule 1 closes the about panel alone. The rule number is
// compared because different rules can lead to the same screen, such as 7 to 10, which all show
// Stroje.
TEST(BackKeyTest, TheFirstRuleThatAppliesIsCarriedOut)
{
    struct Case
    {
        int rule;
        NavigationState state;
        // Screen::None means that no screen is to be shown, as when the key just closes a panel.
        Screen show;
        Panel panel = Panel::None;
    };
    // In rule 3 the screen is found from the start of the scan target: "TabNewHlas_2" gives
    // NewHlas, and "TabHarnikodpojit" gives Harnik even without an underscore. Later rules depend
    // on what lies under the active screen: Material returns to Oprava, Inventura or SklDok,
    // whichever is visible. Rule 33 comes before 36, so a menu with StrojeOpr under it leads to
    // Oprava and not to the menu.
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
        // Each case must be handled, including a scanner without a target, where no screen and no
        // panel is named.
        EXPECT_TRUE(step.handled);
        EXPECT_EQ(step.rule, c.rule);
        EXPECT_EQ(step.show, c.show);
        EXPECT_EQ(step.hidePanel, c.panel);
    }
}

TEST(BackKeyTest, PanelsCloseFirstAndTheKeyboardKeepsTheKey)
{
    NavigationState n = on(Screen::Menu);
    // These three panels have flags of their own in the step and do not use up the key: they close
    // and rule 36 still applies. Panels of rules 1 to 6, in contrast, are closed instead of
    // changing the screen.
    n.colorPanel = n.menuLayoutPanel = n.overflowMenu = true;
    const auto step = BackKey::step(n);
    EXPECT_TRUE(step.closeColorPanel && step.closeMenuLayoutPanel && step.closeOverflowMenu);
    EXPECT_EQ(step.rule, 36);
    EXPECT_TRUE(step.hideAll);

    // The visible keyboard comes before everything else. The panels are still open in this state,
    // yet the key is left unhandled.
    n.keyboardVisible = true;
    EXPECT_FALSE(BackKey::step(n).handled);
}

// Hiding is decided from the active screen and the visible set. The screen passed as the previous
// one is Menu in all the cases, although the outcomes differ. Where two screens could go, one is
// chosen: from Plan to Oprava hides Plan and leaves NevyrHlas, which is hidden only when Plan is
// not there.
TEST(TabChangeTest, OverlaysCloseAndAtMostOneScreenLeftBehindIsHidden)
{
    struct Case
    {
        const char *what;
        NavigationState state;
        Screen hidden;
        // Two side effects go with particular screens: the camera stops when the scanner is left,
        // and the repair is reset when the plan gives way to Oprava.
        bool stopCamera = false;
        bool resetRepair = false;
    };
    const QList<Case> cases{
        {"the scanner left", on(Screen::Param, {Screen::Scanner, Screen::Stroje}), Screen::Scanner,
         true},
        {"a scan from the settings keeps them", on(Screen::Scanner, {Screen::Param}), Screen::None},
        {"the settings left", on(Screen::Menu, {Screen::Param, Screen::KartaStroje}),
         Screen::Param},
        {"the machine card left", on(Screen::Stroje, {Screen::KartaStroje}), Screen::KartaStroje},
        {"the machine list left", on(Screen::NewHlas, {Screen::Stroje, Screen::Material}),
         Screen::Stroje},
        {"a scan from the machine list keeps it", on(Screen::Scanner, {Screen::Stroje}),
         Screen::None},
        {"the material list left", on(Screen::SklDok, {Screen::Material}), Screen::Material},
        {"a scan from the material list keeps it", on(Screen::Scanner, {Screen::Material}),
         Screen::None},
        {"the plan left", on(Screen::Oprava, {Screen::Plan, Screen::NevyrHlas}), Screen::Plan,
         false, true},
        {"the repair hides the report list", on(Screen::Oprava, {Screen::NevyrHlas}),
         Screen::NevyrHlas},
        {"the report list stays under others", on(Screen::Stroje, {Screen::NevyrHlas}),
         Screen::None},
        {"the screen that asked stays", on(Screen::Material, {Screen::SklDok, Screen::Login}),
         Screen::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A copy is needed because apply() changes the state it is given, and the case is still
        // read afterwards for the expected values.
        NavigationState state = c.state;
        state.colorPanel = state.menuLayoutPanel = state.overflowMenu = state.aboutPanel = true;
        state.storeChoicePanel = true;
        const QSet<Screen> before = state.visible;
        const TabChange change = TabChange::apply(state, Screen::Menu);
        EXPECT_EQ(change.from, Screen::Menu);
        EXPECT_EQ(change.to, c.state.active);
        EXPECT_EQ(change.hidden, c.hidden);
        EXPECT_EQ(change.stopCamera, c.stopCamera);
        EXPECT_EQ(change.resetRepair, c.resetRepair);
        QSet<Screen> expected = before;
        // For Screen::None this removes nothing, so such cases require the visible set to stay
        // exactly as it was.
        expected.remove(c.hidden);
        EXPECT_EQ(state.visible, expected);
        EXPECT_FALSE(state.colorPanel || state.menuLayoutPanel || state.overflowMenu
                     || state.aboutPanel);
        // The store choice panel is not among the overlays closed here; it has its own rule for
        // the back key.
        EXPECT_TRUE(state.storeChoicePanel);
    }
    // The header: no way home and no back from the menu, no back from the login.
    EXPECT_FALSE(TabChange::overflowButtonShown(Screen::Menu));
    EXPECT_TRUE(TabChange::overflowButtonShown(Screen::Login));
    EXPECT_FALSE(TabChange::backButtonShown(Screen::Menu));
    EXPECT_FALSE(TabChange::backButtonShown(Screen::Login));
    EXPECT_TRUE(TabChange::backButtonShown(Screen::Param));
}

} // namespace
