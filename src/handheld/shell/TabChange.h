#pragma once

#include "handheld/shell/NavigationState.h"

namespace handheld::shell {

// TabControlChange: what a change of the active screen does around it. The
// overlays close, the layout editing ends and at most one screen left behind
// is hidden; the menu commits an open remote transaction (done by the shell).
struct TabChange
{
    Screen from = Screen::None;
    Screen to = Screen::None;
    Screen hidden = Screen::None; // the screen left behind that was hidden
    bool stopCamera = false;      // the scanner was left
    bool resetRepair = false;     // the plan was left: the repair screen back in repair mode

    // Applies the change to the navigation state, whose active screen is the new one.
    static TabChange apply(NavigationState &state, Screen from);

    // The header's overflow and back buttons on a screen.
    static bool overflowButtonShown(Screen active) { return active != Screen::Menu; }
    static bool backButtonShown(Screen active)
    {
        return active != Screen::Menu && active != Screen::Login;
    }
};

} // namespace handheld::shell
