/*
 * Hands out one read cursor per table and order, created on demand, and builds look-up fields on
 * top of these cursors.
 */
#include "core/modules/tdm2/LookUpSources.h"

#include "core/data/DataContext.h"
#include "core/data/Field.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

LookUpSources::LookUpSources(const data::DataContext &context)
    : m_context(context)
{
}

data::TableDataset &LookUpSources::source(const QString &table, const QString &index)
{
    // A new pair gets an empty pointer here, which the check below fills; the same table in two
    // orders gives two cursors.
    std::unique_ptr<data::TableDataset> &cursor = m_sources[table + u'/' + index];
    if (!cursor) {
        cursor = std::make_unique<data::TableDataset>(m_context.connection, m_context.table(table),
                                                      table + u"LookUp"_s);
        cursor->setIndexName(index);
    }
    // The reference stays valid as later calls add cursors, because the map owns each cursor
    // through a pointer.
    return *cursor;
}

data::Field &LookUpSources::add(data::Dataset &rows, const QString &field, const QString &table,
                                const QString &index, const QString &keyFields,
                                const QString &result)
{
    data::TableDataset &from = source(table, index);
    const data::Field &column = from[result];
    return rows.addLookupField(field, column.type(), column.size(), from, keyFields, result);
}

void LookUpSources::add(data::Dataset &rows, std::initializer_list<LookUp> fields)
{
    for (const LookUp &l : fields)
        add(rows, l.field, l.table, l.index, l.keyFields, l.result);
}

} // namespace core::modules::tdm2
