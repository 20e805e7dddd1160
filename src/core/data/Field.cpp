#include "core/data/Field.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"
#include "core/db/IsoDateText.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/DdlWriter.h"
#include "core/services/MoneyError.h"

#include <QCoreApplication>
#include <cmath>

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
    return 0;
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
    if (const auto range = schema::integerRange(type)) {
        m_min = QVariant(range->first);
        m_max = QVariant(range->second);
    }
}

void Field::setValueRange(const QVariant &minimum, const QVariant &maximum)
{
    m_min = minimum.isNull() ? QVariant() : convert(minimum);
    m_max = maximum.isNull() ? QVariant() : convert(maximum);
}

QVariant Field::convert(const QVariant &v) const
{
    if (v.isNull())
        return {};
    const auto refuse = [&] {
        return DatasetError(
            QCoreApplication::translate("core::data::Field", "'%1' není platná hodnota pole '%2'")
                .arg(v.toString(), m_name));
    };
    QVariant out;
    if (schema::isTextType(m_type)) {
        QString text = v.toString();
        // Empty text is an empty field on both backends.
        if (text.isEmpty())
            return {};
        if (m_type != FieldType::Memo && m_size > 0 && text.size() > m_size)
            text.truncate(m_size);
        return text;
    }
    if (schema::integerRange(m_type)) {
        bool ok = false;
        const qint64 n = v.typeId() == QMetaType::Bool ? qint64(v.toBool()) : v.toLongLong(&ok);
        if (!ok && v.typeId() != QMetaType::Bool) {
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
        if (m_type != FieldType::Word32 && m_type != FieldType::AutoInc)
            out = QVariant(int(out.toLongLong()));
        return out;
    }
    switch (m_type) {
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            return QVariant(s == u"true" || s == u"1" || s == u"t" || s == u"y");
        }
        return QVariant(v.toBool());
    case FieldType::Float: {
        bool ok = false;
        const double d = v.typeId() == QMetaType::fromType<Money>().id()
            ? v.value<Money>().toDouble()
            : v.toDouble(&ok);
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
            throw refuse();
        }
        checkRange(out);
        return out;
    }
    case FieldType::Date:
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

void Field::checkRange(const QVariant &v) const
{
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
    if (m_type == FieldType::Currency && !v.isNull())
        return v.value<Money>().toString();
    return v.toString();
}

int Field::asInt() const
{
    return int(asLargeInt());
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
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
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::fromType<Money>().id())
        return v.value<Money>();
    return Money::fromDouble(v.toDouble());
}

QString Field::displayText() const
{
    return formatValue(value(), m_type, m_displayFormat);
}

void Field::setValue(const QVariant &value)
{
    m_dataset.setFieldValue(*this, value);
}

void Field::setValue(Money money)
{
    setValue(QVariant::fromValue(money));
}

} // namespace core::data
