#pragma once

class QSettings;

namespace core::login {

// The language the login form shows and flags: the workstation's "Lang" when
// it holds a known language number, else `current`.
int loginFormLanguage(const QSettings &registry, int current);

} // namespace core::login
