#pragma once

#include <QLocale>

namespace testsupport {

// Sets the process's default locale for as long as it lives and gives back
// the one it found: the cases after it in the same process expect the
// locale the test's main set, not one a case left behind.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    // Initialised before the constructor's body sets the new default.
    const QLocale before;
};

} // namespace testsupport
