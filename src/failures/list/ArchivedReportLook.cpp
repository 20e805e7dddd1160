/*
 * Draws archive rows from colours kept between calls: readColours fills them, and look combines
 * them with the state of the row asked for.
 */
#include "failures/list/ArchivedReportLook.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace failures {

ArchivedReportLook::ArchivedReportLook(ReportRowColours::Postponed postponed)
    : m_postponed(postponed)
{
}

void ArchivedReportLook::readColours(const core::data::Dataset &param)
{
    // A closed or empty settings dataset puts the defaults back, every colour 0, instead of
    // keeping the colours read before.
    m_colours =
        param.isActive() && !param.isEmpty() ? ReportListColours::read(param) : ReportListColours{};
}

ui::kit::RowLook ArchivedReportLook::look(const core::data::Dataset &reports, int row) const
{
    return ReportRowColours::archivedLook(ReportRowState::at(reports, row), m_colours, m_postponed);
}

bool ArchivedReportLook::outOfService(const core::data::Dataset &reports, int row)
{
    // A list without this field shows no machine as out of service.
    const core::data::Field *stopped = reports.findField(u"JeMimoProvozLookUp"_s);
    return stopped && reports.valueAt(row, stopped->index()).toBool();
}

} // namespace failures
