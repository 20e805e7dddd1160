#include "core/filter/ValueAlternatives.h"

#include "core/filter/SqlEmitter.h"
#include "core/filter/TextRules.h"

namespace core::filter {

namespace {

// "field = 'text'" as the emitter writes it: the column under the
// condition's collation against one bound value.
bool isTextEquality(const Condition &node)
{
    return node.kind == Condition::Kind::Compare && node.op == CompareOp::Equal && !node.orNull
        && node.left && node.right && node.left->kind == Operand::Kind::Field
        && node.left->type == ValueType::Text && node.left->field
        && node.right->kind == Operand::Kind::Literal && node.right->type == ValueType::Text
        && !node.right->value.isNull();
}

// Each value is one part of a compound SELECT, of which SQLite takes 500;
// past a few dozen values one sort of all their rows is as cheap.
constexpr size_t mostValues = 64;

std::optional<ValueAlternatives> alternativesOf(const Condition &node)
{
    if (node.kind != Condition::Kind::Or || node.children.size() > mostValues)
        return std::nullopt;
    ValueAlternatives result;
    for (const ConditionPtr &child : node.children) {
        if (!isTextEquality(*child))
            return std::nullopt;
        const QString &column = child->left->field->column;
        const db::Collation collation = TextRules::collation(*child);
        if (result.values.isEmpty()) {
            result.column = column;
            result.collation = collation;
        } else if (column != result.column || collation != result.collation) {
            return std::nullopt;
        }
        result.values.append(child->right->value);
    }
    return result;
}

} // namespace

std::optional<ValueAlternatives> ValueAlternatives::of(const Filter &filter,
                                                       const SqlEmitter &emitter)
{
    if (filter.isEmpty())
        return std::nullopt;
    const Condition &root = *filter.root();
    if (root.kind != Condition::Kind::And)
        return alternativesOf(root);
    for (size_t i = 0; i < root.children.size(); ++i) {
        std::optional<ValueAlternatives> found = alternativesOf(*root.children[i]);
        if (!found)
            continue;
        auto rest = std::make_shared<Condition>(root);
        rest->children.erase(rest->children.begin() + qsizetype(i));
        found->rest = emitter.emit(
            Filter(rest->children.size() == 1 ? rest->children.front() : ConditionPtr(rest)));
        return found;
    }
    return std::nullopt;
}

} // namespace core::filter
