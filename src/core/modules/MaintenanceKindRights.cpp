/*
 * Looks up a maintenance kind in the rights table and keeps the last answer, so a repeated
 * question about the same kind reads nothing until setUser runs.
 */
#include "core/modules/MaintenanceKindRights.h"

#include "core/data/TableDataset.h"

#include <QScopeGuard>

namespace core::modules {

MaintenanceKindRights::MaintenanceKindRights(data::TableDataset &drUdrRights)
    : m_table(drUdrRights)
{
}

void MaintenanceKindRights::setUser(int userCode)
{
    m_user = userCode;
    m_cache.reset();
}

bool MaintenanceKindRights::KontrolaDrUdrRights(const QString &kind)
{
    if (m_cache && m_cache->first == kind)
        return m_cache->second;
    // From here on the table is closed on every way out, exceptions included; the answer is kept
    // only after a complete read.
    auto closeTable = qScopeGuard([this] { m_table.close(); });
    m_table.setIndexName(QStringLiteral("FF$PRIMARY"));
    m_table.setRange({kind}, {kind});
    if (m_table.isActive())
        m_table.refresh();
    else
        m_table.open();
    bool allowed = m_table.isEmpty();
    for (m_table.first(); !allowed && !m_table.eof(); m_table.next())
        allowed = m_table.field(QStringLiteral("KODUIS")).asInt() == m_user;
    m_cache = std::pair(kind, allowed);
    return allowed;
}

} // namespace core::modules
