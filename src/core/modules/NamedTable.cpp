/*
 * Holds one read-only cursor over the table last named, building it in setTable and handing it out
 * by get.
 */
#include "core/modules/NamedTable.h"

#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"

namespace core::modules {

NamedTable::NamedTable(QString name, const data::DataContext &context)
    : m_name(std::move(name))
    , m_context(context)
{
}

NamedTable::~NamedTable() = default;

data::TableDataset &NamedTable::setTable(const QString &tableName)
{
    if (m_table && m_table->table().name.compare(tableName, Qt::CaseInsensitive) == 0)
        return *m_table;
    // Built and configured before the old cursor is touched, so an unknown table name throws and
    // leaves the previous cursor in place.
    auto table = std::make_unique<data::TableDataset>(m_context.connection,
                                                      m_context.table(tableName), m_name);
    table->setFilterCompiler(m_context.filterCompiler);
    table->setReadOnly(true);
    table->setTag(1); // the read-only mode must not make it writable
    if (m_table)
        m_table->close();
    // Destroys the old cursor, so references from earlier calls end here.
    m_table = std::move(table);
    return *m_table;
}

data::TableDataset &NamedTable::get() const
{
    if (!m_table)
        throw data::DatasetError(QStringLiteral("%1: no table named yet").arg(m_name));
    return *m_table;
}

} // namespace core::modules
