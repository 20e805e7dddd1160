#include "core/services/Money.h"

#include <benchmark/benchmark.h>

#include <vector>

using core::services::Money;

namespace {

// A cost recalculation sums thousands of hours × rate products.
void SumOfProducts(benchmark::State &state)
{
    std::vector<double> hours;
    std::vector<Money> rates;
    for (int i = 0; i < state.range(0); ++i) {
        hours.push_back(0.25 * (i % 37) + 0.1);
        rates.push_back(Money::fromUnits(1500000 + 17 * i));
    }
    for (auto _ : state) {
        Money total;
        for (std::size_t i = 0; i < hours.size(); ++i)
            total += hours[i] * rates[i];
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SumOfProducts)->Arg(10000);

// Every money column read from SQLite arrives as a double or a text.
void ReadFromDatabaseValues(benchmark::State &state)
{
    const QString text = QStringLiteral("12345.6789");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Money::fromDouble(12345.6789));
        benchmark::DoNotOptimize(Money::fromString(text));
    }
}
BENCHMARK(ReadFromDatabaseValues);

} // namespace
