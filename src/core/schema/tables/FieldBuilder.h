#pragma once

#include "core/schema/TableDef.h"

#include <QString>
#include <QTime>
#include <QVariant>

namespace core::schema::tables {

// One field of a table definition written as one line:
//   str(u"Nazev"_s, 100).required().def(u"Nový"_s).desc(QT_TRANSLATE_NOOP("schema", "Název"))
class FieldBuilder
{
public:
    FieldBuilder(QString name, FieldType type, int size = 0, int decimals = 0);

    FieldBuilder &&required() &&;
    FieldBuilder &&def(bool value) &&;
    // Stored in the field's own type: double for float, qlonglong for word32,
    // an exact decimal text with four places for currency, int otherwise.
    FieldBuilder &&def(int value) &&;
    FieldBuilder &&def(double value) &&;
    FieldBuilder &&def(const QString &value) &&;
    FieldBuilder &&def(QTime value) &&;
    FieldBuilder &&def(const char *value) && = delete; // would silently become a bool
    FieldBuilder &&alsoOnChange() &&;
    FieldBuilder &&notApplied() &&;
    // The caption users see (UTF-8), marked with QT_TRANSLATE_NOOP in the
    // "schema" context so that the translations carry it.
    FieldBuilder &&desc(const char *text) &&;

    operator FieldDef() &&; // NOLINT(google-explicit-constructor): the point of the builder

private:
    FieldDef m_field;
};

// "#RRGGBB" as the stored colour value, red in the lowest byte.
constexpr int colour(int rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// One factory per type word of the definitions.
FieldBuilder str(const QString &name, int size);
FieldBuilder wideStr(const QString &name, int size);
FieldBuilder nullStr(const QString &name, int size);
FieldBuilder boolean(const QString &name);
FieldBuilder byte(const QString &name);
FieldBuilder int8(const QString &name);
FieldBuilder int16(const QString &name);
FieldBuilder word16(const QString &name);
FieldBuilder integer(const QString &name);
FieldBuilder word32(const QString &name);
FieldBuilder autoInc(const QString &name);
FieldBuilder floating(const QString &name, int decimals = 0);
FieldBuilder currency(const QString &name, int decimals = 0);
FieldBuilder date(const QString &name);
FieldBuilder time(const QString &name);
FieldBuilder dateTime(const QString &name);
FieldBuilder memo(const QString &name);
FieldBuilder blob(const QString &name);
FieldBuilder graphic(const QString &name);

} // namespace core::schema::tables
