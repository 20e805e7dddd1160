/*
 * Chooses the collation a condition compares under and the folding for its pattern matches.
 * likeFold() derives its answer from collation(), so a change to the collation choice also changes
 * how patterns match.
 */
#include "core/filter/TextRules.h"

namespace core::filter {

namespace {

// Gives null for a missing operand, for one without a field and for a field that is not text.
const FieldInfo *textField(const OperandPtr &operand)
{
    if (!operand)
        return nullptr;
    const FieldInfo *field = fieldOf(*operand);
    return field && field->type == FieldType::Text ? field : nullptr;
}

} // namespace

db::Collation TextRules::collation(const Condition &condition)
{
    const FieldInfo *field = textField(condition.left);
    if (!field)
        field = textField(condition.right);
    // The left operand's text field wins over the right one's; without either, the case-sensitive
    // Czech collation applies.
    const db::Collation base = field ? field->collation : db::Collation::CzechCaseSensitive;
    // Only these two need replacing, since likeFold() already folds case under the others.
    if (condition.caseInsensitive
        && (base == db::Collation::CzechCaseSensitive || base == db::Collation::Binary))
        return db::Collation::CzechStringSort;
    return base;
}

std::optional<db::TextFold> TextRules::likeFold(const Condition &condition)
{
    // Whole numbers matched as text have no letters to fold.
    if (condition.left->type != ValueType::Text)
        return std::nullopt;
    switch (collation(condition)) {
    case db::Collation::CzechAccentInsensitive: return db::TextFold::LowerWithoutAccents;
    case db::Collation::CzechStringSort:
    case db::Collation::NoLocale: return db::TextFold::Lower;
    case db::Collation::CzechCaseSensitive:
    case db::Collation::Binary: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace core::filter
