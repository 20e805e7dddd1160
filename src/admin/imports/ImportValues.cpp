/*
 * Turns spreadsheet text into typed values, with an empty optional for text that does not read.
 * Amounts and quantities share one normalising step; integers and dates are parsed on their own.
 */
#include "admin/imports/ImportValues.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace admin::imports {

QString ImportValues::plainDecimal(const QString &text)
{
    QString plain = text;
    plain.remove(u"Kč"_s, Qt::CaseInsensitive);
    plain.removeIf([](QChar c) { return c.isSpace() || c == QChar::Nbsp; });
    plain.replace(u',', u'.');
    static const QRegularExpression decimal(u"^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"_s);
    return decimal.match(plain).hasMatch() ? plain : QString();
}

std::optional<core::services::Money> ImportValues::money(const QString &text)
{
    const QString plain = plainDecimal(text);
    if (plain.isEmpty())
        return std::nullopt;
    return core::services::Money::fromString(plain);
}

std::optional<double> ImportValues::number(const QString &text)
{
    const QString plain = plainDecimal(text);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> ImportValues::integer(const QString &text)
{
    QString plain = text;
    // "12 000" reads as 12000; "12,0" and values beyond int are refused.
    plain.removeIf([](QChar c) { return c.isSpace() || c == QChar::Nbsp; });
    bool ok = false;
    const int value = plain.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QDate> ImportValues::date(const QString &text)
{
    const QDate value = QDate::fromString(text.trimmed(), u"d.M.yyyy"_s);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

} // namespace admin::imports
