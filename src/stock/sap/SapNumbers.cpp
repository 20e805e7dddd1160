/*
 * Turns ERP cell values into quantities and money: text goes through plain() first, and text that
 * still does not read as a number ends in notANumber(), which names the value as it came.
 */
#include "stock/sap/SapNumbers.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::sap {

namespace {

QString plain(const QVariant &value)
{
    QString text = value.toString().trimmed();
    if (text.endsWith(u"Kč"_s))
        text.chop(2);
    // With the currency cut off, "1 234,50 Kč" ends as "1234,50"; the decimal comma stays for the
    // caller to deal with.
    text.remove(u' ').remove(QChar(0x00A0));
    return text;
}

[[noreturn]] void notANumber(const QVariant &value)
{
    throw std::runtime_error("not a number: " + value.toString().toStdString());
}

} // namespace

double sapQuantity(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return value.toDouble();
    const QString text = plain(value).replace(u',', u'.');
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        notANumber(value);
    return number;
}

Money sapMoney(const QVariant &value)
{
    // Only a double is taken directly; an integer goes through its text like any other value.
    if (value.typeId() == QMetaType::Double)
        return Money::fromDouble(value.toDouble());
    const QString text = plain(value);
    if (text.isEmpty())
        return Money();
    try {
        return Money::fromString(text);
    } catch (const std::exception &) {
        notANumber(value);
    }
}

Money sapPrice(const QVariant &value, double quantity)
{
    // The caller must ensure quantity > 0: a value of 100 for a quantity of 4 gives 25.
    return Money::fromDouble(sapMoney(value).toDouble() / quantity);
}

} // namespace stock::sap
