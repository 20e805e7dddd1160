/*
 * Takes a finished record's material through three steps sharing one plan: prepare() fills it,
 * post() files it, and afterCommit() sends the mail. An empty plan turns both later steps into
 * no-ops.
 */
#include "maintenance/workpanel/PanelIssue.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

PanelIssue::PanelIssue(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_issue(modules, prompt)
{
}

bool PanelIssue::prepare()
{
    // Drops the previous record's plan, so the early return below leaves no old runs for post().
    m_plan = {};
    core::db::Connection &db = m_modules.context().connection;
    // Without the automatic issue the material stays in the store unasked.
    if (!db.scalar(u"SELECT AutoVydej FROM Param"_s).toBool())
        return true;
    return m_issue.prepare(m_plan);
}

qint64 PanelIssue::post()
{
    return m_plan.runs.empty() ? 0 : m_issue.post(m_plan);
}

void PanelIssue::afterCommit()
{
    if (!m_plan.runs.empty())
        m_issue.mailUnderLimit();
}

} // namespace maintenance::workpanel
