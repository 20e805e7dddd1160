/*
 * Decides from plain values how a material's stock marks its row, which colours follow from the
 * mark, and whether the inactive flag may change.
 */
#include "stock/catalogue/MaterialMark.h"

namespace stock::catalogue {

namespace {

// An empty string counts as no limit, just like null; a stored 0 is a real limit.
bool isEmpty(const QVariant &value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

MaterialMark materialMark(const QVariant &quantity, const QVariant &minLimit,
                          const QVariant &criticalLimit)
{
    const double stock = quantity.toDouble();
    if (!isEmpty(criticalLimit) && stock <= criticalLimit.toDouble())
        return MaterialMark::Critical;
    const double minimum = isEmpty(minLimit) ? 0.0 : minLimit.toDouble();
    // With a stock of 0, a minimum of 0 marks the row but an empty minimum does not; a stock of -1
    // is marked in both cases.
    if (stock < minimum || (!isEmpty(minLimit) && minimum == 0.0 && stock <= 0.0))
        return MaterialMark::BelowMinimum;
    return MaterialMark::None;
}

MaterialColours materialColours(MaterialMark mark, bool criticalPart)
{
    switch (mark) {
    case MaterialMark::BelowMinimum: return MaterialColours::BelowMinimum;
    case MaterialMark::Critical: return MaterialColours::CriticalLimit;
    case MaterialMark::None: break;
    }
    return criticalPart ? MaterialColours::CriticalPart : MaterialColours::None;
}

bool mayChangeInactive(const QVariant &quantity, bool inactive)
{
    return inactive || quantity.toDouble() == 0.0;
}

} // namespace stock::catalogue
