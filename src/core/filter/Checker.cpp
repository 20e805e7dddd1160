/*
 * Rebuilds a parsed condition tree with its fields resolved and its literals converted. check()
 * recurses through groups and gives comparisons and patterns to checkCompare() and checkLike(),
 * which first resolve() the operands and then call typed() on literals once the type wanted is
 * known. Parsed nodes are shared and constant, so each change is made on a copy. The catalogue is
 * held by reference and must outlive the checker.
 */
#include "core/filter/Checker.h"

#include "core/filter/FilterError.h"
#include "core/filter/LikeMatcher.h"
#include "core/filter/LiteralReader.h"

#include <QCoreApplication>

namespace core::filter {

namespace {

bool isNumeric(ValueType type)
{
    return type == ValueType::Integer || type == ValueType::Float || type == ValueType::Money;
}

bool isUncheckedLiteral(const Operand &operand)
{
    // True while a literal still waits for the type of the other side; typed() ends that state.
    return operand.kind == Operand::Kind::Literal && !operand.typed;
}

QString describe(const Operand &operand)
{
    if (const FieldInfo *field = fieldOf(operand))
        return field->name;
    return operand.value.toString();
}

// The pattern of a simple filter: '*' is any run, everything else literal.
QString starPattern(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        // Going character by character keeps the wildcards apart from the same signs typed by the
        // user: "A*_" becomes an A, any run and a real underscore.
        if (c == u'*')
            pattern += u'%';
        else
            pattern += LikeMatcher::escaped(QString(c));
    }
    return pattern;
}

} // namespace

Checker::Checker(const FieldCatalogue &fields, FilterOptions options)
    : m_fields(fields)
    , m_options(options)
{
}

ConditionPtr Checker::check(const Condition &condition) const
{
    switch (condition.kind) {
    case Condition::Kind::Compare: return checkCompare(condition);
    case Condition::Kind::Like: {
        // A user's SQL pattern knows no escape character: '\' is itself.
        QString pattern = condition.pattern;
        // The pattern a\% becomes a\\%, which is a real backslash followed by any run.
        pattern.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        return checkLike(condition, pattern);
    }
    case Condition::Kind::IsNull: {
        auto node = std::make_shared<Condition>(condition);
        node->left = resolve(*condition.left);
        return node;
    }
    case Condition::Kind::And:
    case Condition::Kind::Or:
    case Condition::Kind::Not: {
        auto node = std::make_shared<Condition>(condition);
        // The copied node still points at the unchecked children, so each pointer is replaced by
        // its checked counterpart.
        for (ConditionPtr &child : node->children)
            child = check(*child);
        return node;
    }
    }
    return nullptr;
}

ConditionPtr Checker::checkCompare(const Condition &condition) const
{
    OperandPtr left = resolve(*condition.left);
    // A Boolean field standing alone is completed to a comparison with true, so later steps can
    // rely on a right operand being there. Any other type alone is an error.
    if (!condition.right) {
        if (left->type != ValueType::Boolean)
            throw FilterError(QCoreApplication::translate("Filter", "Za \"%1\" chybí porovnání.")
                                  .arg(describe(*left)),
                              condition.position);
        auto truth = std::make_shared<Operand>();
        truth->value = true;
        truth->type = ValueType::Boolean;
        truth->typed = true;
        auto node = std::make_shared<Condition>(condition);
        node->left = std::move(left);
        node->right = std::move(truth);
        return node;
    }
    OperandPtr right = resolve(*condition.right);
    const bool simple = m_options.syntax == Syntax::Simple;
    const bool equality = condition.op == CompareOp::Equal || condition.op == CompareOp::NotEqual;

    // A simple filter's quoted value with '*' matches any run of characters.
    if (simple && equality && !m_options.noPartialCompare && left->kind != Operand::Kind::Literal
        && left->type == ValueType::Text && isUncheckedLiteral(*right) && right->quoted
        && right->value.toString().contains(u'*')) {
        Condition like = condition;
        like.kind = Condition::Kind::Like;
        like.negated = condition.op == CompareOp::NotEqual;
        // The operand goes in as parsed, since checkLike() resolves it itself.
        like.left = condition.left;
        like.right.reset();
        return checkLike(like, starPattern(right->value.toString()));
    }

    // A literal takes the type of the side that already has one, whichever side that is. The name
    // of that side goes along as context for the conversion.
    if (isUncheckedLiteral(*left) && !isUncheckedLiteral(*right)) {
        left = typed(*left, right->type, describe(*right));
    } else if (isUncheckedLiteral(*right) && !isUncheckedLiteral(*left)) {
        right = typed(*right, left->type, describe(*left));
    } else if (isUncheckedLiteral(*left) && isUncheckedLiteral(*right)) {
        // Neither side has a settled type here. 1 = 2 stays a comparison of whole numbers, while
        // '1' = 1 becomes one of texts because one side is quoted. BackendLimits refuses both
        // later for want of a field.
        const ValueType common = left->type == right->type && !left->quoted && !right->quoted
            ? left->type
            : ValueType::Text;
        left = typed(*left, common, describe(*right));
        right = typed(*right, common, describe(*left));
    }
    // The numeric types may be mixed, so a whole number can meet a money field. Other types must
    // be equal: a date does not compare with a date-time unless DateOf makes a day of it.
    if (left->type != right->type && !(isNumeric(left->type) && isNumeric(right->type)))
        throw FilterError(QCoreApplication::translate("Filter", "\"%1\" nelze porovnat s \"%2\".")
                              .arg(describe(*left), describe(*right)),
                          condition.position);

    auto node = std::make_shared<Condition>(condition);
    node->left = std::move(left);
    node->right = std::move(right);
    node->caseInsensitive = condition.caseInsensitive || m_options.caseInsensitive;
    // In a simple filter, Name <> 'x' also selects the rows where Name is null. An orNull already
    // set on the condition is kept.
    node->orNull = condition.orNull || (simple && condition.op == CompareOp::NotEqual);
    return node;
}

ConditionPtr Checker::checkLike(const Condition &condition, const QString &pattern) const
{
    OperandPtr left = resolve(*condition.left);
    // The test comes before the literal is typed, so an unquoted literal with a fraction is
    // refused instead of being turned into text.
    if (left->type != ValueType::Text && left->type != ValueType::Integer)
        throw FilterError::patternNotAllowed(describe(*left), condition.position);
    if (isUncheckedLiteral(*left))
        left = typed(*left, ValueType::Text, QString());
    auto node = std::make_shared<Condition>(condition);
    node->kind = Condition::Kind::Like;
    node->left = std::move(left);
    node->pattern = pattern;
    node->caseInsensitive = condition.caseInsensitive || m_options.caseInsensitive;
    // For a '*' comparison, checkCompare() has set negated from "<>", so the nulls are let in
    // there just as in a plain "<>".
    node->orNull = condition.orNull || (m_options.syntax == Syntax::Simple && condition.negated);
    return node;
}

OperandPtr Checker::resolve(const Operand &operand) const
{
    auto node = std::make_shared<Operand>(operand);
    switch (operand.kind) {
    case Operand::Kind::Field: {
        // A field attached earlier is kept, and the catalogue is asked only for a bare name.
        const FieldInfo *field = operand.field ? &*operand.field : m_fields.find(operand.name);
        if (!field)
            throw FilterError(
                QCoreApplication::translate("Filter", "Neznámá položka \"%1\".").arg(operand.name),
                operand.position);
        // The field is copied into the node, so the checked tree does not depend on the catalogue
        // afterwards.
        node->field = *field;
        node->type = valueTypeOf(field->type);
        return node;
    }
    // Literals come back unconverted, as only the caller knows what they are compared with.
    case Operand::Kind::Literal:
    case Operand::Kind::Today: return node;
    case Operand::Kind::DateOf: {
        OperandPtr argument = resolve(*operand.argument);
        // Inside the function no other side gives a type, so a literal is read as a date here.
        if (isUncheckedLiteral(*argument))
            argument = typed(*argument, ValueType::Date, QStringLiteral("DATE"));
        if (argument->type != ValueType::Date && argument->type != ValueType::DateTime)
            throw FilterError(QCoreApplication::translate("Filter", "\"%1\" není datum.")
                                  .arg(describe(*argument)),
                              operand.position);
        node->argument = std::move(argument);
        // The result is a day even for a date-time argument, which lets such a field be compared
        // with a plain date.
        node->type = ValueType::Date;
        return node;
    }
    case Operand::Kind::Upper:
    case Operand::Kind::Lower: {
        OperandPtr argument = resolve(*operand.argument);
        // A literal becomes text before the type test, so only fields and functions of another
        // type fail it.
        if (isUncheckedLiteral(*argument))
            argument = typed(*argument, ValueType::Text, QString());
        if (argument->type != ValueType::Text)
            throw FilterError(
                QCoreApplication::translate("Filter", "\"%1\" není text.").arg(describe(*argument)),
                operand.position);
        node->argument = std::move(argument);
        node->type = ValueType::Text;
        return node;
    }
    }
    return node;
}

OperandPtr Checker::typed(const Operand &literal, ValueType type, const QString &context) const
{
    auto node = std::make_shared<Operand>(literal);
    node->value = LiteralReader::convert(literal, type, context);
    node->type = type;
    // Marks the value as converted, so that a second pass does not convert it again.
    node->typed = true;
    return node;
}

} // namespace core::filter
