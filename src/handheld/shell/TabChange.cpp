/*
 * Settles the navigation state after the active screen has changed: it closes the overlays, then
 * takes at most one visible but inactive screen out of the visible set. Which screen that was
 * decides the camera and repair flags. state.active must already hold the new screen when apply()
 * runs.
 */
#include "handheld/shell/TabChange.h"

namespace handheld::shell {

namespace {

// The first screen left behind that is hidden, in this order.
Screen leftBehind(const NavigationState &n)
{
    const Screen a = n.active;
    const auto shown = [&](Screen screen) { return n.visible.contains(screen) && a != screen; };
    if (shown(Screen::Scanner))
        return Screen::Scanner;
    // A visible Scanner gets this far only when it is the active screen, so Param stays visible
    // while the scanner is open.
    if (shown(Screen::Param) && !n.visible.contains(Screen::Scanner))
        return Screen::Param;
    if (shown(Screen::KartaStroje))
        return Screen::KartaStroje;
    if (shown(Screen::Stroje) && a != Screen::Scanner)
        return Screen::Stroje;
    if (shown(Screen::Material) && a != Screen::Scanner)
        return Screen::Material;
    if (shown(Screen::Plan))
        return Screen::Plan;
    // NevyrHlas is hidden only on the way to Oprava; any other active screen leaves it visible.
    if (a == Screen::Oprava && n.visible.contains(Screen::NevyrHlas))
        return Screen::NevyrHlas;
    return Screen::None;
}

} // namespace

TabChange TabChange::apply(NavigationState &state, Screen from)
{
    TabChange change;
    change.from = from;
    change.to = state.active;
    state.colorPanel = false;
    state.overflowMenu = false;
    state.aboutPanel = false;
    state.menuLayoutPanel = false;
    change.hidden = leftBehind(state);
    state.visible.remove(change.hidden);
    change.stopCamera = change.hidden == Screen::Scanner;
    change.resetRepair = change.hidden == Screen::Plan;
    return change;
}

} // namespace handheld::shell
