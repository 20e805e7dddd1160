#pragma once

#include <QSet>
#include <QString>

namespace handheld::shell {

// The screens of the handheld app (tab items of its one form).
enum class Screen {
    None,
    Login,
    Menu,
    Param,
    Scanner,
    Stroje,
    KartaStroje,
    NewHlas,
    Oprava,
    Material,
    KartaMat,
    SklDok,
    Inventura,
    Sklad,
    NevyrHlas,
    VyrHlas,
    DG,
    UdrzbyS,
    Plan,
    StrojeOpr,
    Harnik,
    WebBrowser,
};

enum class Panel { None, About, StoreChoice, Postponement, TakeOver, Downtime };

// Where the back key starts from: the active screen, the visible tabs, the open
// panels and the switches the screens set before they move on.
struct NavigationState
{
    Screen active = Screen::Login;
    QSet<Screen> visible;
    bool keyboardVisible = false;

    bool colorPanel = false;
    bool menuLayoutPanel = false;
    bool overflowMenu = false;
    bool aboutPanel = false;
    bool storeChoicePanel = false;
    bool postponementPanel = false;
    bool takeOverPanel = false;
    bool downtimePanel = false;

    QString scanTarget;                     // vSkenTab
    Screen machineCardFrom = Screen::None;  // NewHlas, Oprava or Harnik
    Screen materialCardFrom = Screen::None; // SklDok or Oprava
    QSet<Screen> openedFromDetail;          // NevyrHlas, VyrHlas, NewHlas, Oprava, DG, UdrzbyS
    bool planPageActive = false;            // Tab_Plan, Tab_OsobniPlan or Tab_vicedenni
    bool toolMenuPage = true;               // the tool screen shows its menu page
    Screen browserReturn = Screen::None;    // KartaStroje, Plan, Oprava, NevyrHlas, NewHlas

    bool isVisible(Screen screen) const { return visible.contains(screen) || active == screen; }
};

} // namespace handheld::shell
