#include "core/modules/tdm/LookupSources.h"

#include "core/data/DataContext.h"
#include "core/db/Connection.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;

LookupSources::LookupSources(const data::DataContext &context)
    : m_context(context)
{
}

data::TableDataset &LookupSources::cursor(const QString &table, const QString &index)
{
    std::unique_ptr<data::TableDataset> &slot = m_cursors[table + u'/' + index];
    if (!slot) {
        slot = std::make_unique<data::TableDataset>(m_context.connection, m_context.table(table),
                                                    u"tbl%1LookUp"_s.arg(table));
        slot->setIndexName(index);
        slot->setReadOnly(true);
        slot->setTag(1);
        // Written elsewhere: read again on the next search.
        QObject::connect(slot.get(), &data::Dataset::storeWritten, slot.get(),
                         [cursor = slot.get()](bool here) {
                             if (!here)
                                 cursor->markStale();
                         });
    }
    return *slot;
}

data::Field &LookupSources::addLookup(data::Dataset &target, const Spec &spec)
{
    return target.addLookupField(spec.name, spec.type, spec.size, cursor(spec.table, spec.index),
                                 spec.keyFields, spec.resultField);
}

data::Field &LookupSources::addLookup(data::Dataset &target, const QString &name,
                                      const QString &table, const QString &index,
                                      const QString &keyFields, const QString &resultField)
{
    data::TableDataset &source = cursor(table, index);
    const data::Field &column = source[resultField];
    return target.addLookupField(name, column.type(), column.size(), source, keyFields,
                                 resultField);
}

void LookupSources::addLookups(data::Dataset &target, std::initializer_list<Named> fields)
{
    for (const Named &field : fields)
        addLookup(target, field.name, field.table, field.index, field.keyFields, field.resultField);
}

QVariant LookupSources::value(const QString &table, const QString &index, const QVariantList &key,
                              const QString &field)
{
    for (const QVariant &part : key) {
        if (part.isNull())
            return {};
    }
    data::TableDataset &source = cursor(table, index);
    if (!source.isActive())
        source.open();
    if (standsOn(source, key))
        return source[field].value();
    m_found.erase(&source);
    if (!source.findKey(key))
        return {};
    // Only a store that tells what changed it lets the row be trusted later.
    if (const std::optional<db::TableStamp> stamp =
            m_context.connection.tableStamp(source.table().name))
        m_found[&source] = {key, source.bookmark(), *stamp};
    return source[field].value();
}

// A calculation reads several fields of one row (a report's machine, its
// type's colours): the first search finds it, the others read it. Another
// search of the cursor elsewhere moves it off the row, and any write to the
// table changes its stamp, so neither is mistaken for the row found.
bool LookupSources::standsOn(const data::TableDataset &source, const QVariantList &key) const
{
    const auto found = m_found.find(&source);
    if (found == m_found.end() || found->second.key != key || source.isEditing())
        return false;
    const std::optional<db::TableStamp> stamp =
        m_context.connection.tableStamp(source.table().name);
    return stamp && *stamp == found->second.table && source.bookmark() == found->second.row;
}

QString LookupSources::workerName(const QVariant &number)
{
    if (number.isNull() || number.toLongLong() == 0)
        return {};
    data::TableDataset &workers = cursor(u"Pracovnici"_s, u"byOsobniCislo"_s);
    if (!workers.isActive()) {
        workers.open();
        // Names are kept until a worker is written anywhere in the program.
        QObject::connect(&workers, &data::Dataset::storeWritten, &workers,
                         [this] { m_workerNames.clear(); });
    }
    const auto known = m_workerNames.find(number.toLongLong());
    if (known != m_workerNames.end())
        return known->second;
    QString name;
    if (workers.findKey({number}))
        name = workers[u"Prijmeni"_s].asString() + u' ' + workers[u"Jmeno"_s].asString();
    m_workerNames.emplace(number.toLongLong(), name);
    return name;
}

} // namespace core::modules::tdm
