#pragma once

#include <QString>

namespace stock::closing {

// A quantity or an amount as the closing procedures write it into their log
// lines: as many digits as it has, no trailing zeros ("7", "12.5").
inline QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace stock::closing
