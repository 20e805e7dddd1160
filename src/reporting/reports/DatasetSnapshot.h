#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

namespace reporting {

// A list's filter and order as a print found them; put back when the print
// ends, also after an error, since the screens share the list's cursor.
class DatasetSnapshot
{
public:
    // base: the list's own filter compiler, which the print may have replaced.
    DatasetSnapshot(core::data::Dataset &dataset, core::data::FilterCompiler base);
    ~DatasetSnapshot();
    DatasetSnapshot(const DatasetSnapshot &) = delete;
    DatasetSnapshot &operator=(const DatasetSnapshot &) = delete;

private:
    core::data::Dataset &m_dataset;
    core::data::FilterCompiler m_base;
    QString m_text;
    core::data::FilterOptions m_options;
    bool m_filtered;
    QString m_index;
};

} // namespace reporting
