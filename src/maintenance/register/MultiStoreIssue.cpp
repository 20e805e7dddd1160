/*
 * Turns the stores that still have material to issue into a plan of runs and files an issue slip
 * for each run. One path, prepare() and then post(), leaves the transaction to the caller; the
 * other, VydejViceSkladu(), opens and commits a transaction for each slip itself. Both use the
 * same m_issue for checks and filing, and both number the record that fftUdrzbyAll stands on, so
 * that dataset must stay on its record from the first question to the last slip.
 */
#include "maintenance/register/MultiStoreIssue.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/BoundWrite.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "maintenance/entry/save/RecordIssue.h"
#include "maintenance/entry/save/SeriesUpdate.h"

using namespace Qt::StringLiterals;

namespace maintenance::performed {

MultiStoreIssue::MultiStoreIssue(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_issue(modules, prompt)
{
}

bool MultiStoreIssue::prepare(entry::RecordIssue::Plan &plan)
{
    if (!chooseStores(plan))
        return false;
    // Stops at the first refusal and leaves the later runs unchecked, so a plan must not go to
    // post() after a false result.
    for (entry::RecordIssue::Run &run : plan.runs)
        if (!m_issue.checkedIssue(run))
            return false;
    return true;
}

bool MultiStoreIssue::chooseStores(entry::RecordIssue::Plan &plan)
{
    using entry::RecordIssue;
    // Runs left from an earlier use of the plan would be issued again. With no stores the plan
    // stays empty and the result is still true: nothing to issue is not a cancel.
    plan.runs.clear();
    const std::vector<RecordIssue::StoreCount> stores = m_issue.storesToIssue();
    if (stores.empty())
        return true;
    if (stores.size() == 1) {
        QString chosen;
        if (!m_issue.chooseStore(stores.front().store, chosen))
            return false;
        plan.runs.push_back({chosen, {}, false, {}});
    } else {
        if (!m_prompt.confirm(RecordIssue::summary(stores) + u"\r\n"_s
                              + tr("Opravdu chcete provést výdej z těchto skladů?")))
            return false;
        // A group without a store needs one from the user, while a named group keeps its own.
        // Groups "A" and "" give the runs {A, A, true} and {chosen, empty, true}.
        for (const RecordIssue::StoreCount &group : stores) {
            if (!group.store.isEmpty()) {
                plan.runs.push_back({group.store, group.store, true, {}});
                continue;
            }
            QString chosen;
            if (!m_issue.chooseStore({}, chosen))
                return false;
            plan.runs.push_back({chosen, {}, true, {}});
        }
    }
    return true;
}

void MultiStoreIssue::post(const entry::RecordIssue::Plan &plan)
{
    numberRecord(m_issue.post(plan));
}

void MultiStoreIssue::numberRecord(qint64 number)
{
    // Only a positive number is written, and only while the dataset shows SklDokl below 1. The
    // update goes to the table by SQL and not through the dataset, which shows the new number only
    // after a refresh.
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (number > 0 && record[u"SklDokl"_s].asInt() < 1)
        core::data::boundWrite(m_modules.context().connection, u"Udrzby"_s,
                               u"UPDATE {Udrzby} SET {SklDokl} = ? WHERE "
                               "{EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND "
                               "{ProfPC} = ?"_s,
                               {number, record[u"EvidCisloStroje"_s].value(),
                                record[u"DruhUdrzby"_s].value(), record[u"ProfPC"_s].value()});
}

bool MultiStoreIssue::VydejViceSkladu()
{
    using entry::RecordIssue;
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    try {
        RecordIssue::Plan plan;
        if (!chooseStores(plan))
            return false;
        core::db::Connection &connection = m_modules.context().connection;
        // A slip per store, each checked and committed on its own.
        for (RecordIssue::Run &run : plan.runs) {
            if (!m_issue.checkedIssue(run))
                return false;
            {
                core::db::SaveScope scope(connection, core::data::rereadCursors({&record}));
                numberRecord(m_issue.post({{run}}));
                scope.commit();
            }
            // Brings the SklDokl just written into the dataset. Without it, after slips 15 and 16
            // the second turn would still see a value below 1 and replace 15 with 16.
            record.refresh();
            m_issue.mailUnderLimit();
        }
        return true;
    } catch (const entry::SaveAbandoned &abandoned) {
        if (!abandoned.text().isEmpty())
            m_prompt.message(abandoned.text(), core::Prompt::Icon::None);
    } catch (const std::exception &error) {
        m_prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::None);
    }
    return false;
}

} // namespace maintenance::performed
