/*
 * Maps field types to fixed type names, to the quote their values need in a filter, and to
 * translated captions. caption() takes the name that displayName() returns, not the type, so the
 * two tables are tied together by the exact spelling of these names.
 */
#include "ui/filters/FieldTypeNames.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace ui::filters {

// The names are not translated, as caption() looks them up. Some differ from the enumerator:
// Integer gives "Int32", Float gives "Double" and String gives "ShortString".
QString FieldTypeNames::displayName(FieldType type)
{
    switch (type) {
    case FieldType::String: return u"ShortString"_s;
    case FieldType::WideString: return u"Wide String"_s;
    case FieldType::NullString: return u"NullString"_s;
    case FieldType::Boolean: return u"Boolean"_s;
    case FieldType::Byte: return u"Byte"_s;
    case FieldType::Int8: return u"Int8"_s;
    case FieldType::Int16: return u"Int16"_s;
    case FieldType::Word16: return u"Word16"_s;
    case FieldType::Integer: return u"Int32"_s;
    case FieldType::Word32: return u"Word32"_s;
    case FieldType::AutoInc: return u"AutoInc"_s;
    case FieldType::Float: return u"Double"_s;
    case FieldType::Currency: return u"Currency"_s;
    case FieldType::Date: return u"SysTools Date"_s;
    case FieldType::Time: return u"SysTools Time"_s;
    case FieldType::DateTime: return u"DateTime"_s;
    case FieldType::Memo: return u"BLOB Memo"_s;
    case FieldType::Blob: return u"BLOB"_s;
    case FieldType::GraphicBlob: return u"BLOB Graphic"_s;
    }
    // Reached only by a value outside the listed enumerators. With no default in the switch, a
    // compiler can warn when a new type has no name here.
    return {};
}

// Text, date and time values are quoted; numbers, Boolean and the blob types, Memo included, get
// an empty quote. A newly added type falls into the default and stays unquoted until it is listed.
QString FieldTypeNames::quote(FieldType type)
{
    switch (type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::NullString:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: return u"'"_s;
    default: return {};
    }
}

QString FieldTypeNames::caption(const QString &displayName)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction. The table can be static because the
    // translation happens at each lookup, so a later change of language still takes effect.
    static const struct
    {
        const char16_t *name;
        const char *caption;
    } captions[] = {
        {u"ShortString", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Text")},
        {u"Wide String", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Text (Unicode)")},
        {u"NullString", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Text")},
        {u"Boolean", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Ano/Ne")},
        {u"Byte", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Celé číslo")},
        {u"Int8", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Celé číslo")},
        {u"Int16", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Celé číslo")},
        {u"Word16", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Celé číslo")},
        {u"Int32", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Celé číslo")},
        {u"Word32", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Celé číslo")},
        {u"AutoInc", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Pořadové číslo")},
        {u"Double", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Číslo")},
        {u"Currency", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Částka")},
        {u"SysTools Date", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Datum")},
        {u"SysTools Time", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Čas")},
        {u"DateTime", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Datum a čas")},
        {u"BLOB Memo", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Dlouhý text")},
        {u"BLOB", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Binární data")},
        {u"BLOB Graphic", QT_TRANSLATE_NOOP("ui::filters::FieldTypeNames", "Obrázek")},
    };
    // Compares whole names, case-sensitively, so "BLOB" does not catch "BLOB Memo". Several names
    // share a caption (Byte and Int32 are both "Celé číslo"), so a caption cannot be turned back
    // into a type.
    for (const auto &entry : captions)
        if (displayName == QStringView(entry.name))
            return QCoreApplication::translate("ui::filters::FieldTypeNames", entry.caption);
    // An unknown name is shown as it came rather than as an empty caption.
    return displayName;
}

// Memo counts as a blob here although it holds text, in line with its name "BLOB Memo".
bool FieldTypeNames::isBlob(FieldType type)
{
    return type == FieldType::Memo || type == FieldType::Blob || type == FieldType::GraphicBlob;
}

} // namespace ui::filters
