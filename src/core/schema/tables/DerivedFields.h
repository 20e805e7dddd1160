#pragma once

#include "core/schema/TableDef.h"

#include <QString>

#include <vector>

namespace core::schema::tables {

// The fields of a table that copies another table's rows (an archive or a
// change journal): the source's fields with the few differences the copy has,
// so that the copy follows every change of its source. Naming a field the
// source lacks throws std::logic_error when the schema is built.
class DerivedFields
{
public:
    explicit DerivedFields(std::vector<FieldDef> source);

    // Keeps the fields from `first` on / before `end`.
    DerivedFields &&from(const QString &first) &&;
    DerivedFields &&before(const QString &end) &&;
    DerivedFields &&without(const QString &name) &&;

    DerivedFields &&optional(const QString &name) &&;
    DerivedFields &&withoutDefault(const QString &name) &&;
    DerivedFields &&resized(const QString &name, int size) &&;
    DerivedFields &&retyped(const QString &name, FieldType type) &&;
    DerivedFields &&described(const QString &name, const QString &description) &&;

    DerivedFields &&prepend(std::vector<FieldDef> fields) &&;
    DerivedFields &&insertBefore(const QString &name, std::vector<FieldDef> fields) &&;
    DerivedFields &&append(std::vector<FieldDef> fields) &&;

    operator std::vector<FieldDef>()
        &&; // NOLINT(google-explicit-constructor): the point of the builder

private:
    std::vector<FieldDef>::iterator find(const QString &name);

    std::vector<FieldDef> m_fields;
};

// The leading fields of a change journal: its own running number, the kind of
// change, the state, the program part, who and when.
std::vector<FieldDef> journalHeader(bool required);

// The indices of a source before the one named `end`, for a copy that keeps
// only the first of them.
std::vector<IndexDef> indicesBefore(std::vector<IndexDef> indices, const QString &end);

} // namespace core::schema::tables
