#pragma once

#include "core/filter/Ast.h"
#include "core/filter/FieldCatalogue.h"
#include "core/filter/FilterOptions.h"

namespace core::filter {

// Resolves a parsed tree against the caller's fields: every name must be a
// known field, every literal a valid value of the type it is compared with,
// every pattern used on text or whole numbers. Applies the options: case, the
// "*" of simple filters and the nulls of a simple "<>". Throws FilterError.
class Checker
{
public:
    Checker(const FieldCatalogue &fields, FilterOptions options);

    ConditionPtr check(const Condition &condition) const;

private:
    ConditionPtr checkCompare(const Condition &condition) const;
    ConditionPtr checkLike(const Condition &condition, const QString &pattern) const;
    OperandPtr resolve(const Operand &operand) const;
    OperandPtr typed(const Operand &literal, ValueType type, const QString &context) const;

    const FieldCatalogue &m_fields;
    FilterOptions m_options;
};

} // namespace core::filter
