#pragma once

#include <QString>

#include <ostream>

// Failure messages show texts as texts, not as their UTF-16 code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
