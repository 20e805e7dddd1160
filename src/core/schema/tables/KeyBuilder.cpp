/*
 * Provides the short notation for index keys, indices and cascades. key starts a builder, chained
 * calls set its direction, null placement or collation, and the conversion to IndexKeyField lets
 * it stand directly in the braces of unique or duplicates.
 */
#include "core/schema/tables/KeyBuilder.h"

#include <utility>

namespace core::schema::tables {

KeyBuilder::KeyBuilder(QString field)
{
    m_key.field = std::move(field);
}

KeyBuilder &&KeyBuilder::desc() &&
{
    m_key.descending = true;
    return std::move(*this);
}

KeyBuilder &&KeyBuilder::nullsLast() &&
{
    m_key.nullsLast = true;
    return std::move(*this);
}

// ss, cs, bin and nl write the same member, so the last one called decides the collation.
KeyBuilder &&KeyBuilder::ss() &&
{
    m_key.collation = Collation::CzechStringSort;
    return std::move(*this);
}

KeyBuilder &&KeyBuilder::cs() &&
{
    m_key.collation = Collation::CzechCaseSensitive;
    return std::move(*this);
}

KeyBuilder &&KeyBuilder::bin() &&
{
    m_key.collation = Collation::Binary;
    return std::move(*this);
}

KeyBuilder &&KeyBuilder::nl() &&
{
    m_key.collation = Collation::NoLocale;
    return std::move(*this);
}

KeyBuilder::operator IndexKeyField() &&
{
    return std::move(m_key);
}

KeyBuilder key(const QString &field)
{
    return KeyBuilder(field);
}

// Keys keep the order written here, and the positions used by keyColumn count from 0 in that
// order.
IndexDef unique(const QString &name, std::initializer_list<IndexKeyField> keys)
{
    return {name, true, keys};
}

IndexDef duplicates(const QString &name, std::initializer_list<IndexKeyField> keys)
{
    return {name, false, keys};
}

// Differs from cascadeDeleteOnly only in the final flag, true here and false there.
CascadeDef cascade(const QString &detailTable, const QString &detailIndex,
                   std::initializer_list<QString> ownerFields)
{
    return {detailTable, detailIndex, ownerFields, true};
}

CascadeDef cascadeDeleteOnly(const QString &detailTable, const QString &detailIndex,
                             std::initializer_list<QString> ownerFields)
{
    return {detailTable, detailIndex, ownerFields, false};
}

} // namespace core::schema::tables
