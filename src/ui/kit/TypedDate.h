#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace ui::kit {

// A date or time as a user types it into an empty date editor, in the
// day-month-year order of the program's texts: "1.12.2026", "01.12.26",
// "01122026", "011226" and "1.12" (the year of today). Dots, slashes, dashes
// and blanks separate; a two-digit year is one of 2000-2099. A time is "8:30",
// "08:30:15" or "0830".
class TypedDate
{
public:
    // The date of the typed text, none when it is no date (yet).
    static std::optional<QDate> date(const QString &typed, const QDate &today);
    // The time of the typed text, none when it is no time (yet).
    static std::optional<QTime> time(const QString &typed);
    // Splits "date time" typed into a date-and-time editor: the part after
    // the last blank when it holds a colon is the time.
    static std::pair<QString, QString> split(const QString &typed);
    // Whether the character belongs to a typed date or time.
    static bool accepts(QChar c);
};

} // namespace ui::kit
