/*
 * Builds condition trees straight from the text entered for a field, without the parser or the
 * checker, so the helpers must attach the fields and type the literals themselves. barCondition()
 * chooses the form by testing the text in a fixed order: TODAY, wildcards, operators of two
 * characters, operators of one, and then a plain value. condition() normalizes the text before
 * that and applies BackendLimits after it. expression() does this for several columns and requires
 * all the results to hold.
 */
#include "core/filter/FilterBarConditions.h"

#include "core/filter/BackendLimits.h"
#include "core/filter/FilterError.h"
#include "core/filter/LikeMatcher.h"
#include "core/filter/LiteralReader.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace core::filter {

namespace {

bool isDay(const FieldInfo &field)
{
    return field.type == FieldType::Date || field.type == FieldType::DateTime;
}

OperandPtr fieldOperand(const FieldInfo &field)
{
    auto node = std::make_shared<Operand>();
    node->kind = Operand::Kind::Field;
    node->name = field.name;
    // The field and its type are set here because no checker resolves the name later.
    node->field = field;
    node->type = valueTypeOf(field.type);
    return node;
}

OperandPtr literal(QVariant value, ValueType type)
{
    auto node = std::make_shared<Operand>();
    node->kind = Operand::Kind::Literal;
    node->value = std::move(value);
    node->type = type;
    node->typed = true;
    return node;
}

OperandPtr dayOf(const FieldInfo &field)
{
    // Comparing the day instead of the field lets a date-time column match whatever its time of
    // day: a row from 14:30 is found by its date alone.
    auto node = std::make_shared<Operand>();
    node->kind = Operand::Kind::DateOf;
    node->type = ValueType::Date;
    node->argument = fieldOperand(field);
    return node;
}

// The typed text as a value of the field's type.
OperandPtr valueOf(const FieldInfo &field, const QString &text)
{
    Operand raw;
    raw.kind = Operand::Kind::Literal;
    // The entry is passed on as quoted text, so the conversion goes by the field's type and not by
    // how the entry looks.
    raw.quoted = true;
    raw.value = text;
    const ValueType type = valueTypeOf(field.type);
    return literal(LiteralReader::convert(raw, type, field.name), type);
}

OperandPtr dayValue(const FieldInfo &field, const QString &text)
{
    const auto day = LiteralReader::day(text);
    if (!day)
        throw FilterError(
            QCoreApplication::translate("Filter", "Neplatná hodnota \"%1\" pro \"%2\".")
                .arg(text, field.name));
    return literal(*day, ValueType::Date);
}

ConditionPtr compare(CompareOp op, OperandPtr left, OperandPtr right, bool caseInsensitive = false,
                     bool orNull = false)
{
    auto node = std::make_shared<Condition>();
    node->kind = Condition::Kind::Compare;
    node->op = op;
    node->left = std::move(left);
    node->right = std::move(right);
    node->caseInsensitive = caseInsensitive;
    node->orNull = orNull;
    return node;
}

ConditionPtr like(const FieldInfo &field, QString pattern, bool negated, bool caseInsensitive,
                  bool orNull)
{
    // Dates, amounts, Booleans and the other types have no pattern form, so a wildcard typed for
    // them ends here with an error.
    if (field.type != FieldType::Text && field.type != FieldType::Integer)
        throw FilterError::patternNotAllowed(field.name);
    auto node = std::make_shared<Condition>();
    node->kind = Condition::Kind::Like;
    node->left = fieldOperand(field);
    node->pattern = std::move(pattern);
    node->negated = negated;
    node->caseInsensitive = caseInsensitive;
    node->orNull = orNull;
    return node;
}

ConditionPtr both(ConditionPtr a, ConditionPtr b)
{
    auto node = std::make_shared<Condition>();
    node->kind = Condition::Kind::And;
    node->children = {std::move(a), std::move(b)};
    return node;
}

CompareOp operatorOf(const QString &text)
{
    if (text == u">=")
        return CompareOp::GreaterOrEqual;
    if (text == u"<=")
        return CompareOp::LessOrEqual;
    if (text == u"<>")
        return CompareOp::NotEqual;
    if (text == u">")
        return CompareOp::Greater;
    if (text == u"<")
        return CompareOp::Less;
    // The callers let through only the six known operators, so what remains is "=".
    return CompareOp::Equal;
}

ConditionPtr textOperatorCondition(const FieldInfo &field, CompareOp op, bool twoCharacters,
                                   const QString &value, bool insensitive)
{
    const OperandPtr f = fieldOperand(field);
    // After an operator of two characters, a pair of quotes stands for the empty text. ">=" then
    // selects every row that has a value, "<=" the empty and the null ones, and "<>" becomes
    // "greater than empty", which leaves out both null and empty.
    if (twoCharacters && (value == u"''" || value == u"\"\"")) {
        const OperandPtr empty = literal(QString(u""_s), ValueType::Text);
        switch (op) {
        case CompareOp::GreaterOrEqual: return compare(op, f, empty);
        case CompareOp::LessOrEqual: return compare(op, f, empty, false, true);
        default: return compare(CompareOp::Greater, f, empty);
        }
    }
    const OperandPtr s = literal(value, ValueType::Text);
    switch (op) {
    case CompareOp::NotEqual:
        // The value is escaped, so the pattern has no wildcards and excludes just that text. Rows
        // with null are selected too, since they do not hold the value.
        return like(field, LikeMatcher::escaped(value), true, insensitive, true);
    case CompareOp::Equal:
        // Ignoring case, equality is a pattern without wildcards; otherwise it is a plain
        // comparison under the field's collation.
        return insensitive ? like(field, LikeMatcher::escaped(value), false, true, false)
                           : compare(op, f, s);
    // Null rows pass "<" only when case counts. The remaining operators, "<=" among them, do not
    // select them here.
    case CompareOp::Less: return compare(op, f, s, insensitive, !insensitive);
    default: return compare(op, f, s, insensitive);
    }
}

ConditionPtr operatorCondition(const FieldInfo &field, const QString &opText, const QString &value,
                               bool insensitive)
{
    const CompareOp op = operatorOf(opText);
    // The length is passed on because only operators of two characters give a pair of quotes its
    // special meaning.
    if (field.type == FieldType::Text)
        return textOperatorCondition(field, op, opText.size() == 2, value, insensitive);
    if (isDay(field))
        return compare(op, dayOf(field), dayValue(field, value));
    // For numbers, Booleans and times a null counts as lower than and different from any value:
    // "<5" also selects rows without a value, ">5" does not.
    const bool orNull =
        op == CompareOp::LessOrEqual || op == CompareOp::NotEqual || op == CompareOp::Less;
    return compare(op, fieldOperand(field), valueOf(field, value), false, orNull);
}

ConditionPtr barCondition(const FieldInfo &field, const QString &text,
                          FilterBarConditions::Options options)
{
    const bool insensitive = options.caseInsensitive;
    const bool isText = field.type == FieldType::Text;

    if (text.contains(u"TODAY"_s, Qt::CaseInsensitive)) {
        if (!isDay(field))
            throw FilterError(
                QCoreApplication::translate("Filter", "\"%1\" není datum.").arg(field.name));
        auto today = std::make_shared<Operand>();
        today->kind = Operand::Kind::Today;
        today->type = ValueType::Date;
        return compare(CompareOp::Equal, dayOf(field), today);
    }

    // Wildcards are tested before the operators, so "<>" is the only operator that works together
    // with them. "<>A*" becomes a negated pattern "A%" that also lets nulls pass, while in ">A*"
    // the ">" is part of the pattern.
    if (text.contains(u'%') || text.contains(u'_') || text.contains(u'*') || text.contains(u'?')) {
        const bool negated = text.contains(u"<>"_s);
        QString pattern = text;
        pattern.remove(u"<>"_s);
        // A typed backslash is doubled to stand for itself, and '*' and '?' join '%' and '_' as
        // wildcards: "a?\*" becomes "a_\\%".
        pattern.replace(u'\\', u"\\\\"_s).replace(u'*', u'%').replace(u'?', u'_');
        if (negated)
            return like(field, pattern, true, insensitive, true);
        return like(field, pattern, false, insensitive && isText, false);
    }

    const auto badOperator = [&]() {
        return FilterError(
            QCoreApplication::translate("Filter", "Operátor musí stát na začátku podmínky \"%1\".")
                .arg(text));
    };
    // The longer operators go first, since ">=5" also contains ">" and would otherwise be read as
    // ">" with the value "=5". An operator found further on in the text, as in "5>=3", is refused.
    for (const QString &two : {u">="_s, u"<="_s, u"<>"_s}) {
        if (!text.contains(two))
            continue;
        const QString opText = text.left(2);
        if (opText != u">=" && opText != u"<=" && opText != u"<>")
            throw badOperator();
        // The rest is taken as typed, so for a text field a blank after the operator belongs to
        // the value.
        return operatorCondition(field, opText, text.mid(2), insensitive);
    }
    // As above, the sign may be found anywhere but is accepted only in the first place: "=b" is a
    // condition, "a=b" an error.
    if (text.contains(u'>') || text.contains(u'<') || text.contains(u'=')) {
        const QString opText = text.left(1);
        if (opText != u">" && opText != u"<" && opText != u"=")
            throw badOperator();
        return operatorCondition(field, opText, text.mid(1), insensitive);
    }

    if (isText) {
        // The text holds no '%' or '_' any more, as the wildcard branch has taken those; a
        // backslash is the one special character left to escape.
        if (options.substringMatch)
            return like(field, u'%' + LikeMatcher::escaped(text) + u'%', false, insensitive, false);
        if (insensitive)
            return like(field, LikeMatcher::escaped(text), false, true, false);
        return compare(CompareOp::Equal, fieldOperand(field), literal(text, ValueType::Text));
    }
    if (isDay(field)) {
        // The first dash splits the text into two days, both included in the range. Without a dash
        // the whole text is one day.
        const qsizetype dash = text.indexOf(u'-');
        if (dash < 0)
            return compare(CompareOp::Equal, dayOf(field), dayValue(field, text.trimmed()));
        return both(compare(CompareOp::GreaterOrEqual, dayOf(field),
                            dayValue(field, text.left(dash).trimmed())),
                    compare(CompareOp::LessOrEqual, dayOf(field),
                            dayValue(field, text.mid(dash + 1).trimmed())));
    }
    // What is left are numbers, Booleans and times, which must equal the converted value.
    return compare(CompareOp::Equal, fieldOperand(field), valueOf(field, text));
}

} // namespace

QString FilterBarConditions::normalizedText(const FieldInfo &field, const QString &typed)
{
    if (field.type != FieldType::Boolean)
        return typed;
    // Turns the digits into the words before the text is examined, so valueOf() gets "False" or
    // "True" for a Boolean field.
    if (typed == u"0")
        return u"False"_s;
    if (typed == u"1")
        return u"True"_s;
    return typed;
}

ConditionPtr FilterBarConditions::contains(const FieldInfo &field, const QString &text)
{
    // Unlike in condition(), wildcards and operators have no meaning here: "5%" looks for those
    // two characters. Case is ignored whatever the options say.
    return like(field, u'%' + LikeMatcher::escaped(text) + u'%', false, true, false);
}

ConditionPtr FilterBarConditions::condition(const FieldInfo &field, const QString &typedText,
                                            Options options)
{
    ConditionPtr node = barCondition(field, normalizedText(field, typedText), options);
    // These trees do not go through Filter::parse(), so the limits it applies are applied here.
    BackendLimits::check(*node);
    return node;
}

Filter FilterBarConditions::expression(const std::vector<std::pair<FieldInfo, QString>> &columns,
                                       Options options)
{
    std::vector<Filter> parts;
    for (const auto &[field, text] : columns)
        if (!text.isEmpty())
            parts.emplace_back(condition(field, text, options));
    // With all columns empty this gives the empty filter, which selects every row.
    return Filter::allOf(parts);
}

} // namespace core::filter
