/*
 * Tests one row at a time by walking the condition tree in three-valued logic, where a comparison
 * with null is neither true nor false. Operands are evaluated first: field values come from the
 * caller's row reader and are brought to the field's type, while literals are used as stored and
 * so must already have been converted to the type they are compared as. Comparisons and patterns
 * then give a Truth, which And, Or and Not combine, and a row is selected only when the root is
 * True.
 */
#include "core/filter/MemEvaluator.h"

#include "core/db/Collation.h"
#include "core/filter/LikeMatcher.h"
#include "core/filter/LiteralReader.h"
#include "core/filter/TextRules.h"
#include "core/filter/TextComparer.h"
#include "core/services/Money.h"

#include <optional>

namespace core::filter {

namespace {

using services::Money;

enum class Truth { False, True, Unknown };

Truth truth(bool value)
{
    return value ? Truth::True : Truth::False;
}

// A field's value as the type the filter compares it by.
QVariant normalized(const QVariant &raw, FieldType type)
{
    // Every kind of null leaves as an invalid QVariant, so the callers need only isNull().
    if (!raw.isValid() || raw.isNull())
        return {};
    switch (type) {
    case FieldType::Text: return raw.toString();
    case FieldType::Integer: return raw.toLongLong();
    case FieldType::Float: return raw.toDouble();
    case FieldType::Money:
        // A row may hold Money already or the form a query returns; only the latter is converted.
        return raw.metaType() == QMetaType::fromType<Money>()
            ? raw
            : QVariant::fromValue(Money::fromSqlValue(raw));
    case FieldType::Boolean: return raw.toBool();
    case FieldType::Date:
        if (raw.metaType() == QMetaType::fromType<QDateTime>())
            return raw.toDateTime().date();
        // Keeps the first ten characters, so a stored "2024-02-01 08:30:00" still gives its day.
        if (raw.metaType() == QMetaType::fromType<QString>())
            return QDate::fromString(raw.toString().left(10), Qt::ISODate);
        return raw.toDate();
    case FieldType::Time:
        if (raw.metaType() == QMetaType::fromType<QString>())
            return QTime::fromString(raw.toString(), Qt::ISODateWithMs);
        return raw.toTime();
    case FieldType::DateTime:
        // A day without a time counts as the start of that day.
        if (raw.metaType() == QMetaType::fromType<QDate>())
            return raw.toDate().startOfDay();
        if (raw.metaType() == QMetaType::fromType<QString>())
            return QDateTime::fromString(raw.toString(), Qt::ISODateWithMs);
        return raw.toDateTime();
    }
    return raw;
}

template<typename T>
int order(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareNumbers(const QVariant &a, ValueType aType, const QVariant &b, ValueType bType)
{
    const auto money = [](const QVariant &v, ValueType type) {
        return type == ValueType::Money ? v.value<Money>() : Money::fromWhole(v.toLongLong());
    };
    const auto real = [](const QVariant &v, ValueType type) {
        return type == ValueType::Money ? v.value<Money>().toDouble() : v.toDouble();
    };
    // Two integers compare as 64-bit values and so lose no digits. With Money on either side and
    // no Float, both become Money: integer 2 turns into a whole 2 and sorts below 2.50. Only a
    // Float on either side brings both down to double.
    if (aType == ValueType::Integer && bType == ValueType::Integer)
        return order(a.toLongLong(), b.toLongLong());
    if (aType != ValueType::Float && bType != ValueType::Float)
        return order(money(a, aType), money(b, bType));
    return order(real(a, aType), real(b, bType));
}

int compareValues(const QVariant &a, ValueType aType, const QVariant &b, ValueType bType,
                  db::Collation collation)
{
    // The left type alone picks the comparison, so the right value must be of the same type. Only
    // the three number types may be mixed.
    switch (aType) {
    case ValueType::Text: return TextComparer::compare(a.toString(), b.toString(), collation);
    case ValueType::Integer:
    case ValueType::Float:
    case ValueType::Money: return compareNumbers(a, aType, b, bType);
    case ValueType::Boolean: return order(a.toBool(), b.toBool());
    case ValueType::Date: return order(a.toDate(), b.toDate());
    case ValueType::Time: return order(a.toTime(), b.toTime());
    case ValueType::DateTime: return order(a.toDateTime(), b.toDateTime());
    }
    return 0;
}

bool holds(CompareOp op, int order)
{
    switch (op) {
    case CompareOp::Equal: return order == 0;
    case CompareOp::NotEqual: return order != 0;
    case CompareOp::Less: return order < 0;
    case CompareOp::LessOrEqual: return order <= 0;
    case CompareOp::Greater: return order > 0;
    case CompareOp::GreaterOrEqual: return order >= 0;
    }
    return false;
}

// Evaluates the tree for a single row. It keeps a reference to the row reader, so it must not
// outlive the call that passed the reader in.
class Evaluation
{
public:
    Evaluation(const MemEvaluator::RowReader &row, QDate today)
        : m_row(row)
        , m_today(today)
    {
    }

    Truth condition(const Condition &node) const
    {
        switch (node.kind) {
        case Condition::Kind::Compare: return orNull(node, compare(node));
        case Condition::Kind::Like: return orNull(node, like(node));
        // Gives True or False but not Unknown: for a null field IS NULL is True and IS NOT NULL is
        // False.
        case Condition::Kind::IsNull: return truth(value(*node.left).isNull() != node.negated);
        case Condition::Kind::And: {
            Truth result = Truth::True;
            for (const ConditionPtr &child : node.children) {
                const Truth t = condition(*child);
                // One False decides the whole And, even after an Unknown, which is why an Unknown
                // does not end the loop: Unknown and False is False, Unknown and True is Unknown.
                if (t == Truth::False)
                    return Truth::False;
                if (t == Truth::Unknown)
                    result = Truth::Unknown;
            }
            return result;
        }
        case Condition::Kind::Or: {
            Truth result = Truth::False;
            for (const ConditionPtr &child : node.children) {
                const Truth t = condition(*child);
                // The mirror image of And: one True decides, and Unknown is left only when no
                // child is True.
                if (t == Truth::True)
                    return Truth::True;
                if (t == Truth::Unknown)
                    result = Truth::Unknown;
            }
            return result;
        }
        case Condition::Kind::Not: {
            const Truth t = condition(*node.children.front());
            // Unknown stays Unknown, so "not a = 5" does not select a row in which a is null.
            return t == Truth::Unknown ? t : truth(t == Truth::False);
        }
        }
        return Truth::Unknown;
    }

private:
    Truth orNull(const Condition &node, Truth t) const
    {
        // Lets a marked node accept a null left side, as "<>" does in the Simple syntax. It runs
        // before an enclosing Not sees the result, so that Not turns such a row into False.
        if (t != Truth::True && node.orNull && value(*node.left).isNull())
            return Truth::True;
        return t;
    }

    Truth compare(const Condition &node) const
    {
        const QVariant a = value(*node.left);
        const QVariant b = value(*node.right);
        // Needs both operands to be set. A null on either side gives Unknown, even when both are
        // null or the operator is "<>".
        if (a.isNull() || b.isNull())
            return Truth::Unknown;
        return truth(holds(
            node.op,
            compareValues(a, node.left->type, b, node.right->type, TextRules::collation(node))));
    }

    Truth like(const Condition &node) const
    {
        const QVariant a = value(*node.left);
        // Tested before the negation is applied, so NOT LIKE does not select a null either.
        if (a.isNull())
            return Truth::Unknown;
        // An integer is matched by its decimal digits, so 120 fits the pattern "12%".
        QString text =
            node.left->type == ValueType::Integer ? QString::number(a.toLongLong()) : a.toString();
        QString pattern = node.pattern;
        // LikeMatcher compares code points exactly, so text and pattern have to go through the
        // same fold for case to be ignored.
        if (const auto fold = TextRules::likeFold(node)) {
            text = db::foldText(text, *fold);
            pattern = db::foldText(pattern, *fold);
        }
        return truth(LikeMatcher::matches(text, pattern) != node.negated);
    }

    QVariant value(const Operand &operand) const
    {
        switch (operand.kind) {
        case Operand::Kind::Field: return normalized(m_row(*operand.field), operand.field->type);
        case Operand::Kind::Literal: return operand.value;
        case Operand::Kind::Today: return m_today;
        case Operand::Kind::DateOf: {
            const QVariant inner = value(*operand.argument);
            if (inner.isNull())
                return {};
            // Drops the time of day, so 1.2.2024 8:30 equals the day 1.2.2024. Other values pass
            // through unchanged.
            return operand.argument->type == ValueType::DateTime
                ? QVariant(inner.toDateTime().date())
                : inner;
        }
        case Operand::Kind::Upper:
        case Operand::Kind::Lower: {
            const QVariant inner = value(*operand.argument);
            if (inner.isNull())
                return {};
            return db::foldText(inner.toString(),
                                operand.kind == Operand::Kind::Upper ? db::TextFold::Upper
                                                                     : db::TextFold::Lower);
        }
        }
        return {};
    }

    const MemEvaluator::RowReader &m_row;
    QDate m_today;
};

} // namespace

// The day is read once here, so every row is tested against the same today, even when a run passes
// midnight.
MemEvaluator::MemEvaluator(Filter filter, const Clock &clock)
    : m_filter(std::move(filter))
    , m_today(clock.today())
{
}

bool MemEvaluator::matches(const RowReader &row) const
{
    if (m_filter.isEmpty())
        return true;
    // Unknown counts as not selected, as in an SQL WHERE.
    return Evaluation(row, m_today).condition(*m_filter.root()) == Truth::True;
}

} // namespace core::filter
