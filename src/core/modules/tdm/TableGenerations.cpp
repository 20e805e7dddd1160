#include "core/modules/tdm/TableGenerations.h"

#include "core/data/DataContext.h"
#include "core/data/TableWrites.h"
#include "core/db/CommittedWrites.h"
#include "core/db/Connection.h"
#include "core/schema/TableDef.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include <vector>

namespace core::modules::tdm {

TableGenerations::TableGenerations(const data::DataContext &context)
    : m_context(context)
{
    m_nextEvent.setSingleShot(true);
    m_nextEvent.setInterval(0);
    connect(&m_nextEvent, &QTimer::timeout, this, [this] { ++m_everything; });
    const QString name = context.connection.name();
    db::CommittedWrites &writes = db::CommittedWrites::instance();
    // Told on the writing connection's thread; this connection's on this one.
    connect(&writes, &db::CommittedWrites::statementWrote, this,
            [this, name](const QString &connection, const QString &table) {
                if (connection == name)
                    written(table);
            });
    connect(&writes, &db::CommittedWrites::unnamedWrites, this,
            [this, name](const QString &connection) {
                if (connection == name)
                    ++m_everything;
            });
    const QString location = db::CommittedWrites::location(context.connection.params());
    connect(&writes, &db::CommittedWrites::committed, this,
            [this, location](const QString &written, const QStringList &tables) {
                if (written != location)
                    return;
                for (const QString &table : tables)
                    this->written(table);
            });
}

bool TableGenerations::canKeep()
{
    // The program's thread: its event loop runs between a user's steps. A
    // job on a thread of its own may run for minutes without one.
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

quint64 TableGenerations::generation(const QString &table)
{
    if (!m_nextEvent.isActive())
        m_nextEvent.start();
    // Both only grow: their sum changes whenever either does.
    return m_everything + tableOf(table).writes;
}

TableGenerations::Table &TableGenerations::tableOf(const QString &table)
{
    const QString folded = table.toCaseFolded();
    if (const auto known = m_tables.find(folded); known != m_tables.end())
        return known->second;
    Table &added = m_tables[folded];
    // Table writers, plain writes that announce themselves and the notices
    // of other workstations.
    connect(&data::TableWrites::of(m_context.connection, table), &data::TableWrites::written, this,
            [this, table](const void *) { written(table); });
    return added;
}

// The table and, through its triggers, the rows its cascades delete or re-key.
void TableGenerations::written(const QString &table)
{
    std::vector<QString> pending{table};
    std::vector<QString> done;
    while (!pending.empty()) {
        const QString name = pending.back().toCaseFolded();
        pending.pop_back();
        if (std::find(done.begin(), done.end(), name) != done.end())
            continue;
        done.push_back(name);
        if (const auto known = m_tables.find(name); known != m_tables.end())
            ++known->second.writes;
        const schema::TableDef *def = m_context.tables ? m_context.tables(name) : nullptr;
        if (!def)
            continue;
        for (const schema::CascadeDef &cascade : def->cascades)
            pending.push_back(cascade.detailTable);
    }
}

} // namespace core::modules::tdm
