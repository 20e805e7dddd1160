#pragma once

#include <QStringList>

namespace shell {

// Access keys (Alt+letter) for the captions of one menu: as many captions as
// the letters allow get a key no other caption of the menu has, a word's first
// letter where possible; a caption that has one keeps it.
// Computed on the translated captions, so every language has its own keys.
class AccessKeys
{
public:
    static QStringList assign(const QStringList &captions);
};

} // namespace shell
