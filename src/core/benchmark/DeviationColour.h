#pragma once

#include <QVariant>

namespace core::benchmark {

// How a result's deviation (Odchylka, Odchylka2) is shown.
enum class DeviationColour {
    None,  // no deviation (a single run)
    Red,   // slower than the fastest or the average
    White, // the fastest
    Lime,  // faster than the average
};

DeviationColour deviationColour(const QVariant &deviation);

} // namespace core::benchmark
