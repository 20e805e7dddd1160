#pragma once

#include <QVariant>

namespace stock::catalogue {

// How a row of the material list is marked by its stock: at or below the
// critical limit (when one is set), else below the minimum. An empty minimum
// counts as 0 in the comparison; a minimum of 0 also marks a stock of 0 or
// less.
enum class MaterialMark { None, BelowMinimum, Critical };

MaterialMark materialMark(const QVariant &quantity, const QVariant &minLimit,
                          const QVariant &criticalLimit);

// Which colours a row of the material list is written in: its stock's mark
// wins over a critical part's own colours.
enum class MaterialColours { None, BelowMinimum, CriticalLimit, CriticalPart };

MaterialColours materialColours(MaterialMark mark, bool criticalPart);

// Whether the card's "neaktivní?" may be changed: a material without stock
// may be made inactive; one with stock only made active again.
bool mayChangeInactive(const QVariant &quantity, bool inactive);

} // namespace stock::catalogue
