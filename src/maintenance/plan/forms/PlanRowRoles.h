#pragma once

#include "maintenance/plan/PlanRowColours.h"

#include <QVariant>

class QPalette;
class QStyle;

namespace core::data {
class Dataset;
}

namespace machines {

// A plan row's look as a grid cell's background, font colour or font.
QVariant planRowRole(const plan::PlanRowLook &look, int role, const QPalette &palette);
// A plan row's picture in the row headers: the item to be written off next,
// else a repair; none for the others.
QVariant planRowPicture(const core::data::Dataset &plan, int row, const QStyle &style);

} // namespace machines
