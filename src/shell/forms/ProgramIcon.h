#pragma once

#include <QIcon>

namespace shell {

// The program's icon, drawn in the colours of its splash screen.
QIcon programIcon();

} // namespace shell
