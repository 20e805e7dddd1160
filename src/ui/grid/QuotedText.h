#pragma once

#include <QString>

namespace ui::grid {

// Texts inside comma-separated layout values: one holding a comma or starting
// with a quote is written in double quotes, inner quotes doubled.
QString quotedIfNeeded(const QString &text);

} // namespace ui::grid
