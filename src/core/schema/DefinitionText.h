#pragma once

#include "core/schema/TableDef.h"

#include <QString>

#include <optional>

namespace core::schema {

// A table definition as canonical text: every attribute in a fixed order, so two
// definitions are equal exactly when their texts are. The catalogue stores it
// with each table.
QString definitionText(const TableDef &table);

// The definition back from its text; empty when the text is not one.
std::optional<TableDef> definitionFromText(const QString &text);

} // namespace core::schema
