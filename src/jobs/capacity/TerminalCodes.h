#pragma once

#include <QString>

#include <optional>

namespace jobs::capacity {

// The codes the shop-floor terminal's reader types. Only the markers "[2]"
// and "[3]" are looked for: the first value runs from the fourth character
// to "[2]", whatever the first three are.
struct LoginCode
{
    QString type;      // "[1]" + TypOp
    QString machine;   // "[2]" + IDstroje
    qint64 worker = 0; // "[3]" + OsobniCislo

    // None for a code without its markers or a personal number that is none.
    static std::optional<LoginCode> parse(const QString &scanned);
};

struct TravellerCode
{
    qint64 job = 0;  // "[1]" + CisZak
    QString drawing; // "[2]" + CisVykres

    static std::optional<TravellerCode> parse(const QString &scanned);
};

// The scanned text as the terminal reads it: trimmed, without line breaks.
QString cleanScan(const QString &scanned);

} // namespace jobs::capacity
