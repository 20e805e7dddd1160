#pragma once

#include "failures/list/ReportRowColours.h"
#include "ui/kit/RowLook.h"

namespace core::data {
class Dataset;
}

namespace failures {

// The look of a list of the archive: each report drawn by its state
// (ReportRowColours::archivedLook), its machine's being out of service shown
// in the row's indicator. The colours are read again from the settings row
// (Param) by readColours, so a list kept open follows them.
class ArchivedReportLook
{
public:
    explicit ArchivedReportLook(ReportRowColours::Postponed postponed);

    // Defaults when the settings have no row.
    void readColours(const core::data::Dataset &param);
    // A listed report, wherever the list stands.
    ui::kit::RowLook look(const core::data::Dataset &reports, int row) const;
    static bool outOfService(const core::data::Dataset &reports, int row);

private:
    ReportRowColours::Postponed m_postponed;
    ReportListColours m_colours;
};

} // namespace failures
