#pragma once

#include "core/filter/FieldCatalogue.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace core::filter {

// The parsed form of a filter, the same for both syntaxes. The parser leaves
// names and literals as written; the checker resolves fields and converts
// every literal to the type it is compared with.

enum class ValueType { Text, Integer, Float, Money, Boolean, Date, Time, DateTime };

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Operand;
using OperandPtr = std::shared_ptr<const Operand>;

struct Operand
{
    enum class Kind {
        Field,
        Literal,
        Today,  // the current day, taken from the clock when the filter runs
        DateOf, // the calendar day of a date or date-time operand
        Upper,
        Lower,
    };
    Kind kind = Kind::Literal;
    QString name;                   // Field: as written
    std::optional<FieldInfo> field; // Field: after checking
    // Literal: QString or a number before checking (quoted text stays text);
    // typed after checking (QDate, Money, ...).
    QVariant value;
    ValueType type = ValueType::Text;
    bool quoted = false; // Literal: written in quotes
    bool typed = false;  // Literal: value already of `type`
    OperandPtr argument; // DateOf, Upper, Lower
    int position = -1;
};

struct Condition;
using ConditionPtr = std::shared_ptr<const Condition>;

struct Condition
{
    enum class Kind { Compare, Like, IsNull, And, Or, Not };
    Kind kind = Kind::Compare;
    CompareOp op = CompareOp::Equal;
    OperandPtr left;      // Compare, Like, IsNull
    OperandPtr right;     // Compare; null before checking: a Boolean field alone
    QString pattern;      // Like: '%' any run, '_' one character, '\' escapes
    bool negated = false; // Like, IsNull
    bool caseInsensitive = false;
    bool orNull = false;                // Compare, Like: also true where left is null
    std::vector<ConditionPtr> children; // And, Or: two or more; Not: one
    int position = -1;
};

ValueType valueTypeOf(FieldType type);

// The field an operand reads, through functions; null for literals.
const FieldInfo *fieldOf(const Operand &operand);

} // namespace core::filter
