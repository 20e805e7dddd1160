#pragma once

#include "core/schema/TableDef.h"

#include <optional>
#include <vector>

namespace core::schema {

// One owner field matched to one key field of the detail index.
struct CascadeLink
{
    QString ownerField;
    QString detailField;
    std::optional<Collation> collation; // text keys compare by the index's collation
};

// Another owner table cascading into the same detail rows: the detail rows whose
// key it still holds belong to it as much as to this owner, so they are left alone.
struct SharedOwner
{
    QString table;
    std::vector<QString> fields; // in the order of the links
};

// A cascade of an owner table resolved against the detail's definition.
struct CascadePlan
{
    QString detailTable;
    std::vector<CascadeLink> links;
    std::vector<SharedOwner> sharedOwners;
    bool cascadeUpdate = true;
};

// Resolves the owner's cascades; the detail tables and the other owners come
// from the schema. Throws SchemaError when a detail table or index is unknown.
std::vector<CascadePlan> planCascades(const TableDef &owner, const std::vector<TableDef> &schema);

bool isTextType(FieldType type);
// Byte, Int8, Int16, Word16, Integer, Word32 and AutoInc.
bool isIntegerType(FieldType type);

} // namespace core::schema
