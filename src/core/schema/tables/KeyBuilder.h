#pragma once

#include "core/schema/TableDef.h"

#include <QString>

#include <initializer_list>

namespace core::schema::tables {

// One key field of an index written inline: key(u"Datum"_s).desc().nullsLast()
// Without a collation mark a text key compares Czech, ignoring case and accents.
class KeyBuilder
{
public:
    explicit KeyBuilder(QString field);

    KeyBuilder &&desc() &&;
    KeyBuilder &&nullsLast() &&;
    KeyBuilder &&ss() &&;  // accents count
    KeyBuilder &&cs() &&;  // case counts
    KeyBuilder &&bin() &&; // byte by byte
    KeyBuilder &&nl() &&;  // no locale, case-insensitive

    operator IndexKeyField() &&; // NOLINT(google-explicit-constructor): the point of the builder

private:
    IndexKeyField m_key;
};

KeyBuilder key(const QString &field);

IndexDef unique(const QString &name, std::initializer_list<IndexKeyField> keys);
IndexDef duplicates(const QString &name, std::initializer_list<IndexKeyField> keys);

// Deleting or re-keying an owner row deletes or re-keys its detail rows.
CascadeDef cascade(const QString &detailTable, const QString &detailIndex,
                   std::initializer_list<QString> ownerFields);
// Deleting an owner row deletes its detail rows; re-keying leaves them alone.
CascadeDef cascadeDeleteOnly(const QString &detailTable, const QString &detailIndex,
                             std::initializer_list<QString> ownerFields);

} // namespace core::schema::tables
