#pragma once

#include "shell/KeyboardLayouts.h"

namespace shell {

// The layouts as Qt reports them: the language of the input method's locale.
// Qt lets no program change the layout (on X11 and Wayland the desktop owns
// it), so activating another one always fails and the user switches himself.
class InputMethodLayouts final : public KeyboardLayouts
{
public:
    QString activeLanguage() const override;
    bool activateNext() override { return false; }
};

} // namespace shell
