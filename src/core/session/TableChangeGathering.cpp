/*
 * Collects committed table names per alias and hands them on in one batch when a short single-shot
 * timer fires. Each commit is translated from a database location to aliases by the function given
 * at construction, its tables are merged into the pending map, and the first one starts the timer.
 * When it fires, the map is emptied and one signal goes out per alias.
 */
#include "core/session/TableChangeGathering.h"

#include "core/db/CommittedWrites.h"

#include <utility>

namespace core::session {

namespace {

// A save's tables go out as one notice; a workstation hears of it this soon.
constexpr int gatherMs = 100;

} // namespace

TableChangeGathering::TableChangeGathering(AliasOf aliasOf, QObject *parent)
    : QObject(parent)
    , m_aliasOf(std::move(aliasOf))
{
    m_telling.setSingleShot(true);
    m_telling.setInterval(gatherMs);
    connect(&m_telling, &QTimer::timeout, this, &TableChangeGathering::tell);
    // Queued from a background job's thread.
    connect(&db::CommittedWrites::instance(), &db::CommittedWrites::committed, this,
            &TableChangeGathering::committed);
}

void TableChangeGathering::committed(const QString &location, const QStringList &tables)
{
    for (const QString &alias : m_aliasOf(location)) {
        QStringList &pending = m_pending[alias];
        for (const QString &table : tables) {
            // Names are compared without regard to case and the first spelling is kept: "Uis"
            // followed by "UIS" leaves just "Uis".
            if (table.startsWith(u"Sys", Qt::CaseInsensitive)
                || pending.contains(table, Qt::CaseInsensitive))
                continue;
            pending.append(table);
        }
        // The lookup above creates an entry even if every table was skipped; left in place, it
        // would start the timer and send a notice without tables.
        if (pending.isEmpty())
            m_pending.remove(alias);
    }
    // A running timer is not restarted, so the delay counts from the first commit: commits at 0
    // and 60 ms leave together at about 100 ms, and a steady stream of saves cannot postpone the
    // notice.
    if (!m_pending.isEmpty() && !m_telling.isActive())
        m_telling.start();
}

void TableChangeGathering::tell()
{
    // The map is swapped out before emitting, so a commit caused by a slot lands in the fresh map
    // and cannot disturb this loop.
    const QHash<QString, QStringList> pending = std::exchange(m_pending, {});
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        Q_EMIT gathered(it.key(), it.value());
}

} // namespace core::session
