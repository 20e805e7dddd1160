/*
 * Turns a parsed filter tree into SQL text and the values to bind to it. SqlEmitter::emit gives
 * each call its own Writer, which walks the tree recursively: condition() handles the logical
 * nodes, compare() and like() the predicates, operand() the leaves. Values go into one shared list
 * while the text is built, so operands must be rendered in the order in which their placeholders
 * stand in the text. The Dialect supplies quoting, date extraction, folding and pattern matching
 * for the backend.
 */
#include "core/filter/SqlEmitter.h"

#include "core/filter/TextRules.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;

namespace core::filter {

namespace {

QString operatorSql(CompareOp op)
{
    switch (op) {
    case CompareOp::Equal: return u"="_s;
    case CompareOp::NotEqual: return u"<>"_s;
    case CompareOp::Less: return u"<"_s;
    case CompareOp::LessOrEqual: return u"<="_s;
    case CompareOp::Greater: return u">"_s;
    case CompareOp::GreaterOrEqual: return u">="_s;
    }
    return {};
}

class Writer
{
public:
    Writer(const db::Dialect &dialect, QDate today)
        : m_dialect(dialect)
        , m_today(today)
    {
    }

    QString condition(const Condition &node)
    {
        // compare() and like() finish before withNull() starts, so their values are in the list
        // ahead of those that withNull() adds.
        switch (node.kind) {
        case Condition::Kind::Compare: return withNull(node, compare(node));
        case Condition::Kind::Like: return withNull(node, like(node));
        case Condition::Kind::IsNull:
            return operand(*node.left) + (node.negated ? u" IS NOT NULL"_s : u" IS NULL"_s);
        case Condition::Kind::And:
        case Condition::Kind::Or: {
            QStringList parts;
            for (const ConditionPtr &child : node.children)
                parts.append(condition(*child));
            // The brackets keep a group whole inside its parent: without them a AND (b OR c) would
            // read as (a AND b) OR c.
            return u'(' + parts.join(node.kind == Condition::Kind::And ? u" AND "_s : u" OR "_s)
                + u')';
        }
        // Takes the first child without a check, so a Not node must have one.
        case Condition::Kind::Not: return u"NOT ("_s + condition(*node.children.front()) + u')';
        }
        return {};
    }

    QVariantList values;

private:
    QString withNull(const Condition &node, const QString &sql)
    {
        if (!node.orNull)
            return sql;
        // The left operand is rendered a second time, so a value inside it is bound twice, once
        // for each place where it stands in the text.
        return u'(' + sql + u" OR "_s + operand(*node.left) + u" IS NULL)"_s;
    }

    QString compare(const Condition &node)
    {
        // Left is rendered before right because a literal appends its value at once and the
        // placeholders bind by position.
        QString left = operand(*node.left);
        const QString op = operatorSql(node.op);
        QString right = operand(*node.right);
        // Money is stored in ten-thousandths: a whole or real number compared
        // with it is brought to the same scale.
        if (node.left->type == ValueType::Money && node.right->type != ValueType::Money)
            right = inMoneyUnits(right);
        else if (node.right->type == ValueType::Money && node.left->type != ValueType::Money)
            left = inMoneyUnits(left);
        if (node.left->type == ValueType::Text) {
            // The collation goes on a side that is not a bare placeholder.
            const QString collate = u" COLLATE "_s + db::collationName(TextRules::collation(node));
            if (node.left->kind == Operand::Kind::Literal
                && node.right->kind != Operand::Kind::Literal)
                right += collate;
            else
                left += collate;
        }
        return left + u' ' + op + u' ' + right;
    }

    // Scales in SQL rather than in the bound value, so that it works for columns as well as
    // literals: at 10000 units per whole, a bound 5 is written as (? * 10000).
    static QString inMoneyUnits(const QString &number)
    {
        return u'(' + number + u" * "_s + QString::number(services::Money::unitsPerWhole) + u')';
    }

    QString like(const Condition &node)
    {
        QString text = operand(*node.left);
        // An Integer operand is cast so that the pattern is matched against its digits.
        if (node.left->type == ValueType::Integer)
            text = u"CAST("_s + text + u" AS TEXT)"_s;
        QString pattern = node.pattern;
        // The text is folded in SQL and the pattern in memory by the same rule; folding only one
        // side would lose matches, as a lower-cased column never equals a pattern in capitals.
        if (const auto fold = TextRules::likeFold(node)) {
            text = m_dialect.foldTextSql(text, *fold);
            pattern = db::foldText(pattern, *fold);
        }
        const QString match = m_dialect.likeSql(text);
        // Appended after operand() has added its own values, so the text must stand before the
        // pattern's placeholder in what likeSql() returns.
        values.append(m_dialect.likePatternValue(pattern));
        return node.negated ? u"NOT ("_s + match + u')' : match;
    }

    QString operand(const Operand &node)
    {
        switch (node.kind) {
        case Operand::Kind::Field: {
            // A qualified column ("t.col") is quoted part by part.
            QStringList parts = node.field->column.split(u'.');
            for (QString &part : parts)
                part = m_dialect.identifier(part);
            return parts.join(u'.');
        }
        case Operand::Kind::Literal: return bind(node.value);
        case Operand::Kind::Today: return bind(m_today);
        case Operand::Kind::DateOf:
            // Only a DateTime argument needs its day extracted; an argument of another type is
            // written unchanged.
            if (node.argument->type == ValueType::DateTime)
                return m_dialect.dateOfSql(operand(*node.argument));
            return operand(*node.argument);
        case Operand::Kind::Upper:
            return m_dialect.foldTextSql(operand(*node.argument), db::TextFold::Upper);
        case Operand::Kind::Lower:
            return m_dialect.foldTextSql(operand(*node.argument), db::TextFold::Lower);
        }
        return {};
    }

    QString bind(const QVariant &value)
    {
        // Money is bound in its stored form from toSqlValue(), the scale that compare() relies on;
        // other values are bound as they are.
        if (value.metaType() == QMetaType::fromType<services::Money>())
            values.append(value.value<services::Money>().toSqlValue());
        else
            values.append(value);
        return u"?"_s;
    }

    const db::Dialect &m_dialect;
    QDate m_today;
};

} // namespace

SqlCondition SqlEmitter::emit(const Filter &filter) const
{
    if (filter.isEmpty())
        return {};
    // The day is read once per call, so every Today in the filter means the same date even if
    // midnight passes meanwhile.
    Writer writer(m_dialect, m_clock.today());
    SqlCondition result;
    result.sql = writer.condition(*filter.root());
    result.values = std::move(writer.values);
    return result;
}

} // namespace core::filter
