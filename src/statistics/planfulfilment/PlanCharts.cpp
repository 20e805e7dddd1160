/*
 * Turns the totals of a run into the rows of three charts, with translated labels and, where a
 * chart uses them, colours and percentages.
 */
#include "statistics/planfulfilment/PlanCharts.h"

namespace statistics::planfulfilment {

namespace {

// Each colour is red + 256 * green + 65536 * blue. Orange, for example, is 255 + 256 * 128 =
// 33023, and green is 256 * 255 = 65280.
constexpr int green = 65280;
constexpr int red = 255;
constexpr int orange = 33023;
constexpr int yellow = 65535;

} // namespace

std::vector<PlanChartRow> PlanCharts::actions(const PlanTotals &totals)
{
    // With 3 fulfilled and 1 unfulfilled action the shares are 75 and 25. Without either, both
    // percentages stay unset while the two rows remain.
    return {{tr("Počet splněných akcí z UDRZBY"), double(totals.ppCelkemAkciUdr),
             totals.fulfilledPercent(), green, tr("Splněno")},
            {tr("Počet nesplněných akcí z PLAN"), double(totals.ppCelkemAkciPlan),
             totals.unfulfilledPercent(), red, tr("Nesplněno")}};
}

std::vector<PlanChartRow> PlanCharts::delays(const PlanTotals &totals)
{
    return {{tr("1. Datum - DatumPuv (hot.údržby)"), double(totals.ppSumaZpozdeni1), {}, red, {}},
            {tr("2. Today - DatumPlan (plán. s DatumPlan<Today)"),
             double(totals.ppSumaZpozdeni2),
             {},
             orange,
             {}},
            {tr("3. DatumPlan-DatumPuv (plán. DatumPuv<DatumPlan)"),
             double(totals.ppSumaZpozdeni3),
             {},
             yellow,
             {}}};
}

std::vector<PlanChartRow> PlanCharts::durations(const PlanTotals &totals)
{
    // Only label and value are set; percentage and colour stay unset for these bars.
    return {{tr("Suma trvání plánovaného z plánu"), totals.ppSumaTrvaniPlanPlan, {}, {}, {}},
            {tr("Suma trvání plánovaného z provedených údržeb"),
             totals.ppSumaTrvaniPlanUdr,
             {},
             {},
             {}},
            {tr("Suma trvání reálného"), totals.ppSumaTrvaniReal, {}, {}, {}}};
}

} // namespace statistics::planfulfilment
