/*
 * Converts questionnaire answers between typed text and stored values, with the field's type
 * choosing the rule. read() gives back either a value or a message for the user, and shown()
 * writes a value in the form read() accepts.
 */
#include "failures/permits/QuestionnaireAnswerText.h"

#include "core/schema/TableDef.h"

#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

using core::schema::FieldType;

// Shared by read() and shown(), so a date or time that is shown can be read back unchanged.
const QString dateFormat = u"d.M.yyyy"_s;
const QString timeFormat = u"h:mm"_s;

} // namespace

QuestionnaireAnswerText::Read QuestionnaireAnswerText::read(const core::schema::FieldDef &field,
                                                            const QString &text)
{
    const QString typed = text.trimmed();
    // A blank answer is allowed: the result has neither a value nor a message.
    if (typed.isEmpty())
        return {};
    switch (field.type) {
    case FieldType::Byte: {
        bool number = false;
        const int value = typed.toInt(&number);
        if (!number || value < 0 || value > 255)
            return {{}, tr("Zadejte celé číslo od 0 do 255.")};
        return {value, {}};
    }
    case FieldType::Float: {
        bool number = false;
        // Comma and point both work as the decimal sign: "3,5" becomes 3.5. Thousands separators
        // don't: "1.234,5" turns into "1.234.5" and is refused.
        const double value = QString(typed).replace(u',', u'.').toDouble(&number);
        if (!number)
            return {{}, tr("Zadejte číslo.")};
        return {value, {}};
    }
    case FieldType::Date: {
        const QDate value = QDate::fromString(typed, dateFormat);
        if (!value.isValid())
            return {{}, tr("Zadejte datum ve tvaru d.m.rrrr.")};
        return {value, {}};
    }
    case FieldType::Time: {
        const QTime value = QTime::fromString(typed, timeFormat);
        if (!value.isValid())
            return {{}, tr("Zadejte čas ve tvaru h:mm.")};
        return {value, {}};
    }
    default:
        // A size of 0 means no limit. The length is taken after trimming, so outer spaces don't
        // count.
        if (field.size > 0 && typed.size() > field.size)
            return {{}, tr("Nejvýše %1 znaků.").arg(field.size)};
        return {typed, {}};
    }
}

QString QuestionnaireAnswerText::shown(const core::schema::FieldDef &field, const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Date: return value.toDate().toString(dateFormat);
    case FieldType::Time: return value.toTime().toString(timeFormat);
    case FieldType::Float: return QString::number(value.toDouble());
    default: return value.toString();
    }
}

} // namespace failures::permits
