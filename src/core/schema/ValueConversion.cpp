/*
 * Converts one stored value at a time for a field of another type, and renders values as short
 * text. convertValue picks a helper by the new field's type; the helper reads the value by its
 * actual QVariant type. The number, money and text helpers also look at the old field, because
 * money is stored as whole ten-thousandths and would otherwise come out 10000 times too large. An
 * empty optional is a refusal, while an optional holding a null QVariant is a successful result.
 */
#include "core/schema/ValueConversion.h"

#include "core/schema/DdlWriter.h"

#include <QDateTime>

#include <cmath>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

// A double, so that dividing a whole number of units keeps the fraction: 125000 units give 12.5.
constexpr double unitsPerWhole = 10000.0;

// A null field counts as not money, so a value of unknown origin is taken as it stands.
bool isCurrency(const FieldDef *field)
{
    return field && field->type == FieldType::Currency;
}

// The value as a number; money stored in ten-thousandths becomes its amount.
std::optional<double> asNumber(const QVariant &value, const FieldDef *oldField)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text such as "nan" or "inf" parses as a double, so it takes the finite check to refuse it.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return isCurrency(oldField) ? number / unitsPerWhole : number;
}

bool isIntegerValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

std::optional<QVariant> toInteger(const QVariant &value, const FieldDef *oldField, FieldType type)
{
    qint64 result = 0;
    // Plain integers skip the detour through double, which cannot hold every whole number above
    // 2^53. Money must take it, since its units are divided first: 120000 becomes 12, while 125000
    // becomes 12.5 and is refused as a fraction.
    if (isIntegerValue(value) && !isCurrency(oldField)) {
        result = value.toLongLong();
    } else {
        const auto number = asNumber(value, oldField);
        // The bound lies below the largest qint64, about 9.22e18, so the cast that follows stays
        // defined.
        if (!number || std::trunc(*number) != *number || std::fabs(*number) > 9.0e18)
            return std::nullopt;
        result = qint64(*number);
    }
    const auto range = integerRange(type);
    if (range && (result < range->first || result > range->second))
        return std::nullopt;
    return QVariant(result);
}

std::optional<QVariant> toCurrency(const QVariant &value, const FieldDef *oldField)
{
    // Money to money keeps its units; asNumber would divide them and bring in rounding.
    if (isCurrency(oldField)) {
        bool ok = false;
        const qint64 units = value.toLongLong(&ok);
        return ok ? std::optional<QVariant>(units) : std::nullopt;
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().replace(u',', u'.');
        bool ok = false;
        // The double only tells whether the text is a number, "12,5" being tested as "12.5".
        // currencyUnits then gets the text itself, not the rounded double.
        text.toDouble(&ok);
        return ok ? std::optional<QVariant>(currencyUnits(text)) : std::nullopt;
    }
    const auto number = asNumber(value, oldField);
    // The limit applies to the scaled amount: 1e15 would need 1e19 units, too many for 64 bits.
    if (!number || std::fabs(*number) * unitsPerWhole > 9.0e18)
        return std::nullopt;
    return QVariant(currencyUnits(*number));
}

std::optional<QVariant> toText(const QVariant &value, const FieldDef *oldField, int size)
{
    QString text;
    if (isCurrency(oldField))
        text = QString::number(value.toLongLong() / unitsPerWhole, 'f', 4);
    else if (value.typeId() == QMetaType::QByteArray)
        text = QString::fromUtf8(value.toByteArray());
    else
        text = value.toString();
    // Text that is too long is refused, not cut. A size of 0 means no limit, which is what Memo
    // fields pass.
    if (size > 0 && text.size() > size)
        return std::nullopt;
    return QVariant(text);
}

// Works on the value's text, ignoring case and outer spaces, so the number 1 and " True " both
// give true, while 2 is refused.
std::optional<QVariant> toBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    const QString text = value.toString().trimmed().toLower();
    if (text == u"1" || text == u"true")
        return QVariant(true);
    if (text == u"0" || text == u"false")
        return QVariant(false);
    return std::nullopt;
}

// Tries the formats in turn and returns an invalid QDateTime when none fits, so callers must test
// isValid. A date without a time becomes the first moment of that day.
QDateTime asDateTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss.zzz");
    if (!dt.isValid())
        dt = QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss");
    if (!dt.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            dt = date.startOfDay();
    }
    return dt;
}

std::optional<QVariant> toTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QTime)
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return QVariant(value.toDateTime().time());
    const QString text = value.toString().trimmed();
    for (const QString &format : {u"HH:mm:ss.zzz"_s, u"HH:mm:ss"_s, u"HH:mm"_s}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return QVariant(time);
    }
    return std::nullopt;
}

} // namespace

std::optional<QVariant> convertValue(const QVariant &value, const FieldDef *oldField,
                                     const FieldDef &newField)
{
    // Has to come first: the text helper would turn a null into an empty string. The result is an
    // optional that holds a null, not an empty one.
    if (value.isNull())
        return QVariant();
    switch (newField.type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::NullString: return toText(value, oldField, newField.size);
    case FieldType::Memo: return toText(value, oldField, 0);
    case FieldType::Boolean: return toBoolean(value);
    case FieldType::Byte:
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Word16:
    case FieldType::Integer:
    case FieldType::Word32:
    case FieldType::AutoInc: return toInteger(value, oldField, newField.type);
    case FieldType::Float: {
        const auto number = asNumber(value, oldField);
        return number ? std::optional<QVariant>(*number) : std::nullopt;
    }
    case FieldType::Currency: return toCurrency(value, oldField);
    case FieldType::Date: {
        const QDateTime dt = asDateTime(value);
        return dt.isValid() ? std::optional<QVariant>(dt.date()) : std::nullopt;
    }
    case FieldType::DateTime: {
        const QDateTime dt = asDateTime(value);
        return dt.isValid() ? std::optional<QVariant>(dt) : std::nullopt;
    }
    case FieldType::Time: return toTime(value);
    case FieldType::Blob:
    case FieldType::GraphicBlob:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        // The counterpart of toText, which reads bytes as UTF-8, so text moved to a blob and back
        // is unchanged.
        if (value.typeId() == QMetaType::QString)
            return QVariant(value.toString().toUtf8());
        return std::nullopt;
    }
    return std::nullopt;
}

QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return u"(%1 B)"_s.arg(value.toByteArray().size());
    constexpr int shown = 100;
    const QString text = value.toString();
    // Text of exactly 100 characters is shown whole; 101 or more become the first 100 and an
    // ellipsis.
    return text.size() > shown ? text.left(shown) + u"…"_s : text;
}

} // namespace core::schema
