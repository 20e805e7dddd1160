/*
 * Creates datasets for a module, hands each the context's filter compiler and keeps it in creation
 * order. The factory methods all pass through adopt(), which takes ownership and returns a
 * reference; error handlers are attached afterwards.
 */
#include "core/data/DataModule.h"

#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/data/PostErrorHandler.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"

namespace core::data {

DataModule::DataModule(DataModules &modules)
    : m_modules(modules)
{
}

DataModule::~DataModule()
{
    // Details first, so no dataset outlives its master's signals half-way.
    while (!m_datasets.empty())
        m_datasets.pop_back();
}

DataContext &DataModule::context() const
{
    return m_modules.context();
}

Dataset *DataModule::find(const QString &name) const
{
    // Names are compared without regard to case, and with duplicates the one created first wins.
    for (const auto &dataset : m_datasets)
        if (dataset->name().compare(name, Qt::CaseInsensitive) == 0)
            return dataset.get();
    return nullptr;
}

template<typename T>
T &DataModule::adopt(std::unique_ptr<T> dataset)
{
    // The reference is taken before the pointer is moved; it stays valid when the vector grows,
    // because only the pointers move, not the datasets.
    T &added = *dataset;
    added.setFilterCompiler(context().filterCompiler);
    m_datasets.push_back(std::move(dataset));
    return added;
}

TableDataset &DataModule::table(const QString &name, const QString &tableName)
{
    // An unknown table name throws here, before any dataset is created or added.
    return table(name, context().table(tableName));
}

TableDataset &DataModule::table(const QString &name, const schema::TableDef &tableDef)
{
    TableDataset &added =
        adopt(std::make_unique<TableDataset>(context().connection, tableDef, name));
    const PostErrorHandler handler(context().connection, context().prompt);
    added.events.onPostError += handler;
    added.events.onEditError += handler;
    return added;
}

QueryDataset &DataModule::query(const QString &name)
{
    QueryDataset &added = adopt(std::make_unique<QueryDataset>(context().connection, name));
    added.events.onPostError += PostErrorHandler(context().connection, context().prompt);
    return added;
}

MemDataset &DataModule::memory(const QString &name)
{
    return adopt(std::make_unique<MemDataset>(name));
}

} // namespace core::data
