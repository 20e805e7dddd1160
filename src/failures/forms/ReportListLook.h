#pragma once

#include "failures/list/ReportRowColours.h"

#include <QVariant>

class QPalette;

namespace core::data {
class Dataset;
}

namespace failures {

// A listed report's look as the grid asks for it by role: background, font
// colour, bold and underlined.
QVariant reportLookRole(const ReportRowLook &look, int role, const QPalette &palette);
// The picture in a listed report's indicator: documents, machine out of
// operation, both side by side, or none (invalid).
QVariant reportRowGlyph(const core::data::Dataset &reports, int row);

} // namespace failures
