#pragma once

#include <QStringView>

#include <Qt>

namespace core::services {

// The cursor for a name: a standard cursor name ("crHourGlass", "crHandPoint",
// ...) or one of the program's own cursors, registered under "crMP" followed by
// their description ("wait" and "crMPwait" are the same cursor; the prefix and
// the names compare without regard to case). Throws CursorNotFound for any other
// name. Forms turn the shape into a QCursor.
Qt::CursorShape CursorByName(QStringView name);

} // namespace core::services
