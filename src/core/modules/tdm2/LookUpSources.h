#pragma once

#include "core/data/TableDataset.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <memory>

namespace core::data {
struct DataContext;
}

namespace core::modules::tdm2 {

// Private read cursors that the look-up fields of a module's datasets read
// from, one per table and order. The look-up copies are created after this
// module; these cursors see every write of the program as the copies do.
class LookUpSources
{
public:
    explicit LookUpSources(const data::DataContext &context);

    // The cursor on table in that order, made on first use.
    data::TableDataset &source(const QString &table, const QString &index);

    // Adds field to rows: result of the source row whose key (in the source's
    // order) is rows' keyFields; typed like the result column.
    data::Field &add(data::Dataset &rows, const QString &field, const QString &table,
                     const QString &index, const QString &keyFields, const QString &result);

    struct LookUp
    {
        QString field;
        QString table;
        QString index;
        QString keyFields;
        QString result;
    };
    // Adds each field as above.
    void add(data::Dataset &rows, std::initializer_list<LookUp> fields);

private:
    const data::DataContext &m_context;
    std::map<QString, std::unique_ptr<data::TableDataset>> m_sources;
};

} // namespace core::modules::tdm2
