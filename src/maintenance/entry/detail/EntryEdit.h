#pragma once

#include "core/data/Dataset.h"

namespace maintenance::entry {

// The row put in edit unless it is already (an empty detail list gets a
// new row).
inline void editing(core::data::Dataset &rows)
{
    if (rows.isEditing())
        return;
    if (rows.isEmpty())
        rows.append();
    else
        rows.edit();
}

// The entry keeps its record in edit: a write is posted and the record
// edited again.
inline void postKeepingEdit(core::data::Dataset &record)
{
    if (record.isEditing())
        record.post();
    record.edit();
}

} // namespace maintenance::entry
