/*
 * Fills in one FieldDef through chained calls. A factory such as str or currency fixes the name,
 * type and sizes, the following calls set flags, default and caption, and the conversion operator
 * moves the finished definition out. The type is known from the start, which lets an int default
 * be adapted to it.
 */
#include "core/schema/tables/FieldBuilder.h"

#include <utility>

namespace core::schema::tables {

FieldBuilder::FieldBuilder(QString name, FieldType type, int size, int decimals)
{
    m_field.name = std::move(name);
    m_field.type = type;
    m_field.size = size;
    m_field.decimals = decimals;
}

FieldBuilder &&FieldBuilder::required() &&
{
    m_field.required = true;
    return std::move(*this);
}

FieldBuilder &&FieldBuilder::def(bool value) &&
{
    m_field.defaultValue = value;
    return std::move(*this);
}

// Picks the QVariant type by the field's type, so that def(5) gives 5.0 for a float field and
// "5.0000" for a currency field.
FieldBuilder &&FieldBuilder::def(int value) &&
{
    switch (m_field.type) {
    case FieldType::Float: m_field.defaultValue = double(value); break;
    case FieldType::Word32:
    case FieldType::AutoInc: m_field.defaultValue = qlonglong(value); break;
    case FieldType::Currency:
        // The outer QString makes a real string even where Qt's string builder turns + into a
        // deferred expression, which QVariant could not take.
        m_field.defaultValue = QString(QString::number(value) + u".0000");
        break;
    default: m_field.defaultValue = value; break;
    }
    return std::move(*this);
}

// Stored as given, whatever the field's type; of the overloads, only the int one adapts its value.
FieldBuilder &&FieldBuilder::def(double value) &&
{
    m_field.defaultValue = value;
    return std::move(*this);
}

FieldBuilder &&FieldBuilder::def(const QString &value) &&
{
    m_field.defaultValue = value;
    return std::move(*this);
}

FieldBuilder &&FieldBuilder::def(QTime value) &&
{
    m_field.defaultValue = value;
    return std::move(*this);
}

// Shares one member with notApplied, so the later call in a chain wins.
FieldBuilder &&FieldBuilder::alsoOnChange() &&
{
    m_field.defaultMode = DefaultMode::AlsoOnChange;
    return std::move(*this);
}

FieldBuilder &&FieldBuilder::notApplied() &&
{
    m_field.defaultMode = DefaultMode::NotApplied;
    return std::move(*this);
}

// Keeps the source text untranslated. Decoding it as UTF-8 preserves accented letters.
FieldBuilder &&FieldBuilder::desc(const char *text) &&
{
    m_field.description = QString::fromUtf8(text);
    return std::move(*this);
}

// Lets a chain stand directly in a list of FieldDef; the builder is spent afterwards.
FieldBuilder::operator FieldDef() &&
{
    return std::move(m_field);
}

FieldBuilder str(const QString &name, int size)
{
    return {name, FieldType::String, size};
}
FieldBuilder wideStr(const QString &name, int size)
{
    return {name, FieldType::WideString, size};
}
FieldBuilder nullStr(const QString &name, int size)
{
    return {name, FieldType::NullString, size};
}
FieldBuilder boolean(const QString &name)
{
    return {name, FieldType::Boolean};
}
FieldBuilder byte(const QString &name)
{
    return {name, FieldType::Byte};
}
FieldBuilder int8(const QString &name)
{
    return {name, FieldType::Int8};
}
FieldBuilder int16(const QString &name)
{
    return {name, FieldType::Int16};
}
FieldBuilder word16(const QString &name)
{
    return {name, FieldType::Word16};
}
FieldBuilder integer(const QString &name)
{
    return {name, FieldType::Integer};
}
FieldBuilder word32(const QString &name)
{
    return {name, FieldType::Word32};
}
FieldBuilder autoInc(const QString &name)
{
    return {name, FieldType::AutoInc};
}
FieldBuilder floating(const QString &name, int decimals)
{
    // The 0 fills the size parameter; without it the decimals would be taken as the size.
    return {name, FieldType::Float, 0, decimals};
}
FieldBuilder currency(const QString &name, int decimals)
{
    return {name, FieldType::Currency, 0, decimals};
}
FieldBuilder date(const QString &name)
{
    return {name, FieldType::Date};
}
FieldBuilder time(const QString &name)
{
    return {name, FieldType::Time};
}
FieldBuilder dateTime(const QString &name)
{
    return {name, FieldType::DateTime};
}
FieldBuilder memo(const QString &name)
{
    return {name, FieldType::Memo};
}
FieldBuilder blob(const QString &name)
{
    return {name, FieldType::Blob};
}
FieldBuilder graphic(const QString &name)
{
    return {name, FieldType::GraphicBlob};
}

} // namespace core::schema::tables
