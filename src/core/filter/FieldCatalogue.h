#pragma once

#include "core/db/Collation.h"

#include <QList>
#include <QString>

#include <limits>

namespace core::filter {

// The types a filter compares by.
enum class FieldType { Text, Integer, Float, Money, Boolean, Date, Time, DateTime };

// The values a whole-number column can hold; a filter comparing it with a
// number outside them is refused, as PostgreSQL refuses to run it.
struct IntegerRange
{
    qint64 minimum = std::numeric_limits<qint64>::min();
    qint64 maximum = std::numeric_limits<qint64>::max();
};

// A field a filter may name: how users write it, the SQL column it stands for
// (a plain identifier, optionally qualified "t.col"), its type and, for text,
// the collation of its comparisons.
struct FieldInfo
{
    QString name;
    QString column;
    FieldType type = FieldType::Text;
    db::Collation collation = db::Collation::CzechAccentInsensitive;
    IntegerRange range = {}; // whole numbers
    int index = -1;          // position in its catalogue, set by FieldCatalogue::add
};

// The fields the caller lets a filter use. Filter texts never reach SQL on
// their own: every identifier of an emitted condition comes from here.
class FieldCatalogue
{
public:
    FieldCatalogue() = default;
    FieldCatalogue(std::initializer_list<FieldInfo> fields);

    // Throws std::invalid_argument for a duplicate name or a column that is not
    // a plain identifier.
    void add(FieldInfo field);

    // Case-insensitive, as field look-up by name is everywhere.
    const FieldInfo *find(const QString &name) const;
    const FieldInfo &at(int index) const { return m_fields.at(index); }
    int size() const { return int(m_fields.size()); }

private:
    QList<FieldInfo> m_fields;
};

} // namespace core::filter
