/*
 * Resolves the cascades declared on an owner table into plans that pair its fields with key fields
 * of the detail table. planCascades finds the detail table and index, links the fields by
 * position, then searches the other tables of the schema for cascades on the same key.
 * DdlWriter::createTable hands the plans to the backend's triggers.
 */
#include "core/schema/CascadePlan.h"

#include "core/schema/DdlWriter.h"
#include "core/schema/SchemaError.h"

namespace core::schema {

namespace {

const TableDef *findDef(const std::vector<TableDef> &schema, const QString &name)
{
    // The result points into the schema vector, so it holds only while that vector is left
    // unchanged.
    for (const TableDef &t : schema) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

bool sameTarget(const CascadeDef &a, const CascadeDef &b)
{
    // Owner fields stand for the leading keys of the index, so the same index and the same count
    // mean the same detail columns in the same order. DdlWriter::sharedGuard relies on this when
    // it pairs the fields by position.
    return a.detailTable.compare(b.detailTable, Qt::CaseInsensitive) == 0
        && a.detailIndex.compare(b.detailIndex, Qt::CaseInsensitive) == 0
        && a.ownerFields.size() == b.ownerFields.size();
}

} // namespace

bool isTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::WideString
        || type == FieldType::NullString || type == FieldType::Memo;
}

bool isIntegerType(FieldType type)
{
    return integerRange(type).has_value();
}

std::vector<CascadePlan> planCascades(const TableDef &owner, const std::vector<TableDef> &schema)
{
    std::vector<CascadePlan> plans;
    for (const CascadeDef &cascade : owner.cascades) {
        const TableDef *detail = findDef(schema, cascade.detailTable);
        const IndexDef *index = detail ? detail->index(cascade.detailIndex) : nullptr;
        // Testing the index covers an unknown table too, since a null detail gives a null index.
        // The index may have more keys than the cascade has fields, but not fewer.
        if (!index || index->fields.size() < cascade.ownerFields.size())
            throw SchemaError(QStringLiteral("Cascade of %1 into an unknown table or index %2.%3")
                                  .arg(owner.name, cascade.detailTable, cascade.detailIndex));
        CascadePlan plan{.detailTable = detail->name,
                         .links = {},
                         .sharedOwners = {},
                         .cascadeUpdate = cascade.cascadeUpdate};
        for (size_t i = 0; i < cascade.ownerFields.size(); ++i) {
            // Fields pair by position: owner fields X and Y against index keys A, B and C give X
            // with A and Y with B, and C takes no part.
            const IndexKeyField &key = index->fields[i];
            const FieldDef *detailField = detail->field(key.field);
            if (!detailField || !owner.field(cascade.ownerFields[i]))
                throw SchemaError(QStringLiteral("Cascade of %1 into %2 names an unknown field")
                                      .arg(owner.name, detail->name));
            plan.links.push_back({.ownerField = cascade.ownerFields[i],
                                  .detailField = detailField->name,
                                  .collation = isTextType(detailField->type)
                                      ? std::optional<Collation>(key.collation)
                                      : std::nullopt});
        }
        for (const TableDef &other : schema) {
            // The owner is recognised by name rather than by address, as the caller's definition
            // may be a separate object from the one in the schema. Without this skip it would
            // count as a shared owner of its own detail rows.
            if (other.name.compare(owner.name, Qt::CaseInsensitive) == 0)
                continue;
            for (const CascadeDef &theirs : other.cascades) {
                if (sameTarget(cascade, theirs))
                    plan.sharedOwners.push_back(
                        {.table = other.name, .fields = theirs.ownerFields});
            }
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

} // namespace core::schema
