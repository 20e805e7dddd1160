#pragma once

namespace shell {

class Shell;

// The internal mail window under the menu item "Pošta" (`Zpravy1`, also the
// toolbar's `tbPosta`), for the user logged in when it opens.
void registerMailScreens(Shell &shell);

} // namespace shell
