#pragma once

#include "core/data/DataContext.h"

#include "core/schema/TableDef.h"

#include <QString>

#include <memory>
#include <vector>

namespace core::data {

class DataModules;
class Dataset;
class MemDataset;
class QueryDataset;
class TableDataset;

// The base of the data modules: owns its datasets, in the order they were
// created (the order the read-only mode walks them). A module creates its
// datasets and attaches their rules in its constructor, and exposes them as
// members under their given names:
//
//   class TDM2 : public DataModule {
//   public:
//       explicit TDM2(DataModules &modules);
//       TableDataset &fftUdrzbyMat = table(u"fftUdrzbyMat"_s, u"UdrzbyMat"_s);
//   };
//
// Every table and query gets the standard post- and edit-error handler (as
// its first listener) and the filter compiler of the context; a module that
// handles a dataset's errors itself drops it (events.onPostError.clearRules()).
class DataModule
{
public:
    explicit DataModule(DataModules &modules);
    virtual ~DataModule();
    DataModule(const DataModule &) = delete;
    DataModule &operator=(const DataModule &) = delete;

    DataModules &modules() const { return m_modules; }
    DataContext &context() const;

    const std::vector<std::unique_ptr<Dataset>> &datasets() const { return m_datasets; }
    // The dataset of that name, nullptr when the module has none.
    Dataset *find(const QString &name) const;

protected:
    TableDataset &table(const QString &name, const QString &tableName);
    TableDataset &table(const QString &name, const schema::TableDef &table);
    QueryDataset &query(const QString &name);
    MemDataset &memory(const QString &name);

private:
    template<typename T>
    T &adopt(std::unique_ptr<T> dataset);

    DataModules &m_modules;
    std::vector<std::unique_ptr<Dataset>> m_datasets;
};

} // namespace core::data
