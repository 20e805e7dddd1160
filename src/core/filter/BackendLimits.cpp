/*
 * Walks a finished condition tree and throws at the first part that breaks a limit. Groups only
 * pass the walk on to their children, while leaves have their texts, number ranges and collations
 * tested. The tree must have been through the checker or be built in the same form, because both
 * sides of a comparison are dereferenced without a test and the range check goes by the operand
 * types.
 */
#include "core/filter/BackendLimits.h"

#include "core/filter/FilterError.h"
#include "core/filter/TextRules.h"

#include <QCoreApplication>

namespace core::filter {

namespace {

// The collation a fold writes its result in, on every backend.
constexpr db::Collation foldCollation = db::Collation::CzechCaseSensitive;

bool isFold(const Operand &operand)
{
    return operand.kind == Operand::Kind::Upper || operand.kind == Operand::Kind::Lower;
}

QString nameOf(const Operand &operand)
{
    const FieldInfo *field = fieldOf(operand);
    return field ? field->name : operand.value.toString();
}

int positionOf(const Condition &condition)
{
    // Falls back to the place of the left operand, then to -1, which is what conditions built
    // without a text carry.
    return condition.position >= 0 ? condition.position
        : condition.left           ? condition.left->position
                                   : -1;
}

void refuseNul(const QString &text, int position)
{
    if (text.contains(QChar(0)))
        throw FilterError(QCoreApplication::translate("Filter", "Text filtru obsahuje znak NUL."),
                          position);
}

void checkTexts(const Operand &operand)
{
    if (operand.kind == Operand::Kind::Literal && operand.value.typeId() == QMetaType::QString)
        refuseNul(operand.value.toString(), operand.position);
    // Reaches a literal inside a function, such as the text in Upper('a').
    if (operand.argument)
        checkTexts(*operand.argument);
}

void checkRange(const Operand &field, const Operand &value)
{
    // Concerns only a bare whole-number field facing a whole-number literal. With a maximum of
    // 32767, the value 32767 passes and 32768 is refused.
    if (field.kind != Operand::Kind::Field || !field.field || field.type != ValueType::Integer
        || value.kind != Operand::Kind::Literal || value.type != ValueType::Integer)
        return;
    const qint64 number = value.value.toLongLong();
    if (number < field.field->range.minimum || number > field.field->range.maximum)
        throw FilterError(
            QCoreApplication::translate("Filter", "Neplatná hodnota \"%1\" pro \"%2\".")
                .arg(QString::number(number), field.field->name),
            value.position);
}

void checkCompare(const Condition &condition)
{
    const Operand &left = *condition.left;
    const Operand &right = *condition.right;
    if (!fieldOf(left) && !fieldOf(right))
        throw FilterError(
            QCoreApplication::translate("Filter", "Porovnání neobsahuje žádnou položku."),
            positionOf(condition));
    checkTexts(left);
    checkTexts(right);
    // Both orders are tried since the literal may stand on either side, as in 5 < field; the call
    // that does not fit returns at once.
    checkRange(left, right);
    checkRange(right, left);
    // A fold compared with a literal is let through. With a field on both sides, one fold is
    // enough to require that the comparison's collation is the fold's own.
    if (fieldOf(left) && fieldOf(right) && (isFold(left) || isFold(right))
        && TextRules::collation(condition) != foldCollation)
        throw FilterError(QCoreApplication::translate("Filter", "\"%1\" nelze porovnat s \"%2\".")
                              .arg(nameOf(left), nameOf(right)),
                          positionOf(condition));
}

} // namespace

void BackendLimits::check(const Condition &condition)
{
    switch (condition.kind) {
    case Condition::Kind::And:
    case Condition::Kind::Or:
    case Condition::Kind::Not:
        for (const ConditionPtr &child : condition.children)
            check(*child);
        return;
    case Condition::Kind::Compare:
    case Condition::Kind::Like:
    case Condition::Kind::IsNull: break;
    }
    if (condition.kind == Condition::Kind::Compare)
        checkCompare(condition);
    else
        checkTexts(*condition.left);
    // The pattern belongs to the condition and not to an operand, so checkTexts() does not see it.
    refuseNul(condition.pattern, positionOf(condition));
}

} // namespace core::filter
