#pragma once

#include "core/schema/TableDef.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace core::services {
class Money;
}

namespace core::data {

// How the whole program shows dates and money: set once the settings are
// read (the short date, the currency and its decimals) and read by every grid,
// label, message and print. The defaults are those of a new database.
struct ProgramFormats
{
    QString shortDate = QStringLiteral("dd.MM.yyyy"); // Qt notation
    QString currency = QStringLiteral("Kč");
    int currencyDecimals = 2;
};

void setProgramFormats(ProgramFormats formats);
const ProgramFormats &programFormats();

// An amount as the program shows it: grouped thousands, the currency's
// decimals and its sign, "12 345,00 Kč".
QString formatMoney(const services::Money &amount);
// A day in the program's short date format.
QString formatDate(const QDate &day);
// A moment as the program writes it in messages and journal lines, on the
// desktop and on the server alike: the short date and "hh:mm:ss", local time.
QString formatDateTime(const QDateTime &moment);
// Reads back what formatDateTime wrote (a time without seconds and the
// workstation's own two-digit years of older lines too).
std::optional<QDateTime> readDateTime(const QString &text);

// Formats a field value for display by a format string in the program's
// notation: numbers "0.00", ",0.000", ",#.00" (',' groups thousands, '0' a
// digit always shown, '#' a digit shown when not a leading or trailing zero),
// dates and times "dd.mm.yy hh:mm" ('mm' after an hour is minutes, 'nn' is
// minutes). Separators come from the default locale. An empty format shows the
// value plainly.
QString formatValue(const QVariant &value, schema::FieldType type, const QString &format);

} // namespace core::data
