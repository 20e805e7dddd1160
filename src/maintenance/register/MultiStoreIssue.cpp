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
{
}

bool MultiStoreIssue::VydejViceSkladu()
{
    using entry::RecordIssue;
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    try {
        RecordIssue issue(m_modules, m_prompt);
        const std::vector<RecordIssue::StoreCount> stores = issue.storesToIssue();
        if (stores.empty())
            return true;
        std::vector<RecordIssue::Run> runs;
        if (stores.size() == 1) {
            QString chosen;
            if (!issue.chooseStore(stores.front().store, chosen))
                return false;
            runs.push_back({chosen, {}, false, {}});
        } else {
            if (!m_prompt.confirm(RecordIssue::summary(stores) + u"\r\n"_s
                                  + tr("Opravdu chcete provést výdej z těchto skladů?")))
                return false;
            for (const RecordIssue::StoreCount &group : stores) {
                if (!group.store.isEmpty()) {
                    runs.push_back({group.store, group.store, true, {}});
                    continue;
                }
                // Only the rows without a store ask for one.
                QString chosen;
                if (!issue.chooseStore({}, chosen))
                    return false;
                runs.push_back({chosen, {}, true, {}});
            }
        }
        core::db::Connection &connection = m_modules.context().connection;
        for (RecordIssue::Run &run : runs) {
            if (!issue.checkedIssue(run))
                return false;
            {
                core::db::SaveScope scope(connection, core::data::rereadCursors({&record}));
                const qint64 number = issue.post({{run}});
                if (number > 0 && record[u"SklDokl"_s].asInt() < 1)
                    core::data::boundWrite(connection, u"Udrzby"_s,
                                           u"UPDATE {Udrzby} SET {SklDokl} = ? WHERE "
                                           "{EvidCisloStroje} = ? AND {DruhUdrzby} = ? AND "
                                           "{ProfPC} = ?"_s,
                                           {number, record[u"EvidCisloStroje"_s].value(),
                                            record[u"DruhUdrzby"_s].value(),
                                            record[u"ProfPC"_s].value()});
                scope.commit();
            }
            record.refresh();
            issue.mailUnderLimit();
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
