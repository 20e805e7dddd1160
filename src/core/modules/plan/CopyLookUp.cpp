/*
 * Fills calculated fields of one dataset from a row of another, found by key. declare() adds the
 * fields and fill() writes them, both walking the same list, so fill() needs a dataset that
 * declare() has already extended.
 */
#include "core/modules/plan/CopyLookUp.h"

#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"

namespace core::modules::plan {

CopyLookUp::CopyLookUp(data::DataModules &modules, QString copy, QString keyField,
                       std::vector<Copied> fields)
    : m_modules(modules)
    , m_copy(std::move(copy))
    , m_keyField(std::move(keyField))
    , m_fields(std::move(fields))
{
}

void CopyLookUp::declare(data::Dataset &dataset) const
{
    for (const Copied &field : m_fields)
        dataset.addCalculatedField(field.name, field.type, field.size);
}

void CopyLookUp::fill(data::Dataset &row) const
{
    const QVariant key = row[m_keyField].value();
    auto *lookUp = m_modules.find<TDMLookUp>();
    data::TableDataset *source = nullptr;
    if (lookUp && !key.isNull())
        source = dynamic_cast<data::TableDataset *>(lookUp->find(m_copy));
    // A null source stands for every kind of miss: no look-up module, a null key, a copy of
    // another type or an unfound key.
    if (source) {
        if (!source->isActive())
            source->open();
        if (!source->findKey({key}))
            source = nullptr;
    }
    for (const Copied &field : m_fields)
        row[field.name] = source ? (*source)[field.source].value() : QVariant();
}

} // namespace core::modules::plan
