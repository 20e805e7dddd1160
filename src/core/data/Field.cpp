/*
 * Converts, checks and presents the values of one dataset column. A Field holds no value itself:
 * reading and writing go to its dataset, and the typed readers interpret what comes back. convert
 * brings an incoming value to the field's type, using fittedText for texts and checkRange for
 * bounds, and throws DatasetError on refusal. storedDisplayText is a shortcut from the raw stored
 * row to display text, and has to agree with what convert followed by formatValue would show.
 */
#include "core/data/Field.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"
#include "core/db/IsoDateText.h"
#include "core/db/StoredRow.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/FieldCaption.h"
#include "core/services/MoneyError.h"

#include <QCoreApplication>

#include <cmath>
#include <type_traits>

namespace core::data {

namespace {

using services::Money;

int compareValues(const QVariant &a, const QVariant &b)
{
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    // Values without an order between them count as equal, so neither bound of checkRange refuses
    // them.
    return 0;
}

// Year, month and day of yyyy-MM-dd as the database stores a date, read
// without Qt's format parser (every row of a dated register passes here);
// none for anything else. The date itself may still be invalid.
struct IsoParts
{
    int year;
    int month;
    int day;
};

template<typename Text>
std::optional<IsoParts> isoParts(const Text &text)
{
    // Gives one character as a code unit for either kind of text. Going through uchar keeps a byte
    // above 127 from being sign-extended.
    const auto unit = [&](qsizetype i) {
        if constexpr (std::is_same_v<Text, QString>)
            return text.at(i).unicode();
        else
            return char16_t(uchar(text.at(i)));
    };
    // Reads a run of decimal digits, or gives -1 at the first other character; a real number is
    // never negative here, so the two cannot be confused.
    const auto digits = [&](qsizetype from, qsizetype count) {
        int n = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = unit(i);
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    // The length is tested first, as unit() must not read past the end. "2024-03-05" gives 2024, 3
    // and 5.
    if (text.size() != 10 || unit(4) != u'-' || unit(7) != u'-')
        return std::nullopt;
    const IsoParts parts{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (parts.year < 0 || parts.month < 0 || parts.day < 0)
        return std::nullopt;
    return parts;
}

} // namespace

Field::Field(Dataset &dataset, int index, QString name, FieldType type, int size, Kind kind)
    : m_dataset(dataset)
    , m_index(index)
    , m_name(std::move(name))
    , m_type(type)
    , m_size(size)
    , m_kind(kind)
{
    // Integer types start with the limits of their type; other types start with null bounds,
    // meaning no limit.
    if (const auto range = schema::integerRange(type)) {
        m_min = QVariant(range->first);
        m_max = QVariant(range->second);
    }
}

void Field::setValueRange(const QVariant &minimum, const QVariant &maximum)
{
    // A null bound leaves that side open. Others go through convert, so they are held in the
    // field's own type and an unusable bound throws.
    m_min = minimum.isNull() ? QVariant() : convert(minimum);
    m_max = maximum.isNull() ? QVariant() : convert(maximum);
}

QVariant Field::convert(const QVariant &v) const
{
    if (v.isNull())
        return {};
    // Only builds the exception; each caller throws it.
    const auto refuse = [&] {
        return DatasetError(
            QCoreApplication::translate("core::data::Field", "'%1' není platná hodnota pole '%2'")
                .arg(v.toString(), m_name));
    };
    QVariant out;
    if (schema::isTextType(m_type)) {
        // Empty text ends as a null value, and text too long is cut rather than refused.
        QString text = fittedText(v.toString());
        if (text.isNull())
            return {};
        return text;
    }
    if (schema::integerRange(m_type)) {
        bool ok = false;
        // A bool leaves ok untouched, which is why the type is tested again below.
        const qint64 n = v.typeId() == QMetaType::Bool ? qint64(v.toBool()) : v.toLongLong(&ok);
        if (!ok && v.typeId() != QMetaType::Bool) {
            // Second chance for text that is not written as an integer: "12.0" is taken as 12,
            // while "12.5" does not survive the round trip through qint64 and is refused.
            const double d = v.toDouble(&ok);
            // Beyond ±2^63 the cast to qint64 is undefined.
            if (!ok || std::abs(d) >= 0x1p63 || d != double(qint64(d)))
                throw refuse();
            out = QVariant(qint64(d));
        } else {
            out = QVariant(n);
        }
        // Checked before narrowing: a cut value could land back inside the range.
        checkRange(out);
        // Word32 and AutoInc stay 64-bit values; the other integer types are held as int.
        if (m_type != FieldType::Word32 && m_type != FieldType::AutoInc)
            out = QVariant(int(out.toLongLong()));
        return out;
    }
    switch (m_type) {
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            // Case and surrounding blanks do not matter, so " Y " is true. Any other text gives
            // false, not an error.
            return QVariant(s == u"true" || s == u"1" || s == u"t" || s == u"y");
        }
        return QVariant(v.toBool());
    case FieldType::Float: {
        bool ok = false;
        const double d = v.typeId() == QMetaType::fromType<Money>().id()
            ? v.value<Money>().toDouble()
            : v.toDouble(&ok);
        // ok is not set on the Money path, so that type has to be left out of the test.
        if (!ok && v.typeId() != QMetaType::fromType<Money>().id())
            throw refuse();
        out = QVariant(d);
        checkRange(out);
        return out;
    }
    case FieldType::Currency: {
        try {
            Money money;
            if (v.typeId() == QMetaType::fromType<Money>().id())
                money = v.value<Money>();
            else if (v.typeId() == QMetaType::QString)
                money = Money::fromString(v.toString());
            else
                money = Money::fromSqlValue(v);
            out = QVariant::fromValue(money);
        } catch (const services::MoneyError &) {
            // A MoneyError becomes a DatasetError, the kind that runShowingErrors can show.
            throw refuse();
        }
        checkRange(out);
        return out;
    }
    case FieldType::Date:
        // Text is read in ISO form, not in the program's display format. The same holds for the
        // time and the moment below.
        out = v.typeId() == QMetaType::QString ? QVariant(db::isoDate(QStringView(v.toString())))
                                               : QVariant(v.toDate());
        if (!out.toDate().isValid())
            throw refuse();
        checkRange(out);
        return out;
    case FieldType::Time:
        out = v.typeId() == QMetaType::QString ? QVariant(db::isoTime(QStringView(v.toString())))
                                               : QVariant(v.toTime());
        if (!out.toTime().isValid())
            throw refuse();
        return out;
    case FieldType::DateTime:
        out = v.typeId() == QMetaType::QString
            ? QVariant(db::isoDateTime(QStringView(v.toString())))
            : (v.typeId() == QMetaType::QDate ? QVariant(v.toDate().startOfDay())
                                              : QVariant(v.toDateTime()));
        if (!out.toDateTime().isValid())
            throw refuse();
        checkRange(out);
        return out;
    case FieldType::Blob:
    case FieldType::GraphicBlob: return QVariant(v.toByteArray());
    default: return v;
    }
}

// No value means the shortcut does not apply and the caller has to format the ordinary way; an
// empty string is a real answer, that of an empty field. The two must be kept apart.
std::optional<QString> Field::storedDisplayText(const db::StoredRow &row, int column) const
{
    using Kind = db::StoredRow::Kind;
    // A calculated field has nothing stored, and a display format needs the full path through
    // formatValue.
    if (isCalculated() || !m_displayFormat.isEmpty() || column >= row.columns())
        return std::nullopt;
    const Kind kind = row.kind(column);
    if (kind == Kind::Null)
        return QString();
    const QByteArrayView bytes = row.bytes(column);
    if (kind == Kind::Text && schema::isTextType(m_type))
        return fittedText(QString::fromUtf8(bytes));
    // As convert gives a date: only without a range, which could refuse it.
    if ((kind == Kind::Text || kind == Kind::PgDate) && m_type == FieldType::Date && m_min.isNull()
        && m_max.isNull() && programFormats().shortDate == u"dd.MM.yyyy") {
        // dd.MM.yyyy of a valid yyyy-MM-dd is its digits in another order.
        const std::optional<IsoParts> parts = isoParts(bytes);
        // The shape alone is not enough: 2024-02-30 has the right digits but is no date, so it is
        // left to the ordinary path.
        if (!parts || !QDate::isValid(parts->year, parts->month, parts->day))
            return std::nullopt;
        const auto at = [&](qsizetype i) { return QChar(char16_t(uchar(bytes.at(i)))); };
        // "2024-03-05" has its day at 8, its month at 5 and its year at 0, giving "05.03.2024".
        const QChar dotted[] = {at(8), at(9), u'.', at(5), at(6), u'.', at(0), at(1), at(2), at(3)};
        return QString(dotted, std::size(dotted));
    }
    // Money is stored as its count of ten-thousandths (fromSqlValue); shown
    // as formatValue shows it without a format.
    if (m_type == FieldType::Currency && (kind == Kind::Integer || kind == Kind::PgInt64)) {
        bool ok = true;
        // An Integer column is read directly and leaves ok true; PgInt64 arrives as decimal text
        // whose parsing may fail. 1234500 units are 123.45.
        const qint64 units = kind == Kind::Integer ? row.integer(column) : bytes.toLongLong(&ok);
        if (ok)
            return formatMoney(Money::fromUnits(units));
    }
    return std::nullopt;
}

QString Field::displayLabel() const
{
    // Without a label the bare field name is shown; a label passes through fieldCaption first.
    return m_label.isEmpty() ? m_name : core::schema::fieldCaption(m_label);
}

QString Field::fittedText(QString text) const
{
    // Empty text is an empty field on both backends.
    if (text.isEmpty())
        return {};
    // Memo fields and a size of 0 have no limit. The size counts UTF-16 units: with size 3, "abcd"
    // becomes "abc".
    if (m_type != FieldType::Memo && m_size > 0 && text.size() > m_size)
        text.truncate(m_size);
    return text;
}

void Field::checkRange(const QVariant &v) const
{
    // Both bounds are themselves allowed, and a null bound is skipped.
    if ((!m_min.isNull() && compareValues(v, m_min) < 0)
        || (!m_max.isNull() && compareValues(v, m_max) > 0))
        throw DatasetError(QCoreApplication::translate(
                               "core::data::Field",
                               "%1 není platná hodnota pole '%2'. Povolený rozsah je %3 až %4")
                               .arg(formatValue(v, m_type, {}), m_name,
                                    formatValue(m_min, m_type, {}),
                                    formatValue(m_max, m_type, {})));
}

QVariant Field::value() const
{
    return m_dataset.fieldValue(m_index);
}

QVariant Field::oldValue() const
{
    return m_dataset.fieldOldValue(m_index);
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::asString() const
{
    const QVariant v = value();
    // An amount writes its own text here, regardless of the display format that displayText uses.
    if (m_type == FieldType::Currency && !v.isNull())
        return v.value<Money>().toString();
    return v.toString();
}

int Field::asInt() const
{
    // Narrows the 64-bit value, so it suits only values that fit an int.
    return int(asLargeInt());
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    // Cuts an amount to whole units of currency towards zero, so -1.90 gives -1. A null value
    // falls through to 0.
    if (m_type == FieldType::Currency && !v.isNull())
        return v.value<Money>().units() / Money::unitsPerWhole;
    return v.toLongLong();
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (m_type == FieldType::Currency && !v.isNull())
        return v.value<Money>().toDouble();
    return v.toDouble();
}

bool Field::asBool() const
{
    return value().toBool();
}

QDate Field::asDate() const
{
    return value().toDate();
}

QTime Field::asTime() const
{
    return value().toTime();
}

QDateTime Field::asDateTime() const
{
    return value().toDateTime();
}

Money Field::asMoney() const
{
    return moneyOf(value());
}

Money Field::moneyOf(const QVariant &v)
{
    // An empty value counts as a zero amount, so a caller that must tell the two apart has to ask
    // isNull().
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::fromType<Money>().id())
        return v.value<Money>();
    // A plain number is taken as the amount itself, not as a count of stored units.
    return Money::fromDouble(v.toDouble());
}

QString Field::displayText() const
{
    return formatValue(value(), m_type, m_displayFormat);
}

void Field::setValue(const QVariant &value)
{
    // The dataset is given the field as well as the raw value and carries out the assignment;
    // nothing is converted or kept here.
    m_dataset.setFieldValue(*this, value);
}

void Field::setValue(Money money)
{
    // Wrapped so that both overloads take the same path through the dataset.
    setValue(QVariant::fromValue(money));
}

} // namespace core::data
