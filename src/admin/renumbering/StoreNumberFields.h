#pragma once

#include "core/data/MemDataset.h"

namespace admin::renumbering {

// The database's fields that may hold a store number: every string field of
// 10 characters whose name holds "CISLO" or "SKL" (without regard to case),
// except SklDoklSAP, table by table in the schema's order.
class StoreNumberFields
{
public:
    // memVypis: Por (the table's number, on its first row only), TableName
    // ("Soubor"), FieldName ("Údaj").
    static void declare(core::data::MemDataset &list);
    // Fills the list afresh; answers how many tables it names.
    static int fill(core::data::MemDataset &list);
};

} // namespace admin::renumbering
