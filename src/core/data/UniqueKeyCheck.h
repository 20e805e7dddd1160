#pragma once

#include <QString>

namespace core::data {

class TableDataset;

// Keeps a code list's key unique where its stored index allows duplicates
// (older databases may hold them, so the index itself stays as it is): a
// new key, or a key changed in edit, that another row already holds, case
// ignored, refuses the post as a duplicate key of that field.
class UniqueKeyCheck
{
public:
    static void attach(TableDataset &table, const QString &keyField);
};

} // namespace core::data
