#pragma once

#include <QString>

namespace shell {

// The workstation's keyboard layouts as the keyboard switch needs them.
class KeyboardLayouts
{
public:
    virtual ~KeyboardLayouts() = default;
    // The English name of the active layout's language ("English", "Czech").
    virtual QString activeLanguage() const = 0;
    // Activates the next installed layout; false when the platform lets no
    // program switch layouts.
    virtual bool activateNext() = 0;
};

} // namespace shell
