#include "ui/kit/TypedDate.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ui::kit {

namespace {

int fullYear(const QString &year)
{
    const int value = year.toInt();
    return year.size() <= 2 ? 2000 + value : value;
}

std::optional<QDate> valid(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> TypedDate::date(const QString &typed, const QDate &today)
{
    static const QRegularExpression separators(u"[./\\-, ]+"_s);
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        for (const QChar c : part)
            if (!c.isDigit())
                return std::nullopt;
    }
    if (parts.size() == 3) {
        const QString &year = parts.at(2);
        if (year.size() != 2 && year.size() != 4)
            return std::nullopt;
        return valid(fullYear(year), parts.at(1).toInt(), parts.at(0).toInt());
    }
    if (parts.size() == 2)
        return valid(today.year(), parts.at(1).toInt(), parts.at(0).toInt());
    if (parts.size() != 1)
        return std::nullopt;
    // Digits only: ddMM, ddMMyy or ddMMyyyy.
    const QString &digits = parts.front();
    if (digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const int year = digits.size() == 4 ? today.year() : fullYear(digits.mid(4));
    return valid(year, digits.mid(2, 2).toInt(), digits.left(2).toInt());
}

std::optional<QTime> TypedDate::time(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QStringList parts = text.split(u':');
    if (parts.size() == 1) {
        // A copy: the list it comes from is replaced below.
        const QString digits = parts.front();
        if (digits.size() != 4 && digits.size() != 6)
            return std::nullopt;
        parts = {digits.left(2), digits.mid(2, 2)};
        if (digits.size() == 6)
            parts.append(digits.mid(4));
    }
    if (parts.size() > 3)
        return std::nullopt;
    int values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part.size() > 2)
            return std::nullopt;
        for (const QChar c : part)
            if (!c.isDigit())
                return std::nullopt;
        values[i] = part.toInt();
    }
    const QTime time(values[0], values[1], values[2]);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::pair<QString, QString> TypedDate::split(const QString &typed)
{
    const QString text = typed.trimmed();
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank < 0)
        return text.contains(u':') ? std::pair{QString(), text} : std::pair{text, QString()};
    const QString last = text.mid(blank + 1);
    if (!last.contains(u':'))
        return {text, QString()};
    return {text.left(blank), last};
}

bool TypedDate::accepts(QChar c)
{
    return c.isDigit() || u"./-, :"_s.contains(c);
}

} // namespace ui::kit
