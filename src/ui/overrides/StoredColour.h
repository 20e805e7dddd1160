#pragma once

#include <QColor>
#include <QPalette>

namespace ui::overrides {

// Colours as stored in the tables: red in the low byte, then green and blue; a
// high byte of FF marks a system colour whose index is in the low byte. System
// colours are the palette's roles here.
namespace StoredColour {

constexpr qint32 systemFlag = qint32(0xFF000000);
constexpr qint32 clBtnFace = systemFlag | 15;
constexpr qint32 clWindow = systemFlag | 5;
constexpr qint32 clWindowText = systemFlag | 8;

bool isSystem(qint32 value);
QPalette::ColorRole roleOf(qint32 value); // of a system colour
qint32 fromRole(QPalette::ColorRole role);
qint32 fromColor(const QColor &color);
QColor toColor(qint32 value, const QPalette &palette);

} // namespace StoredColour

} // namespace ui::overrides
