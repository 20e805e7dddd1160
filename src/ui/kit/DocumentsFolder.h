#pragma once

#include <QString>

namespace ui::kit {

// Where save and export dialogs start: the user's documents folder (the home
// folder when the desktop names none), with the suggested file name in it.
QString documentsPath(const QString &fileName = {});

} // namespace ui::kit
