/*
 * Reads literal text into typed values and writes days and texts back in the form a filter
 * accepts. The day, time and date-time readers return an empty optional on failure, and convert()
 * turns that into a FilterError pointing at the literal. dateTime() is built on day() and time(),
 * so it accepts the same spellings as they do.
 */
#include "core/filter/LiteralReader.h"

#include "core/filter/FilterError.h"
#include "core/services/Money.h"
#include "core/services/MoneyError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace core::filter {

std::optional<QDate> LiteralReader::day(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The whole text has to fit one format and name a real day: 1.2.2024 is 1 February, while
    // 30.2.2024 fits neither.
    for (const QString &format : {QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

std::optional<QTime> LiteralReader::time(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format :
         {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss"), QStringLiteral("H:mm:ss.zzz")}) {
        const QTime time = QTime::fromString(trimmed, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<QDateTime> LiteralReader::dateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A day without a time means its midnight. This comes first because such a text has no
    // separator to split at.
    if (const auto date = day(trimmed))
        return QDateTime(*date, QTime(0, 0));
    // Splits at the first space or "T", so both "1.2.2024 8:30" and "2024-02-01T08:30" work.
    // Further spaces do no harm, since time() trims its part.
    const qsizetype split = trimmed.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    if (split < 0)
        return std::nullopt;
    const auto date = day(trimmed.left(split));
    const auto clock = time(trimmed.mid(split + 1));
    if (!date || !clock)
        return std::nullopt;
    return QDateTime(*date, *clock);
}

QString LiteralReader::dayText(QDate day)
{
    return day.toString(QStringLiteral("d.M.yyyy"));
}

QString LiteralReader::quotedText(const QString &value)
{
    QString doubled = value;
    // O'Brien becomes 'O''Brien', which the Lexer reads back as the same value.
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

QVariant LiteralReader::convert(const Operand &literal, ValueType type, const QString &context)
{
    const QString text = literal.value.toString();
    // Only builds the error; each caller throws it.
    const auto bad = [&]() {
        return FilterError(
            QCoreApplication::translate("Filter", "Neplatná hodnota \"%1\" pro \"%2\".")
                .arg(text, context),
            literal.position);
    };
    // DATE'...', TIME'...' and TIMESTAMP'...' keep their own type.
    const bool typedWord = !literal.quoted
        && (literal.type == ValueType::Date || literal.type == ValueType::Time
            || literal.type == ValueType::DateTime);
    // A typed word has to agree with the target type. The one exception is a DATE used for a
    // date-time, which becomes midnight of that day.
    if (typedWord && literal.type != type
        && !(literal.type == ValueType::Date && type == ValueType::DateTime))
        throw bad();

    switch (type) {
    case ValueType::Text:
        // An unquoted true takes the spelling "True" here, while a quoted 'true' stays as typed.
        if (literal.type == ValueType::Boolean && !literal.quoted)
            return literal.value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return text;
    case ValueType::Integer: {
        if (literal.type == ValueType::Boolean)
            throw bad();
        bool ok = false;
        // The whole text must be an integer within 64 bits, so "5.0" is rejected.
        const qint64 value = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw bad();
        return value;
    }
    case ValueType::Float: {
        if (literal.type == ValueType::Boolean)
            throw bad();
        bool ok = false;
        // "1,5" reads as 1.5. A thousands separator does not pass: "1.234,5" turns into "1.234.5"
        // and fails.
        const double value = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw bad();
        return value;
    }
    case ValueType::Money:
        if (literal.type == ValueType::Boolean)
            throw bad();
        try {
            return QVariant::fromValue(services::Money::fromString(text));
        } catch (const services::MoneyError &) {
            // Callers of convert() expect a FilterError with a position, so the money error must
            // not get through.
            throw bad();
        }
    case ValueType::Boolean: {
        if (literal.type == ValueType::Boolean && !literal.quoted)
            return literal.value.toBool();
        // Reached by quoted words and by plain numbers, so = 1 and = 'TRUE' both mean true.
        const QString word = text.trimmed();
        if (word.compare(u"true", Qt::CaseInsensitive) == 0 || word == u"1")
            return true;
        if (word.compare(u"false", Qt::CaseInsensitive) == 0 || word == u"0")
            return false;
        throw bad();
    }
    case ValueType::Date:
        if (const auto value = day(text))
            return *value;
        throw bad();
    case ValueType::Time:
        if (const auto value = time(text))
            return *value;
        throw bad();
    case ValueType::DateTime:
        if (const auto value = dateTime(text))
            return *value;
        throw bad();
    }
    throw bad();
}

} // namespace core::filter
