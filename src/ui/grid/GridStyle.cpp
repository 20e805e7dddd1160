/*
 * Holds the two stripe colours of a grid and loads them from a table of presets or from single
 * settings.
 */
#include "ui/grid/GridStyle.h"

#include <array>
#include <utility>

namespace ui::grid {

namespace {

// Odd and even colour of each preset after Normal and Custom.
constexpr std::array<std::pair<qint64, qint64>, 22> presets{{
    {cl3DLight, clWindow}, {16776176, clWindow}, {13623263, 10534847}, {12111064, 6851744},
    {11055248, 7897176},   {14198960, 11554904}, {11065579, 4761800},  {12107912, 8949832},
    {12103888, 7364768},   {11061408, 6854744},  {10543328, 4242624},  {11330531, 12970731},
    {14473194, 14934253},  {16774361, 16768959}, {13035250, 10211553}, {15190992, 15521239},
    {14674414, 12373462},  {14146251, 12765101}, {14675694, 13493476}, {13886414, 12243377},
    {15138815, 14477784},  {15000804, 16119285},
}};

} // namespace

void GridStyle::setStyle(StripeStyle style, qint64 gridColour)
{
    m_style = style;
    // Both colours become the grid's, so rowColour() gives the same answer for every row.
    if (style == StripeStyle::Normal) {
        m_odd = m_even = gridColour;
    } else if (style != StripeStyle::Custom) {
        // The table follows the order of StripeStyle without its first two values: PriceList (2)
        // reads entry 0, SoftGray (23) entry 21. A new style needs its pair at the matching place.
        // Custom never gets here and keeps the current colours.
        const auto &[odd, even] = presets[size_t(style) - 2];
        m_odd = odd;
        m_even = even;
    }
}

void GridStyle::setOddColor(qint64 colour)
{
    m_odd = colour;
    m_style = StripeStyle::Custom;
}

void GridStyle::setEvenColor(qint64 colour)
{
    m_even = colour;
    m_style = StripeStyle::Custom;
}

} // namespace ui::grid
