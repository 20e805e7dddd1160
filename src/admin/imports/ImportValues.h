#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace admin::imports {

// The values of files filled by hand in a spreadsheet, read strictly: a value
// that does not read is refused (empty optional) instead of becoming 0, so the
// import can name the line and column. Amounts and quantities take one
// decimal separator, "," or ".", keep their sign and may carry blanks
// (non-breaking ones too) and the currency word "Kč".
class ImportValues
{
public:
    static std::optional<core::services::Money> money(const QString &text);
    static std::optional<double> number(const QString &text);
    static std::optional<int> integer(const QString &text);
    // "dd.mm.yyyy", day and month with one digit too.
    static std::optional<QDate> date(const QString &text);

private:
    // The number's text with blanks and "Kč" dropped and "," turned to ".";
    // empty when it is no plain signed decimal.
    static QString plainDecimal(const QString &text);
};

} // namespace admin::imports
