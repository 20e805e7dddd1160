#pragma once

#include "core/filter/Ast.h"

#include <QDate>
#include <QVariant>

#include <optional>

namespace core::filter {

// Turns literal text into typed values: days as d.M.yyyy (the program's date
// format) or yyyy-mm-dd, times as H:mm[:ss[.zzz]], date-times as a day and a
// time, money with a point or a comma.
class LiteralReader
{
public:
    static std::optional<QDate> day(const QString &text);
    static std::optional<QTime> time(const QString &text);
    static std::optional<QDateTime> dateTime(const QString &text);

    // The value of a literal operand as the given type; throws FilterError
    // naming `context` (the field compared with) when it is not valid.
    static QVariant convert(const Operand &literal, ValueType type, const QString &context);

    // The text form in which days are written into filters.
    static QString dayText(QDate day);
    // The form in which a text value is written into a filter: in single
    // quotes, a quote inside doubled, so any text stays one value.
    static QString quotedText(const QString &value);
};

} // namespace core::filter
