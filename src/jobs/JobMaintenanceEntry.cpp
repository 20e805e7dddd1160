#include "jobs/JobMaintenanceEntry.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "machines/plan/JobRowWriteOff.h"

using namespace Qt::StringLiterals;

namespace jobs {

JobMaintenanceEntry::JobMaintenanceEntry(core::modules::TDMzak &dm,
                                         const core::ScreenRegistry &screens)
    : m_dm(dm)
    , m_screens(screens)
{
}

bool JobMaintenanceEntry::forWorkReport()
{
    core::data::TableDataset &report = m_dm.fftZakVyk;
    if (!report.isActive() || report.isEmpty())
        return false;
    report.checkBrowseMode();
    // Only a report in the plan has a plan row to write off.
    if (!report[u"JePlan"_s].asBool())
        return false;
    const machines::plan::JobRowWriteOff::Row row{
        report[u"IDstroje"_s].asString(), report[u"IDprof"_s].asString(),
        report[u"ProfPC"_s].asInt(), report[u"CisZak"_s].asInt()};
    const core::data::Bookmark at = report.bookmark();
    const bool entered = m_screens.contains(u"TfrmStrojeZapisZeZakazky"_s)
        && m_screens.open(u"TfrmStrojeZapisZeZakazky"_s, row.toArgument());
    // The save wrote the report and its operation behind the cursors.
    for (core::data::TableDataset *rows : {&m_dm.fftZakOp, &m_dm.fftZakVyk})
        if (rows->isActive())
            rows->refresh();
    report.gotoBookmark(at);
    return entered;
}

} // namespace jobs
