#include "core/benchmark/DeviationColour.h"

namespace core::benchmark {

DeviationColour deviationColour(const QVariant &deviation)
{
    if (deviation.isNull())
        return DeviationColour::None;
    const double value = deviation.toDouble();
    if (value > 0)
        return DeviationColour::Red;
    return value < 0 ? DeviationColour::Lime : DeviationColour::White;
}

} // namespace core::benchmark
