/*
 * Starts the maintenance entry screen for a work report or for an operation. Both paths leave edit
 * mode, check that the row is in the plan, pack its keys into a JobRowWriteOff::Row and pass the
 * resulting argument to open. open rereads the operations and the reports afterwards, so each
 * caller keeps a bookmark and puts its cursor back.
 */
#include "jobs/JobMaintenanceEntry.h"

#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMzak.h"
#include "maintenance/plan/JobRowWriteOff.h"

using namespace Qt::StringLiterals;

namespace jobs {

JobMaintenanceEntry::JobMaintenanceEntry(core::modules::TDMzak &dm, core::Prompt &prompt,
                                         const core::ScreenRegistry &screens)
    : m_dm(dm)
    , m_prompt(prompt)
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
    // Taken before open, whose refresh of fftZakVyk may move the cursor off this report.
    const core::data::Bookmark at = report.bookmark();
    const bool entered = open(row.toArgument());
    report.gotoBookmark(at);
    return entered;
}

// Decides from the current rows alone and changes nothing. The tests for rows come first, so no
// operation field is read from an empty dataset.
bool JobMaintenanceEntry::operationOffered() const
{
    const core::data::TableDataset &operation = m_dm.fftZakOp;
    return operation.isActive() && !operation.isEmpty() && !operation.isReadOnly()
        && m_dm.fftZakH[u"JeDoPlanu"_s].asBool() && !operation[u"JeKon"_s].asBool()
        && operation[u"JePlan"_s].asBool();
}

bool JobMaintenanceEntry::forOperation()
{
    core::data::TableDataset &operation = m_dm.fftZakOp;
    if (!operation.isActive() || operation.isEmpty())
        return false;
    operation.checkBrowseMode();
    // Tested before the question, so the user is not asked about an operation that has no plan
    // row.
    if (!operation[u"JePlan"_s].asBool())
        return false;
    if (!m_prompt.confirm(tr("Chcete opravdu zapsat údržbu pro operaci ") + u'"'
                          + operation[u"NazevOp"_s].asString() + u'"' + u" ?"_s))
        return false;
    // The job's machine; the plan row is the operation's.
    const machines::plan::JobRowWriteOff::Row row{
        m_dm.fftZakH[u"EvidCislo"_s].asString(), operation[u"IDprof"_s].asString(),
        operation[u"ProfPC"_s].asInt(), operation[u"CisZak"_s].asInt(), false};
    const core::data::Bookmark at = operation.bookmark();
    const bool entered = open(row.toArgument());
    operation.gotoBookmark(at);
    return entered;
}

// Returns false without trying to open anything when the screen is not registered. The refresh
// below runs in either case, so callers must expect their cursor to have moved even after false.
bool JobMaintenanceEntry::open(const QString &argument)
{
    const bool entered = m_screens.contains(u"TfrmStrojeZapisZeZakazky"_s)
        && m_screens.open(u"TfrmStrojeZapisZeZakazky"_s, argument);
    // The save wrote the job's rows behind the cursors.
    for (core::data::TableDataset *rows : {&m_dm.fftZakOp, &m_dm.fftZakVyk})
        if (rows->isActive())
            rows->refresh();
    return entered;
}

} // namespace jobs
