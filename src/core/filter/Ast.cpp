/*
 * Maps column types to the types values are compared by, and finds the field beneath nested
 * functions.
 */
#include "core/filter/Ast.h"

namespace core::filter {

ValueType valueTypeOf(FieldType type)
{
    switch (type) {
    case FieldType::Text: return ValueType::Text;
    case FieldType::Integer: return ValueType::Integer;
    case FieldType::Float: return ValueType::Float;
    case FieldType::Money: return ValueType::Money;
    case FieldType::Boolean: return ValueType::Boolean;
    case FieldType::Date: return ValueType::Date;
    case FieldType::Time: return ValueType::Time;
    case FieldType::DateTime: return ValueType::DateTime;
    }
    return ValueType::Text;
}

const FieldInfo *fieldOf(const Operand &operand)
{
    // A field not resolved yet gives null as well, like a literal.
    if (operand.kind == Operand::Kind::Field)
        return operand.field ? &*operand.field : nullptr;
    // Upper(Lower(name)) is unwrapped twice and gives the field of name.
    if (operand.argument)
        return fieldOf(*operand.argument);
    return nullptr;
}

} // namespace core::filter
