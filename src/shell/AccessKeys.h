#pragma once

#include <QStringList>

namespace shell {

// Access keys (Alt+letter) for the captions of one menu: as many captions as
// the letters allow get a key no other caption of the menu has, a word's
// first letter where one is free. Worked out on the translated captions, so
// every language has its own keys.
class AccessKeys
{
public:
    // Plain captions in, captions with their keys marked out ("&" before the
    // key, a plain "&" doubled).
    static QStringList assign(const QStringList &captions);
    // A marked caption back to its plain text.
    static QString plainText(const QString &marked);
};

} // namespace shell
