#pragma once

#include <QDate>

namespace core::messaging {

// Type bytes of the list stream format.
enum class ListStreamType : quint8 {
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    ShortAscii = 6,
    False = 8,
    True = 9,
    LongAscii = 12,
    DateTime = 17,
    Utf16 = 18,
    Int64 = 19,
    Utf8 = 20,
};

// Dates and times are days since this day, the time of day as the fraction.
inline QDate dateTimeDayZero()
{
    return {1899, 12, 30};
}
inline constexpr double dateTimeMsecsPerDay = 86400000.0;

} // namespace core::messaging
