#pragma once

#include <QtGlobal>

namespace stock {

// An unfixed document carries its author's temporary number; a fix gives it a
// final one from the program-wide counter.
constexpr qint64 temporaryNumberOf(int kodUis)
{
    return qint64(kodUis) + 999999999;
}

// Any number above this one is a temporary number.
constexpr qint64 lastFinalNumber = 999999998;

constexpr bool isUnfixedNumber(qint64 cDokl)
{
    return cDokl > lastFinalNumber;
}

} // namespace stock
