/*
 * Takes over a list of reports one by one on the shared fftHlaseniAll dataset: locate, check,
 * edit, check again, store, notify. The silenceTakeOver flag of the shared rights object is on for
 * the whole loop and gets its former value back on both ways out.
 */
#include "failures/takeover/BulkTakeOver.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/takeover/ReportTakeOver.h"

using namespace Qt::StringLiterals;

namespace failures::takeover {

BulkTakeOver::BulkTakeOver(core::AppContext &context,
                           core::modules::tdmdiag::FailureReportRightChecks &rights)
    : m_context(context)
    , m_rights(rights)
{
}

void BulkTakeOver::run(const QList<int> &reports, entry::ReportEntryMarks &marks)
{
    m_result = {};
    core::data::TableDataset &r = m_context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
    const bool silenced = m_rights.silenceTakeOver;
    m_rights.silenceTakeOver = true;
    try {
        for (const int number : reports) {
            if (!r.locate(u"PorHlas"_s, {number}))
                continue;
            // Set before the checks, so a skipped report counts as handled; a number that is not
            // found does not.
            m_result.lastHandled = number;
            if (!ReportTakeOver::mayStart(r) || !m_rights.KontrolaPravaHlaseni2(number))
                continue;
            r.edit(); // as stored now
            ReportTakeOver takeOver(m_context);
            // Asked again because edit() may have brought in a newer state than the list showed.
            if (!ReportTakeOver::mayStart(r) || !takeOver.check(marks)) {
                r.cancel();
                continue;
            }
            takeOver.store({}, true);
            // Counted before notify(), so a report whose notification throws is still in the
            // result.
            ++m_result.takenOver;
            takeOver.notify();
        }
    } catch (...) {
        m_rights.silenceTakeOver = silenced;
        throw;
    }
    m_rights.silenceTakeOver = silenced;
}

} // namespace failures::takeover
