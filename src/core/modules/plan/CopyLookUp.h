#pragma once

#include "core/data/Field.h"

#include <QString>

#include <vector>

namespace core::data {
class Dataset;
class DataModules;
class TableDataset;
} // namespace core::data

namespace core::modules {
class TDMLookUp;
}

namespace core::modules::plan {

// Calculated fields copied from a look-up copy of TDMLookUp by the row's key
// (the copy's current index): a missing key or row leaves them empty. The
// copy is found when a row is calculated, since TDMLookUp is created after
// the plan module.
class CopyLookUp
{
public:
    struct Copied
    {
        QString name;   // the calculated field
        QString source; // the copy's field
        data::FieldType type;
        int size = 0;
    };
    // copy: the name of a TDMLookUp copy ("fftStupneUdrzbyLU").
    CopyLookUp(data::DataModules &modules, QString copy, QString keyField,
               std::vector<Copied> fields);

    void declare(data::Dataset &dataset) const;
    void fill(data::Dataset &row) const;

private:
    data::DataModules &m_modules;
    QString m_copy;
    QString m_keyField;
    std::vector<Copied> m_fields;
};

} // namespace core::modules::plan
