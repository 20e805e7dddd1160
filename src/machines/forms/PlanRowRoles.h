#pragma once

#include "machines/plan/PlanRowColours.h"

#include <QVariant>

class QPalette;

namespace machines {

// A plan row's look as a grid cell's background, font colour or font.
QVariant planRowRole(const plan::PlanRowLook &look, int role, const QPalette &palette);

} // namespace machines
