#pragma once

#include "core/schema/TableDef.h"

#include <QString>

namespace ui::filters {

// What the filter dialog knows of a field's type: the database engine's
// display name shown in the advanced field list (the names the required-field
// lists store), the quote its values are written in, and whether it is a BLOB
// the dialog never offers.
class FieldTypeNames
{
public:
    static QString displayName(core::schema::FieldType type);
    // What a user reads for an engine's display name ("ShortString": "Text"),
    // in the program's language; an unknown name stays as it is.
    static QString caption(const QString &displayName);
    // "'" for text, date and time types, empty for the others.
    static QString quote(core::schema::FieldType type);
    static bool isBlob(core::schema::FieldType type);
};

} // namespace ui::filters
