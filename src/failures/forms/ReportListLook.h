#pragma once

#include "failures/list/ReportRowColours.h"

#include <QVariant>

#include <memory>

class QPalette;

namespace core::data {
class Dataset;
}

namespace ui::forms {
class DatasetGrid;
}

namespace failures {

// A listed report's look as the grid asks for it by role: background, font
// colour, bold and underlined.
QVariant reportLookRole(const ReportRowLook &look, int role, const QPalette &palette);
// The picture in a listed report's indicator: documents, machine out of
// operation, both side by side, or none (invalid).
QVariant reportRowGlyph(const core::data::Dataset &reports, int row);

// A list of the archive drawn by the report's state (archivedLook) with the
// out-of-service picture in its indicator; the colours are read again from
// the settings row (Param) by readColours, so a list kept open follows them.
class ArchivedReportLook
{
public:
    ArchivedReportLook(ui::forms::DatasetGrid &grid, ReportRowColours::Postponed postponed);

    void readColours(const core::data::Dataset &param);

private:
    std::shared_ptr<ReportListColours> m_colours;
};

} // namespace failures
