#pragma once

#include "handheld/shell/NavigationState.h"

#include <QList>

namespace handheld::shell {

// What the back key does (the device's Back key or Escape): first the colour
// panel, the menu-layout panel and the overflow menu close, then the first of
// the navigation rules that applies is carried out. A pure function of the
// navigation state; the form carries the step out.
struct BackStep
{
    bool handled = false; // false: the key is left to the platform
    bool closeColorPanel = false;
    bool closeMenuLayoutPanel = false;
    bool closeOverflowMenu = false;

    int rule = 0;
    Panel hidePanel = Panel::None;
    bool hideAll = false;       // every tab is hidden first
    QList<Screen> hide;         // tabs hidden
    QList<Screen> keepVisible;  // tabs made visible without being shown
    Screen show = Screen::None; // the tab made visible and active
};

class BackKey
{
public:
    static constexpr int backKeyCode = 137;
    static constexpr int escapeKeyCode = 27;

    static BackStep step(const NavigationState &state);
    // The screen a scan target returns to (rule 3); None for an unknown target.
    static Screen scanReturn(const QString &scanTarget);
};

} // namespace handheld::shell
