/*
 * Brings the plan up to date after a performed maintenance: the series update first, then the
 * removal of the plan row, then the marking of the machine's next rows. The order matters, as the
 * series result decides on the removal and the marking should see the plan without the removed
 * row.
 */
#include "handheld/maintenance/save/PreventiveReplanning.h"

#include "core/db/Connection.h"
#include "maintenance/entry/save/SaveRecord.h"
#include "maintenance/entry/save/SeriesUpdate.h"
#include "maintenance/planning/NextRowMarking.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

PreventiveReplanning::PreventiveReplanning(core::db::Connection &connection)
    : m_connection(connection)
{
}

void PreventiveReplanning::run(const ::maintenance::entry::SaveRecord &record)
{
    const auto series = ::maintenance::entry::SeriesUpdate(m_connection).run(record);
    // A planned repair normally keeps its plan row; it goes only when the series update reports
    // the kind as missing.
    if (!record.isRepair() || series.kindMissing) {
        // The row's workers, professions and material go with it, all of them.
        const QVariantList key{record.machine, record.kind, record.pc};
        for (const QString &rows : {u"PlanPrac"_s, u"PlanProfs"_s, u"PlanMat"_s})
            m_connection.exec(u"DELETE FROM "_s + rows
                                  + u" WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
                              key);
        // The same three values address the plan row under its own column names, after the rows
        // that hang on it are gone.
        m_connection.exec(
            u"DELETE FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"_s, key);
    }
    ::maintenance::planning::NextRowMarking::OznacJeKzapisu(m_connection, record.machine);
}

} // namespace handheld::maintenance
