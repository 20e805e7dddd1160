#pragma once

#include <QString>

class QWidget;

namespace shelltest {

// Saves the widget as docs/<name>.png when VELMARIS_SCREENSHOTS names the
// folder (scripts/screenshots.sh sets it); does nothing otherwise.
void saveScreenshot(QWidget &widget, const QString &name);

} // namespace shelltest
